/*
 * Paints small scenes and checks the colours at chosen points of the shot, and in some tests the
 * number of draw calls. A test hands paint() a callback, which draws with the Painter it is given,
 * and then looks at the shot. The points lie just inside and just outside an edge where possible,
 * so that a shape off by a pixel fails.
 */
#include "engine/render/painter.h"

#include "engine/render/text_layout.h"
#include "support/render_stage.h"

namespace {

constexpr Color RED = Color::hex(0xff0000);
constexpr Color BLUE = Color::hex(0x0000ff);
constexpr Rect ALL{{0, 0}, {200, 200}};

class Painter2d : public RenderStage {
public:
    // The painting is local and ends with this call, so the scenes of one test don't pile up,
    // while the shot stays for the checks that follow. The result is the draw call count of the
    // window's draw after the shot.
    int paint(std::function<void(Painter&)> picture) {
        const Painting painting(std::move(picture));
        shoot();
        return window.draw();
    }
};

TEST_F(Painter2d, ShapesHaveTheirFormsAndSmoothEdges) {
    paint([](Painter& painter) { painter.roundedRect({{20.5f, 20}, {180, 180}}, 40, Paint::vertical(RED, BLUE)); });
    EXPECT_TRUE(shows({100, 178}, 0xff0000));
    EXPECT_TRUE(shows({100, 100}, 0x800080));
    // The left edge at 20.5 halves the pixel from 20 to 21, and half of 0x800080 is 0x400040.
    EXPECT_TRUE(shows({20, 100}, 0x400040, 0x20));  // half covered
    // The corner's circle has its centre at (60.5, 60) and a radius of 40; this point is about 48
    // away, so it stays black.
    EXPECT_TRUE(shows({26, 26}, 0));

    paint([](Painter& painter) {
        painter.outline(ALL, 20, 6, RED);
        painter.arc({100, 100}, 60, 20, 0.25f, BLUE);
        painter.filledPicture({}, {{80, 80}, {120, 120}}, FillFrom::CounterClockwise, 0.3f);
    });
    // (135, 135) and (65, 135) are equally far from the arc's centre, about 49.5, but the quarter
    // turn covers only the first. An empty Picture paints plain white, here only in the part
    // filled so far.
    for (const auto& [point, rgb] : {std::pair{Vec2(3, 100), 0xff0000},
                                     {{9, 100}, 0},
                                     {{135, 135}, 0x0000ff},
                                     {{65, 135}, 0},
                                     {{82, 118}, 0xffffff},
                                     {{82, 82}, 0},
                                     {{118, 118}, 0}}) {
        EXPECT_TRUE(shows(point, rgb));
    }
}

TEST_F(Painter2d, ClipsNestFollowTheTransformAndEnd) {
    paint([](Painter& painter) {
        painter.pushClip({{0, 0}, {100, 200}});
        painter.setTransform(Transform2::of({50, 50}, 0, {2, 2}));
        // Under the transform this becomes (50, 50) to (150, 100), and with the outer clip only
        // (50, 50) to (100, 100) is left. The transform is reset before painting, so the clip must
        // keep the place it had when pushed.
        painter.pushClip({{0, 0}, {50, 25}});
        painter.setTransform({});
        painter.picture({}, ALL, RED);
        painter.popClip();
        painter.popClip();
        painter.setOpacity(0.5f);
        // Lies wholly outside the outer clip, so it shows only if both clips have ended.
        painter.picture({}, {{150, 0}, {200, 200}}, BLUE);
    });
    EXPECT_TRUE(shows({50, 50}, 0xff0000));
    EXPECT_TRUE(shows({99, 99}, 0xff0000));
    for (const Vec2 outside : {Vec2(49, 75), Vec2(100, 75), Vec2(75, 100)}) EXPECT_TRUE(shows(outside, 0));
    EXPECT_TRUE(shows({175, 175}, 0x000080));
}

TEST_F(Painter2d, SlicedBordersKeepTheirWidthAndSide) {
    Bitmap bitmap(16, 16, {0, 0, 255, 255});
    // The first four rows of 16 pixels are red. They lie within the border of 6, so they stay 4
    // high, from 196 to 200; stretched with the whole picture they would be 50 high.
    std::fill_n(bitmap.pixels.begin(), 16 * 4, Pixel{255, 0, 0, 255});
    const Picture picture = Picture::fromBitmap(bitmap).sliced(6);
    paint([&](Painter& painter) { painter.slicedPicture(picture, ALL); });
    EXPECT_TRUE(shows({100, 196}, 0xff0000));
    EXPECT_TRUE(shows({100, 195}, 0x0000ff));
}

TEST_F(Painter2d, RowsOfShapesPicturesAndTextAreOneDrawCall) {
    const TextLayout name("Aع", {.size = 20});
    const Picture cover = Picture::load("covers/default");
    const int drawCalls = paint([&](Painter& painter) {
        for (float y = 0; y < 200; y += 40) {
            painter.roundedRect({{0, y}, {200, y + 36}}, 8, BLUE);
            painter.roundedPicture(cover, {{0, y}, {36, y + 36}}, 8);
            painter.pushClip({{40, y}, {200, y + 36}});
            painter.text(name, {{40, y}, {200, y + 36}}, Color::white());
            painter.popClip();
        }
    });
    EXPECT_EQ(drawCalls, 1);
    // The draw call count would also be right if the text were missing, so look for its white.
    EXPECT_GT(std::ranges::count_if(shot.pixels, [](Pixel pixel) { return pixel == Pixel{255, 255, 255, 255}; }), 100);
}

TEST_F(Painter2d, PicturesStayRightWhenTheAtlasOverflowsAndIsRebuilt) {
    std::vector<Picture> pictures;
    for (uint8_t i = 0; i < 60; ++i) pictures.push_back(Picture::fromBitmap(Bitmap(300, 300, {i, 0, 0, 255})));
    const auto paintStrips = [&](Painter& painter) {
        for (size_t i = 0; i < pictures.size(); ++i) painter.picture(pictures[i], {{3 * i, 0}, {3 * i + 300, 300}});
    };
    EXPECT_GT(paint(paintStrips), 1);
    // Each strip starts 3 further right and covers those before it, so x = 178 shows the last one,
    // whose red value is its index, 59.
    EXPECT_TRUE(shows({3 * 59 + 1, 100}, 59 << 16, 0));

    // Leaves pictures 58 and 59 as the first two strips. The second starts at x = 3, so x = 1
    // shows 58 alone.
    pictures.erase(pictures.begin(), pictures.end() - 2);
    const Picture nextScenery = Picture::fromBitmap(Bitmap(500, 500));
    nextScenery.warmUp();
    EXPECT_EQ(paint(paintStrips), 1);
    EXPECT_TRUE(shows({1, 100}, 58 << 16, 0));
}

}  // namespace
