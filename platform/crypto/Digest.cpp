/*
 * Computes digests and keyed signatures through OpenSSL and writes bytes as hexadecimal or Base64.
 * Both computations look up the method, size the result from it and let the library fill that
 * buffer; a reported failure becomes an exception, so callers never get a partial result.
 */
#include "platform/crypto/Digest.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <stdexcept>

namespace platform {
namespace {

const EVP_MD* MethodOf(DigestAlgorithm algorithm)
{
    switch (algorithm) {
    case DigestAlgorithm::Md5:
        return EVP_md5();
    case DigestAlgorithm::Sha1:
        return EVP_sha1();
    case DigestAlgorithm::Sha256:
        return EVP_sha256();
    }
    // Reached only by a value outside the enumerators, since each case returns.
    throw std::invalid_argument("Unknown digest algorithm");
}

} // namespace

Digest::Bytes Digest::Compute(DigestAlgorithm algorithm, ByteView data)
{
    const EVP_MD* method = MethodOf(algorithm);
    // The library writes straight into this buffer, so it must have its full size beforehand: 32
    // bytes for SHA-256.
    Bytes digest(EVP_MD_get_size(method));
    if (!EVP_Digest(data.data(), data.size(), digest.data(), nullptr, method, nullptr))
        throw std::runtime_error("The digest could not be computed");
    return digest;
}

Digest::Bytes Digest::Hmac(DigestAlgorithm algorithm, ByteView key, ByteView data)
{
    const EVP_MD* method = MethodOf(algorithm);
    Bytes digest(EVP_MD_get_size(method));
    // The library takes a null key to mean "none given", not "empty".
    const void* keyBytes = key.empty() ? static_cast<const void*>("") : key.data();
    if (!HMAC(method, keyBytes, static_cast<int>(key.size()), data.data(), data.size(), digest.data(), nullptr))
        throw std::runtime_error("The signature could not be computed");
    return digest;
}

std::string Digest::ToHex(ByteView bytes)
{
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

std::string Digest::ToBase64(ByteView bytes)
{
    // Every started group of three bytes becomes four characters, and the encoder adds a
    // terminating zero. Four bytes need 8 + 1 = 9.
    Bytes text((bytes.size() + 2) / 3 * 4 + 1);
    const int length = EVP_EncodeBlock(text.data(), bytes.data(), static_cast<int>(bytes.size()));
    // The returned length leaves out the terminating zero, which must not end up in the string.
    return {text.begin(), text.begin() + length};
}

} // namespace platform
