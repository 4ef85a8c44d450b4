/*
 * Drives the interface as a player would: tests build boxes, buttons, lists and labels on one
 * canvas, send presses through the input layer and run frames so that they are handled. Buttons
 * made by the fixture write their names into one shared string, which shows what was clicked and
 * in what order. Places are checked in whole pixels, with the origin at the bottom left of a 720 x
 * 1280 screen unless a test resizes it.
 */
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/io/encoding.h"
#include "engine/io/input.h"
#include "engine/render/screen.h"
#include "engine/scene/frame.h"
#include "engine/scene/motion.h"
#include "engine/ui/build.h"
#include "support/finger.h"
#include "support/meter.h"
#include "support/stage.h"

namespace {

class Interface : public Stage {
protected:
    Button& addButton(Node& parent, const std::string& name) {
        // Adds the name and a space for each click, so a click too many shows up as well as a
        // missing one.
        return ui::box(parent, name).node().add<Button>().onClick([this, name] { clicks += name + " "; });
    }

    ScrollView& addList(int rows) {
        ScrollView& list = ui::scrollView(canvas, "List");
        for (int i = 0; i < rows; ++i) addButton(list.content(), "Row" + std::to_string(i)).height(100);
        // Lets the list lay out its rows before a test touches them.
        runFrames();
        return list;
    }

    // Left, bottom, width and height on the screen.
    static glm::ivec4 placeOf(Node& node) {
        const Rect rect = Box::of(node).screenRect();
        return glm::round(Vec4(rect.min, rect.size()));
    }

    Canvas& canvas = ui::canvas(root(), "Canvas");
    std::string clicks;
};

using Place = glm::ivec4;

TEST_F(Interface, AnchoredBoxesFollowTheWindow) {
    // The right edge is at 720 - 20 = 700 and the top at 1280 - 10 = 1270, which puts the left
    // bottom corner at 600, 1220.
    Box& corner = ui::box(canvas, "Corner").size(100, 50).at(Anchor::TopRight, {-20, -10});
    Box& band = ui::box(canvas, "Band").height(80).margin(24, 0).at(Anchor::Bottom);
    EXPECT_EQ(placeOf(corner), Place(600, 1220, 100, 50));

    // One unit is now half a pixel, so sizes, offsets and margins all halve: the band is 480 - 2 *
    // 12 = 456 wide.
    screen::setSize({480, 640});  // 960 x 1280 units
    EXPECT_EQ(placeOf(corner), Place(420, 610, 50, 25));
    EXPECT_EQ(placeOf(band), Place(12, 0, 456, 40));
}

TEST_F(Interface, GroupsShareTheirRoomAndCloseUpAroundHiddenChildren) {
    Box& column = ui::column(canvas, "Column", 10).padding(20).at(Anchor::Bottom);
    Box& row = ui::row(column, "Row", 10);
    Box& fixed = ui::box(row, "Fixed").size(60, 40);
    Box& one = ui::box(row, "One");
    Box& two = ui::box(row, "Two").weight(2);
    Box& grid = ui::grid(column, "Grid", 2, 20);
    for (const float height : {30.0f, 50.0f, 70.0f}) ui::box(grid, "Cell").height(height);

    // Padding leaves 680 units. In the row, 60 and two gaps of 10 leave 600, shared 1 to 2 as 200
    // and 400. The grid's cells are (680 - 20) / 2 = 330 wide, and its rows are as tall as their
    // tallest cells, 50 and 70. The column's height is 20 + 40 + 10 + 140 + 20 = 230.
    EXPECT_EQ(placeOf(column), Place(0, 0, 720, 230));
    EXPECT_EQ(placeOf(one), Place(90, 170, 200, 40));
    EXPECT_EQ(placeOf(two), Place(300, 170, 400, 40));
    EXPECT_EQ(placeOf(grid.node().child(1)), Place(370, 110, 330, 50));

    // With the grid hidden, its gap goes too, so the row sits right on the padding at 20. The
    // shares stay 200 and 400, and the fixed box stretches the whole row to 100.
    grid.hidden();
    fixed.height(100).node().moveToLast();
    EXPECT_EQ(placeOf(one), Place(20, 20, 200, 100));
}

TEST_F(Interface, LabelsGiveWayWrapAndFollowTheLanguage) {
    translation::load();
    ASSERT_TRUE(translation::setLanguage("en"));
    Box& row = ui::row(canvas, "Row", 0).width(300);
    Label& squeezed = ui::label(row, "Long", std::string(60, 'W'));
    ui::box(row, "Icon").size(100);
    // The label gives up its natural width, while the icon keeps its 100 of the 300.
    EXPECT_NEAR(squeezed.box().rect().width(), 200, 0.01f);

    Label& wrapped = ui::label(ui::column(canvas, "Column").width(200), "Text", "word word word word word word").wrap();
    EXPECT_GT(wrapped.box().rect().height(), 60);

    Label& answer = ui::label(canvas, "Answer", tr("cancel")).upper();
    const float english = answer.box().rect().width();
    // The label was made before the switch and is not touched after it, so both its text and its
    // width must follow by themselves.
    ASSERT_TRUE(translation::setLanguage("de-DE"));
    EXPECT_GT(answer.box().rect().width(), english);
    EXPECT_EQ(answer.text(), "ABBRECHEN");
}

// A text just a hair wider than its room still takes one line once the room is laid out, and so must its height.
TEST_F(Interface, AWrappedLabelIsAsTallAsTheLinesThatItShows) {
    const std::string words = "Five free continues from level one";
    const float width = ui::label(canvas, "Measure", words).naturalWidth();
    Label& label = ui::label(ui::column(canvas, "Column").width(width - 0.75f), "Text", words).wrap(2);
    EXPECT_NEAR(label.box().rect().height(), label.fontSize() * 1.3f, 0.01f);
}

TEST(Capitals, CoverTheAlphabetsOfTheGame) {
    // ß grows into two letters. ÷ must stay: it stands among the small Latin letters, 32 above ×,
    // just as é is 32 above É.
    EXPECT_EQ(encoding::toUpper("größe, cœur, não, đồng ý ươ, да ёж, نعم ÷ 1"),
              "GRÖSSE, CŒUR, NÃO, ĐỒNG Ý ƯƠ, ДА ЁЖ, نعم ÷ 1");
    // The sequence is cut short after two of its three bytes, and each of them becomes a
    // replacement character.
    EXPECT_EQ(encoding::toUpper("cut\xE1\xBA"), "CUT\uFFFD\uFFFD");
}

TEST_F(Interface, APressReachesTheTopmostThingThatTakesIt) {
    Button& outer = addButton(canvas, "Outer").size(400);
    Button& inner = addButton(outer, "Inner").size(100);
    ui::box(outer, "Plate").size(100).at(Anchor::TopLeft).solid();
    runFrames();
    tap("Inner");
    tap("Plate");
    // Starts on Inner in the centre and lets go at x 700, beyond Outer's right edge at 560, so it
    // clicks nothing.
    Finger().drag({360, 640}, {700, 640}, 0.1);
    inner.setInteractable(false);
    tap("Inner");
    EXPECT_EQ(std::exchange(clicks, ""), "Inner Outer ");

    Canvas& above = ui::canvas(root(), "Above", 1);
    addButton(above, "Cover");
    runFrames();
    EXPECT_FALSE(reach("Outer"));
    // A group that is not interactable still stops the touch. Only when it takes no touches does
    // the second tap reach Outer, hence a single click.
    CanvasGroup::of(above).interactable = false;
    Finger().tap(Vec2(200, 500));
    CanvasGroup::of(above).takesTouches = false;
    Finger().tap(Vec2(200, 500));
    EXPECT_EQ(clicks, "Outer ");
}

// Starts its sound when pressed.
class SoundPad : public Component, public PointerHandler {
public:
    void onPointerDown(const PointerEvent& /*event*/) override {
        ++presses;
        sound.play();
    }

