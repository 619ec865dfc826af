#pragma once

#include "game/Vocabulary.h"
#include "game/shell/utilities/IInitializable.h"
#include "game/shell/utilities/Singleton.h"
#include "platform/core/Ref.h"

#include <vector>

namespace game::ui {

class VfxHandler;

/// Lists every effect that was made and not yet given back, so that all can be removed with the level.
class VfxsObserver final : public Singleton<VfxsObserver>,
                           public Trackable,
                           public IInitializable,
                           public IDeinitializable {
public:
    void Initialize() override;
    void Deinitialize() override;

    /// Each goes in its next late update.
    void Clear();
    int Count() const;

private:
    void VfxHandler_OnStaticInitialize(VfxHandler& effect);
    void VfxHandler_OnStaticDestroy(VfxHandler& effect);

    std::vector<Ref<VfxHandler>> vfxs_;
};

} // namespace game::ui
