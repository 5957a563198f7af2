/*
 * Measures a run of a blank world holding 500 turning instances, created before timing starts.
 */
#include <benchmark/benchmark.h>

#include "support/blank_world.h"

namespace ambrelo {
namespace {

struct Spinner : Instance {
    void create() override { set_sprite("spr_yard_block"); }
    void step() override { ++angle; }
};

/// Stepped and drawn, without making pixels.
void frame_of_500_instances(benchmark::State& state) {
    BlankWorld blank;
    // 7 and 20 share no factor, so each value from 0 to 19 goes to 25 instances.
    for (int i = 0; i < 500; ++i) blank.world.create<Spinner>({i * 0.4, 50}, i * 7 % 20);
    for (auto _ : state) blank.run();
}
BENCHMARK(frame_of_500_instances)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ambrelo
