/*
 * Checks that pictures survive encoding, that damaged bytes are refused and that resizing weighs
 * colour by alpha, all on one half red, half clear picture.
 */
#include "engine/render/Picture.h"

#include "engine/core/Error.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

constexpr Rgba kRed{255, 0, 0, 255};

Picture redBesideClear() {
    Picture picture({16, 8}, {0, 255, 0, 0});
    // The square reaches from x = -12 to 8, so it is clipped to the left eight columns and covers
    // all rows.
    picture.paste(Picture({20, 20}, kRed), {-12, -3});
    return picture;
}

TEST(Picture, SurvivesBothFormats) {
    const Picture picture = redBesideClear();
    EXPECT_EQ(Picture::decode(picture.toPng()), picture);
    const Picture lossy = Picture::decode(picture.toJpeg());
    EXPECT_EQ(lossy.size(), picture.size());
    EXPECT_GT(lossy.at(1, 1).r, 230);
}

TEST(Picture, RefusesBadBytes) {
    const std::string png = redBesideClear().toPng();
    const std::string jpeg = redBesideClear().toJpeg();
    // Bytes 16 to 23 of a PNG hold its width and height, here 65'536 each.
    const std::string huge = std::string(png).replace(16, 8, "\0\1\0\0\0\1\0\0", 8);
    for (const std::string& bytes : {std::string(), std::string("<svg/>"), png.substr(0, 12),
                                     png.substr(0, 45), huge, jpeg.substr(0, 30)})
        EXPECT_THROW(Picture::decode(bytes), Error) << bytes.size() << " bytes";
}

TEST(Picture, ResizingTakesNoColourFromClearPixels) {
    // The middle pixel covers equal parts of both halves: half the alpha, but no green.
    const Rgba middle = redBesideClear().resized({3, 2}).at(1, 0);
    EXPECT_EQ(Rgba(middle.r, middle.g, middle.b, 255), kRed);
    EXPECT_NEAR(middle.a, 128, 2);
}

} // namespace
