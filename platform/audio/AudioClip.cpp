/*
 * Converts between samples in memory and the bytes of a WAV file. Both directions build the same
 * fixed header from a sample count and a rate: writing puts it before the samples, and loading
 * accepts a file only if its header equals the one built for its size.
 */
#include "platform/audio/AudioClip.h"

#include "platform/storage/DataNode.h"
#include "platform/storage/Files.h"

#include <bit>
#include <cstring>

namespace platform {
namespace {

// Header and samples are copied as raw bytes, and WAV stores its numbers with the low byte first.
static_assert(std::endian::native == std::endian::little);

/// The plain 44-byte form, which is what the synthesiser writes.
struct WavHeader {
    std::array<char, 4> riff{'R', 'I', 'F', 'F'};
    std::uint32_t riffSize = 0;
    std::array<char, 8> waveFormat{'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
    std::uint32_t formatSize = 16;
    std::uint16_t encoding = 1;
    std::uint16_t channels = 1;
    std::uint32_t sampleRate = 0;
    std::uint32_t bytesPerSecond = 0;
    std::uint16_t bytesPerFrame = 2;
    std::uint16_t bitsPerSample = 16;
    std::array<char, 4> data{'d', 'a', 't', 'a'};
    std::uint32_t dataSize = 0;

    static WavHeader For(std::uint32_t sampleCount, std::uint32_t rate)
    {
        // The RIFF size leaves out the first 8 of the 44 bytes. For 100 samples at 8000 a second,
        // the data takes 200 bytes, the RIFF size is 236 and a second takes 16000 bytes.
        return {.riffSize = 36 + sampleCount * 2,
                .sampleRate = rate,
                .bytesPerSecond = rate * 2,
                .dataSize = sampleCount * 2};
    }
    bool operator==(const WavHeader&) const = default;
};
static_assert(sizeof(WavHeader) == 44);

} // namespace

AudioClip::AudioClip(std::string name, std::vector<std::int16_t> samples, int sampleRate)
    : Asset(std::move(name)), samples_(std::move(samples)), sampleRate_(sampleRate)
{}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path)
{
    const auto bytes = Files::Read(Files::AssetPath(path));
    if (!bytes || bytes->size() <= sizeof(WavHeader))
        throw AssetError(path + ": cannot be read");
    WavHeader header;
    std::memcpy(&header, bytes->data(), sizeof header);
    std::vector<std::int16_t> samples((bytes->size() - sizeof header) / 2);
    // Rejects stereo, other sample sizes, extra chunks and cut-off files alike. It also proves
    // that the data size matches the buffer, which the copy below relies on.
    if (samples.empty() || header != WavHeader::For(samples.size(), header.sampleRate) || header.sampleRate == 0)
        throw AssetError(path + ": is not a whole 16-bit mono WAV file");
    std::memcpy(samples.data(), bytes->data() + sizeof header, header.dataSize);
    return std::make_shared<AudioClip>(path, std::move(samples), header.sampleRate);
}

std::string AudioClip::ToWav() const
{
    const WavHeader header = WavHeader::For(samples_.size(), sampleRate_);
    std::string bytes(reinterpret_cast<const char*>(&header), sizeof header);
    return bytes.append(reinterpret_cast<const char*>(samples_.data()), header.dataSize);
}

} // namespace platform
