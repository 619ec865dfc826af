#pragma once

#include "framework/host/streams/Stream.h"

#include <array>
#include <optional>

namespace framework::host {

/// The alphabet of RFC 4648.
struct Base64CharSet {
    static constexpr int MaxSize = 64;
    static constexpr char PadCharacter = '=';
    static constexpr std::string_view EncodeLookup = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    /// `MaxSize` or more for a byte outside the alphabet.
    static constexpr std::array<std::uint8_t, 256> DecodeLookup = [] {
        std::array<std::uint8_t, 256> values{};
        values.fill(66);
        for (std::uint8_t value = 0; value < MaxSize; ++value)
            values[static_cast<std::uint8_t>(EncodeLookup[value])] = value;
        return values;
    }();
};

/// Writes bytes as Base64 text to a stream, which must outlive it. After each flush the text is whole: an unfinished
/// group is written padded and the position set back over it, which takes a seekable stream.
class Base64Writer final : public IDisposable {
public:
    explicit Base64Writer(Stream& output, bool autoDisposeBaseStream = false)
        : baseStream_(output), autoDisposeBaseStream_(autoDisposeBaseStream)
    {}

    Stream& BaseStream() const { return baseStream_; }
    bool AutoDisposeBaseStream() const { return autoDisposeBaseStream_; }

    void Write(std::uint8_t byte);
    void Write(ByteView bytes);
    void Flush();
    /// Flushes. The destructor does not, because it could not report a failure.
    void Dispose() override;

private:
    void WriteGroup();

    Stream& baseStream_;
    bool autoDisposeBaseStream_;
    std::uint32_t buffer_ = 0;
    int bufferIndex_ = 0;
    bool isDisposed_ = false;
    bool isFlushed_ = true;
};

/// Reads bytes from the Base64 text of a stream, which must outlive it. A foreign character, misplaced padding or
/// data after the padding is a `FormatError`, and text that ends inside a group an `EndOfStreamError`.
class Base64Reader final : public IDisposable {
public:
    explicit Base64Reader(Stream& input, bool autoDisposeBaseStream = false)
        : baseStream_(input), autoDisposeBaseStream_(autoDisposeBaseStream)
    {}

    Stream& BaseStream() const { return baseStream_; }
    bool AutoDisposeBaseStream() const { return autoDisposeBaseStream_; }

    /// -1 at the end of the text.
    int ReadByte();
    std::size_t Read(ByteSpan bytes);
    void Dispose() override;

private:
    bool ReadGroup();

    Stream& baseStream_;
    bool autoDisposeBaseStream_;
    std::uint32_t buffer_ = 0;
    int bufferLength_ = 0;
    bool hasSeenPadding_ = false;
    bool isDisposed_ = false;
};

enum class Base64StreamMode { Encode = 0, Decode = 1 };

/// A `Base64Writer` or a `Base64Reader` as a one-way stream. It leaves the base stream open.
class Base64Stream final : public Stream {
public:
    Base64Stream(Stream& baseStream, Base64StreamMode mode);

    bool CanRead() const override { return reader_ && baseStream_.CanRead(); }
    bool CanWrite() const override { return writer_ && baseStream_.CanWrite(); }
    std::size_t Read(ByteSpan bytes) override { return reader_ ? reader_->Read(bytes) : Stream::Read(bytes); }
    void Write(ByteView bytes) override { writer_ ? writer_->Write(bytes) : Stream::Write(bytes); }
    void Flush() override;
    void Dispose() override;

private:
    Stream& baseStream_;
    std::optional<Base64Reader> reader_;
    std::optional<Base64Writer> writer_;
};

/// The bytes of a whole Base64 text.
std::string DecodeBase64(std::string_view text);

} // namespace framework::host
