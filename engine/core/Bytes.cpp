/*
 * Cuts binary data into checked pieces for ByteReader, and hashes bytes.
 */
#include "engine/core/Bytes.h"

#include "engine/core/Error.h"

namespace engine {

std::string_view ByteReader::take(size_t count) {
    // Checked before anything is consumed, so a failed read leaves the position unchanged.
    if (count > rest_.size())
        throw Error("the data ends too early");
    const std::string_view taken = rest_.substr(0, count);
    rest_.remove_prefix(count);
    return taken;
}

std::uint64_t hashBytes(std::string_view bytes) {
    std::uint64_t hash = 0xCBF29CE484222325;
    // Unsigned, since a sign-extended byte would change the hash.
    for (const unsigned char byte : bytes)
        hash = (hash ^ byte) * 0x100000001B3;
    return hash;
}

} // namespace engine
