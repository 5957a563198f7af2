// What the game costs without a graphics card: the whole walkthrough, with every frame painted.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <ctime>
#include <fstream>

#include "core/room_flow.h"
#include "platform/disk.h"
#include "playtest/playtest.h"

namespace ambrelo {
namespace {

/// This thread's own time, so that a busy machine does not count.
struct Time {
    // Gives milliseconds: 2 seconds and 500,000,000 nanoseconds come out as 2500. The value means
    // something only as a difference between two readings on the same thread.
    static double now() {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
    }
};
using Timings = std::vector<double>;

double milliseconds_since(double then) { return Time::now() - then; }

// Takes its own copy, as sorting changes the order. An even count gives the upper of the two
// middle values, so 1, 2, 3, 4 give 3; the list must not be empty.
double median(Timings timings) {
    std::ranges::sort(timings);
    return timings[timings.size() / 2];
}

// The second number in statm is the resident size in pages. With pages of 4096 bytes, 25600 of
// them make about 104.9 MB; a file that cannot be opened gives 0.
double resident_megabytes() {
    double all_pages = 0, resident_pages = 0;
    std::ifstream("/proc/self/statm") >> all_pages >> resident_pages;
    return resident_pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

/// The least that a room of four planes could cost: one opaque sheet and three that are not.
double four_bare_blits(Video& video) {
    const auto sheet = [&](std::uint8_t alpha) {
        Image image(design_size);
        std::ranges::fill(image.pixels, Pixel{90, 120, 200, alpha});
        return video.make_texture(image);
    };
    const std::array sheets = {sheet(255), sheet(128), sheet(128), sheet(128)};
    const auto target = video.make_target(design_size);
    video.set_target(*target);
    Timings timings;
    // The median of 200 rounds keeps a few slow ones from moving the yardstick.
    while (timings.size() < 200) {
        const auto began = Time::now();
        for (const auto& texture : sheets) video.draw(*texture, {}, {});
        timings.push_back(milliseconds_since(began));
    }
    return median(timings);
}

void walkthrough(benchmark::State& state) {
    playtest::Playtest test;
    std::map<std::string, Timings> frames_of_room;
    std::map<std::string, double> worst_first_frame;
    Timings loader_trips;
    std::string last_room;
    // The hook keeps `began` from one call to the next, so a measured frame runs from the end of
    // the former hook through the game's step and the painting here.
    test.before_frame = [&, began = Time::now()]() mutable {
        Game& game = test.game();
        game.screen.load_preloads();
        const bool loading = game.frame_rate > World::usual_frame_rate;
        if (!loading) game.screen.present();
        // The first loading frame after another room opens a new entry. It has to come before the
        // line below, which adds to the last entry.
        if (loading && last_room != "loader") loader_trips.push_back(0);
        // Loading frames add up to one time for the whole trip, while any other frame gets an
        // entry of its own.
        double& frame = loading ? loader_trips.back() : frames_of_room[game.room_name()].emplace_back();
        frame += milliseconds_since(began);
        // A room entered more than once keeps the slowest of its first frames.
        if (!loading && game.room_name() != last_room) {
            double& first = worst_first_frame[game.room_name()];
            first = std::max(first, frame);
        }
        last_room = game.room_name();
        test.log.lines.clear();
        // Read last, so that the bookkeeping above is not charged to the next frame.
        began = Time::now();
    };
    for (auto _ : state) test.play(playtest::read_script(data_folder() + "/../../tests/walkthrough/game.play"));
    rusage usage{};
    // The peak is read before the bare blits make their textures, which would otherwise count
    // towards it.
    getrusage(RUSAGE_SELF, &usage);

    const double blits = four_bare_blits(*test.video);
    Timings medians;
    fmt::print("{:<22}{:>10}{:>14}{:>10}{:>10}\n", "room", "median ms", "of 4 blits", "worst ms", "first ms");
    for (const auto& [room, frames] : frames_of_room) {
        medians.push_back(median(frames));
        fmt::print("{:<22}{:>10.2f}{:>14.2f}{:>10.1f}{:>10.1f}\n", room, medians.back(), medians.back() / blits,
                   std::ranges::max(frames), worst_first_frame[room]);
    }
    // `ru_maxrss` is in kilobytes on Linux, so dividing by a thousand gives megabytes.
    state.counters = {{"four_blits_ms", blits},
                      {"median_room_ms", median(medians)},
                      {"longest_loading_ms", std::ranges::max(loader_trips)},
                      {"peak_MB", static_cast<double>(usage.ru_maxrss) / 1e3}};
}
BENCHMARK(walkthrough)->Iterations(1)->Unit(benchmark::kSecond);

void loader_trips(benchmark::State& state) {
    playtest::Playtest test;
    test.run("start level_13_0");
    Timings resident;
    for (auto _ : state) {
        scr_go_to_room_with_loader(test.game(), "level_13_0", "level_13_0");
        // The game already stands in level_13_0, so waiting for that room alone would end at once;
        // the loader has to be seen first.
        test.run("until room loader; until room level_13_0");
        test.game().screen.present();
        test.log.lines.clear();
        resident.push_back(resident_megabytes());
    }
    // The second reading is set beside the last, so memory that grows from trip to trip shows as a
    // gap. `at(1)` needs at least two iterations.
    state.counters = {{"MB_after_second", resident.at(1)}, {"MB_after_last", resident.back()}};
}
BENCHMARK(loader_trips)->Iterations(12)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ambrelo
