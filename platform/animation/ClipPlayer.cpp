/*
 * Moves a played fraction on by scaled time, looped or clamped, then lays the clip over the rest
 * pose at full weight and writes it out. Enabled players are updated together; disabling one takes
 * it off the list, stops it and rewinds it.
 */
#include "platform/animation/ClipPlayer.h"

#include "platform/core/EnabledList.h"
#include "platform/core/Time.h"

namespace platform {

void ClipPlayer::Play()
{
    if (!std::exchange(isPlaying_, true))
        Rewind();
}

void ClipPlayer::Stop()
{
    isPlaying_ = false;
    Rewind();
}

void ClipPlayer::Sample()
{
    // Binding again does nothing, so the rest pose stays the one found by the first sample.
    skeleton_.Bind(setup_.clip, GetTransform());
    Skeleton::Pose pose = skeleton_.RestPose();
    skeleton_.Accumulate(setup_.clip, time_, 1, skeleton_.RestPose(), pose);
    skeleton_.Write(pose);
}

void ClipPlayer::UpdateAll()
{
    EnabledList<ClipPlayer>::ForEach([](ClipPlayer& player) {
        if (player.isPlaying_)
            player.Advance(Time::DeltaTime() * player.speed_);
    });
}

void ClipPlayer::OnEnable()
{
    EnabledList<ClipPlayer>::Add(*this);
    if (setup_.playsOnEnable) {
        Play();
        Sample();
    }
}

void ClipPlayer::OnDisable()
{
    EnabledList<ClipPlayer>::Remove(*this);
    Stop();
}

void ClipPlayer::Advance(float seconds)
{
    const Clip& clip = setup_.clip;
    // For a 0.5 second clip, 0.1 seconds adds 0.2.
    time_ = clip.Seconds() > 0 ? time_ + seconds / clip.Seconds() : 1;
    time_ = clip.IsLooping() ? Repeat(time_, 1) : Clamp01(time_);
    isPlaying_ = time_ < 1;
    Sample();
}

} // namespace platform
