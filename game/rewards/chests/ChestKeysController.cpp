/*
 * Shows the keys left as a row of icons, whose active state is the only count kept here.
 * `FillKeys` has to run first, as the other methods work on the list it gathers.
 */
#include "game/rewards/chests/ChestKeysController.h"

#include "game/ui/widgets/Effects.h"

#include <ranges>

namespace game::rewards {

void ChestKeysController::FillKeys()
{
    const auto keys = GetObject().GetAllInChildren<ChestKey>(Search::IncludeInactive);
    keys_.assign(keys.begin(), keys.end());
}

int ChestKeysController::ActiveKeysCount() const
{
    return static_cast<int>(std::ranges::count_if(keys_, [](const ChestKey* key) { return key->IsActive(); }));
}

void ChestKeysController::ActivateKeys(int activeKeysCount)
{
    for (int i = 0; i < std::ssize(keys_); ++i)
        keys_[i]->SetIsActive(i < activeKeysCount);
}

bool ChestKeysController::TrySpendKey()
{
    // Searched from the end: with three of five keys lit, index 2 goes out, and 0 and 1 stay.
    for (ChestKey* key : keys_ | std::views::reverse) {
        if (key->IsActive()) {
            key->SetIsActive(false);
            SpawnKeyVfx(*key);
            return true;
        }
    }
    return false;
}

void ChestKeysController::Hide()
{
    // Destroying an effect calls back to erase it from `keysVfxs_`, so the loop walks a list
    // already moved out of the member.
    for (ui::VfxHandler* effect : std::exchange(keysVfxs_, {}))
        if (effect)
            effect->Destroy();
    GetObject().SetActive(false);
}

void ChestKeysController::SpawnKeyVfx(const ChestKey& key)
{
    ui::VfxHandler* const effect = ui::PlayEffectAt("VFX_GUI_Get_Key", key.GetTransform().Position());
    if (!effect)
        return;
    effect->OnDestroy = {this, [this](ui::VfxHandler& destroyed) { std::erase(keysVfxs_, &destroyed); }};
    keysVfxs_.push_back(effect);
}

} // namespace game::rewards
