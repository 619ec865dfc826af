#pragma once

#include "framework/host/streams/Stream.h"

#include <cstdio>

namespace framework::host {

enum class FileMode { Open, Create };

/// A file opened for reading, or created (and truncated) for writing. Only `Flush` and `Dispose` put what was
/// written on the disk and report a failure to; the destructor just closes.
class FileStream final : public Stream {
public:
    FileStream(std::string path, FileMode mode);

    bool CanRead() const override { return file_ && mode_ == FileMode::Open; }
    bool CanWrite() const override { return file_ && mode_ == FileMode::Create; }
    bool CanSeek() const override { return file_ != nullptr; }
    std::size_t Read(ByteSpan bytes) override;
    void Write(ByteView bytes) override;
    void Flush() override;
    std::int64_t Length() const override;
    std::int64_t Position() const override;
    void SetPosition(std::int64_t position) override;
    void Dispose() override;

private:
    std::FILE* File() const;
    void Check(bool succeeded) const;

    std::string path_;
    FileMode mode_;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file_;
};

} // namespace framework::host
