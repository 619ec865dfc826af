/*
 * Pays an amount by building the sender that fits the configured currency type and keeping it in
 * the list while its coins fly. The shorter overloads fill in positions from the anchors and end
 * in the one that takes two points. A payment leaves the list either when its flight finishes or
 * when the visit ends and it is disposed of early.
 */
#include "game/rewards/currency/CurrencyRewardSenderController.h"

#include "game/builder/BuilderProgressRewardSender.h"

namespace game::rewards {
namespace {

std::shared_ptr<CurrencyRewardSender> MakeSender(const CurrencyRewardSenderConfig& config)
{
    switch (config.currencyType) {
    case CurrencyType::Soft:
        return std::make_shared<SoftCurrencyRewardSender>(config);
    case CurrencyType::BuilderProgress:
        return std::make_shared<builder::BuilderProgressRewardSender>(config);
    default:
        return nullptr;
    }
}

} // namespace

void CurrencyRewardSenderController::Deinitialize()
{
    // The list is emptied before the first Dispose, so nothing that a Dispose sets off can change
    // the list being walked.
    for (const auto& sender : std::exchange(senders_, {}))
        sender->Dispose();
}

void CurrencyRewardSenderController::AddCurrency(int amount, Callback<> finishCallback)
{
    AddCurrency(*setup_.startAnchor, amount, std::move(finishCallback));
}

void CurrencyRewardSenderController::AddCurrency(const RectTransform& start, int amount, Callback<> finishCallback)
{
    AddCurrency(start.GetTransform().Position(), TargetAnchor().GetTransform().Position(), amount,
                std::move(finishCallback));
}

void CurrencyRewardSenderController::AddCurrency(Vec3 startPosition, Vec3 targetPosition, int amount,
                                                 Callback<> finishCallback)
{
    const std::shared_ptr<CurrencyRewardSender> sender =
        MakeSender({amount, setup_.rootTransform, startPosition, targetPosition, setup_.currencyType, setup_.flight});
    // A currency type without a sender ends here: nothing is credited and the callback is not run.
    if (!sender)
        return;
    senders_.push_back(sender);
    // The callback holds the sender weakly, since a shared pointer could make the sender keep
    // itself alive.
    sender->SendCurrency({this, [this, finished = std::weak_ptr(sender), finishCallback] {
                              // The lock keeps the sender alive after it leaves the list, until
                              // the caller's callback has returned.
                              const auto done = finished.lock();
                              std::erase(senders_, done);
                              done->Dispose();
                              finishCallback();
                          }});
}

} // namespace game::rewards
