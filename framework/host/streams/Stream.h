#pragma once

#include "framework/Vocabulary.h"
#include "framework/core/Errors.h"
#include "framework/core/IDisposable.h"

#include <cstdint>
#include <span>

namespace framework::host {

using ByteSpan = std::span<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

inline ByteView BytesOf(std::string_view text)
{
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

/// The data ended where more had to follow.
struct EndOfStreamError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

enum class SeekOrigin { Begin, Current, End };

/// A sequence of bytes. Whatever a stream does not override is a `NotSupportedError`; a failure of the device is a
/// `std::system_error`, and use after `Dispose` an `ObjectDisposedError`.
class Stream : public IDisposable {
public:
    Stream() = default;
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;

    virtual bool CanRead() const { return false; }
    virtual bool CanWrite() const { return false; }
    virtual bool CanSeek() const { return false; }

    /// The number of bytes stored: 0 at the end.
    virtual std::size_t Read(ByteSpan bytes);
    virtual void Write(ByteView bytes);
    virtual void Flush() {}

    virtual std::int64_t Length() const;
    virtual void SetLength(std::int64_t length);
    virtual std::int64_t Position() const;
    virtual void SetPosition(std::int64_t position);
    std::int64_t Seek(std::int64_t offset, SeekOrigin origin);

    /// -1 at the end.
    int ReadByte();
    void WriteByte(std::uint8_t byte) { Write({&byte, 1}); }
    std::string ReadToEnd();
};

/// A seekable stream in memory. Its bytes can still be taken after it has been disposed.
class MemoryStream final : public Stream {
public:
    explicit MemoryStream(std::string bytes = {}) : bytes_(std::move(bytes)) {}

    const std::string& Bytes() const { return bytes_; }

    bool CanRead() const override { return !isDisposed_; }
    bool CanWrite() const override { return !isDisposed_; }
    bool CanSeek() const override { return !isDisposed_; }
    std::size_t Read(ByteSpan bytes) override;
    void Write(ByteView bytes) override;
    std::int64_t Length() const override { return std::ssize(bytes_); }
    std::int64_t Position() const override { return static_cast<std::int64_t>(position_); }
    void SetPosition(std::int64_t position) override;
    void Dispose() override { isDisposed_ = true; }

private:
    void ThrowIfDisposed() const;

    std::string bytes_;
    std::size_t position_ = 0;
    bool isDisposed_ = false;
};

} // namespace framework::host
