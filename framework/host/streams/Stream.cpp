#include "framework/host/streams/Stream.h"

namespace framework::host {

namespace {

[[noreturn]] void ThrowNotSupported(const char* what)
{
    throw NotSupportedError(fmt::format("The stream does not support {}.", what));
}

} // namespace

std::size_t Stream::Read(ByteSpan)
{
    ThrowNotSupported("reading");
}

void Stream::Write(ByteView)
{
    ThrowNotSupported("writing");
}

std::int64_t Stream::Length() const
{
    ThrowNotSupported("seeking");
}

void Stream::SetLength(std::int64_t)
{
    ThrowNotSupported("resizing");
}

std::int64_t Stream::Position() const
{
    ThrowNotSupported("seeking");
}

void Stream::SetPosition(std::int64_t)
{
    ThrowNotSupported("seeking");
}

std::int64_t Stream::Seek(std::int64_t offset, SeekOrigin origin)
{
    if (origin != SeekOrigin::Begin)
        offset += origin == SeekOrigin::Current ? Position() : Length();
    SetPosition(offset);
    return offset;
}

int Stream::ReadByte()
{
    std::uint8_t byte = 0;
    return Read({&byte, 1}) == 1 ? byte : -1;
}

std::string Stream::ReadToEnd()
{
    std::string bytes;
    std::uint8_t buffer[4096];
    while (const std::size_t count = Read(buffer))
        bytes.append(buffer, buffer + count);
    return bytes;
}

std::size_t MemoryStream::Read(ByteSpan bytes)
{
    ThrowIfDisposed();
    if (position_ >= bytes_.size())
        return 0;
    const std::size_t count = std::min(bytes.size(), bytes_.size() - position_);
    std::copy_n(bytes_.data() + position_, count, bytes.begin());
    position_ += count;
    return count;
}

void MemoryStream::Write(ByteView bytes)
{
    ThrowIfDisposed();
    bytes_.resize(std::max(bytes_.size(), position_ + bytes.size()));
    std::ranges::copy(bytes, bytes_.data() + position_);
    position_ += bytes.size();
}

void MemoryStream::SetPosition(std::int64_t position)
{
    ThrowIfDisposed();
    if (position < 0)
        throw ArgumentOutOfRangeError("position");
    position_ = static_cast<std::size_t>(position);
}

void MemoryStream::ThrowIfDisposed() const
{
    if (isDisposed_)
        throw ObjectDisposedError("MemoryStream");
}

} // namespace framework::host
