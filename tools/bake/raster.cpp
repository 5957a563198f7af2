/*
 * Draws an SVG into an image with librsvg and finds the parts of the image that matter.
 * `solid_bounds` and `outline` look for what is at least half opaque, to make masks, while `tiles`
 * looks for anything visible, to make the areas that `encode_png` turns into PNG bytes. Areas are
 * half-open, so neighbours can share an edge without sharing a pixel. Failures that the libraries
 * report are thrown as `Fatal`.
 */
#include "bake/raster.h"

#include <librsvg/rsvg.h>
#include <png.h>

#include "runtime/error.h"

namespace ambrelo::bake {
namespace {

// The fingerprint does not see these four numbers, so a change to one of them needs a new
// `recipe_version`; otherwise earlier tiles and masks are kept.
constexpr int half_opaque = 128;
constexpr int largest_uncut = 560;
constexpr int largest_tile = 384;
constexpr int outline_grid = 2;

template <auto release>
struct Releases {
    void operator()(auto* resource) const { release(resource); }
};

// Takes ownership of `error`, which may be null, and frees it as the throw unwinds.
[[noreturn]] void fail(GError* error) {
    const std::unique_ptr<GError, Releases<g_error_free>> owned(error);
    throw Fatal(error ? error->message : "librsvg cannot draw it");
}

Area whole(const Image& image) { return {0, 0, image.size.width, image.size.height}; }

Area with_margin(const Area& area, const Area& limit) {
    return {std::max(area.left - 1, limit.left), std::max(area.top - 1, limit.top),
            std::min(area.right + 1, limit.right), std::min(area.bottom + 1, limit.bottom)};
}

std::optional<Area> bounds(const Image& image, const Area& within, int least_alpha) {
    // Starts inside out, so that the first hit sets all four sides and no hit leaves `left` at or
    // past `right`. Rows come in order, so the latest hit has the lowest bottom and needs no
    // `max`.
    Area found{within.right, within.bottom, within.left, within.top};
    for (int y = within.top; y < within.bottom; ++y) {
        for (int x = within.left; x < within.right; ++x) {
            if (image.at(x, y).a < least_alpha) continue;
            found = {std::min(found.left, x), std::min(found.top, y), std::max(found.right, x + 1), y + 1};
        }
    }
    return found.left < found.right ? std::optional(found) : std::nullopt;
}

Pixel unpremultiplied(std::uint32_t argb) {
    const std::uint32_t alpha = argb >> 24;
    if (alpha == 0) return {};
    const auto channel = [&](int shift) {
        // Cairo stores colour multiplied by alpha. Half of alpha is added to round to the nearest
        // value: 64 at alpha 128 gives (16320 + 64) / 128 = 128.
        return static_cast<std::uint8_t>(std::min(255U, ((argb >> shift & 255) * 255 + alpha / 2) / alpha));
    };
    return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

/// A clear pixel takes the colour of its strongest neighbour, or filtering would draw a dark fringe.
Pixel bled(const Image& image, int x, int y) {
    Pixel strongest = image.at(x, y);
    if (strongest.a != 0) return strongest;
    // Looks at the whole image and not just the tile, so colour also comes across a tile's border.
    const Area around = with_margin({x, y, x + 1, y + 1}, whole(image));
    for (int v = around.top; v < around.bottom; ++v) {
        for (int u = around.left; u < around.right; ++u) {
            if (image.at(u, v).a > strongest.a) strongest = image.at(u, v);
        }
    }
    strongest.a = 0;
    return strongest;
}

}  // namespace

Image render(const std::string& svg, Vec2 size) {
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, Releases<g_object_unref>> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
    if (!handle) fail(error);

    // A part of a pixel gets a whole one: a width of 100.4 makes 101 columns, while the viewport
    // keeps 100.4, so the drawing is not stretched.
    Image image({static_cast<int>(std::ceil(size.x)), static_cast<int>(std::ceil(size.y))});
    std::vector<std::uint32_t> argb(image.pixels.size());
    const std::unique_ptr<cairo_surface_t, Releases<cairo_surface_destroy>> surface(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(argb.data()), CAIRO_FORMAT_ARGB32,
                                            image.size.width, image.size.height, image.size.width * 4));
    const std::unique_ptr<cairo_t, Releases<cairo_destroy>> context(cairo_create(surface.get()));
    const RsvgRectangle viewport{0, 0, size.x, size.y};
    if (!rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error)) fail(error);
    cairo_surface_flush(surface.get());

    std::ranges::transform(argb, image.pixels.begin(), unpremultiplied);
    return image;
}

std::optional<Area> solid_bounds(const Image& image) { return bounds(image, whole(image), half_opaque); }

std::vector<Area> outline(const Image& image) {
    const auto [width, height] = image.size;
    std::vector<Area> areas;
    for (int y = 0; y < height; y += outline_grid) {
        const int bottom = std::min(y + outline_grid, height);
        for (int x = 0; x < width; x += outline_grid) {
            // The top left pixel speaks for its whole 2 by 2 cell. The inner loop stops on a cell
            // that is not solid, so the outer step past that cell misses nothing.
            const int left = x;
            while (x < width && image.at(x, y).a >= half_opaque) x += outline_grid;
            if (x == left) continue;
            const int right = std::min(x, width);
            // A run right below one with the same left and right lengthens it, so a plain
            // rectangle stays one area however tall it is.
            const auto same_run_above = std::ranges::find_if(
                areas, [&](const Area& area) { return area.bottom == y && area.left == left && area.right == right; });
            if (same_run_above == areas.end()) {
                areas.push_back({left, y, right, bottom});
            } else {
                same_run_above->bottom = bottom;
            }
        }
    }
    return areas;
}

std::vector<Area> tiles(const Image& image) {
    const auto visible = bounds(image, whole(image), 1);
    if (!visible) return {};
    // The clear margin gives a turned piece its smooth edge.
    const Area all = with_margin(*visible, whole(image));
    const auto [width, height] = all.size();
    if (width <= largest_uncut && height <= largest_uncut) return {all};

    const int columns = (width + largest_tile - 1) / largest_tile;
    const int rows = (height + largest_tile - 1) / largest_tile;
    std::vector<Area> areas;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // Multiplying before dividing makes each cell end where the next begins: a width of
            // 800 gives 1183 / 384 = 3 columns, with edges at 0, 266, 533 and 800.
            const Area cell{all.left + width * column / columns, all.top + height * row / rows,
                            all.left + width * (column + 1) / columns, all.top + height * (row + 1) / rows};
            // Cells with nothing visible are dropped. The margin stops at the cell, so tiles do
            // not overlap.
            if (const auto used = bounds(image, cell, 1)) areas.push_back(with_margin(*used, cell));
        }
    }
    return areas;
}

std::string encode_png(const Image& image, const Area& area) {
    Image tile(area.size());
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) tile.at(x - area.left, y - area.top) = bled(image, x, y);
    }

    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(tile.size.width),
                  .height = static_cast<png_uint_32>(tile.size.height),
                  .format = PNG_FORMAT_RGBA,
                  .flags = PNG_IMAGE_FLAG_FAST};
    png_alloc_size_t length = PNG_IMAGE_PNG_SIZE_MAX(png);
    // The macro gives an upper bound, so one call is enough; `length` comes back as the true size.
    std::string bytes(length, '\0');
    if (!png_image_write_to_memory(&png, bytes.data(), &length, 0, tile.pixels.data(), 0, nullptr)) {
        throw Fatal(png.message);
    }
    bytes.resize(length);
    return bytes;
}

}  // namespace ambrelo::bake
