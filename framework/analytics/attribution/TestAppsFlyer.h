#pragma once

#include "framework/Vocabulary.h"
#include "platform/scene/Component.h"

namespace framework::analytics {

/// A developer's panel for trying the attribution service by hand.
class TestAppsFlyer final : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace framework::analytics
