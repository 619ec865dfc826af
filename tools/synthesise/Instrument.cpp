/*
 * Reads an instrument's settings from a data node and mixes single notes with them into a buffer.
 * For each note it makes a raw wave (noise, a plucked string or a sum of partials), sends it
 * through the vowel resonances and swept filters, shapes it with the envelope and, if asked,
 * distorts it. Reading refuses settings that the later steps would divide by or look up in vain,
 * so it comes before playing. Playing leaves the settings as they are.
 */
#include "tools/synthesise/Instrument.h"

using namespace platform;

namespace tools {
namespace {

constexpr float kStep = 1.0f / kSampleRate;
// A letter's place here is its index in the table below, so the two must change together: "o" is
// at 3 and gets {570, 950}.
constexpr std::string_view kVowels = "aeioum";
// The two lowest resonances of each vowel, in a small cartoon throat.
constexpr Vec2 kFormants[] = {{950, 1450}, {620, 2200}, {380, 2750}, {570, 950}, {380, 820}, {260, 330}};

/// A state-variable filter, which stays stable while its frequency sweeps.
struct SweptFilter {
    float low = 0, band = 0, high = 0;

    // Changes the coefficients but not the state, so a running sound can be retuned. At sample
    // rates above 36000 the upper clamp keeps the tangent's argument below a quarter turn, where
    // it would jump to negative values.
    void Tune(float hertz, float resonance)
    {
        gain_ = std::tan(kPi * Clamp(hertz, 20, 18000) * kStep);
        damping_ = 1 / resonance;
    }
    void Feed(float input)
    {
        // The outputs depend on one another within the same sample; solving for `high` first lets
        // the others follow without a delay.
        high = (input - (damping_ + gain_) * first_ - second_) / (1 + gain_ * (gain_ + damping_));
        const float resonant = gain_ * high + first_;
        first_ = resonant + gain_ * high;
        low = gain_ * resonant + second_;
        second_ = low + gain_ * resonant;
        // The scaling holds the peak at 1, so a higher resonance narrows the band without making
        // it louder.
        band = resonant * damping_;
    }

private:
    float gain_ = 0, damping_ = 1, first_ = 0, second_ = 0;
};

/// Rounds off the jump of a saw at phase 0, which would otherwise alias.
float JumpCorrection(float phase, float advance)
{
    // At phase 0 this gives -1, which lifts the saw from -1 to 0; just before phase 1 the other
    // branch lowers it from 1 to 0, so both sides of the jump meet.
    if (phase < advance)
        return -(phase / advance - 1) * (phase / advance - 1);
    if (phase > 1 - advance)
        return ((phase - 1) / advance + 1) * ((phase - 1) / advance + 1);
    return 0;
}

float Oscillate(Wave wave, float phase, float advance)
{
    const auto saw = [advance](float at) { return 2 * at - 1 - JumpCorrection(at, advance); };
    switch (wave) {
    case Wave::Triangle:
        return 4 * std::abs(phase - 0.5f) - 1;
    case Wave::Saw:
        return saw(phase);
    case Wave::Square:
        // A saw less itself half a cycle on: at phase 0.25 that is -0.5 - 0.5 = -1, and at 0.75 it
        // is 0.5 + 0.5 = 1.
        return saw(phase) - saw(phase < 0.5f ? phase + 0.5f : phase - 0.5f);
    default:
        return std::sin(2 * kPi * phase);
    }
}

/// A plucked string: a burst of noise that circles in a delay line and loses its edge on every round.
void Pluck(float hertz, std::vector<float>& samples, RandomGenerator& random)
{
    // Averaging two neighbours in the loop below delays by another half sample, which is taken off
    // here to keep the pitch true. A period of 100 becomes 99.5: 99 whole samples, and the rest by
    // interpolation.
    const float period = kSampleRate / hertz - 0.5f;
    const size_t whole = static_cast<size_t>(period);
    const auto delayed = [&](size_t i) { return Lerp(samples[i - whole], samples[i - whole - 1], period - whole); };
    // `delayed(i - 1)` reaches back `whole + 2` samples, so that many must exist before the loop
    // can start.
    const size_t burst = std::min(whole + 2, samples.size());
    for (size_t i = 0; i < burst; ++i)
        samples[i] = 0.6f * std::sin(2 * kPi * i / period) + random.Range(-0.6f, 0.6f);
    // The two weights add up to 0.996, so even the low tones fade a little each round, and the
    // high ones faster.
    for (size_t i = burst; i < samples.size(); ++i)
        samples[i] = 0.498f * (delayed(i) + delayed(i - 1));
}

Curve ReadSweep(const DataNode& node, const Curve& fallback)
{
    if (!node.IsArray())
        return node.Exists() ? Curve::Constant(node.As<float>()) : fallback;
    const auto values = node.As<std::vector<float>>();
    if (values.size() < 2)
        node.Fail("must be one number or a list of at least two");
    std::vector<Curve::Key> keys;
    // Spreads the values evenly from 0 to 1: three of them land at 0, 0.5 and 1. The check above
    // rules out a division by zero.
    for (const float value : values)
        keys.push_back({static_cast<float>(keys.size()) / (values.size() - 1), value});
    return Curve::Linear(std::move(keys));
}

Vec2 FormantsAt(std::string_view vowels, float progress)
{
    // Each letter is pure in the middle of its share: with "ai", progress 0.25 is all "a", 0.5 is
    // halfway and 0.75 is all "i". `vowels` must not be empty; progress past 1 stays on the last
    // letter.
    const float place = Clamp(progress * vowels.size() - 0.5f, 0, vowels.size() - 1);
    const size_t index = static_cast<size_t>(place);
    const size_t next = std::min(index + 1, vowels.size() - 1);
    return Lerp(kFormants[kVowels.find(vowels[index])], kFormants[kVowels.find(vowels[next])], place - index);
}

float Smooth(float t)
{
    t = Clamp01(t);
    return t * t * (3 - 2 * t);
}

} // namespace

// The same names that `Read` looks up, so a new setting has to be added in both places.
const std::vector<std::string_view> Instrument::kFields = {"wave",    "partials", "bend",     "vibrato",   "tremolo",
                                                           "lowpass", "highpass", "bandpass", "resonance", "vowels",
                                                           "attack",  "decay",    "sustain",  "release",   "drive"};

void Instrument::Read(const DataNode& node)
{
    // A missing field keeps its present value.
    const auto read = [&](std::string_view field, auto& value) { value = node[field].Or(value); };
    read("wave", wave_);
    read("vibrato", vibrato_);
    read("tremolo", tremolo_);
    read("resonance", resonance_);
    read("vowels", vowels_);
    read("attack", attack_);
    read("decay", decay_);
    read("sustain", sustain_);
    read("release", release_);
    read("drive", drive_);
    bend_ = ReadSweep(node["bend"], bend_);
    lowpass_ = ReadSweep(node["lowpass"], lowpass_);
    highpass_ = ReadSweep(node["highpass"], highpass_);
    bandpass_ = ReadSweep(node["bandpass"], bandpass_);
    if (node["partials"].Exists()) {
        partials_.clear();
        for (const Vec3 partial : node["partials"].As<std::vector<Vec3>>())
            partials_.push_back({partial.x, partial.y, partial.z});
    }
    // The formant lookup does not test whether a letter was found, so strangers are stopped here.
    if (vowels_.find_first_not_of(kVowels) != vowels_.npos)
        node["vowels"].Fail(fmt::format("may hold only the letters {}", kVowels));
    if (attack_ <= 0 || release_ <= 0 || resonance_ <= 0)
        node.Fail("attack, release and resonance must be above 0");
}

void Instrument::Play(const Note& note, std::span<float> output, RandomGenerator& random) const
{
    // The sound goes on past the note's length for the release, unless the output ends first.
    const size_t count = std::min<size_t>((note.length + release_) * kSampleRate, output.size());
    std::vector<float> samples = Source(note, count, random);
    Filter(note, samples);
    for (size_t i = 0; i < count; ++i) {
        const float sample = samples[i] * Envelope(note, i * kStep);
        // Dividing by tanh(drive) keeps a sample of 1 at 1, while quieter ones are lifted. Adding
        // to the output lets notes overlap.
        output[i] += note.gain * (drive_ > 0 ? std::tanh(sample * drive_) / std::tanh(drive_) : sample);
    }
}

std::vector<float> Instrument::Source(const Note& note, size_t count, RandomGenerator& random) const
{
    std::vector<float> samples(count);
    if (wave_ == Wave::Noise) {
        std::ranges::generate(samples, [&] { return random.Range(-1.0f, 1.0f); });
        return samples;
    }
    if (wave_ == Wave::Pluck) {
        Pluck(note.hertz, samples, random);
        return samples;
    }

    std::vector<float> advances(count);
    for (size_t i = 0; i < count; ++i) {
        // Vibrato is a rate in hertz and a depth in semitones: a depth of 12 swings an octave each
        // way.
        const float wobble =
            vibrato_.y == 0 ? 1 : std::exp2(std::sin(2 * kPi * vibrato_.x * i * kStep) * vibrato_.y / 12);
        advances[i] = note.hertz * bend_.Evaluate(i * kStep / note.length) * wobble * kStep;
    }
    for (const Partial& partial : partials_) {
        // The factor for one sample: after `decay` seconds the gain is down to about 37 percent.
        const float fade = partial.decay > 0 ? std::exp(-kStep / partial.decay) : 1;
        float gain = partial.gain;
        float phase = 0;
        for (size_t i = 0; i < count && gain > 1e-4f; ++i, gain *= fade) {
            const float advance = advances[i] * partial.ratio;
            // Close to half the sample rate a partial would alias, so it is silent there; its
            // phase runs on, ready for when the pitch comes down.
            if (advance < 0.45f)
                samples[i] += gain * Oscillate(wave_, phase, advance);
            phase += advance - std::floor(phase + advance);
        }
    }
    return samples;
}

void Instrument::Filter(const Note& note, std::vector<float>& samples) const
{
    constexpr size_t kRetuneEvery = 16;
    const auto progress = [&](size_t i) { return i * kStep / note.length; };
    // An empty curve switches its filter off. Each call has a fresh filter, so no state passes
    // between notes.
    const auto sweep = [&](const Curve& hertz, float SweptFilter::*output) {
        SweptFilter filter;
        for (size_t i = 0; i < samples.size() && !hertz.IsEmpty(); ++i) {
            if (i % kRetuneEvery == 0)
                filter.Tune(hertz.Evaluate(progress(i)), resonance_);
            filter.Feed(samples[i]);
            samples[i] = filter.*output;
        }
    };

    // The two resonances work side by side on the same input, and their sum replaces it; the
    // sweeps afterwards work one after the other.
    SweptFilter first, second;
    for (size_t i = 0; i < samples.size() && !vowels_.empty(); ++i) {
        if (i % kRetuneEvery == 0) {
            const Vec2 formants = FormantsAt(vowels_, progress(i));
            first.Tune(formants.x, 4);
            second.Tune(formants.y, 7);
        }
        first.Feed(samples[i]);
        second.Feed(samples[i]);
        samples[i] = 2 * first.band + 1.6f * second.band;
    }
    sweep(bandpass_, &SweptFilter::band);
    sweep(highpass_, &SweptFilter::high);
    sweep(lowpass_, &SweptFilter::low);
}

float Instrument::Envelope(const Note& note, float time) const
{
    // Falls from 1 towards the sustain level: with a sustain of 0.4 it is at about 0.62 after
    // `decay` seconds.
    const float held = decay_ > 0 ? Lerp(sustain_, 1, std::exp(-time / decay_)) : 1;
    const float flutter = tremolo_.y == 0 ? 1 : 1 - tremolo_.y * (0.5f - 0.5f * std::cos(2 * kPi * tremolo_.x * time));
    // The last factor stays 1 until the note's length and reaches 0 one release later, where
    // `Play` stops. A note shorter than its attack starts to fade before it is at full level.
    return Smooth(time / attack_) * held * flutter * Smooth(1 - (time - note.length) / release_);
}

} // namespace tools
