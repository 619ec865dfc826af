#include "framework/host/streams/FileStream.h"

#include <cerrno>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace framework::host {

FileStream::FileStream(std::string path, FileMode mode)
    : path_(std::move(path)), mode_(mode),
      file_(std::fopen(path_.c_str(), mode == FileMode::Open ? "rbe" : "wbe"), std::fclose)
{
    Check(file_ != nullptr);
}

std::size_t FileStream::Read(ByteSpan bytes)
{
    if (mode_ != FileMode::Open)
        return Stream::Read(bytes);
    const std::size_t count = bytes.empty() ? 0 : std::fread(bytes.data(), 1, bytes.size(), File());
    Check(!std::ferror(File()));
    return count;
}

void FileStream::Write(ByteView bytes)
{
    if (mode_ != FileMode::Create)
        return Stream::Write(bytes);
    Check(bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, File()) == 1);
}

void FileStream::Flush()
{
    if (mode_ == FileMode::Create)
        Check(std::fflush(File()) == 0 && ::fsync(::fileno(File())) == 0);
}

std::int64_t FileStream::Length() const
{
    struct stat status {};
    Check((mode_ == FileMode::Open || std::fflush(File()) == 0) && ::fstat(::fileno(File()), &status) == 0);
    return status.st_size;
}

std::int64_t FileStream::Position() const
{
    const std::int64_t position = ::ftello(File());
    Check(position >= 0);
    return position;
}

void FileStream::SetPosition(std::int64_t position)
{
    Check(::fseeko(File(), position, SEEK_SET) == 0);
}

void FileStream::Dispose()
{
    if (!file_)
        return;
    Flush();
    Check(std::fclose(file_.release()) == 0);
}

std::FILE* FileStream::File() const
{
    if (!file_)
        throw ObjectDisposedError("FileStream");
    return file_.get();
}

void FileStream::Check(bool succeeded) const
{
    if (!succeeded)
        throw std::system_error(errno, std::generic_category(), path_);
}

} // namespace framework::host
