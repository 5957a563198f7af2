#include "runtime/redraw.h"

namespace ambrelo {
namespace {

/// How far ahead in either frame a run of changes may end at a pair of equal marks. Further than any one thing
/// that moves, a skeleton of many pieces among them, but not so far that a mismatch costs much to search past.
constexpr std::size_t lookahead = 16;
/// Pixels are counted as touched this far past a mark's bounds, for rounding at its edges.
constexpr double reach = 1;

}  // namespace

void Redraw::start(Size canvas) {
    if (canvas != canvas_) known_ = false;
    canvas_ = canvas;
    marks_.clear();
    changed_.clear();
}

void Redraw::add_changed(const Box& box) { change(box); }

const std::vector<Box>& Redraw::finish() {
    if (known_) {
        compare();
        make_disjoint(changed_);
    } else {
        changed_ = {Box::at({}, canvas_.extent())};
    }
    known_ = true;
    last_.swap(marks_);
    marks_.clear();
    return changed_;
}

void Redraw::compare() {
    const std::size_t before = last_.size(), now = marks_.size();
    const auto equal = [&](std::size_t a, std::size_t b) { return a < before && b < now && last_[a] == marks_[b]; };
    // Of the pairs of equal marks ahead, the nearest; none within reach means the two marks at hand both changed.
    const auto next_equal = [&](std::size_t at_before, std::size_t at_now) {
        for (std::size_t steps = 1; steps <= 2 * lookahead; ++steps) {
            for (std::size_t skipped = steps > lookahead ? steps - lookahead : 0; skipped <= std::min(steps, lookahead);
                 ++skipped) {
                if (equal(at_before + skipped, at_now + steps - skipped)) return std::pair(skipped, steps - skipped);
            }
        }
        return std::pair<std::size_t, std::size_t>(1, 1);
    };
    std::size_t a = 0, b = 0;
    while (a < before && b < now) {
        if (equal(a, b)) {
            ++a, ++b;
            continue;
        }
        const auto [gone, come] = next_equal(a, b);
        for (const std::size_t end = std::min(before, a + gone); a < end; ++a) change(last_[a].bounds);
        for (const std::size_t end = std::min(now, b + come); b < end; ++b) change(marks_[b].bounds);
    }
    for (; a < before; ++a) change(last_[a].bounds);
    for (; b < now; ++b) change(marks_[b].bounds);
}

void Redraw::change(const Box& bounds) {
    const auto [width, height] = canvas_.extent();
    const Box pixels{std::max(0.0, std::floor(bounds.left - reach)), std::max(0.0, std::floor(bounds.top - reach)),
                     std::min(width, std::ceil(bounds.right + reach)),
                     std::min(height, std::ceil(bounds.bottom + reach))};
    if (pixels.left < pixels.right && pixels.top < pixels.bottom) changed_.push_back(pixels);
}

void make_disjoint(std::vector<Box>& boxes) {
    std::vector<double> edges;
    for (const Box& box : boxes) edges.insert(edges.end(), {box.top, box.bottom});
    std::ranges::sort(edges);
    edges.erase(std::ranges::unique(edges).begin(), edges.end());
    std::ranges::sort(boxes, {}, &Box::top);

    // Band by band between the edges, the spans across that the boxes cover, each carried on from the band above
    // where it is just as wide. The boxes that reach across a band are kept in order of their left edges.
    std::vector<Box> done, open, carried, across;
    std::vector<std::pair<double, double>> spans;
    auto next = boxes.begin();
    for (std::size_t band = 0; band + 1 < edges.size(); ++band) {
        const double top = edges[band], bottom = edges[band + 1];
        std::erase_if(across, [&](const Box& box) { return box.bottom <= top; });
        for (; next != boxes.end() && next->top <= top; ++next) {
            if (next->bottom > top) across.insert(std::ranges::upper_bound(across, next->left, {}, &Box::left), *next);
        }
        spans.clear();
        for (const Box& box : across) {
            if (!spans.empty() && box.left <= spans.back().second) {
                spans.back().second = std::max(spans.back().second, box.right);
            } else {
                spans.emplace_back(box.left, box.right);
            }
        }
        carried.clear();
        for (const auto& [left, right] : spans) {
            const auto above =
                std::ranges::find_if(open, [&](const Box& box) { return box.left == left && box.right == right; });
            carried.push_back(above == open.end() ? Box{left, top, right, bottom}
                                                  : Box{left, above->top, right, bottom});
            if (above != open.end()) above->bottom = bottom;
        }
        for (const Box& box : open) {
            if (box.bottom == top) done.push_back(box);
        }
        open.swap(carried);
    }
    done.insert(done.end(), open.begin(), open.end());
    boxes = std::move(done);
}

}  // namespace ambrelo
