#include "engine/render/gpu/atlas.h"

#include "support/render_stage.h"

namespace {

using AtlasPages = RenderStage;  // for the graphics context

// A page of 256 by 256 with one level: each picture takes its size and a pixel on every side.
TEST_F(AtlasPages, APictureTakesATallerShelfBeforeANewPage) {
    Atlas atlas({256, 256}, 1);
    const Bitmap tall(120, 110);
    const Region first = atlas.add(tall);
    atlas.add(tall);
    atlas.add(tall);  // a second shelf, which leaves no height for a third

    const Region small = atlas.add(Bitmap(40, 40));
    EXPECT_EQ(small.texture, first.texture);
    EXPECT_LT(atlas.usage(), 1);

    const Region wide = atlas.add(Bitmap(200, 40));  // too wide for what is left of either shelf
    EXPECT_NE(wide.texture, first.texture);
    EXPECT_GT(atlas.usage(), 1);
}

}  // namespace
