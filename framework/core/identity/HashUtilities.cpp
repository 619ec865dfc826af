#include "framework/core/identity/HashUtilities.h"

namespace framework::core {
namespace {

Digest::Bytes BytesOf(std::string_view text)
{
    return {text.begin(), text.end()};
}

} // namespace

std::string HashUtilities::Md5Hash(std::string_view text, std::string_view salt)
{
    return Hash(text, salt, DigestAlgorithm::Md5);
}

std::string HashUtilities::Md5Hash(Digest::ByteView bytes, std::string_view salt)
{
    return Hash(bytes, salt, DigestAlgorithm::Md5);
}

std::string HashUtilities::Sha1Hash(std::string_view text, std::string_view salt)
{
    return Hash(text, salt, DigestAlgorithm::Sha1);
}

std::string HashUtilities::Sha1Hash(Digest::ByteView bytes, std::string_view salt)
{
    return Hash(bytes, salt, DigestAlgorithm::Sha1);
}

std::string HashUtilities::Hash(std::string_view text, std::string_view salt, DigestAlgorithm algorithm)
{
    return Hash(BytesOf(text), salt, algorithm);
}

std::string HashUtilities::Hash(Digest::ByteView bytes, std::string_view salt, DigestAlgorithm algorithm)
{
    Digest::Bytes data(bytes.begin(), bytes.end());
    data.insert(data.end(), salt.begin(), salt.end());
    return Digest::ToHex(Digest::Compute(algorithm, data));
}

std::string HashUtilities::SHA256HMAC(std::string_view text, std::string_view key)
{
    return Digest::ToBase64(Digest::Hmac(DigestAlgorithm::Sha256, BytesOf(key), BytesOf(text)));
}

} // namespace framework::core
