/*
 * Times a list of a thousand rows in the test stage, first its opening and then its scrolling.
 * buildLongList() gives each row a cover, texts and a button, so the cost is that of a realistic
 * row and not of an empty box.
 */
#include "bench/bench.h"
#include "core/style.h"
#include "engine/io/input.h"
#include "engine/loop.h"
#include "support/stage.h"

namespace {

void buildLongList(Node& parent) {
    ScrollView& list = style::list(style::canvas(parent, "Canvas"), "List");
    for (int i = 0; i < 1000; ++i) {
        // The rows alone are 1,000 * 128 = 128,000 units high, so nearly all of them lie out of
        // view.
        Shape& row = style::panel(list.content(), "Row").height(128);
        style::pressable(row);
        style::image(row, "Cover", "covers/default").cover(16).size(96);
        Box& texts = style::column(row, "Texts", 4).align(Anchor::Left);
        style::label(texts, "TextTitle", "Song number " + std::to_string(i));
        style::note(texts, "TextArtist", "Some Artist");
        style::iconLabel(row, "TextStars", "star_gold", "2/7");
        style::gemButton(row, "ButtonBuy", i);
    }
}

using InterfaceBench = Stage;

TEST_F(InterfaceBench, ListOfAThousandRows) {
    // Started before the list is built, so the figure holds both the building and the first frame.
    const Meter opening;
    instantiate(buildLongList, root());
    loop::runFrame();
    report("a list of 1,000 rows opens", opening.milliseconds(), "ms", 300);

    std::vector<double> frames;
    // The pointer has to be over the list for the wheel to scroll it.
    input::reportMove({360, 640});
    for (int frame = 0; frame < 600; ++frame) {
        // Turned before each frame, so the list keeps moving throughout and no sample is of a list
        // at rest.
        input::reportWheel(-0.5f);
        const Meter meter;
        loop::runFrame();
        frames.push_back(meter.milliseconds());
    }
    report("it scrolls, logic a frame, median", Percentiles::of(frames).median, "ms", 1);
    report("it scrolls, logic a frame, p99", Percentiles::of(frames).p99, "ms", 1);
}

}  // namespace
