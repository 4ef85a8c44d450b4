/*
 * Checks that pictures are shared when loaded by name, keep their pixels through a PNG, and are
 * refused or reduced when bytes from outside are broken or too large.
 */
#include "engine/render/picture.h"

#include "engine/render/bitmap.h"
#include "support/stage.h"

namespace {

using Pictures = Stage;

TEST_F(Pictures, ResourcesAreSharedAndAMissingOneIsLogged) {
    const Picture gem = Picture::load("icons/gem");
    EXPECT_EQ(gem, Picture::load("icons/gem"));
    EXPECT_EQ(gem.alphaAt({0.5f, 0.5f}), 1);
    EXPECT_EQ(gem.alphaAt({0, 0}), 0);

    EXPECT_FALSE(Picture::load("icons/nothing"));
    EXPECT_TRUE(logged("icons/nothing"));
}

TEST_F(Pictures, PixelsSurviveAFile) {
    Bitmap bitmap(2, 2, {255, 0, 0, 255});
    // Alpha 51 of 255 is the 0.2 expected below. Row 0 of the bitmap is at y = 1 for alphaAt, so
    // (1, 1) is this pixel.
    bitmap.at(1, 0) = {0, 51, 0, 51};
    const std::string png = Picture::fromBitmap(bitmap).toPng();
    EXPECT_EQ(Bitmap::decode(png).value().pixels, bitmap.pixels);
    EXPECT_FLOAT_EQ(Picture::fromBytes(png).alphaAt({1, 1}), 0.2f);
}

TEST_F(Pictures, BytesFromOutsideAreRefusedOrReduced) {
    const std::string png = Bitmap(2000, 1000).toPng();
    EXPECT_EQ(Picture::fromBytes(png).size(), Vec2(500, 250));

    // The length is given because the bytes contain a zero, where a plain C string would end.
    const std::string vastJpeg("\xff\xd8\xff\xc0\x00\x11\x08\xfd\xe8\xfd\xe8\x03", 12);
    EXPECT_FALSE(Bitmap::measure(vastJpeg));
    // The 5000 by 1 picture has few pixels but one side that is too long, so each side counts and
    // not just the area.
    for (const std::string& bytes :
         {std::string(), std::string("<svg/>"), png.substr(0, png.size() / 2), Bitmap(5000, 1).toPng(), vastJpeg}) {
        EXPECT_FALSE(Picture::fromBytes(bytes));
    }
    EXPECT_FALSE(Picture::fromFile("/no/such/picture.png"));
}

}  // namespace
