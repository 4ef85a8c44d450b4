/*
 * Checks the interface helpers on a real scene: number formats for each language, texts that
 * scroll when too long, images and world pieces that fit their surroundings, and a button that
 * reacts to the press. The layout tests build a small tree, run frames so that the components can
 * do their work, and then compare sizes and positions. A change made to the tree shows only after
 * further frames.
 */
#include "core/style.h"

#include <algorithm>
#include <filesystem>
#include <tuple>

#include "core/language_helper.h"
#include "core/widgets/button_touch_down.h"
#include "core/widgets/fitters.h"
#include "core/widgets/gradient_filter.h"
#include "core/widgets/image_alpha_hit_test_threshold.h"
#include "core/widgets/magic_align.h"
#include "engine/io/files.h"
#include "engine/io/input.h"
#include "engine/io/translation.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screen.h"
#include "support/finger.h"
#include "support/stage.h"

namespace {

class Widgets : public Stage {
protected:
    Canvas& canvas = style::canvas(root(), "Canvas");
};

TEST(Style, GroupsThousandsAsTheInterfaceLanguageWritesThem) {
    // Spanish leaves four digits ungrouped, so 1234 stays as it is while 12345 becomes 12.345.
    // French and Russian group with no-break spaces, of different widths. The unknown code xx
    // falls back to the English comma.
    const std::tuple<const char*, int64_t, const char*> cases[]{
        {"en", 0, "0"},
        {"en", 999, "999"},
        {"en", 1000, "1,000"},
        {"en", -123456, "-123,456"},
        {"en", 1234567890, "1,234,567,890"},
        {"de-DE", 12345, "12.345"},
        {"it", 1234567, "1.234.567"},
        {"pt-BR", 1000, "1.000"},
        {"id", 12345, "12.345"},
        {"vi", 12345, "12.345"},
        {"es", 1234, "1234"},
        {"es", 12345, "12.345"},
        {"es", -1234567, "-1.234.567"},
        {"fr", 12345, "12\u202F345"},
        {"ru", 1234, "1\u00A0234"},
        {"ru", 1234567, "1\u00A0234\u00A0567"},
        {"ar", 12345, "12,345"},
        {"xx", 12345, "12,345"},
    };
    for (const auto& [code, value, text] : cases) EXPECT_EQ(LanguageHelper::formatNumber(value, code), text) << code;

    // A language that ships without its own way of writing numbers would silently group as English.
    for (const auto& file : std::filesystem::directory_iterator(files::resourceFolder() / "languages")) {
        const std::string code = file.path().stem().string();
        const auto& languages = LanguageHelper::listLanguage();
        EXPECT_NE(std::ranges::find(languages, code, &LanguageInfo::code), languages.end()) << code;
    }

    // The same cases again through style::number, which takes the language from the translation in
    // use. xx is left out because there is no such language to set.
    translation::load();
    for (const auto& [code, value, text] : cases) {
        if (std::string_view(code) == "xx") continue;
        ASSERT_TRUE(translation::setLanguage(code)) << code;
        EXPECT_EQ(style::number(value), text) << code;
    }
}

TEST_F(Widgets, ALongTextRunsBehindAMaskUntilItFitsAgain) {
    Label& label = style::label(style::column(canvas, "Column").width(200), "Text", "A text that is far too long");
    label.node().add<MagicAlign>();
    runFrames(2);
    // The component has put a mask of the column's width between the column and the text; the text
    // moves inside it.
    ASSERT_EQ(label.node().parent()->name(), "TextMask");
    EXPECT_NEAR(Box::of(*label.node().parent()).rect().width(), 200, 0.01f);
    const float start = label.node().localPosition().x;
    run(2);
    EXPECT_NEAR(label.node().localPosition().x, start - 20, 1);

    label.setText("Short");
    run(2);
    // Once the text fits, it is back at its starting place and its font size has not been reduced.
    EXPECT_EQ(label.node().localPosition().x, 0);
    EXPECT_EQ(label.fontSize(), style::FONT_BODY);
}

TEST_F(Widgets, AFittedImageCoversItsParent) {
    Box& parent = style::box(canvas, "Parent").size(400);
    Image& image = style::image(parent, "Image");
    auto& fitter = image.node().add<ImageFitter>();
    fitter.imageWidth = 1000;
    fitter.imageHeight = 500;
    runFrames();
    // The larger of the two scales wins: max(400 / 1000, 400 / 500) = 0.8 gives 800 by 400. With
    // the parent's height at 100 it is max(0.4, 0.2) = 0.4, which gives 400 by 200.
    EXPECT_EQ(image.box().rect().size(), Vec2(800, 400));
    parent.height(100);
    runFrames();
    EXPECT_EQ(image.box().rect().size(), Vec2(400, 200));
}

TEST_F(Widgets, WorldPiecesFitTheCamera) {
    screen::setSize({500, 1000});
    auto& camera = root().add<Camera>();
    camera.orthographic = true;
    auto& sprite = root().addChild("Sky").add<SpriteRenderer>();
    sprite.node().add<SpriteFitter>(camera);
    Node& quad = root().addChild("Quad");
    quad.add<AnchorByWidth>(camera, AnchorDirection::Left, 0.5f);
    auto& mesh = quad.add<MeshRenderer>(Mesh::quad({1, 1}));
    quad.add<GradientFilter>(style::MINT, style::ROSE);
    runFrames();
    // The camera sees 10 units in height and, on a screen half as wide as high, 5 in width. Its
    // left edge is at -2.5, and the anchor's offset of 0.5 puts the quad at -2.
    EXPECT_EQ(sprite.size(), Vec2(5, 10));
    EXPECT_EQ(quad.localPosition().x, -2);
    for (const MeshVertex& corner : mesh.mesh().vertices) {
        EXPECT_EQ(corner.color, corner.position.y > 0 ? style::MINT : style::ROSE);
    }
}

TEST_F(Widgets, ATouchDownButtonFiresAtThePressAndOnlyOnItsPicture) {
    int presses = 0;
    Node& star = style::icon(canvas, "star", 200);
    star.add<ImageAlphaHitTestThreshold>();
    star.add<ButtonTouchDown>().onClick = [&] { ++presses; };
    runFrames();
    // This point is within the icon's square, which reaches 100 from the centre, but in a corner
    // that the star leaves transparent.
    Finger().tap(Vec2(360 - 95, 640 + 95));
    EXPECT_EQ(presses, 0);
    // Only the press is reported, with no release, and that has to be enough.
    input::reportPress({360, 640});
    runFrames();
    EXPECT_EQ(presses, 1);
}

}  // namespace
