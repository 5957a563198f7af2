// What each level room costs without a graphics card: a frame, pixels included, and the trip through the loader.
#include <benchmark/benchmark.h>

#include <chrono>

#include "core/loader_configuration.h"
#include "platform/disk.h"
#include "playtest/playtest.h"

namespace ambrelo {
namespace {

void room_frame(benchmark::State& state, const std::string& room) try {
    playtest::Playtest test;
    const auto began = std::chrono::steady_clock::now();
    test.enter(room);
    test.game().screen.load_preloads();
    state.counters["loading_s"] = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();

    test.wait(30);
    for (auto _ : state) {
        test.wait();
        test.game().screen.present();
    }
} catch (const std::exception& failure) {
    state.SkipWithError(failure.what());
}

[[maybe_unused]] const bool registered = [] {
    const Assets assets(data_folder());
    for (const auto& [room, file] : assets.room_files()) {
        if (!loader_configuration_for(room)) continue;
        benchmark::RegisterBenchmark(room.c_str(), room_frame, room)->Iterations(60)->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
}  // namespace ambrelo
