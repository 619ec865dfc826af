#pragma once

#include "game/ui/widgets/VfxHandler.h"
#include "platform/scene/SceneObject.h"

namespace game::rewards {

/// One place in the key row.
class ChestKey final : public Component {
public:
    struct Setup {
        Ref<SceneObject> icon;
    };

    explicit ChestKey(Setup setup) : setup_(std::move(setup)) {}

    /// False for every key while the row is hidden.
    bool IsActive() const { return setup_.icon->IsActiveInHierarchy(); }
    void SetIsActive(bool isActive) { setup_.icon->SetActive(isActive); }

private:
    Setup setup_;
};

/// The row of keys left to spend. It empties from its end and fills from its start.
class ChestKeysController final : public Component {
public:
    /// Takes the keys under this object, in hierarchy order.
    void FillKeys();

    int ActiveKeysCount() const;
    void ActivateKeys(int activeKeysCount);
    bool TrySpendKey();

    void Show() { GetObject().SetActive(true); }
    /// Also ends the effects of spent keys.
    void Hide();

private:
    void SpawnKeyVfx(const ChestKey& key);

    std::vector<Ref<ChestKey>> keys_;
    std::vector<Ref<ui::VfxHandler>> keysVfxs_;
};

} // namespace game::rewards
