#pragma once

#include "game/level/objects/car/CarModel.h"
#include "game/rewards/CarSkinType.h"

namespace game::ui {
class VfxHandler;
}

namespace game::level {

/// The base of every car on show: it carries the model of one skin, and its smoke.
class Car : public Component {
public:
    struct Setup {
        Ref<Transform> modelAnchor;
    };

    explicit Car(Setup setup) : setup_(std::move(setup)) {}

    /// Null before the first skin.
    CarModel* Model() const { return carModel_; }

    void ApplySkin(rewards::CarSkinType skinType);
    /// As `ApplySkin`, but None leaves the car without a model.
    void ApplyEditorSkin(rewards::CarSkinType skinType);
    /// Also destroys whatever else is under the model's anchor.
    void DestroyCurrentModel();

    void PlayPermanentSmokeEffect();
    void StopPermanentSmokeEffect();
    void PlaySmokeExplosionEffect();

private:
    Setup setup_;
    Ref<CarModel> carModel_;
    Ref<ui::VfxHandler> smokeEffect_;
};

/// Gives a car the skin that the developer panel chooses.
class CarSkinChanger final : public Component {
public:
    struct Setup {
        Ref<Car> car;
    };

    explicit CarSkinChanger(Setup setup) : setup_(std::move(setup)) {}

    void ChangeSkin(rewards::CarSkinType skinType);

private:
    void OnEnable() override;
    void OnDisable() override;

    Setup setup_;
};

} // namespace game::level
