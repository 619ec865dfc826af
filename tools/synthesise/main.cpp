// Renders every sound of one recipe file to a WAV file. See docs/sound.md.
#include "platform/audio/AudioClip.h"
#include "platform/storage/Files.h"
#include "tools/synthesise/Score.h"

using namespace platform;

namespace tools {
namespace {

// Seconds kept after each note for its release and the echoes; what rings longer is cut off, as
// AddRoom does not lengthen the samples.
constexpr float kLongestTail = 3;

size_t Samples(float seconds)
{
    return static_cast<size_t>(std::lround(std::max(seconds, 0.0f) * kSampleRate));
}

Instrument ReadInstrument(const DataNode& layer, const DataNode& instruments)
{
    std::vector<std::string_view> fields = Instrument::kFields;
    fields.insert(fields.end(), {"like", "gain", "pitch", "length", "at", "times", "every", "slow", "fade", "scatter",
                                 "notes", "division", "octave", "bars"});
    layer.AllowOnly(fields);
    Instrument instrument;
    if (layer["like"].Exists()) {
        const DataNode shared = instruments[layer["like"].As<std::string>()];
        if (!shared.Exists())
            layer["like"].Fail("is not in the list of instruments");
        shared.AllowOnly(Instrument::kFields);
        instrument.Read(shared);
    }
    // Read replaces only the fields that are present, so the layer comes second to override the
    // shared instrument.
    instrument.Read(layer);
    return instrument;
}

/// A small room: echoes of unrelated lengths, each duller than the last.
void AddRoom(std::vector<float>& samples, float amount)
{
    const std::vector<float> dry = samples;
    // Each delay has its own ring buffer, fed from the dry copy so that the delays do not feed one
    // another. `echo` holds what was written `delay` samples ago and must be used before it is
    // overwritten. The factor 0.72 makes every round weaker, so the sound dies away.
    for (const size_t delay : {1117, 1361, 1559, 1873, 2143, 2551}) {
        std::vector<float> line(delay);
        float dulled = 0;
        for (size_t i = 0; i < dry.size(); ++i) {
            float& echo = line[i % delay];
            samples[i] += echo * amount / 3;
            dulled = Lerp(dulled, echo, 0.55f);
            // The tiny offset keeps a dying echo out of the slow denormal range.
            echo = dry[i] + dulled * 0.72f + 1e-12f;
        }
    }
}

void RemoveOffset(std::vector<float>& samples)
{
    float offset = 0;
    for (float& sample : samples) {
        // The offset moves 0.3 percent of the way to each sample, so it follows only slow drift,
        // below about 20 hertz.
        offset += (sample - offset) * 0.003f + 1e-15f;
        sample -= offset;
    }
}

/// What rings on past the end of a loop belongs at its start; then the join is like any other moment.
void FoldIntoLoop(std::vector<float>& samples, size_t length)
{
    // A tail longer than the loop wraps repeatedly: with a length of 100, sample 250 lands on 50.
    for (size_t i = length; i < samples.size(); ++i)
        samples[i % length] += samples[i];
    samples.resize(length);
}

void TrimSilence(std::vector<float>& samples, float threshold)
{
    while (samples.size() > 1 && std::abs(samples.back()) <= threshold)
        samples.pop_back();
    const size_t fade = std::min(samples.size() / 2, Samples(0.01f));
    // The very last sample is multiplied by 0, so the clip ends without a click.
    for (size_t i = 0; i < fade; ++i)
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / fade;
}

float Peak(const std::vector<float>& samples)
{
    // The projection only steers the comparison and max returns the signed sample, hence the outer
    // abs. There must be at least one sample.
    return std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
}

AudioClip Render(const std::string& name, const DataNode& sound, const DataNode& instruments, float pitch)
{
    // Seeded from the name, a sound gets the same random sequence on every run. The layers share
    // this generator in order, so changing one can alter those after it.
    RandomGenerator random(std::accumulate(name.begin(), name.end(), 0ull, [](auto h, char c) { return h * 131 + c; }));
    const float loop = sound["tempo"].Exists() ? MusicLength(sound) : sound["loop"].Or(0.0f);
    std::vector<float> samples(Samples(loop + kLongestTail));
    for (const DataNode& layer : sound["layers"].Items()) {
        const Instrument instrument = ReadInstrument(layer, instruments);
        for (auto [start, note] : ReadNotes(sound, layer, random)) {
            note.hertz *= pitch;
            // Growing can move the storage, so it comes before the span is taken.
            samples.resize(std::max(samples.size(), Samples(start + note.length + kLongestTail)));
            instrument.Play(note, std::span(samples).subspan(Samples(start)), random);
        }
    }
    if (Peak(samples) == 0)
        sound.Fail("makes no sound");
    if (sound["room"].Exists())
        AddRoom(samples, sound["room"].As<float>());
    // This precedes trimming, as an offset could hold a silent end above the threshold.
    RemoveOffset(samples);
    if (loop > 0)
        FoldIntoLoop(samples, Samples(loop));
    else
        TrimSilence(samples, Peak(samples) * 0.004f);

    const float decibels = std::min(sound["peak"].Or(-4.0f), -1.5f);
    // The peak is measured again because the steps above change it. At -4 decibels the loudest
    // sample becomes about 20675; the ceiling of -1.5 keeps the values within 16 bits.
    const float scale = 32767 * std::pow(10.0f, decibels / 20) / Peak(samples);
    std::vector<std::int16_t> quantised;
    for (const float sample : samples)
        quantised.push_back(static_cast<std::int16_t>(std::lround(sample * scale)));
    return {name, std::move(quantised), kSampleRate};
}

void RenderAll(const DataNode& instruments, const DataNode& recipes, const std::filesystem::path& folder)
{
    for (const auto& [name, sound] : recipes.Fields()) {
        sound.AllowOnly({"layers", "loop", "room", "peak", "takes", "tempo", "bars", "chords", "swing"});
        int take = 0;
        for (const float pitch : sound["takes"].Or(std::vector{1.0f})) {
            // Takes count from 1: "step{}" with two takes gives "step1" and "step2".
            const AudioClip clip = Render(fmt::format(fmt::runtime(name), ++take), sound, instruments, pitch);
            Files::WriteAtomically(folder / (clip.Name() + ".wav"), clip.ToWav());
        }
    }
}

} // namespace
} // namespace tools

int main(int argc, char** argv)
{
    if (argc != 4) {
        fmt::print(stderr, "Usage: synthesise INSTRUMENTS.json RECIPES.json OUTPUT_FOLDER\n");
        return 2;
    }
    try {
        using std::filesystem::absolute;
        tools::RenderAll(DataNode::Load(absolute(argv[1])), DataNode::Load(absolute(argv[2])), argv[3]);
    } catch (const std::exception& error) {
        // An error ends the whole run, but clips already written stay in the folder.
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
