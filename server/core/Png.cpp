/*
 * Turns SVG or PNG bytes into a freshly written PNG held in memory. Both paths load the bytes into
 * a surface, convert it to one pixel format and encode that. The PNG path checks the claimed size
 * beforehand and reports failure as an empty result, while the SVG path throws.
 */
#include "server/core/Png.h"

#include "engine/core/Error.h"

#include <SDL_image.h>

namespace server {
namespace {

using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;
using Stream = std::unique_ptr<SDL_RWops, int (*)(SDL_RWops*)>;

// A PNG opens with an 8-byte signature, then a 4-byte length and the 4-byte name "IHDR". Width
// therefore starts at 16, height at 20, and both end at 24.
constexpr size_t kWidthOffset = 16;
constexpr size_t kHeightOffset = 20;
constexpr size_t kHeaderSize = 24;

/// SDL keeps an error text for each thread, and frees it only for threads that it started.
struct ErrorTextOwner {
    ~ErrorTextOwner() { SDL_TLSCleanup(); }
};

Surface decode(std::string_view bytes, SDL_Surface* (*load)(SDL_RWops*)) {
    // Built on a thread's first decode and destroyed when that thread ends, which is when the
    // error text is freed.
    thread_local const ErrorTextOwner errorTextOwner;
    // The stream reads the caller's bytes in place. The loaders leave it open, so it is closed
    // here, after the loaded surface is freed.
    const Stream input(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), SDL_RWclose);
    const Surface loaded(load(input.get()), SDL_FreeSurface);
    return {loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
            SDL_FreeSurface};
}

std::string encode(SDL_Surface& surface) {
    std::string png;
    SDL_RWops output{};
    output.hidden.unknown.data1 = &png;
    // The stream has no position to move, since writes only append. This stub just gives the
    // callback an answer.
    output.seek = [](SDL_RWops*, Sint64, int) { return Sint64(0); };
    output.write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)
            ->append(static_cast<const char*>(data), size * count);
        return count;
    };
    // The final 0 tells SDL_image not to close the stream, which lives on this stack and has no
    // close callback.
    if (IMG_SavePNG_RW(&surface, &output, 0) != 0)
        throw engine::Error("cannot write a picture: {}", IMG_GetError());
    return png;
}

unsigned bigEndianAt(std::string_view bytes, size_t offset) {
    Uint32 value = 0;
    // Copied because the offset may not be aligned for a 32-bit read. The caller must make sure
    // that four bytes are there.
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return SDL_SwapBE32(value);
}

/// Read before decoding, as a small file can hold an enormous picture.
bool claimsSizeWithin(std::string_view png, unsigned largestSide) {
    // The length is tested first, as the later reads rely on it. With a limit of 512, width bytes
    // 00 00 02 01 mean 513 and are turned down.
    return png.size() >= kHeaderSize && png.substr(kWidthOffset - 4, 4) == "IHDR" &&
           bigEndianAt(png, kWidthOffset) <= largestSide &&
           bigEndianAt(png, kHeightOffset) <= largestSide;
}

} // namespace

std::string pngFromSvg(std::string_view svg) {
    const Surface surface = decode(svg, IMG_LoadSVG_RW);
    if (!surface)
        throw engine::Error("cannot draw a picture: {}", IMG_GetError());
    return encode(*surface);
}

std::optional<std::string> rewrittenPng(std::string_view png, unsigned largestSide) {
    if (!claimsSizeWithin(png, largestSide))
        return std::nullopt;
    const Surface surface = decode(png, IMG_LoadPNG_RW);
    return surface ? std::optional(encode(*surface)) : std::nullopt;
}

} // namespace server
