#pragma once

#include "tools/synthesise/Instrument.h"

namespace tools {

struct TimedNote {
    float start = 0;
    Note note;
};

/// The frequency of a number of hertz or of a note's name such as "F#4".
float ReadPitch(const platform::DataNode& pitch);

/// The notes of one layer of `sound`: a pattern on the sound's tempo and chords, or a single note and its repeats.
std::vector<TimedNote> ReadNotes(const platform::DataNode& sound, const platform::DataNode& layer,
                                 platform::RandomGenerator& random);

/// The seconds that the bars of a piece of music take.
float MusicLength(const platform::DataNode& sound);

} // namespace tools
