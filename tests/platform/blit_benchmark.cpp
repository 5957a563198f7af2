// What it costs to cover a whole view once, without a graphics card.
#include "platform/blit.h"

#include <benchmark/benchmark.h>

namespace ambrelo {
namespace {

constexpr Size view{1366, 768};

// Both bitmaps are made before the loop, so only the drawing is timed. The target is not cleared
// between rounds: each one blends over the last.
void cover_view(benchmark::State& state, std::uint8_t alpha, const Transform& placement, const Paint& paint) {
    Image image({1776, 998});
    std::ranges::fill(image.pixels, Pixel{90, 120, 200, alpha});
    Bitmap sheet(image), target(view);
    for (auto _ : state) draw_bitmap(target.canvas(), sheet.sealed(), placement, paint);
}
BENCHMARK_CAPTURE(cover_view, opaque, 255, {}, {});
BENCHMARK_CAPTURE(cover_view, translucent, 128, {}, {});
BENCHMARK_CAPTURE(cover_view, tinted, 128, {}, {black, 0.5});
BENCHMARK_CAPTURE(cover_view, added, 128, {}, {white, 0.5, Blend::add});
// 1776 / 1.3 is about 1366.2 and 998 / 1.3 about 767.7, so the shrunk picture still reaches past
// the centres of the view's last column and row.
BENCHMARK_CAPTURE(cover_view, shrunk, 255, Transform::place({}, {1 / 1.3, 1 / 1.3}), {});
// Four times as large, only about 342 by 192 of the picture's pixels are met.
BENCHMARK_CAPTURE(cover_view, magnified, 128, Transform::place({}, {4, 4}), {});
BENCHMARK_CAPTURE(cover_view, turned, 128, Transform::place({-99, -9}, {1, 1}, 3), {});

/// Most of a cut-out picture is empty or whole, in long runs, with the shades between along its edges.
void cover_view_cut_out(benchmark::State& state, const Transform& placement, const Paint& paint) {
    constexpr int run = 100;
    Image image({1776, 998});
    for (int y = 0; y < image.size.height; ++y) {
        for (int x = 0; x < image.size.width; ++x) {
            // The pattern repeats every 300 pixels: 100 empty, 100 whole, then 100 shades from 20
            // to 218. At x = 250, y = 0 the alpha is 20 + 2 * 50 = 120. Adding y / 3 shifts the
            // runs a pixel left every three rows, so their edges slant.
            const int at = (x + y / 3) % (3 * run);
            const int alpha = at < run ? 0 : at < 2 * run ? 255 : 20 + 2 * (at - 2 * run);
            image.at(x, y) = {90, 120, 200, static_cast<std::uint8_t>(alpha)};
        }
    }
    Bitmap sheet(image), target(view);
    for (auto _ : state) draw_bitmap(target.canvas(), sheet.sealed(), placement, paint);
}
BENCHMARK_CAPTURE(cover_view_cut_out, moved, {}, {});
BENCHMARK_CAPTURE(cover_view_cut_out, tinted, {}, {black, 0.5});
BENCHMARK_CAPTURE(cover_view_cut_out, shrunk, Transform::place({}, {1 / 1.3, 1 / 1.3}), {});
BENCHMARK_CAPTURE(cover_view_cut_out, turned, Transform::place({-99, -9}, {1, 1}, 3), {});

void fade_view(benchmark::State& state) {
    Bitmap target(view);
    for (auto _ : state) fill_box(target.canvas(), Box::at({}, view.extent()), {black, 0.5});
}
BENCHMARK(fade_view);

}  // namespace
}  // namespace ambrelo
