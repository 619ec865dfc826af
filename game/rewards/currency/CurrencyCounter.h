#pragma once

#include "game/Vocabulary.h"
#include "platform/scene/Component.h"

namespace platform {
class Label;
}

namespace game::rewards {

/// Shows the coin balance, and sparkles whenever it changes.
class CurrencyCounter final : public Component {
public:
    struct Setup {
        Ref<Label> counterLabel;
        Ref<Transform> vfxAnchor;
    };

    explicit CurrencyCounter(Setup setup) : setup_(std::move(setup)) {}

    /// The coin on the counter, where flying coins land.
    Transform& VfxAnchor() const { return *setup_.vfxAnchor; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void ShowBalance(int balance);
    void GameStatistics_OnSoftCurrencyCountChanged(int balance);

    Setup setup_;
};

} // namespace game::rewards
