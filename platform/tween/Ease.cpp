/*
 * Turns a named ease into numbers: EvaluateEase pins both ends of the range and leaves what lies
 * between to the GLM easing functions, and EaseCurve samples it into keys for code that takes a
 * curve.
 */
#include "platform/tween/Ease.h"

#include <glm/gtx/easing.hpp>

namespace platform {

float EvaluateEase(Ease ease, float progress)
{
    // Written as a negation so that NaN gives 0 too. With the test below, the formulas see nothing
    // but values strictly between 0 and 1.
    if (!(progress > 0))
        return 0;
    if (progress >= 1)
        return 1;
    switch (ease) {
    case Ease::InSine:
        return glm::sineEaseIn(progress);
    case Ease::OutSine:
        return glm::sineEaseOut(progress);
    case Ease::InOutSine:
        return glm::sineEaseInOut(progress);
    case Ease::InQuad:
        return glm::quadraticEaseIn(progress);
    case Ease::OutQuad:
        return glm::quadraticEaseOut(progress);
    case Ease::InOutQuad:
        return glm::quadraticEaseInOut(progress);
    case Ease::InCubic:
        return glm::cubicEaseIn(progress);
    case Ease::OutCubic:
        return glm::cubicEaseOut(progress);
    case Ease::InOutCubic:
        return glm::cubicEaseInOut(progress);
    case Ease::InExpo:
        return glm::exponentialEaseIn(progress);
    case Ease::OutExpo:
        return glm::exponentialEaseOut(progress);
    case Ease::InOutExpo:
        return glm::exponentialEaseInOut(progress);
    case Ease::InElastic:
        return glm::elasticEaseIn(progress);
    case Ease::OutElastic:
        return glm::elasticEaseOut(progress);
    case Ease::InOutElastic:
        return glm::elasticEaseInOut(progress);
    case Ease::InBack:
        return glm::backEaseIn(progress);
    case Ease::OutBack:
        return glm::backEaseOut(progress);
    case Ease::InOutBack:
        return glm::backEaseInOut(progress);
    case Ease::InBounce:
        return glm::bounceEaseIn(progress);
    case Ease::OutBounce:
        return glm::bounceEaseOut(progress);
    case Ease::InOutBounce:
        // Each half is a bounce of its own at half size: 0.25 gives bounceEaseIn(0.5) / 2, and at
        // 0.5 the halves meet in (1 + 0) / 2.
        return progress < 0.5f ? glm::bounceEaseIn(progress * 2) / 2 : (1 + glm::bounceEaseOut(progress * 2 - 1)) / 2;
    // Custom has no formula here, so it is as straight as Linear.
    case Ease::Linear:
    case Ease::Custom:
        break;
    }
    return progress;
}

Curve EaseCurve(Ease ease)
{
    constexpr int kSegments = 48;
    std::vector<Curve::Key> keys;
    // The bound is inclusive: 48 segments need 49 keys, and the last one lands on exactly 1.
    for (int i = 0; i <= kSegments; ++i) {
        const float progress = static_cast<float>(i) / kSegments;
        keys.push_back({progress, EvaluateEase(ease, progress)});
    }
    return Curve::Linear(std::move(keys));
}

} // namespace platform
