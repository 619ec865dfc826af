#pragma once

#include "game/builder/construction/BuilderCar.h"
#include "game/builder/construction/Character.h"
#include "platform/core/Event.h"
#include "platform/scene/ObjectTemplate.h"

namespace game::builder {

/// Drives a location's car in and lets the workers out of it.
class CharactersController final : public Component {
public:
    struct Setup {
        Ref<BuilderCar> car;
        Ref<CharacterRoutePoint> entrancePoint;
        int charactersCount = 0;
        /// Also the wait after the last one.
        float delayBetweenCharacters = 0;
        std::vector<std::string> charactersStartSounds;
    };

    static inline Event<> OnCarEntered;
    static inline Event<> OnAllCharactersSpawned;

    explicit CharactersController(Setup setup) : setup_(std::move(setup)) {}

    /// Hides the car.
    void Initialize();
    void RunCharacters();
    /// Lets no more workers out.
    void Dispose();

private:
    void SpawnCharacters();
    void CreateCharacter(const TemplatePtr& characterTemplate, rewards::CharacterSkinType skinType);

    Setup setup_;
};

} // namespace game::builder
