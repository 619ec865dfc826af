#pragma once

#include "framework/core/IDisposable.h"
#include "game/Vocabulary.h"
#include "game/rewards/CurrencyType.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"

namespace game::rewards {

/// How the coins of a payment pop up and fly. Distances are design units and times seconds.
struct CoinFlight {
    /// At least 2.
    int coinsCount = 10;
    float spawnRadius = 130;
    float delayBetweenSpawns = 0.04f;
    float startScaleDuration = 0.3f;
    float targetStartScale = 1;
    Curve startScaleCurve = EaseCurve(Ease::OutBack);
    float flightDuration = 0.55f;
    Curve flightMoveCurve = EaseCurve(Ease::InCubic);
    float flightRotationTurnDuration = 0.55f;
    Curve flightRotationCurve = Curve::EaseInOut();
    float targetFlightScale = 0.75f;
    Curve flightScaleCurve = EaseCurve(Ease::InQuad);
};

/// One payment.
struct CurrencyRewardSenderConfig {
    int currencyAmount = 0;
    Ref<RectTransform> rootTransform;
    Vec3 startPoint{0};
    Vec3 targetPoint{0};
    CurrencyType currencyType = CurrencyType::None;
    CoinFlight flight;
};

/// Splits one payment among coins, which it makes at once, and credits each coin's share when it arrives.
class CurrencyRewardSender : public Trackable, public IDisposable {
public:
    explicit CurrencyRewardSender(CurrencyRewardSenderConfig config);

    /// Starts the flight. Any later call only calls back.
    void SendCurrency(Callback<> finishCallback);
    /// Ends the flight without its callback, and credits the coins that have not arrived.
    void Dispose() override;

protected:
    virtual void AddCurrency(int amount) = 0;

private:
    struct SendableCoinInfo {
        Ref<Transform> objectTransform;
        int coinPrice = 0;
        bool isCompleted = false;
    };

    void CreateCoin(int price);
    Tween FlightOf(size_t coinIndex);
    void Arrive(SendableCoinInfo& coin);

    CurrencyRewardSenderConfig config_;
    std::vector<SendableCoinInfo> sendableCoins_;
    bool isAlreadySent_ = false;
};

class SoftCurrencyRewardSender final : public CurrencyRewardSender {
public:
    using CurrencyRewardSender::CurrencyRewardSender;

private:
    void AddCurrency(int amount) override;
};

} // namespace game::rewards
