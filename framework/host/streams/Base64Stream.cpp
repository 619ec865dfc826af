/*
 * Converts between bytes and Base64 text on top of another stream, three bytes to four characters.
 * The writer gathers bytes in a bit buffer and writes a group when it is full or flushed. The
 * reader takes in a group at a time and hands out its bytes one by one. `Base64Stream` puts one of
 * them behind the `Stream` interface. Encoding has to end with a flush or a dispose, or the last
 * unfinished group is lost.
 */
#include "framework/host/streams/Base64Stream.h"

namespace framework::host {

namespace {

constexpr int kGroupBytes = 3;
constexpr int kGroupCharacters = 4;

[[noreturn]] void ThrowInvalidCharacter()
{
    throw FormatError("Non-valid character in base64");
}

} // namespace

void Base64Writer::Write(std::uint8_t byte)
{
    if (isDisposed_)
        throw ObjectDisposedError("Base64Writer");
    // A full group is still here only if the base stream refused it.
    if (bufferIndex_ == kGroupBytes)
        Flush();
    // This must follow the retry above, because `Flush` sets the flag to true.
    isFlushed_ = false;
    // The first byte goes to bits 16 to 23, the second to bits 8 to 15 and the third to bits 0 to
    // 7.
    buffer_ |= std::uint32_t{byte} << (16 - 8 * bufferIndex_);
    if (++bufferIndex_ == kGroupBytes)
        Flush();
}

void Base64Writer::Write(ByteView bytes)
{
    for (const std::uint8_t byte : bytes)
        Write(byte);
}

void Base64Writer::Flush()
{
    if (isFlushed_)
        return;
    if (bufferIndex_ == kGroupBytes) {
        // If the base stream throws here, the buffer, the index and the flag keep their values, so
        // a later call can try the group again.
        WriteGroup();
        buffer_ = 0;
        bufferIndex_ = 0;
    } else {
        // The buffer is kept and the position set back, so later bytes complete the same group in
        // place. Flushing after "M" writes "TQ==", and adding "an" then overwrites it with "TWFu".
        const std::int64_t groupStart = baseStream_.Position();
        WriteGroup();
        baseStream_.SetPosition(groupStart);
    }
    isFlushed_ = true;
}

void Base64Writer::WriteGroup()
{
    std::array<std::uint8_t, kGroupCharacters> text;
    text.fill(Base64CharSet::PadCharacter);
    // n bytes fill n + 1 characters and the rest stay padding. For the single byte 0x4D the buffer
    // is 0x4D0000, which gives the values 19 and 16, or "TQ==".
    for (int i = 0; i <= bufferIndex_; ++i)
        text[i] = Base64CharSet::EncodeLookup[buffer_ >> (18 - 6 * i) & 63];
    baseStream_.Write(text);
}

void Base64Writer::Dispose()
{
    // The flag is set before the flush, so if that throws, a second call does nothing and the base
    // stream stays open.
    if (std::exchange(isDisposed_, true))
        return;
    Flush();
    if (autoDisposeBaseStream_)
        baseStream_.Dispose();
}

int Base64Reader::ReadByte()
{
    if (isDisposed_)
        throw ObjectDisposedError("Base64Reader");
    // Padding can leave 2 or 4 bits over. They are fewer than a byte and are never returned.
    if (bufferLength_ < 8 && !ReadGroup())
        return -1;
    bufferLength_ -= 8;
    // Bits already handed out stay in the buffer above `bufferLength_`, and the mask cuts them
    // off.
    return static_cast<int>(buffer_ >> bufferLength_ & 255);
}

bool Base64Reader::ReadGroup()
{
    for (int place = 0; place < kGroupCharacters; ++place) {
        const int character = baseStream_.ReadByte();
        // The text may end only between groups.
        if (character < 0 && place == 0)
            return false;
        if (character < 0)
            throw EndOfStreamError("Unexpected end of stream.");
        if (character == Base64CharSet::PadCharacter) {
            // A byte takes two characters, so padding can only be the third or the fourth.
            if (place < 2)
                ThrowInvalidCharacter();
            hasSeenPadding_ = true;
            continue;
        }
        const std::uint8_t value = Base64CharSet::DecodeLookup[character];
        // The flag is never reset, so "TQ=u" is refused within its group and "TQ==TWFu" at the
        // next one.
        if (value >= Base64CharSet::MaxSize || hasSeenPadding_)
            ThrowInvalidCharacter();
        buffer_ = buffer_ << 6 | value;
        bufferLength_ += 6;
    }
    return true;
}

std::size_t Base64Reader::Read(ByteSpan bytes)
{
    std::size_t count = 0;
    while (count < bytes.size()) {
        const int byte = ReadByte();
        if (byte < 0)
            break;
        bytes[count++] = static_cast<std::uint8_t>(byte);
    }
    return count;
}

void Base64Reader::Dispose()
{
    if (!std::exchange(isDisposed_, true) && autoDisposeBaseStream_)
        baseStream_.Dispose();
}

Base64Stream::Base64Stream(Stream& baseStream, Base64StreamMode mode) : baseStream_(baseStream)
{
    if (mode == Base64StreamMode::Encode)
        writer_.emplace(baseStream);
    else if (mode == Base64StreamMode::Decode)
        reader_.emplace(baseStream);
    else
        throw NotImplementedError("Unknown Base64 stream mode.");
}

void Base64Stream::Flush()
{
    if (writer_)
        writer_->Flush();
    baseStream_.Flush();
}

// Disposing the writer also writes the last unfinished group.
void Base64Stream::Dispose()
{
    if (reader_)
        reader_->Dispose();
    if (writer_)
        writer_->Dispose();
}

std::string DecodeBase64(std::string_view text)
{
    // `Base64Stream` keeps only a reference, so the encoded text needs a named stream that
    // outlives it. A line break in the text is refused like any other character outside the
    // alphabet.
    MemoryStream encoded{std::string(text)};
    return Base64Stream(encoded, Base64StreamMode::Decode).ReadToEnd();
}

} // namespace framework::host
