#pragma once

#include "framework/core/serialization/SerializableDictionary.h"
#include "game/builder/BuilderTypes.h"
#include "game/builder/decoration/Decoration.h"
#include "platform/core/Event.h"

namespace game::builder {

class BuilderManager;

using DecorationByTypeDictionary = SerializableDictionary<DecorationType, Ref<Decoration>>;

/// The scene's decorations.
class DecorationsContainer final : public Component {
public:
    struct Setup {
        DecorationByTypeDictionary decorations;
    };

    explicit DecorationsContainer(Setup setup) : setup_(std::move(setup)) {}

    const DecorationByTypeDictionary& Decorations() const { return setup_.decorations; }
    /// Null for one that the scene lacks.
    Decoration* Find(DecorationType type) const;

private:
    Setup setup_;
};

/// Keeps the scene's decorations at the stages that the player has reached, in every mode.
class DecorationsController final : public Component {
public:
    struct Setup {
        Ref<DecorationsContainer> container;
    };

    /// When it has begun to show its new stage.
    static inline Event<Decoration&> OnDecorationUpgraded;

    explicit DecorationsController(Setup setup) : setup_(std::move(setup)) {}

    void Initialize();
    void Dispose();

private:
    void BuilderManager_OnDecorationUpgraded(BuilderManager& manager, DecorationType type, int currentStage);

    Setup setup_;
    Ref<BuilderManager> builderManager_;
};

} // namespace game::builder
