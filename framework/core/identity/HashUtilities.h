#pragma once

#include "framework/Vocabulary.h"
#include "platform/crypto/Digest.h"

#include <string_view>

namespace framework::core {

/// Digests of data followed by a salt, as lower-case hex text, and signatures as Base64.
class HashUtilities {
public:
    static std::string Md5Hash(std::string_view text, std::string_view salt = {});
    static std::string Md5Hash(Digest::ByteView bytes, std::string_view salt = {});
    static std::string Sha1Hash(std::string_view text, std::string_view salt = {});
    static std::string Sha1Hash(Digest::ByteView bytes, std::string_view salt = {});
    static std::string Hash(std::string_view text, std::string_view salt, DigestAlgorithm algorithm);
    static std::string Hash(Digest::ByteView bytes, std::string_view salt, DigestAlgorithm algorithm);

    static std::string SHA256HMAC(std::string_view text, std::string_view key);
};

} // namespace framework::core
