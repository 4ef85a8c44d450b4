#include <malloc.h>
#include <unistd.h>

#include "driver/commands.h"
#include "engine/loop.h"
#include "engine/render/window.h"
#include "support/meter.h"
#include "support/pacing.h"
#include "support/peak_memory.h"

namespace {

using Samples = std::map<std::string, std::vector<double>>;

void measureFrame(Window& window, Samples& samples) {
    double drawMs = 0;
    size_t drawAllocations = 0;
    int drawCalls = 0;
    const std::function<void()> draw = [&] {
        const Meter drawing;
        drawCalls = window.draw();
        window.finish();
        drawMs = drawing.milliseconds();
        drawAllocations = drawing.allocations();
    };

    const Meter whole;
    loop::runFrame(draw);
    const double logicMs = whole.milliseconds() - drawMs;
    const size_t allocations = whole.allocations() - drawAllocations;

    const Meter layer;
    window.drawReferenceLayer();
    window.finish();
    samples["layerMs"].push_back(layer.milliseconds());
    samples["logicMs"].push_back(logicMs);
    samples["drawMs"].push_back(drawMs);
    samples["drawCalls"].push_back(drawCalls);
    samples["allocations"].push_back(double(allocations));
}

}  // namespace

void addMeasureCommand(Driver& driver) {
    driver.addCommand("memory", [](Arguments&) {
        const auto heap = mallinfo2();
        return Answer{{"peakMb", peakMegabytes(getpid())}, {"heapMb", double(heap.uordblks + heap.hblkhd) / 1e6}};
    });
    driver.addCommand("measure", [&driver](Arguments& arguments) {
        Samples samples;
        for (int left = std::max(framesIn(arguments.number()), 1); left > 0; --left) {
            driver.prepareFrame();
            measureFrame(driver.window(), samples);
        }
        Answer answer;
        for (const auto& [name, values] : samples) {
            const Percentiles spread = Percentiles::of(values);
            answer[name] = {{"median", spread.median}, {"p99", spread.p99}, {"max", spread.max}};
        }
        return answer;
    });
}
