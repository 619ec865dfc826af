#pragma once

#include "game/level/characters/skins/CharacterSkinChanger.h"

namespace game::builder {

class ConstructorController;
class DecorationsController;
class DecoratorController;

/// A prisoner who hangs about in the builder scene.
class IdleCharacter final : public Component {
public:
    struct Setup {
        Ref<level::CharacterSkinChanger> skinChanger;
    };

    explicit IdleCharacter(Setup setup) : setup_(std::move(setup)) {}

    level::CharacterSkinChanger& SkinChanger() const { return *setup_.skinChanger; }

private:
    void OnCreate() override { SkinChanger().Initialize(); }
    void OnDestroy() override { SkinChanger().Deinitialize(); }

    Setup setup_;
};

/// What is in the scene in every mode.
class SharedObjectsContainer final : public Component {
public:
    struct Setup {
        std::vector<Ref<IdleCharacter>> idleCharacters;
    };

    explicit SharedObjectsContainer(Setup setup) : setup_(std::move(setup)) {}

    const std::vector<Ref<IdleCharacter>>& IdleCharacters() const { return setup_.idleCharacters; }

private:
    Setup setup_;
};

/// The root of the builder scene. It starts the mode that the builder was opened in, and ends it with the scene.
class MainController final : public Component {
public:
    struct Setup {
        Ref<DecorationsController> decorationsController;
        Ref<ConstructorController> constructorController;
        Ref<DecoratorController> decoratorController;
        Ref<SharedObjectsContainer> sharedObjectsContainer;
    };

    explicit MainController(Setup setup) : setup_(std::move(setup)) {}

private:
    void OnStart() override { Initialize(); }
    void OnDestroy() override { Dispose(); }

    void Initialize();
    void Dispose();
    void DressIdleCharacters();

    Setup setup_;
};

} // namespace game::builder
