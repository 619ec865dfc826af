#pragma once

#include "game/Vocabulary.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneObject.h"

namespace game::level {

/// The root of something that a skin puts on a character.
class Accessory : public Component {
public:
    /// The renderer whose material can be swapped.
    Renderer* MainRenderer() const { return mainRenderer_; }
    /// Takes the first renderer of the finished template.
    void FillFields() { mainRenderer_ = GetObject().GetInChildren<Renderer>(Search::IncludeInactive); }

private:
    Ref<Renderer> mainRenderer_;
};

class Hat final : public Accessory {};
class Bag final : public Accessory {};

} // namespace game::level
