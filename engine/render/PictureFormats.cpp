/*
 * Converts between pictures and PNG, JPEG or SVG bytes through SDL_image. decode reads the size
 * from the header and refuses it if too large, then lets the library decode from a memory stream
 * and copies the result into a Picture. Encoding runs the other way, from a surface over the
 * picture's pixels into a buffer of fixed size. Streams and surfaces borrow the memory they are
 * given, so the bytes and the picture must outlive them.
 */
#include "engine/core/Error.h"
#include "engine/render/Picture.h"

#include <SDL_image.h>

#include <memory>

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* s) { SDL_FreeSurface(s); })>;
using Stream = std::unique_ptr<SDL_RWops, decltype([](SDL_RWops* s) { SDL_RWclose(s); })>;

constexpr std::string_view kPngStart = "\x89PNG\r\n\x1a\n";
constexpr std::string_view kJpegStart = "\xff\xd8";
constexpr size_t kLargestFile = 64 << 20;

int bigEndian(std::string_view bytes, size_t at, size_t count) {
    // The header readers fetch their numbers through here, so a file that ends early throws
    // instead of being read past its end.
    if (at + count > bytes.size())
        throw Error("the picture is cut short");
    std::uint32_t value = 0;
    for (const char byte : bytes.substr(at, count))
        value = value << 8 | std::uint8_t(byte);
    // A four-byte value too big for an int turns negative, which decode's range check refuses.
    return int(value);
}

Pixels jpegSize(std::string_view bytes) {
    // Steps from one segment to the next until a frame header turns up; a byte other than 0xff
    // where a marker should begin ends the search.
    for (size_t at = kJpegStart.size(); bigEndian(bytes, at, 1) == 0xff;) {
        const int marker = bigEndian(bytes, at + 1, 1);
        const bool isFrameHeader = marker >= 0xc0 && marker <= 0xc2;
        // Marker, length and sample precision take five bytes, then comes the height and after it
        // the width.
        if (isFrameHeader)
            return {bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2)};
        // A segment's length counts its own two bytes but not the marker's, so a length of 16
        // moves on by 18. A second 0xff is padding and moves on by one.
        at += marker == 0xff ? 1 : 2 + size_t(bigEndian(bytes, at + 2, 2));
    }
    throw Error("the picture is damaged");
}

/// Read before decoding, because a small file can claim a huge picture.
Pixels claimedSize(std::string_view bytes) {
    // The signature takes 8 bytes and the first chunk's length and type 8 more, so the width is at
    // 16 and the height at 20.
    if (bytes.starts_with(kPngStart))
        return {bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4)};
    if (bytes.starts_with(kJpegStart))
        return jpegSize(bytes);
    throw Error("the picture is neither a PNG nor a JPEG");
}

Stream reading(std::string_view bytes) {
    // The upper limit also keeps the size within the int that SDL takes.
    if (bytes.empty() || bytes.size() > kLargestFile)
        throw Error("a picture cannot be {} bytes long", bytes.size());
    return Stream(SDL_RWFromConstMem(bytes.data(), int(bytes.size())));
}

/// A surface over the picture's own pixels.
Surface surfaceOf(const Picture& picture) {
    // SDL wants a pointer to mutable pixels even when they are just read, as in encode; freeing
    // the surface leaves them alone.
    Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Rgba*>(picture.pixels().data()), picture.width(), picture.height(), 32,
        picture.width() * int(sizeof(Rgba)), SDL_PIXELFORMAT_RGBA32));
    if (!surface || picture.isEmpty())
        throw Error("the picture is empty");
    return surface;
}

Picture pictureOf(const Surface& decoded) {
    if (!decoded)
        throw Error("the picture cannot be read: {}", SDL_GetError());
    Picture picture({decoded->w, decoded->h});
    // With blending on, the blit would mix the colours into the empty picture instead of copying
    // them with their alpha.
    SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
    SDL_BlitSurface(decoded.get(), nullptr, surfaceOf(picture).get(), nullptr);
    return picture;
}

template <class Save>
std::string encode(const Picture& picture, Save&& save) {
    constexpr size_t kRoomForHeaders = 64 << 10;
    // The stream cannot grow, so the buffer is sized ahead: 100 by 100 pixels get 80,000 bytes
    // plus 65,536.
    std::string bytes(picture.pixels().size_bytes() * 2 + kRoomForHeaders, '\0');
    const Stream stream(SDL_RWFromMem(bytes.data(), int(bytes.size())));
    if (save(surfaceOf(picture).get(), stream.get()) != 0)
        throw Error("the picture cannot be written: {}", SDL_GetError());
    // The stream's position after saving is the number of bytes written.
    return bytes.substr(0, size_t(SDL_RWtell(stream.get())));
}

} // namespace

Picture Picture::decode(std::string_view bytes) {
    const Pixels size = claimedSize(bytes);
    if (glm::clamp(size, 1, kLongestSide) != size || size.x * size.y > kMostPixels)
        throw Error("a picture cannot be {} by {} pixels", size.x, size.y);
    const auto load = bytes.starts_with(kPngStart) ? IMG_LoadPNG_RW : IMG_LoadJPG_RW;
    // The temporary stream lasts to the end of the statement, so it closes after the loader is
    // done.
    return pictureOf(Surface(load(reading(bytes).get())));
}

Picture Picture::fromSvg(std::string_view svg, Pixels size) {
    return pictureOf(Surface(IMG_LoadSizedSVG_RW(reading(svg).get(), size.x, size.y)));
}

std::string Picture::toPng() const {
    // The 0 tells SDL_image to leave the stream open, because encode still asks for its position
    // and closes it.
    return encode(*this,
                  [](SDL_Surface* from, SDL_RWops* to) { return IMG_SavePNG_RW(from, to, 0); });
}

std::string Picture::toJpeg(int quality) const {
    return encode(*this, [&](SDL_Surface* from, SDL_RWops* to) {
        return IMG_SaveJPG_RW(from, to, 0, quality);
    });
}

} // namespace engine
