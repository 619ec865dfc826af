#pragma once

#include "game/rewards/currency/CurrencyRewardSender.h"

namespace game::rewards {

/// The part of a screen that pays currency as a burst of coins flying to a counter.
class CurrencyRewardSenderController final : public Component {
public:
    struct Setup {
        /// The coins' parent.
        Ref<RectTransform> rootTransform;
        CurrencyType currencyType = CurrencyType::Soft;
        Ref<RectTransform> startAnchor;
        Ref<RectTransform> targetAnchor;
        CoinFlight flight;
    };

    explicit CurrencyRewardSenderController(Setup setup) : setup_(std::move(setup)) {}

    /// Starts a visit of the screen with nothing in flight.
    void Initialize() { Deinitialize(); }
    /// Credits at once what is still in flight; those payments never call back.
    void Deinitialize();

    /// The callback runs after the last coin has been credited.
    void AddCurrency(int amount, Callback<> finishCallback = {});
    void AddCurrency(const RectTransform& start, int amount, Callback<> finishCallback = {});
    void AddCurrency(Vec3 startPosition, Vec3 targetPosition, int amount, Callback<> finishCallback = {});

    RectTransform& TargetAnchor() const { return *setup_.targetAnchor; }

private:
    /// Coins in the air when the game closes are the player's too.
    void OnApplicationQuit() override { Deinitialize(); }

    Setup setup_;
    std::vector<std::shared_ptr<CurrencyRewardSender>> senders_;
};

} // namespace game::rewards
