/*
 * Adds `memory`, which answers the process's peak and the heap in use, and `measure`, which runs
 * frames for a number of seconds and answers the median, 99th percentile and maximum of each
 * series. The helpers append to one map of samples, whose keys become those of the answer. With a
 * display, logic and drawing are timed apart at the driver's refreshes; without one, drawing
 * happens inside the frame and its cost is subtracted.
 */
#include <malloc.h>
#include <unistd.h>

#include <cmath>

#include "driver/commands.h"
#include "engine/loop.h"
#include "engine/render/window.h"
#include "support/meter.h"
#include "support/pacing.h"
#include "support/peak_memory.h"

namespace {

// Divides by the count, not by one less: 2 and 4 have the mean 3 and squares that add up to 2,
// which gives 1. The values must not be empty, or the mean is zero divided by zero.
double standardDeviation(const std::vector<double>& values) {
    double sum = 0;
    double squares = 0;
    for (const double value : values) sum += value;
    const double mean = sum / double(values.size());
    for (const double value : values) squares += (value - mean) * (value - mean);
    return std::sqrt(squares / double(values.size()));
}

using Samples = std::map<std::string, std::vector<double>>;

void measureDrawing(Window& window, Samples& samples) {
    const Meter drawing;
    samples["drawCalls"].push_back(window.draw());
    // Comes before the meter is read, so that `drawMs` covers it as well as the draw call.
    window.finish();
    samples["drawMs"].push_back(drawing.milliseconds());
}

void measureLayer(Window& window, Samples& samples) {
    const Meter layer;
    window.drawReferenceLayer();
    window.finish();
    samples["layerMs"].push_back(layer.milliseconds());
}

void measureLogic(const std::function<void()>& runFrame, Samples& samples) {
    const Meter whole;
    runFrame();
    samples["logicMs"].push_back(whole.milliseconds());
    samples["allocations"].push_back(double(whole.allocations()));
}

// Without a display of its own, the driver draws each frame where the frame draws.
void measureFrame(Window& window, Samples& samples) {
    // Both stay zero if the frame never calls `draw`, and then nothing is subtracted from the
    // whole.
    double drawMs = 0;
    size_t drawAllocations = 0;
    const std::function<void()> draw = [&] {
        const Meter drawing;
        measureDrawing(window, samples);
        // Read from the outer meter, which also covers the growth of the sample lists in
        // `measureDrawing`, so that this bookkeeping is not counted as logic.
        drawMs = drawing.milliseconds();
        drawAllocations = drawing.allocations();
    };
    const Meter whole;
    loop::runFrame(draw);
    // A frame of 9 ms with 6 ms inside `draw` adds 3 ms to `logicMs`.
    samples["logicMs"].push_back(whole.milliseconds() - drawMs);
    samples["allocations"].push_back(double(whole.allocations() - drawAllocations));
    measureLayer(window, samples);
}

void measureRefresh(Driver& driver, Samples& samples) {
    Window& window = driver.window();
    const double lag = driver.refresh([&] { measureLogic([] { loop::runFrame(); }, samples); },
                                      [&] { measureDrawing(window, samples); });
    samples["shownLagMs"].push_back(lag * 1000);
    measureLayer(window, samples);
}

}  // namespace

void addMeasureCommand(Driver& driver) {
    driver.addCommand("memory", [](Arguments&) {
        const auto heap = mallinfo2();
        // Blocks that malloc maps on their own are missing from `uordblks`, so `hblkhd` is added
        // to it. A megabyte is a million bytes here.
        return Answer{{"peakMb", peakMegabytes(getpid())}, {"heapMb", double(heap.uordblks + heap.hblkhd) / 1e6}};
    });
    driver.addCommand("measure", [&driver](Arguments& arguments) {
        Samples samples;
        const double seconds = arguments.number();
        if (driver.hasDisplay()) {
            // Half a second at 60 refreshes makes 30 rounds. At least one round runs even for zero
            // seconds, so that the statistics have a sample.
            for (int left = std::max(int(std::lround(seconds * driver.refreshRate())), 1); left > 0; --left) {
                measureRefresh(driver, samples);
            }
        } else {
            for (int left = std::max(framesIn(seconds), 1); left > 0; --left) {
                driver.prepareFrame();
                measureFrame(driver.window(), samples);
            }
        }
        Answer answer;
        for (const auto& [name, values] : samples) {
            const Percentiles spread = Percentiles::of(values);
            answer[name] = {{"median", spread.median}, {"p99", spread.p99}, {"max", spread.max}};
        }
        // Only the branch with a display records this series, so without one the answer has no
        // such key.
        if (const auto lag = samples.find("shownLagMs"); lag != samples.end()) {
            answer["shownLagMs"]["sd"] = standardDeviation(lag->second);
        }
        return answer;
    });
}
