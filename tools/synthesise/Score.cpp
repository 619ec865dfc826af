/*
 * Turns one layer of a sound into notes with a start, a length, a frequency and a gain. A layer
 * with "notes" is read as a pattern of steps, whose words become pitches by name, by chord tone or
 * from the layer's own pitch; without it the layer becomes a row of repeats, the only path that
 * draws random numbers. Pattern steps and the length of the piece both rest on a bar of 240 /
 * tempo seconds and must change together.
 */
#include "tools/synthesise/Score.h"

#include <iterator>
#include <sstream>

using namespace platform;

namespace tools {
namespace {

/// The words of a text or of a list of texts, without the bar lines, which are only for the eye.
std::vector<std::string> Words(const DataNode& node)
{
    std::vector<std::string> words;
    for (const std::string& line :
         node.IsArray() ? node.As<std::vector<std::string>>() : std::vector{node.As<std::string>()}) {
        std::istringstream stream(line);
        std::copy(std::istream_iterator<std::string>(stream), {}, std::back_inserter(words));
    }
    std::erase(words, "|");
    // Callers index the result modulo its size, so an empty list is refused here.
    if (words.empty())
        node.Fail("is empty");
    return words;
}

/// Takes a letter and its accidental off `name`; the result is in semitones above C.
int TakePitchClass(std::string_view& name, const DataNode& where)
{
    // The position in the string is the semitone: C is 0, E 4, F 5 and B 11. An empty name
    // searches for '?' and so fails like a wrong letter.
    const size_t natural = std::string_view("C D EF G A B").find(name.empty() ? '?' : name[0]);
    if (natural == name.npos)
        where.Fail(fmt::format("'{}' is not a note", name));
    name.remove_prefix(1);
    const int accidental = name.starts_with('#') - name.starts_with('b');
    name.remove_prefix(accidental != 0);
    return static_cast<int>(natural) + accidental;
}

float Hertz(int semitone, int octave)
{
    return 440 * std::exp2((semitone - 9) / 12.0f + octave - 4);
}

float NamedPitch(std::string_view name, const DataNode& where)
{
    const int semitone = TakePitchClass(name, where);
    if (name.size() != 1 || name[0] < '0' || name[0] > '8')
        where.Fail("a note needs its octave, as in C4");
    return Hertz(semitone, name[0] - '0');
}

/// The pitches that one word of a pattern stands for.
std::vector<float> Pitches(const std::string& word, const DataNode& sound, const DataNode& layer, int bar)
{
    if (word == "x" || word == "o")
        return {layer["pitch"].Exists() ? ReadPitch(layer["pitch"]) : 440};
    if (word[0] >= 'A' && word[0] <= 'G')
        return {NamedPitch(word, layer["notes"])};

    const std::vector<std::string> chords = Words(sound["chords"]);
    // The bar counts from 0 at the start of the piece, not of the layer; with four chords, bar 5
    // takes the second.
    std::string_view chord = chords[bar % chords.size()];
    // Roots above F drop an octave, so that chords stay close together.
    const int root = (TakePitchClass(chord, sound["chords"]) + 6) % 12 - 6;
    // In the order of "1358v" below. Without its root, "Am" leaves "m" and gets a third of 3
    // semitones, while "A" leaves nothing and gets 4.
    const std::array tones{0, chord == "m" ? 3 : 4, 7, 12, -5};
    std::vector<float> pitches;
    for (const char degree : word) {
        const size_t tone = std::string_view("1358v").find(degree);
        if (tone == word.npos)
            layer["notes"].Fail(fmt::format("'{}' is neither a note nor tones of the chord", word));
        pitches.push_back(Hertz(root + tones[tone], layer["octave"].Or(4)));
    }
    return pitches;
}

std::vector<TimedNote> ReadPattern(const DataNode& sound, const DataNode& layer)
{
    const std::vector<std::string> words = Words(layer["notes"]);
    const int stepsPerBar = 4 * layer["division"].Or(2);
    const float step = 240 / sound["tempo"].As<float>() / stepsPerBar;
    const float swing = stepsPerBar == 8 ? sound["swing"].Or(0.0f) * step : 0;
    const Vec2 bars = layer["bars"].Or(Vec2(1, sound["bars"].As<int>()));
    if (words.size() % stepsPerBar != 0)
        layer["notes"].Fail("must fill whole bars");

    std::vector<TimedNote> notes;
    // Bars count from 1 and include the last: 3 to 4 with 8 steps each runs i from 16 to 31. The
    // pattern begins afresh there, while i still gives the time within the piece.
    const int first = (RoundToInt(bars.x) - 1) * stepsPerBar;
    for (int i = first; i < RoundToInt(bars.y) * stepsPerBar; ++i) {
        const size_t index = (i - first) % words.size();
        const std::string& word = words[index];
        if (word == "." || word == "-")
            continue;
        // Each "-" prolongs the word, but not past the end of the pattern. Two of them at a step
        // of 0.25 seconds give (3 - 0.2) * 0.25 = 0.7 seconds, which leaves a gap before the next
        // note.
        size_t held = 1;
        while (index + held < words.size() && words[index + held] == "-")
            ++held;
        const float gain = layer["gain"].Or(1.0f) * (word == "o" ? 0.45f : 1);
        for (const float hertz : Pitches(word, sound, layer, i / stepsPerBar))
            notes.push_back({i * step + i % 2 * swing, {layer["length"].Or((held - 0.2f) * step), hertz, gain}});
    }
    return notes;
}

std::vector<TimedNote> ReadRepeats(const DataNode& layer, RandomGenerator& random)
{
    std::vector<float> pitches;
    for (const DataNode& pitch : layer["pitch"].IsArray() ? layer["pitch"].Items() : std::vector{layer["pitch"]})
        pitches.push_back(pitch.Exists() ? ReadPitch(pitch) : 440);

    std::vector<TimedNote> notes;
    float start = layer["at"].Or(0.0f);
    float gain = layer["gain"].Or(1.0f);
    float every = layer["every"].Or(0.0f);
    const auto scattered = [&](float amount) { return layer["scatter"].Or(0.0f) * random.Range(-amount, amount); };
    for (int i = 0; i < layer["times"].Or<int>(pitches.size()); ++i) {
        // The offset moves this note alone and not `start`, so scatter does not add up along the
        // row.
        const float offset = i == 0 ? 0 : every * scattered(0.5f);
        const float hertz = pitches[i % pitches.size()] * std::exp2(scattered(0.6f));
        notes.push_back({start + offset, {layer["length"].As<float>(), hertz, gain * (1 + scattered(0.5f))}});
        // With an `every` of 0.2 and a `slow` of 1.5, the notes start at 0, 0.2 and 0.5.
        start += every;
        every *= layer["slow"].Or(1.0f);
        gain *= layer["fade"].Or(1.0f);
    }
    return notes;
}

} // namespace

float ReadPitch(const DataNode& pitch)
{
    return pitch.IsString() ? NamedPitch(pitch.As<std::string>(), pitch) : pitch.As<float>();
}

std::vector<TimedNote> ReadNotes(const DataNode& sound, const DataNode& layer, RandomGenerator& random)
{
    return layer["notes"].Exists() ? ReadPattern(sound, layer) : ReadRepeats(layer, random);
}

float MusicLength(const DataNode& sound)
{
    return sound["bars"].As<int>() * 240 / sound["tempo"].As<float>();
}

} // namespace tools
