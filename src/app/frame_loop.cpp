#include "app/frame_loop.h"

#include <chrono>
#include <thread>

#include "platform/window.h"
#include "runtime/world.h"

namespace ambrelo {
namespace {

using Time = std::chrono::steady_clock;
using namespace std::chrono_literals;

/// Faster than this, most frames go unseen, so that waiting for the display does not hold them back.
constexpr int fastest_shown_rate = 60;
/// A slow machine leaves pictures out to keep the game's pace, but shows one at least this often.
constexpr auto longest_unshown = 40ms;
/// Time lost beyond this, to a stall or a dragged window, is not made up for.
constexpr auto longest_lag = 100ms;

}  // namespace

void run_frame_loop(World& world, Window& window) {
    Time::time_point due = Time::now(), last_shown;
    while (!world.is_over()) {
        std::this_thread::sleep_until(due);
        world.run_frame(window.poll());
        world.screen.load_preloads();

        const auto period = Time::duration(1s) / std::max(world.frame_rate, 1);
        const auto now = Time::now();
        due = std::max(due, now - longest_lag) + period;
        const bool has_time = world.frame_rate <= fastest_shown_rate && now < due;
        if (has_time || now - last_shown >= longest_unshown) {
            world.screen.present();
            last_shown = Time::now();
        }
    }
}

}  // namespace ambrelo
