#include "platform/audio/AudioOutput.h"

#include "platform/core/Log.h"
#include "platform/device/Application.h"
#include "platform/engine/Engine.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <cstdio>
#include <map>
#include <sys/mman.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr size_t kChannels = 32;

ALCdevice* device = nullptr;
ALCcontext* context = nullptr;
std::vector<AudioVoice*> voices;
/// By the clip's instance id. Clips are few and live as long as the game, so nothing is evicted.
std::map<int, ALuint> buffers;

bool Start(ALCdevice* opened, const ALCint* attributes)
{
    device = opened;
    context = device ? alcCreateContext(device, attributes) : nullptr;
    if (!context || !alcMakeContextCurrent(context)) {
        AudioOutput::Close();
        Log::Warning("There is no sound device; playing without sound.");
        return false;
    }
    // Sources place themselves (AudioSource.cpp); the library only pans and mixes.
    alDistanceModel(AL_NONE);
    Engine::OnShutdown.Subscribe(&AudioOutput::Close);
    return true;
}

/// Opens the desktop's sound device with standard error held back. The sound library, and the system's sound layers
/// under it, tell there of every device they try and cannot open, which on a machine without sound is no news to the
/// player: the game's own warning says it. What they said is let through when a device opened after all, and for the
/// debug log.
ALCdevice* OpenDesktopDevice()
{
    std::fflush(stderr);
    const int terminal = ::dup(STDERR_FILENO);
    const int held = ::memfd_create("sound library", MFD_CLOEXEC);
    if (terminal < 0 || held < 0 || ::dup2(held, STDERR_FILENO) < 0) {
        for (const int file : {terminal, held})
            if (file >= 0)
                ::close(file);
        return alcOpenDevice(nullptr);
    }
    ALCdevice* opened = alcOpenDevice(nullptr);
    std::fflush(stderr);
    ::dup2(terminal, STDERR_FILENO);
    ::close(terminal);
    if (opened || Application::IsDebugBuild()) {
        char buffer[4096];
        ::lseek(held, 0, SEEK_SET);
        for (ssize_t count; (count = ::read(held, buffer, sizeof buffer)) > 0;)
            if (::write(STDERR_FILENO, buffer, static_cast<size_t>(count)) < 0)
                break;
    }
    ::close(held);
    return opened;
}

ALuint BufferOf(const AudioClip& clip)
{
    ALuint& buffer = buffers[clip.InstanceId()];
    if (buffer == 0) {
        alGenBuffers(1, &buffer);
        alBufferData(buffer, AL_FORMAT_MONO16, clip.Samples().data(), clip.Samples().size_bytes(), clip.SampleRate());
    }
    return buffer;
}

} // namespace

AudioVoice::AudioVoice(std::shared_ptr<AudioClip> clip, unsigned source, int priority)
    : clip_(std::move(clip)), source_(source), priority_(priority)
{
    voices.push_back(this);
}

AudioVoice::~AudioVoice()
{
    Silence();
}

void AudioVoice::Set(float gain, float pitch, float pan)
{
    if (source_ == 0)
        return;
    // The stereo speakers stand 30 degrees to either side.
    const Vec2 direction = Rotated({0, 1}, Clamp(pan, -1, 1) * -30);
    alSourcef(source_, AL_GAIN, gain);
    alSourcef(source_, AL_PITCH, pitch);
    alSource3f(source_, AL_POSITION, direction.x, 0, -direction.y);
}

void AudioVoice::SetRunning(bool running)
{
    if (source_ == 0)
        return;
    ALint state = 0;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    if (!running)
        alSourcePause(source_);
    else if (state == AL_INITIAL || state == AL_PAUSED)
        alSourcePlay(source_);
}

void AudioVoice::Silence()
{
    if (source_ == 0)
        return;
    alSourceStop(source_);
    alDeleteSources(1, &source_);
    source_ = 0;
    std::erase(voices, this);
}

bool AudioOutput::OpenDevice()
{
    Close();
    const ALCint attributes[] = {ALC_HRTF_SOFT, ALC_FALSE, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
    return Start(OpenDesktopDevice(), attributes);
}

bool AudioOutput::OpenLoopback()
{
    Close();
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 kLoopbackRate,
                                 0};
    return Start(alcLoopbackOpenDeviceSOFT(nullptr), attributes);
}

std::vector<Vec2> AudioOutput::Mix(int frames)
{
    std::vector<Vec2> samples(frames);
    if (device)
        alcRenderSamplesSOFT(device, samples.data(), frames);
    return samples;
}

void AudioOutput::Close()
{
    while (!voices.empty())
        voices.back()->Silence();
    for (const auto& [clip, buffer] : std::exchange(buffers, {}))
        alDeleteBuffers(1, &buffer);
    if (context) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(std::exchange(context, nullptr));
    }
    if (device)
        alcCloseDevice(std::exchange(device, nullptr));
}

std::unique_ptr<AudioVoice> AudioOutput::TakeVoice(std::shared_ptr<AudioClip> clip, bool loop, int priority)
{
    if (!context)
        return nullptr;
    if (voices.size() >= kChannels) {
        AudioVoice* least = *std::ranges::max_element(voices, {}, &AudioVoice::priority_);
        if (least->priority_ < priority)
            return nullptr;
        least->Silence();
    }
    ALuint source = 0;
    alGenSources(1, &source);
    if (source == 0)
        return nullptr;
    alSourcei(source, AL_BUFFER, static_cast<ALint>(BufferOf(*clip)));
    alSourcei(source, AL_LOOPING, loop);
    return std::unique_ptr<AudioVoice>(new AudioVoice(std::move(clip), source, priority));
}

} // namespace platform
