/*
 * Animates the placeholder ad card from the ad's elapsed time alone. On creation it finds the ad
 * above it in the hierarchy, subscribes it to the two buttons and draws the first state. Each
 * update then recomputes scales, angles, opacity and the reward text from that time, so no tween
 * or stored progress is involved.
 */
#include "content/advertising/PlaceholderCardView.h"

#include "platform/tween/Ease.h"

#include <cmath>

namespace content {
namespace {

using sdk::PlaceholderAd;

constexpr float kFadeSeconds = 0.18f;
constexpr float kPopSeconds = 0.36f;
/// How far the mole hides behind the billboard before it peeps out.
constexpr float kMoleDepth = 380;

/// From 0 at `start` to 1, overshooting on the way.
float Pop(float time, float start)
{
    // With a start of 0.15, a time of 0.33 is halfway through: 0.18 / 0.36 = 0.5.
    return EvaluateEase(Ease::OutBack, Clamp01((time - start) / kPopSeconds));
}

} // namespace

void PlaceholderCardView::OnCreate()
{
    ad_ = GetObject().GetInParent<PlaceholderAd>();
    setup_.adButton->OnClick.Subscribe(ad_.Get(), &PlaceholderAd::Click);
    setup_.adCloseButton->OnClick.Subscribe(ad_.Get(), &PlaceholderAd::Close);
    setup_.rewardView->SetActive(ad_->IsVideo());
    OnUpdate();
}

void PlaceholderCardView::OnUpdate()
{
    const float time = ad_->Elapsed();
    ShowScenery(time);
    ShowCloseButton(time);
    if (ad_->IsVideo())
        ShowReward(time);
}

void PlaceholderCardView::ShowScenery(float time)
{
    // A video fades out over its last 0.18 seconds. Other ads get a constant 1, which is past the
    // fade length, so they fade in but not out.
    const float untilEnd = ad_->IsVideo() ? PlaceholderAd::kVideoSeconds + PlaceholderAd::kThanksSeconds - time : 1;
    setup_.group->SetAlpha(Clamp01(std::min(time, untilEnd) / kFadeSeconds));
    setup_.billboard->SetLocalScale(Vec3(Lerp(0.7f, 1.0f, Pop(time, 0))));
    setup_.rays->SetLocalEulerAngles({0, 0, -12 * time});
    // A pop of 0 puts the mole 380 below the edge and a pop of 1 at the edge, with a sway of up to
    // 8 either way added.
    setup_.mole->SetLocalPosition({0, kMoleDepth * (Pop(time, 0.15f) - 1) + 8 * std::sin(4 * time), 0});
    setup_.mole->SetLocalEulerAngles({0, 0, 3 * std::sin(2.3f * time)});
}

void PlaceholderCardView::ShowCloseButton(float time)
{
    // For a video the opening time is 0, so the timer ring stays hidden.
    const float opensAt = ad_->IsVideo() ? 0 : ad_->Duration();
    setup_.adCloseButton->GetObject().SetActive(ad_->CanClose());
    setup_.adCloseButton->GetTransform().SetLocalScale(Vec3(Lerp(0.6f, 1.0f, Pop(time, opensAt))));
    setup_.closeTimer->GetObject().SetActive(time < opensAt);
    setup_.closeTimer->SetFillAmount(time / ad_->Duration());
}

void PlaceholderCardView::ShowReward(float time)
{
    // Rounding up shows 3 with 2.3 seconds left, and the floor of 1 keeps a 0 from appearing.
    const int secondsLeft = std::max(1, static_cast<int>(std::ceil(ad_->Duration() - time)));
    setup_.rewardBar->SetValue(Clamp01(time / ad_->Duration()));
    setup_.rewardLabel->SetText(ad_->IsRewarded() ? "Reward earned!" : fmt::format("Reward in {}", secondsLeft));
    setup_.rewardIcon->SetLocalScale(Vec3(1 + 0.3f * Pop(time, ad_->Duration())));
}

} // namespace content