    // Built together with the component, so its node must already be known at that point.
    AudioSource& sound = node().addChild("Sound").add<AudioSource>("metronome");
    int presses = 0;
};

// A press that came while the picture showed the latest frame's move a quarter done hits what was shown there, and a
// sound that it starts begins at its moment, not at that of the frame that handles it.
TEST_F(Interface, APressHitsWhatThePictureShowedAndSoundsFromItsMoment) {
    SoundPad& pad = ui::box(canvas, "Pad").size(100).node().add<SoundPad>();
    runFrames(2);
    const Vec2 before = Box::of(pad.node()).screenRect().centre();
    pad.node().setPosition(pad.node().localPosition() + Vec3(300, 0, 0));  // a move of the latest frame
    // This point is 75 units from the pad's old centre and 225 from its new one. The pad reaches
    // only 50 to each side, so a test against either place alone would miss.
    const Vec2 shown = glm::mix(before, Box::of(pad.node()).screenRect().centre(), 0.25f);

    motion::noteShown(frame::moment() - 0.75 * frame::STEP);
    const double pressed = frame::moment() + 0.006;
    input::reportPress(shown, pressed);
    runFrames(1);
    motion::noteShown(std::numeric_limits<double>::infinity());
    EXPECT_EQ(pad.presses, 1);
    // The sound must already be as far along as the time that has passed since the press.
    EXPECT_NEAR(pad.sound.time(), audio::now() - pressed, 1e-6);
}

// The window system may keep a release from the game, as when the pointer left for another window meanwhile. The next
// tap still clicks what it taps, and the press that lost its release clicks nothing.
TEST_F(Interface, APressWhoseReleaseWasLostCostsTheNextTapNothing) {
    Button& leftButton = addButton(canvas, "Left").size(200).at(Anchor::Left);
    Button& right = addButton(canvas, "Right").size(200).at(Anchor::Right);
    runFrames();
    const Vec2 left = Box::of(leftButton.node()).screenRect().centre();
    // Press and release each get a frame of their own, so the game sees them as separate changes.
    const auto tap = [this](Vec2 point) {
        input::reportPress(point);
        runFrames(1);
        input::reportRelease(point);
        runFrames(1);
    };
    input::reportPress(left);
    runFrames(5);
    tap(Box::of(right.node()).screenRect().centre());
    tap(left);
    runFrames(2);
    EXPECT_EQ(clicks, "Right Left ");
}

TEST_F(Interface, ALongPressFiresOnceAndIsNoClick) {
    Button& button = addButton(canvas, "Button").onLongPress([this] { clicks += "long "; });
    runFrames();
    // This is still a click, while the holds of 2 s and 1 s are long presses.
    tap("Button", 0.4);
    tap("Button", 2);
    // The button is destroyed while the finger is still down, and the release that follows must
    // find nothing to click.
    button.onLongPress([&button] { button.node().destroy(); });
    tap("Button", 1);
    EXPECT_EQ(clicks, "Button long ");
}

TEST_F(Interface, AListTakesOverADragCoastsAndSpringsBack) {
    ScrollView& list = addList(40);
    Finger().drag({360, 300}, {360, 600}, 0.2);
    const float released = list.offset();
    // The content follows the finger, 300 units up for 300 pixels, give or take what starting the
    // drag costs.
    EXPECT_NEAR(released, 300, 30);
    run(0.1f);
    Finger().tap(Vec2(360, 300));  // only stops it
    const float stopped = list.offset();
    run(1);
    EXPECT_GT(stopped, released + 50);
    EXPECT_EQ(list.offset(), stopped);
    EXPECT_EQ(clicks, "");

    // Pulls the content down by far more than the list has scrolled, so the offset goes below 0
    // before it springs back.
    Finger().drag({360, 1200}, {360, 100}, 0.5);
    EXPECT_LT(list.offset(), 0);
    run(1);
    EXPECT_EQ(list.offset(), 0);

    input::reportWheel(-100);
    run(1);
    // Forty rows of 100 less the 1280 in view: the wheel stops at the end, however far it is
    // turned.
    EXPECT_FLOAT_EQ(list.offset(), 4000 - 1280);
    EXPECT_FALSE(shows("Row3"));
    tap("List/Row3");
    EXPECT_EQ(clicks, "Row3 ");
}

TEST_F(Interface, ASliderInAListKeepsItsDrag) {
    ScrollView& list = addList(40);
    float heard = 0;
    auto& slider = ui::box(list.content(), "Slider").height(100).node().add<Slider>(ControlColors{});
    slider.onChange([&](float value) { heard = value; }).node().setSiblingIndex(0);
    // The finger also rises by 40, which the list could take for scrolling, yet its offset must
    // stay 0.
    Finger().drag({100, 1230}, {530, 1270}, 0.2);
    EXPECT_FLOAT_EQ(heard, 0.75f);
    EXPECT_EQ(list.offset(), 0);
}

TEST_F(Interface, ScrollingAllocatesNothing) {
    ScrollView& list = addList(200);
    Finger().drag({360, 100}, {360, 900}, 0.1);
    const float before = list.offset();
    // Starts counting after the release, so only the coasting frames are measured. The distance
    // checked below proves that at least ten rows' height went by.
    const Meter meter;
    runFrames(20);
    EXPECT_EQ(meter.allocations(), 0u);
    EXPECT_GT(list.offset(), before + 1000);
}

TEST_F(Interface, AnimationStatesFireEventsAndFollowOneAnother) {
    float pose = -1;
    auto& animator = root().add<Animator>();
    animator.state("In", 1, [&](float t) { pose = t; }).event(0.5f, [this] { clicks += "half "; }).then("Idle");
    animator.state("Idle", 1).event(0, [this] { clicks += "idle "; }).then("Idle");
    run(0.25f);
    EXPECT_NEAR(pose, 0.25f, 0.02f);
    frame::Stillness still{"the test holds the time"};
    still.hold();
    run(1);
    still.release();
    animator.speed = 2;
    run(1);
    // At double speed the second covers 0.25 to 2.25: the event at 0.5, the end of the first state
    // at 1, and a new round of Idle at 2. The pose's last call gets exactly 1.
    EXPECT_EQ(pose, 1);
    EXPECT_EQ(std::exchange(clicks, ""), "half idle idle ");

    // Starting at 0.75 sets the pose at once and skips the event at 0.5. Half a second of
    // animation then ends the state and enters Idle once.
    animator.play("In", 0.75f);
    EXPECT_EQ(pose, 0.75f);
    run(0.25f);
    EXPECT_EQ(clicks, "idle ");
}

}  // namespace
