#pragma once

#include <string>
#include <string_view>

namespace engine {

/// AES-256 in CBC mode with PKCS#7 padding, under one key and one vector for every message.
/// Safe to share between threads.
class Cipher {
public:
    static constexpr size_t kKeySize = 32;
    static constexpr size_t kBlockSize = 16;

    /// Throws Error unless the key has kKeySize bytes and the vector kBlockSize.
    Cipher(std::string key, std::string vector);

    std::string encrypt(std::string_view plain) const;
    /// Throws Error when the length or the padding is wrong.
    std::string decrypt(std::string_view secret) const;

private:
    enum class Direction { Decrypt, Encrypt };

    std::string apply(Direction direction, std::string_view input) const;

    std::string key_;
    std::string vector_;
};

/// The standard alphabet, with "=" padding.
std::string toBase64(std::string_view bytes);
/// Skips white space. Throws Error on anything else that is not Base64.
std::string fromBase64(std::string_view text);

/// Two lower-case digits a byte.
std::string toHex(std::string_view bytes);

/// The 32 bytes of the digest.
std::string sha256(std::string_view bytes);

/// Bytes fit for tokens and nonces.
std::string secureRandomBytes(size_t count);

} // namespace engine
