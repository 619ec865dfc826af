#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace platform {

enum class DigestAlgorithm { Md5, Sha1, Sha256 };

/// Message digests and the usual ways of writing them down. Any thread.
class Digest {
public:
    using Bytes = std::vector<std::uint8_t>;
    using ByteView = std::span<const std::uint8_t>;

    static Bytes Compute(DigestAlgorithm algorithm, ByteView data);
    static Bytes Hmac(DigestAlgorithm algorithm, ByteView key, ByteView data);

    /// Two lower-case digits a byte.
    static std::string ToHex(ByteView bytes);
    /// The standard alphabet, padded.
    static std::string ToBase64(ByteView bytes);
};

} // namespace platform
