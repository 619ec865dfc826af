/*
 * Keeps the label equal to the stored balance while the component is enabled, and reads the
 * balance afresh on enabling because changes are not heard while it is disabled.
 */
#include "game/rewards/currency/CurrencyCounter.h"

#include "game/shell/state/GameStatistics.h"
#include "game/ui/widgets/Effects.h"
#include "platform/ui/Label.h"

namespace game::rewards {

void CurrencyCounter::OnEnable()
{
    ShowBalance(GameStats().SoftCurrencyCount());
    GameStatistics::OnSoftCurrencyCountChanged.Subscribe(this,
                                                         &CurrencyCounter::GameStatistics_OnSoftCurrencyCountChanged);
}

void CurrencyCounter::OnDisable()
{
    GameStatistics::OnSoftCurrencyCountChanged.Unsubscribe(this,
                                                           &CurrencyCounter::GameStatistics_OnSoftCurrencyCountChanged);
    ShowBalance(GameStats().SoftCurrencyCount());
}

void CurrencyCounter::ShowBalance(int balance)
{
    setup_.counterLabel->SetText(std::to_string(balance));
}

// The passed balance is ignored in favour of the stored one, so the label shows the latest value
// even if several changes overlap.
void CurrencyCounter::GameStatistics_OnSoftCurrencyCountChanged(int)
{
    ShowBalance(GameStats().SoftCurrencyCount());
    ui::PlayEffectOn("VFX_GUI_Gold_Collect", VfxAnchor());
}

} // namespace game::rewards
