/*
 * Splits an amount of currency into coin objects, flies them to a target and adds each coin's
 * share to the balance when it lands. The constructor creates the coins, SendCurrency starts their
 * flights, and Arrive pays and removes one coin. Dispose pays at once for the coins that have not
 * landed, and isCompleted keeps a coin from being paid twice. Derived classes decide in
 * AddCurrency which balance grows.
 */
#include "game/rewards/currency/CurrencyRewardSender.h"

#include "framework/core/debug/CustomDebug.h"
#include "game/shell/catalogue/ContentStorage.h"
#include "game/shell/feedback/TapticManager.h"
#include "game/shell/managers/IGameManager.h"
#include "game/shell/objects/ObjectCreator.h"
#include "game/shell/state/GameStatistics.h"
#include "platform/core/Random.h"
#include "platform/tween/Tweens.h"

namespace game::rewards {

CurrencyRewardSender::CurrencyRewardSender(CurrencyRewardSenderConfig config) : config_(std::move(config))
{
    // The last coin takes the remainder of the division. An amount of 100 in 8 coins gives seven
    // of 14 and one of 2, and 3 in 5 coins gives four of 0 and one of 3. A count of 1 or less
    // gives a single coin with everything.
    const int equalCoins = config_.flight.coinsCount - 1;
    const int price = equalCoins > 0 ? config_.currencyAmount / equalCoins : 0;
    for (int i = 0; i < equalCoins; ++i)
        CreateCoin(price);
    CreateCoin(config_.currencyAmount - equalCoins * price);
}

void CurrencyRewardSender::CreateCoin(int price)
{
    SceneObject* const coin = ObjectCreator::CreateObject(ContentStorage::Instance().PrefabByType(config_.currencyType),
                                                          &config_.rootTransform->GetTransform());
    auto* const rect = coin ? coin->Get<RectTransform>() : nullptr;
    if (!rect) {
        CustomDebug::LogError("Source object is not UI object!");
        if (coin)
            coin->Destroy();
        return;
    }
    const float distance = Random::Range(0.0f, config_.flight.spawnRadius);
    const Vec2 offset = Rotated({distance, 0}, Random::Range(0.0f, 360.0f));
    // The start point is set first, as the random offset is added to the anchored position that
    // results from it.
    coin->GetTransform().SetPosition(config_.startPoint);
    rect->SetAnchoredPosition(rect->AnchoredPosition() + offset);
    // Keeps the coin invisible until its own flight scales it up.
    coin->GetTransform().SetLocalScale(Vec3(0));
    sendableCoins_.push_back({&coin->GetTransform(), price});
}

void CurrencyRewardSender::SendCurrency(Callback<> finishCallback)
{
    // A second call sends nothing and reports the end at once, even if the first flight is still
    // under way.
    if (std::exchange(isAlreadySent_, true)) {
        finishCallback();
        return;
    }
    const Sequence group = Tweens::Sequence(this);
    for (size_t i = 0; i < sendableCoins_.size(); ++i)
        group.Join(FlightOf(i));
    group.OnComplete(std::move(finishCallback));
}

Tween CurrencyRewardSender::FlightOf(size_t coinIndex)
{
    const CoinFlight& flight = config_.flight;
    Transform& coin = *sendableCoins_[coinIndex].objectTransform;
    const float turnDuration = flight.flightRotationTurnDuration;
    // Whole turns that come closest to the flight time: a flight of 1 second with turns of 0.3
    // gives 3. A turn duration of zero would divide by zero, so it counts as one turn.
    const int turns = turnDuration > 0 ? std::max(1, RoundToInt(flight.flightDuration / turnDuration)) : 1;
    return Tweens::Sequence(this)
        .Wait(static_cast<float>(coinIndex) * flight.delayBetweenSpawns)
        .Append(
            Tweens::Scale(this, coin, flight.targetStartScale, flight.startScaleDuration).Eased(flight.startScaleCurve))
        .Append(Tweens::Move(this, coin, config_.targetPoint, flight.flightDuration).Eased(flight.flightMoveCurve))
        .Join(Tweens::RotateLocal(this, coin, {0, 0, 360}, turnDuration, Turn::Beyond360)
                  .Eased(flight.flightRotationCurve)
                  .Looped(turns))
        .Join(Tweens::Scale(this, coin, flight.targetFlightScale, flight.flightDuration).Eased(flight.flightScaleCurve))
        .OnComplete([this, coinIndex] { Arrive(sendableCoins_[coinIndex]); });
}

void CurrencyRewardSender::Arrive(SendableCoinInfo& coin)
{
    // A listener to the balance may close the screen and dispose of this sender, and `coin` with it.
    coin.isCompleted = true;
    const Ref<Transform> coinTransform = coin.objectTransform;
    AddCurrency(coin.coinPrice);
    Game().Taptic()->Play(TapticType::CoinsFinishFly);
    if (coinTransform)
        coinTransform->GetObject().Destroy();
}

void CurrencyRewardSender::Dispose()
{
    // The tweens go first, as their completion handlers index into the list that is emptied next.
    Tweens::Kill(this);
    // The list is emptied before paying, so a balance listener that calls Dispose again finds no
    // coins to pay for.
    for (SendableCoinInfo& coin : std::exchange(sendableCoins_, {}))
        if (!coin.isCompleted)
            Arrive(coin);
}

void SoftCurrencyRewardSender::AddCurrency(int amount)
{
    GameStats().AddSoftCurrency(amount, false);
}

} // namespace game::rewards
