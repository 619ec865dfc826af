#pragma once

#include "framework/core/serialization/SerializableDictionary.h"
#include "game/Vocabulary.h"
#include "game/rewards/shop/ShopItemRareness.h"
#include "platform/ui/RectTransform.h"

namespace game::rewards {

/// The looks of a card or a cell, one for each rareness.
using RectTransformByRarenessDictionary = SerializableDictionary<ShopItemRareness, Ref<RectTransform>>;

/// Hides every panel but the one for that rareness, if there is one.
inline void ShowRarenessPanel(const RectTransformByRarenessDictionary& panels, ShopItemRareness rareness)
{
    for (const auto& [panelRareness, panel] : panels)
        panel->GetObject().SetActive(panelRareness == rareness);
}

} // namespace game::rewards
