#pragma once

#include "game/shell/loop/Updater.h"
#include "platform/core/Event.h"
#include "platform/math/Color.h"
#include "platform/scene/Component.h"

namespace platform {
class ParticleSystem;
}

namespace game::ui {

/// The root of a particle effect: plays and tints the systems under it and gives the object back when it is done.
class VfxHandler final : public Component, public IUpdatable, public ILateUpdatable {
public:
    static constexpr float AutoDestroyDelay = 2;

    struct Setup {
        Ref<ParticleSystem> rootSystem;
        std::string type;
        bool shouldUsePool = true;
    };

    static inline Event<VfxHandler&> OnStaticInitialize;
    static inline Event<VfxHandler&> OnStaticDestroy;

    explicit VfxHandler(Setup setup) : setup_(std::move(setup)) {}

    /// The creator's callback, called once by `Destroy`.
    Callback<VfxHandler&> OnDestroy;

    void Initialize();
    void Play();
    void Stop();
    void Pause();
    void Clear();
    /// Gives the whole object back now.
    void Destroy();
    /// Gives it back in its next late update.
    void DestroyRequest() { shouldDestroy_ = true; }

    /// Whether the effect destroys itself when it has been dead for `AutoDestroyDelay`.
    bool AutoDestroy() const { return autoDestroy_; }
    void SetAutoDestroy(bool autoDestroy) { autoDestroy_ = autoDestroy; }
    /// Whether any system was alive in the last update.
    bool IsAlive() const { return isAlive_; }

    /// The start colour of the first system.
    Color GetColor() const;
    void SetColor(Color color);
    float Alpha() const { return GetColor().a; }
    void SetAlpha(float value) { SetColor(GetColor().WithAlpha(value)); }

    bool ShouldUsePool() const { return setup_.shouldUsePool; }
    ParticleSystem* RootSystem() const { return setup_.rootSystem; }
    const std::string& Type() const { return setup_.type; }

    void CustomUpdate(float deltaTime) override;
    void CustomLateUpdate(float deltaTime) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Setup setup_;
    std::vector<Ref<ParticleSystem>> systems_;
    float lastAliveTime_ = 0;
    bool autoDestroy_ = false;
    bool isAlive_ = false;
    bool shouldDestroy_ = false;
};

} // namespace game::ui
