// The seam between the runtime and whatever makes pixels.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/geometry.h"

namespace ambrelo {

struct Color {
    std::uint8_t r = 255, g = 255, b = 255;

    constexpr bool operator==(const Color&) const = default;
};
inline constexpr Color white{255, 255, 255};
inline constexpr Color black{0, 0, 0};

/// Straight (not premultiplied) alpha.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
};

/// Pixels in memory, row by row from the top.
struct Image {
    Size size;
    std::vector<Pixel> pixels;

    Image() = default;
    explicit Image(Size s) : size(s), pixels(static_cast<std::size_t>(s.width) * s.height) {}
    Pixel& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * size.width + x]; }
    const Pixel& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * size.width + x]; }
};

enum class Blend : std::uint8_t {
    normal,
    add,       ///< target + source × its alpha
    multiply,  ///< target × source; alpha is ignored
};

struct Paint {
    Color color = white;  ///< multiplies a texture; fills a shape
    double alpha = 1;
    Blend blend = Blend::normal;

    constexpr bool operator==(const Paint&) const = default;
};

struct Font {
    std::string_view file;  ///< in the data folder's "fonts"
    int size = 0;           ///< pixels per em

    constexpr bool operator==(const Font&) const = default;
};

class Texture {
public:
    virtual ~Texture() = default;

    /// Boxes of its own pixels inside which a filter that reaches one pixel out meets only opaque ones.
    virtual std::span<const Box> opaque_parts() const { return {}; }
};

class Video {
public:
    virtual ~Video() = default;

    /// Throws `Fatal`, naming the file, when it cannot be read.
    virtual Image load_image(const std::string& path) = 0;
    virtual bool save_image(const Image& image, const std::string& path) = 0;

    virtual std::unique_ptr<Texture> make_texture(const Image& image) = 0;
    /// An opaque texture that can be drawn on.
    virtual std::unique_ptr<Texture> make_target(Size size) = 0;
    /// Goes up whenever the system has thrown textures away; all made before must be made again.
    virtual int generation() const = 0;

    virtual void set_target(Texture& target) = 0;
    virtual void clear(Color color) = 0;
    virtual void fill(const Box& box, const Paint& paint) = 0;
    /// `placement` takes the texture's pixels, counted from its top-left corner, to the target's.
    virtual void draw(Texture& texture, const Transform& placement, const Paint& paint) = 0;
    /// The same, where only what falls inside `part`, a box of whole pixels, is left to be seen: the rest will be
    /// drawn over. A renderer may draw it all.
    virtual void draw_part(Texture& texture, const Transform& placement, const Paint& paint,
                           [[maybe_unused]] const Box& part) {
        draw(texture, placement, paint);
    }
    /// Whether `draw_part` leaves every pixel outside its part as it was, and a target keeps its pixels until they
    /// are drawn over. Then a frame can be painted again only where it differs from the last.
    virtual bool keeps_to_parts() const { return false; }
    /// Whether a texture stretched by a power of two from a whole pixel gives the same pixels, moved, as from any
    /// other whole pixel.
    virtual bool stretches_alike() const { return false; }
    virtual Image read_pixels(Texture& target) = 0;

    virtual int text_width(const Font& font, std::string_view line) = 0;
    virtual int line_height(const Font& font) = 0;
    virtual bool has_glyph(const Font& font, char32_t letter) = 0;
    /// One line of UTF-8 in white, `line_height` high.
    virtual Image text_image(const Font& font, std::string_view line) = 0;

    /// The whole display, not the window.
    virtual Size display_size() const = 0;
    /// The size the game would like; a size that the player gave the window wins.
    virtual void request_window_size(Size size) = 0;
    /// Shows `image` as the pointer, or no pointer at all.
    virtual void set_cursor(const Image* image, Vec2 hot_spot) = 0;
    /// Shows a target in the window, as large as fits. `changed`: the boxes of whole pixels outside which the target
    /// has kept its pixels since it was last shown; where it was not, a renderer shows it all.
    virtual void present(Texture& target, std::span<const Box> changed) = 0;
};

}  // namespace ambrelo
