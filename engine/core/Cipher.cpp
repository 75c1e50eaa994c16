/*
 * Wraps OpenSSL for encryption, Base64, SHA-256 and random bytes, with std::string as the buffer
 * for binary data. Encrypting and decrypting share one routine that differs only in a direction
 * flag. OpenSSL reports failure through return values, which the cipher, the Base64 decoder and
 * the random source turn into Error.
 */
#include "engine/core/Cipher.h"

#include "engine/core/Error.h"

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <memory>

namespace engine {
namespace {

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* roomIn(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

} // namespace

Cipher::Cipher(std::string key, std::string vector)
    : key_(std::move(key)), vector_(std::move(vector)) {
    // Checked here because OpenSSL takes bare pointers and would read past the end of a shorter
    // key or vector.
    if (key_.size() != kKeySize || vector_.size() != kBlockSize)
        throw Error("the cipher needs a key of {} bytes and a vector of {}", kKeySize, kBlockSize);
}

std::string Cipher::encrypt(std::string_view plain) const {
    return apply(Direction::Encrypt, plain);
}

std::string Cipher::decrypt(std::string_view secret) const {
    return apply(Direction::Decrypt, secret);
}

std::string Cipher::apply(Direction direction, std::string_view input) const {
    // Each call has its own context, so the const methods share no changing state; the pointer
    // frees it on a throw as well.
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(
        EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes: 20 bytes encrypt to 32, and 16 also to 32. One extra block is
    // therefore enough room.
    std::string output(input.size() + kBlockSize, '\0');
    int body = 0;
    int tail = 0;
    // The order matters: Final writes behind the `body` bytes of Update, and when decrypting it is
    // the step that checks the padding.
    if (!context ||
        !EVP_CipherInit(context.get(), EVP_aes_256_cbc(), bytesOf(key_), bytesOf(vector_),
                        direction == Direction::Encrypt) ||
        !EVP_CipherUpdate(context.get(), roomIn(output), &body, bytesOf(input),
                          int(input.size())) ||
        !EVP_CipherFinal(context.get(), roomIn(output) + body, &tail))
        throw Error("the data does not fit the cipher");
    output.resize(size_t(body) + size_t(tail));
    return output;
}

std::string toBase64(std::string_view bytes) {
    // Every three bytes, or part of them, take four digits, and EVP_EncodeBlock adds a terminating
    // zero. Five bytes need 8 + 1; the resize then drops the zero.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(size_t(EVP_EncodeBlock(roomIn(text), bytesOf(bytes), int(bytes.size()))));
    return text;
}

std::string fromBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](unsigned char c) { return std::isspace(c); });
    // Counts from the first "=" to the end: 2 for "TQ==", and 0 when there is none.
    const size_t padding = digits.size() - std::min(digits.find('='), digits.size());
    std::string bytes(digits.size(), '\0');
    const int size = EVP_DecodeBlock(roomIn(bytes), bytesOf(digits), int(digits.size()));
    // A failed decode returns -1, which is below any padding. The last test refuses an "=" with
    // other digits after it, as in "TQ=A".
    if (size < int(padding) || padding > 2 || !digits.ends_with(std::string(padding, '=')))
        throw Error("the text is not Base64");
    // EVP_DecodeBlock counts padding as zero bytes: "TQ==" yields 3, of which only 1 is data.
    bytes.resize(size_t(size) - padding);
    return bytes;
}

std::string toHex(std::string_view bytes) {
    std::string text;
    for (const unsigned char byte : bytes)
        text += fmt::format("{:02x}", byte);
    return text;
}

std::string sha256(std::string_view bytes) {
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    SHA256(bytesOf(bytes), bytes.size(), roomIn(digest));
    return digest;
}

std::string secureRandomBytes(size_t count) {
    std::string bytes(count, '\0');
    // RAND_bytes has failure results other than 0, so only 1 counts as success.
    if (RAND_bytes(roomIn(bytes), int(count)) != 1)
        throw Error("the system has no secure random source");
    return bytes;
}

} // namespace engine
