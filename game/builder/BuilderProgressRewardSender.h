#pragma once

#include "game/rewards/currency/CurrencyRewardSender.h"

namespace game::builder {

/// Flies stars to the builder's level bar. They only show the payment; the builder credits it.
class BuilderProgressRewardSender final : public rewards::CurrencyRewardSender {
public:
    using CurrencyRewardSender::CurrencyRewardSender;

private:
    void AddCurrency(int) override {}
};

} // namespace game::builder
