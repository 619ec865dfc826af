#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/math/Math.h"

namespace platform {

/// One of the mixer's channels, playing one clip until this is destroyed. It goes quiet for good when a more
/// important sound takes the channel or the output closes.
class AudioVoice : public Trackable {
public:
    ~AudioVoice() override;

    void Set(float gain, float pitch, float pan);
    void SetRunning(bool running);

private:
    friend class AudioOutput;
    AudioVoice(std::shared_ptr<AudioClip> clip, unsigned source, int priority);
    void Silence();

    std::shared_ptr<AudioClip> clip_;
    unsigned source_;
    int priority_;
};

/// The mixer and the sound card. Until it is opened the game is silent and otherwise the same.
class AudioOutput {
public:
    static constexpr int kLoopbackRate = 44100;

    /// Without a sound device this logs one line and returns false.
    static bool OpenDevice();
    /// Mixes into memory instead, when `Mix` asks.
    static bool OpenLoopback();
    /// That many frames of left and right samples.
    static std::vector<Vec2> Mix(int frames);
    /// Also happens at the engine's shutdown.
    static void Close();

    /// Null while closed, or when every channel plays something more important.
    static std::unique_ptr<AudioVoice> TakeVoice(std::shared_ptr<AudioClip> clip, bool loop, int priority);
};

} // namespace platform
