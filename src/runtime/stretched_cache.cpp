#include "runtime/stretched_cache.h"

#include <algorithm>
#include <cmath>

namespace ambrelo {
namespace {

/// 1, 2, 4 and so on: a stretch by it lands on the same fractions of a pixel wherever it starts on a whole one.
bool is_whole_power_of_two(double scale) {
    int exponent = 0;
    return std::frexp(scale, &exponent) == 0.5 && exponent >= 1;
}

bool is_whole(double value) { return value == std::floor(value); }

}  // namespace

Texture* StretchedCache::stretched(const std::string& file, Texture& texture, Size pixels, const Transform& place,
                                   Texture& target) {
    const bool whole_times = is_whole_power_of_two(place.a) && is_whole_power_of_two(place.d) && place.a * place.d > 1;
    if (!place.is_upright() || !whole_times || !is_whole(place.tx) || !is_whole(place.ty)) return nullptr;
    if (!video_.stretches_alike()) return nullptr;
    const std::span<const Box> opaque = texture.opaque_parts();
    if (opaque.size() != 1 || opaque[0] != Box::at({}, pixels.extent())) return nullptr;
    const Vec2 scale{place.a, place.d};
    auto found = std::ranges::find(stretched_, file, &Stretched::file);
    if (found == stretched_.end()) {
        // One a screen, so that the first sight of a large backdrop does not stretch all its tiles in one frame.
        if (last_made_ == screen_) return nullptr;
        const Size size{static_cast<int>(std::lround(pixels.width * scale.x)),
                        static_cast<int>(std::lround(pixels.height * scale.y))};
        const long more = static_cast<long>(size.width) * size.height;
        while (pixels_ + more > most_pixels && forget_oldest()) {
        }
        // Refused, it leaves the screen's one stretch to a picture that fits.
        if (pixels_ + more > most_pixels) return nullptr;
        last_made_ = screen_;
        Stretched& made = stretched_.emplace_back(file, video_.make_target(size), scale, more);
        pixels_ += more;
        video_.set_target(*made.texture);
        video_.draw(texture, Transform::place({}, scale), {});
        video_.set_target(target);
        found = stretched_.end() - 1;
    }
    // Drawn at several sizes, it is stretched in place at all but the first.
    if (found->by != scale) return nullptr;
    found->drawn = screen_;
    return found->texture.get();
}

void StretchedCache::forget(const std::string& file) {
    if (const auto found = std::ranges::find(stretched_, file, &Stretched::file); found != stretched_.end()) {
        pixels_ -= found->pixels;
        stretched_.erase(found);
    }
}

void StretchedCache::clear() {
    stretched_.clear();
    pixels_ = 0;
}

bool StretchedCache::forget_oldest() {
    const auto oldest = std::ranges::min_element(stretched_, {}, &Stretched::drawn);
    // One that the last screen drew is likely to be drawn again: better stretched in place than made every frame.
    if (oldest == stretched_.end() || oldest->drawn >= screen_ - 1) return false;
    pixels_ -= oldest->pixels;
    stretched_.erase(oldest);
    return true;
}

}  // namespace ambrelo
