/*
 * Checks that the shortcuts taken in painting change no pixel. Overdraw and make_disjoint are held
 * against plain counts over the pixels of a small canvas. Painter is held against drawn_plainly,
 * which draws each command in turn on the same Video, or against a new Painter with no history.
 * The Painting fixture writes small pictures to a temporary folder and keeps their Images, so both
 * ways of drawing start from the same data. StretchedBackdrops puts a counting Video under a
 * second Painter to measure how much its stretched textures hold. Random scenes come from fixed
 * seeds.
 */
#include "runtime/painter.h"

#include <gmock/gmock.h>

#include <deque>
#include <functional>
#include <map>
#include <random>
#include <sstream>

#include "platform/disk.h"
#include "platform/video.h"
#include "runtime/overdraw.h"
#include "runtime/pixel_effects.h"
#include "runtime/redraw.h"
#include "runtime/stretched_cache.h"
#include "support/temp_folder.h"

namespace ambrelo {
namespace {

TEST(Overdraw, LeavesShowingWhatNoLaterBoxCovers) {
    // A drawn box shows in whole pixels. With nothing on top, {2.5, 3, 10, 8.7} gives {2, 3, 10,
    // 9}: the left edge just touches the centre of column 2, and 8.7 reaches past the centre of
    // row 8. Boxes that hang over the edge are cut to the 100x80 canvas.
    const struct {
        // A covering edge has to pass a pixel's centre by a small margin. The centre of column 10
        // is at 10.5, so a right edge at 10.51 leaves that column showing, while 10.52 covers it.
        std::vector<Box> opaque;
        // A drawn edge gets the margin the other way: a right edge at 10.49, just short of the
        // centre, still touches column 10. Both margins lean towards showing too much, which loses
        // no pixel.
        Box drawn;
        // Empty when nothing shows, be it hidden under opaque boxes or off the canvas.
        std::optional<Box> showing;
    } cases[] = {
        {{}, {2.5, 3, 10, 8.7}, Box{2, 3, 10, 9}},
        {{}, {-5, -5, 200, 200}, Box{0, 0, 100, 80}},
        {{}, {120, 0, 130, 10}, std::nullopt},
        {{{0, 0, 10, 10}}, {2, 2, 8, 8}, std::nullopt},
        // Two boxes that meet hide what lies across their seam, and three leave one corner.
        {{{0, 0, 5, 10}, {5, 0, 10, 10}}, {2, 2, 8, 8}, std::nullopt},
        {{{0, 0, 5, 10}, {5, 0, 10, 5}}, {2, 2, 8, 8}, Box{5, 5, 8, 8}},
        {{{0, 0, 10, 4}, {0, 6, 10, 10}}, {2, 2, 8, 8}, Box{2, 4, 8, 6}},
        // An edge that passes a pixel's centre by a hair does not count it covered.
        {{{0, 0, 10.51, 10}}, {2, 2, 11, 8}, Box{10, 2, 11, 8}},
        {{{0, 0, 10.52, 10}}, {2, 2, 11, 8}, std::nullopt},
        {{{0, 0, 10, 10}}, {2, 2, 10.49, 8}, Box{10, 2, 11, 8}},
    };
    for (const auto& [opaque, drawn, showing] : cases) {
        Overdraw overdraw;
        overdraw.start({100, 80});
        for (const Box& box : opaque) overdraw.add_opaque(box);
        const std::optional<Box> shown = overdraw.showing(drawn);
        // Stops the test here on a mismatch, since the boxes are dereferenced below. The left edge
        // printed helps to find the case.
        ASSERT_EQ(shown.has_value(), showing.has_value()) << drawn.left;
        if (!showing) continue;
        EXPECT_EQ(std::tuple(shown->left, shown->top, shown->right, shown->bottom),
                  std::tuple(showing->left, showing->top, showing->right, showing->bottom));
    }
}

// Boxes on a grid of quarter pixels: an edge through a pixel's centre leaves it touched, but not covered.
TEST(Overdraw, ShowsTheBoundsOfJustThePixelsThatNoLaterBoxCovers) {
    std::mt19937 random(5);
    constexpr Size canvas{100, 80};
    const auto some_box = [&](int most) {
        const auto quarters = [&](int from, int span) {
            // Gives a value from `from` up to, but not including, `from + span`, in steps of a
            // quarter: quarters(-10, 110) runs from -10 to 99.75. On this grid an edge is either
            // exactly on a pixel's centre or a quarter away, so the hair-wide margin never comes
            // into play.
            return (from * 4 + static_cast<int>(random() % (span * 4))) / 4.0;
        };
        // Corners start at up to 10 outside the canvas, and a side may be 0 long, so clipped and
        // empty boxes come up too.
        const double left = quarters(-10, 110), top = quarters(-10, 90);
        return Box{left, top, left + quarters(0, most), top + quarters(0, most)};
    };
    // One for all rounds, so that each start must forget all that the last covered.
    Overdraw overdraw;
    for (int round = 0; round < 400; ++round) {
        overdraw.start(canvas);
        std::vector<Box> opaque;
        for (int i = 0; i < 1 + round % 20; ++i) {
            // Odd rounds cover with large boxes, under 60 a side, and even ones with small ones,
            // under 15, so that both nearly full and sparse cover are met. The box is kept as
            // well, for the plain count below.
            overdraw.add_opaque(opaque.emplace_back(some_box(round % 2 ? 60 : 15)));
        }
        const Box drawn = some_box(90);

        std::optional<Box> expected;
        for (int y = 0; y < canvas.height; ++y) {
            for (int x = 0; x < canvas.width; ++x) {
                const double across = x + 0.5, down = y + 0.5;
                // Touching includes the edges while covering below does not. An edge at exactly
                // 10.5 therefore touches column 10 and leaves it uncovered, which errs towards
                // painting.
                const bool touched =
                    drawn.left <= across && across <= drawn.right && drawn.top <= down && down <= drawn.bottom;
                const bool covered = std::ranges::any_of(opaque, [&](const Box& box) {
                    return box.left < across && across < box.right && box.top < down && down < box.bottom;
                });
                if (!touched || covered) continue;
                const Box pixel{static_cast<double>(x), static_cast<double>(y), x + 1.0, y + 1.0};
                // Grows into the bounds of the pixels that show. Covered pixels may lie inside, as
                // the answer is one box and not a region.
                expected = expected ? expected->joined(pixel) : pixel;
            }
        }
        const std::optional<Box> shown = overdraw.showing(drawn);
        ASSERT_EQ(shown.has_value(), expected.has_value()) << "round " << round;
        if (!expected) continue;
        EXPECT_EQ(std::tuple(shown->left, shown->top, shown->right, shown->bottom),
                  std::tuple(expected->left, expected->top, expected->right, expected->bottom))
            << "round " << round;
    }
}

TEST(Redraw, DisjointBoxesCoverJustThePixelsOfTheBoxesGiven) {
    std::mt19937 random(3);
    constexpr Size canvas{60, 40};
    for (int round = 0; round < 200; ++round) {
        std::vector<Box> boxes;
        for (int i = 0; i < 1 + round % 12; ++i) {
            // Whole-pixel boxes that stay on the canvas: the right edge is at most 39 + 1 + 19 =
            // 59 of 60 and the bottom at most 24 + 1 + 14 = 39 of 40. The counting below relies on
            // it, for it indexes without clipping.
            const double left = random() % 40, top = random() % 25;
            boxes.push_back({left, top, left + 1 + random() % 20, top + 1 + random() % 15});
        }
        // Both start as zeros, since the second copies the first before anything is counted.
        std::vector<int> given(canvas.width * canvas.height), covered = given;
        const auto count = [&](std::vector<int>& pixels, const Box& box) {
            for (int y = static_cast<int>(box.top); y < box.bottom; ++y) {
                for (int x = static_cast<int>(box.left); x < box.right; ++x) ++pixels[y * canvas.width + x];
            }
        };
        for (const Box& box : boxes) count(given, box);
        make_disjoint(boxes);
        for (const Box& box : boxes) count(covered, box);
        // A pixel that lay in several of the boxes given must now be counted exactly once, and one
        // that lay in none must stay at 0. So an overlap left over, a gap and a box grown too
        // large are all caught.
        for (std::size_t i = 0; i < given.size(); ++i) ASSERT_EQ(covered[i], given[i] > 0 ? 1 : 0) << round;
    }
}

/// Pictures on disk, and frames of tiles made of them.
class Painting : public testing::Test {
protected:
    Painting() {
        // Writes a picture to the folder the tiles point into, and keeps the same Image under its
        // bare name for drawn_plainly.
        const auto save = [&](const std::string& name, Size size, auto pixel) {
            Image image(size);
            for (int y = 0; y < size.height; ++y) {
                for (int x = 0; x < size.width; ++x) image.at(x, y) = pixel(x, y);
            }
            video->save_image(image, folder / name);
            images[name] = image;
        };
        // The sum may pass 255 and wraps in the cast. Neighbours still differ by 17 across or 23
        // down, modulo 256, so a picture shifted by one pixel looks different.
        const auto shade = [](int x, int y) { return static_cast<std::uint8_t>(40 + 17 * x + 23 * y); };
        save("opaque.png", {11, 9}, [&](int x, int y) { return Pixel{shade(x, y), 90, shade(y, x), 255}; });
        // Opaque but for a clear column, which ends a square that is opaque all through.
        save("coarse.png", {60, 20}, [&](int x, int y) {
            return Pixel{90, shade(x, y), shade(y, x), static_cast<std::uint8_t>(x == 30 || x == 31 ? 0 : 255)};
        });
        // Partly clear throughout, so it can hide nothing that lies below it.
        save("glass.png", {9, 12}, [&](int x, int y) { return Pixel{200, shade(x, y), 60, 140}; });
        save("holed.png", {40, 34}, [&](int x, int y) {
            // A clear disc of radius just under 6 around (20, 17). The top three rows are half
            // clear, and the rest is opaque.
            const bool hole = (x - 20) * (x - 20) + (y - 17) * (y - 17) < 36;
            return Pixel{30, shade(x, y), 220, static_cast<std::uint8_t>(hole ? 0 : y < 3 ? 128 : 255)};
        });
        // A picture of one pixel, which drawn_plainly treats as a fill when it is upright.
        save("dot.png", {1, 1}, [](int, int) { return Pixel{250, 30, 90, 255}; });
    }

    /// Tiles of a sheet, in its order. A picture file always has the same place in the sheet; one is baked coarsely.
    const Frame& frame(const std::function<bool(const std::string&)>& takes) {
        // Boxes are in the frame's own space, and two of them reach left of 0. The 60x20 pixels of
        // coarse.png fill 120x40, twice their size each way, and the single pixel of dot.png fills
        // 9x2.
        static const struct {
            const char* name;
            Box box;
        } sheet[] = {{"opaque.png", {0, 0, 11, 9}},
                     {"coarse.png", {11, 0, 131, 40}},
                     {"glass.png", {-9, 0, 0, 12}},
                     {"holed.png", {0, 9, 40, 43}},
                     {"dot.png", {-9, 12, 0, 14}}};
        Frame& made = frames.emplace_back();
        // The predicate is asked once for each of the five names, in this order. It may turn them
        // all down, which gives a frame with no tiles.
        for (const auto& [name, box] : sheet) {
            if (takes(name)) made.tiles.push_back({folder / name, box});
        }
        return made;
    }
    const Frame& frame(const std::string& name) {
        return frame([&](const std::string& tile) { return tile == name; });
    }

    /// Each command drawn as it stands, with nothing left out.
    Image drawn_plainly(const Surface& surface) {
        const auto target = video->make_target(surface.size());
        video->set_target(*target);
        video->clear(surface.background);
        for (const DrawCommand& command : surface.commands) {
            // A fill goes to the video as an upright box, so a turned one is painted as the bounds
            // of its turned shape.
            if (const auto* fill = std::get_if<mark::Fill>(&command.what)) {
                video->fill(command.place.bounds_of(Box::at({}, fill->size)), command.paint);
                continue;
            }
            // Whatever is not a fill has to be a picture here: std::get throws on a text command,
            // so scenes drawn this way must hold none.
            for (const Tile& tile : std::get<mark::Picture>(command.what).frame->tiles) {
                // Tiles carry a full path, while images are kept under the part after the last
                // slash.
                const Image& image = images[tile.file.substr(tile.file.rfind('/') + 1)];
                // Upright, a single pixel is expected as a flat box in its tinted colour. Turned,
                // it takes the texture path below like any other picture.
                if (image.pixels.size() == 1 && command.place.is_upright()) {
                    video->fill(command.place.bounds_of(tile.box), tinted(image.pixels[0], command.paint));
                    continue;
                }
                // Brings the picture's pixels to the tile's box, 120/60 = 2 each way for
                // coarse.png. This placing within the frame comes first, and the command's own
                // placing is applied on top.
                const Vec2 scale{tile.box.width() / image.size.width, tile.box.height() / image.size.height};
                video->draw(*video->make_texture(image), command.place * Transform::place(tile.box.corner(), scale),
                            command.paint);
            }
        }
        return video->read_pixels(*target);
    }

    void expect_painted_plainly(const Surface& surface, const std::string& scene) {
        const Image expected = drawn_plainly(surface);
        // The fixture's one painter serves all the scenes of a test, so whatever it keeps from
        // earlier scenes is put to the test as well.
        const Image painted = video->read_pixels(painter.paint(surface));
        // Alpha is left out, so pictures that differ in nothing else pass. The assertion ends this
        // helper alone; a calling loop goes on to its next scene.
        ASSERT_TRUE(std::ranges::equal(painted.pixels, expected.pixels, [](Pixel a, Pixel b) {
            return std::tie(a.r, a.g, a.b) == std::tie(b.r, b.g, b.b);
        })) << scene;
    }

    /// Pictures and fills strewn over a surface of this size, some scaled, turned, tinted, clear or added.
    Surface random_scene(Vec2 size, int pieces) {
        // Choices have equal odds, so repeating one makes it likelier: pick(1.0, 1.0, 0.5) gives
        // 0.5 a third of the time. They must share one type for the array to be deduced.
        const auto pick = [&](auto... choices) {
            const std::array all{choices...};
            return all[random() % all.size()];
        };
        Surface surface{Box::at({}, size), {20, 40, 60}};
        for (int i = 0; i < pieces; ++i) {
            // On a surface 96 wide this runs from -30 to 79.5, so pieces hang over the edges. The
            // fraction on x puts some of them between whole pixels.
            const Vec2 at{
                static_cast<double>(random() % static_cast<unsigned>(size.x + 14)) - 30 + pick(0.0, 0.25, 0.5),
                static_cast<double>(random() % static_cast<unsigned>(size.y + 18)) - 30};
            // A negative scale mirrors the picture, and the last two scale x and y by different
            // amounts.
            const Vec2 scale = pick(Vec2{1, 1}, Vec2{1, 1}, Vec2{2, 2}, Vec2{-1, 1}, Vec2{0.7, 1.3}, Vec2{0.3, 0.4});
            const Transform place = Transform::place(at, scale, pick(0.0, 0.0, 0.0, 20.0));
            const Paint paint{pick(white, white, Color{90, 200, 255}), pick(1.0, 1.0, 0.5),
                              pick(Blend::normal, Blend::normal, Blend::add)};
            if (random() % 5 == 0) {
                surface.commands.push_back(
                    {mark::Fill{{pick(8.0, 30.5), pick(7.0, 20.25)}}, place, paint, {1, 1}, false});
            } else {
                // A coin is tossed for each tile, so the frame may hold any mix of the five or
                // none.
                const Frame& some = frame([&](const std::string&) { return random() % 2 == 0; });
                surface.commands.push_back({mark::Picture{&some}, place, paint, {1, 1}, false});
            }
        }
        return surface;
    }

    std::unique_ptr<Video> video = make_windowless_video({1366, 768}, data_folder());
    // The fixture is built anew for each test, so its scenes start from the same seed whichever
    // tests ran before.
    std::mt19937 random{7};
    TempFolder folder;
    std::map<std::string, Image> images;
    // Commands hold pointers to these frames. A deque leaves its elements where they are when it
    // grows at the end, which a vector would not.
    std::deque<Frame> frames;
    // Refers to the video above, so it is declared after it and destroyed before it.
    Painter painter{*video};
};

TEST_F(Painting, LeavingOutWhatIsDrawnOverChangesNoPixel) {
    const auto on_top = [&](const std::string& name, const Transform& place) {
        return DrawCommand{mark::Picture{&frame(name)}, place, {}, {1, 1}, false};
    };
    // Where an opaque part meets a clear pixel, what lies below shows through the filtered edge; and a picture drawn
    // much smaller is filtered from halved copies, whose pixels reach further.
    for (const auto& [scene, place] : {std::pair{"stretched", Transform::move({-42, 0})},
                                       {"halved twice", Transform::place({25.7, 4}, {0.1, 0.1})}}) {
        // Sits right beside the clear column. In the "stretched" scene that column, pixels 30 and
        // 31 at twice their size, lies at 71 to 75 in the frame and, moved by -42, at 29 to 33 on
        // the surface. The fill covers 33 to 37, so it lies under opaque pixels but next to clear
        // ones. In the other scene 60 pixels shrink to 12, and the column falls at 32.8 to 33.2.
        const DrawCommand under{mark::Fill{{4, 2}}, Transform::move({33, 5}), {}, {1, 1}, false};
        expect_painted_plainly({Box::at({}, {96, 72}), {20, 40, 60}, {}, {under, on_top("coarse.png", place)}}, scene);
    }

    for (int round = 0; round < 300; ++round) {
        expect_painted_plainly(random_scene({96, 72}, 14), fmt::format("round {}", round));
    }
}

// The pause takes its picture of the room from the screen, where the GUI was painted over it.
TEST_F(Painting, TheRoomKeptFromTheScreenIsTheRoomPaintedAfresh) {
    for (int round = 0; round < 60; ++round) {
        // Every third room is zoomed: painted smaller than the GUI, and stretched to it.
        const Vec2 room_size = round % 3 == 0 ? Vec2{48, 36} : Vec2{96, 72};
        const Surface room = random_scene(room_size, 14);
        // From none to three pieces, so rooms with no GUI over them are tried too.
        const Surface gui = random_scene({96, 72}, static_cast<int>(random() % 4));
        // The order is the point: the screen is painted with the GUI over the room, and keep_room
        // has to give the room without it.
        painter.paint_screen(room, gui);
        painter.keep_room(room, gui);
        ASSERT_TRUE(room.texture);
        // The room alone, at its own size. A zoomed one must come back at 48x36 and not at the
        // size it was stretched to.
        const Image expected = drawn_plainly(room);
        const Image kept = video->read_pixels(*room.texture);
        ASSERT_TRUE(
            std::ranges::equal(kept.pixels, expected.pixels,
                               [](Pixel a, Pixel b) { return std::tie(a.r, a.g, a.b) == std::tie(b.r, b.g, b.b); }))
            << "round " << round;
    }
}

// More opaque pictures baked coarsely than are kept stretched at once come and go, each in the pixels of its own.
TEST_F(Painting, PicturesStretchedOnceAndLetGoOfKeepTheirPixels) {
    constexpr Size screen{1366, 768};
    std::array<Frame, 4> coarse;
    for (std::size_t i = 0; i < coarse.size(); ++i) {
        Image image({500, 400});
        for (int y = 0; y < 400; ++y) {
            // Red climbs by a different step in each picture and wraps at 256, so pixels taken
            // from another picture's stretched copy would show.
            for (int x = 0; x < 500; ++x) image.at(x, y) = {static_cast<std::uint8_t>(x * (i + 1)), 90, 200, 255};
        }
        const std::string name = fmt::format("backdrop_{}.png", i);
        video->save_image(image, folder / name);
        images[name] = image;
        coarse[i].tiles.push_back({folder / name, {0, 0, 1000, 800}});
    }
    const Surface gui{Box::at({}, screen.extent())};
    // The first backdrop of each list is let go of after its screen. Backdrop 0 is thus released
    // after the first list and drawn again in the second, and {3, 0} twice running draws 3 right
    // after its release.
    for (const std::vector<int>& shown : {std::vector{0, 1, 2}, {3, 0}, {3, 0}, {1, 2, 3}, {0}, {2, 3}, {0, 1, 2, 3}}) {
        Surface room{Box::at({}, screen.extent()), {20, 40, 60}};
        for (const int i : shown) {
            // The number shown shifts the whole row a little: backdrop 1 lies at -300 + 260 + 3 =
            // -37 when three are shown and at -36 when four are.
            const Vec2 at{-300.0 + 260 * i + static_cast<double>(shown.size()), -20.0 * i};
            room.commands.push_back({mark::Picture{&coarse[i]}, Transform::move(at), {}, {1, 1}, false});
        }
        const Image painted = video->read_pixels(painter.paint_screen(room, gui));
        const Image expected = drawn_plainly(room);
        ASSERT_TRUE(
            std::ranges::equal(painted.pixels, expected.pixels,
                               [](Pixel a, Pixel b) { return std::tie(a.r, a.g, a.b) == std::tie(b.r, b.g, b.b); }))
            << shown.size() << " shown";
        // Let go of as the loader does, and so kept until drawn again or forgotten.
        painter.release(coarse[shown.front()].tiles.front());
    }
}

/// Draws with another video, and keeps count of the pixels of the targets alive.
class CountingVideo final : public Video {
public:
    explicit CountingVideo(Video& video) : video_(video) {}

    // Targets hold a pointer to this count and write to it when they die, so this video has to
    // outlive them.
    long target_pixels = 0;

    Image load_image(const std::string& path) override { return video_.load_image(path); }
    bool save_image(const Image& image, const std::string& path) override { return video_.save_image(image, path); }
    std::unique_ptr<Texture> make_texture(const Image& image) override {
        // Plain textures are wrapped too, with no count, so that inner can unwrap whatever it is
        // given.
        return std::make_unique<Counted>(video_.make_texture(image), nullptr, 0);
    }
    std::unique_ptr<Texture> make_target(Size size) override {
        const long pixels = static_cast<long>(size.width) * size.height;
        // Added when a target is made and taken off again by Counted's destructor, so the sum
        // follows what is alive at the moment.
        target_pixels += pixels;
        return std::make_unique<Counted>(video_.make_target(size), &target_pixels, pixels);
    }
    int generation() const override { return video_.generation(); }
    void set_target(Texture& target) override { video_.set_target(inner(target)); }
    void clear(Color color) override { video_.clear(color); }
    void fill(const Box& box, const Paint& paint) override { video_.fill(box, paint); }
    void draw(Texture& texture, const Transform& placement, const Paint& paint) override {
        video_.draw(inner(texture), placement, paint);
    }
    void draw_part(Texture& texture, const Transform& placement, const Paint& paint, const Box& part) override {
        video_.draw_part(inner(texture), placement, paint, part);
    }
    bool keeps_to_parts() const override { return video_.keeps_to_parts(); }
    bool stretches_alike() const override { return video_.stretches_alike(); }
    Image read_pixels(Texture& target) override { return video_.read_pixels(inner(target)); }
    int text_width(const Font& font, std::string_view line) override { return video_.text_width(font, line); }
    int line_height(const Font& font) override { return video_.line_height(font); }
    bool has_glyph(const Font& font, char32_t letter) override { return video_.has_glyph(font, letter); }
    Image text_image(const Font& font, std::string_view line) override { return video_.text_image(font, line); }
    Size display_size() const override { return video_.display_size(); }
    void request_window_size(Size size) override { video_.request_window_size(size); }
    void set_cursor(const Image* image, Vec2 hot_spot) override { video_.set_cursor(image, hot_spot); }
    void present(Texture& target, std::span<const Box> changed) override { video_.present(inner(target), changed); }

private:
    struct Counted final : Texture {
        Counted(std::unique_ptr<Texture> texture, long* count, long pixels)
            : texture(std::move(texture)), count(count), pixels(pixels) {}
        ~Counted() override {
            if (count) *count -= pixels;
        }
        // Passed on, so that the wrapper reports the same opaque parts as the texture inside.
        std::span<const Box> opaque_parts() const override { return texture->opaque_parts(); }

        std::unique_ptr<Texture> texture;
        long* count;
        long pixels;
    };
    // The cast throws for a texture that was not made through this video.
    static Texture& inner(Texture& texture) { return *dynamic_cast<Counted&>(texture).texture; }

    Video& video_;
};

/// Backdrops baked at half their size, opaque, each of its own shade; and what their stretched textures hold.
class StretchedBackdrops : public Painting {
protected:
    static constexpr Size screen{1366, 768};
    /// Room for three large backdrops, not four.
    static constexpr long most_stretched = StretchedCache::most_pixels;

    const Frame& backdrop(int i, Size pixels = {500, 400}) {
        // The width is part of the name, so a small and a large backdrop of one number are
        // separate files.
        const std::string name = fmt::format("backdrop_{}_{}.png", i, pixels.width);
        if (!images.contains(name)) {
            Image image(pixels);
            for (Pixel& pixel : image.pixels) pixel = {static_cast<std::uint8_t>(30 * i), 90, 200, 255};
            video->save_image(image, folder / name);
            images[name] = image;
        }
        // A new frame on each call, even when the file is already there. Frames of the same
        // backdrop then share one tile path.
        Frame& made = frames.emplace_back();
        made.tiles.push_back({folder / name, Box::at({}, pixels.extent() * 2)});
        return made;
    }
    /// One screen, with these backdrops overlapping from the left, a strip of each in view. Its background changes
    /// every time, so that all of it is painted again.
    void paint(const std::vector<const Frame*>& shown) {
        // The count goes into the blue of the background, which repeats after 256 screens.
        Surface room{Box::at({}, screen.extent()), {20, 40, static_cast<std::uint8_t>(++screens_painted)}};
        for (std::size_t i = 0; i < shown.size(); ++i) {
            // Large backdrops are 1000 wide and start 250 apart, so each hides all but a strip of
            // 250 of the one before it.
            const Vec2 at{250 * static_cast<double>(i), 0};
            room.commands.push_back({mark::Picture{shown[i]}, Transform::move(at), {}, {1, 1}, false});
        }
        watched.paint_screen(room, Surface{Box::at({}, screen.extent())});
    }
    /// Those of all the targets alive but the screen's.
    long stretched_pixels() const { return counting.target_pixels - long{screen.width} * screen.height; }

    // Declared before the painter that uses it: members die in reverse order, so the painter's
    // targets go while the count they write to is still there.
    CountingVideo counting{*video};
    Painter watched{counting};
    int screens_painted = 0;
};

// What is let go of lives on for a frame or two, and what is drawn again from it is counted as well.
TEST_F(StretchedBackdrops, AliveNeverPassTheBound) {
    // Each step a screen of the backdrops numbered, or: `release` all, `release0` and `preload0` the first one's
    // tile, `forget` what was released.
    const struct {
        const char* scene;
        const char* steps;
    } scenes[] = {
        {"all let go of, then others drawn", "0 01 012 release 3 34 345 forget 345"},
        {"all let go of, and one drawn again from what was", "0 01 012 release 0 03 034 0345 forget 0345"},
        {"one let go of and read again", "0 01 012 release0 preload0 0 03 034 forget 034"},
    };
    for (const auto& [scene, steps] : scenes) {
        // Within a scene a digit stands for one frame, made when it is first met and used again
        // after that.
        std::map<char, const Frame*> backdrops;
        const auto frame_of = [&](char number) {
            if (!backdrops.contains(number)) backdrops[number] = &backdrop(number - '0');
            return backdrops[number];
        };
        // Releasing comes first, because forgetting concerns what has been released. Together they
        // clear out the last scene before the next begins.
        watched.release_textures();
        watched.forget_released();
        std::istringstream words(steps);
        for (std::string step; words >> step;) {
            if (step == "release") {
                watched.release_textures();
            } else if (step == "release0") {
                watched.release(frame_of('0')->tiles.front());
            } else if (step == "preload0") {
                watched.preload(frame_of('0')->tiles.front());
            } else if (step == "forget") {
                watched.forget_released();
            } else {
                // A step such as "034" draws backdrops 0, 3 and 4 on one screen, from left to
                // right.
                std::vector<const Frame*> shown;
                for (const char number : step) shown.push_back(frame_of(number));
                paint(shown);
            }
            // Checked after each step and not just at the end. In the first scene the three
            // released after "012" may still be alive when "3" is drawn, and that is where a
            // fourth could take the sum past the bound.
            EXPECT_LE(stretched_pixels(), most_stretched) << scene << ", after " << step;
        }
    }
}

// Three large backdrops drawn every frame fill the bound, so a fourth is refused; a small one still fits.
TEST_F(StretchedBackdrops, OneRefusedLeavesTheFramesStretchToAnother) {
    const std::vector<const Frame*> large = {&backdrop(0), &backdrop(1), &backdrop(2)};
    // Shows 0, then 0 and 1, then all three, so each screen brings in one backdrop that is new.
    for (std::size_t shown = 1; shown <= large.size(); ++shown) paint({large.begin(), large.begin() + shown});
    ASSERT_EQ(stretched_pixels(), 3 * 1000 * 800);
    std::vector<const Frame*> shown = large;
    shown.push_back(&backdrop(3));
    shown.push_back(&backdrop(4, {50, 40}));
    // Two screens with the fourth and the small one are painted before the count is read again.
    paint(shown);
    paint(shown);
    // The small backdrop of 50x40 is stretched to 100x80 and adds 8,000 to the 2,400,000 of the
    // large ones. The fourth large one would have added 800,000 and must add nothing.
    EXPECT_EQ(stretched_pixels(), 3 * 1000 * 800 + 100 * 80);
}

TEST_F(Painting, PaintingOnlyWhatChangedLeavesEveryPixelAsPaintingItAllWould) {
    // Hides the fixture's generator of the same name, so what is picked in this test comes from
    // here.
    std::mt19937 random(11);
    const auto pick = [&](auto... choices) {
        const std::array all{choices...};
        return all[random() % all.size()];
    };
    const auto some_command = [&]() -> DrawCommand {
        const Vec2 at{static_cast<double>(random() % 110) - 30 + pick(0.0, 0.25, 0.5),
                      static_cast<double>(random() % 90) - 30};
        const Transform place =
            Transform::place(at, pick(Vec2{1, 1}, Vec2{1, 1}, Vec2{2, 2}, Vec2{0.7, 1.3}), pick(0.0, 0.0, 20.0));
        const Paint paint{pick(white, white, Color{90, 200, 255}), pick(1.0, 1.0, 0.5),
                          pick(Blend::normal, Blend::normal, Blend::add)};
        // Half of the commands are pictures, and the rest are two kinds of fill and text. Text is
        // possible here because the result is compared with another Painter and not with
        // drawn_plainly.
        switch (random() % 6) {
            case 0: return {mark::Fill{{pick(8.0, 30.5), pick(7.0, 20.25)}}, place, paint, {1, 1}, false};
            case 1: return {mark::Fill{{24, 18}, {6, 6}}, place, paint, {1, 1}, false};
            case 2: return {mark::Text{{"Vollkorn-Medium.ttf", 14}, pick("Ambrelo", "a clock")}, place, paint};
            default: break;
        }
        const Frame& some = frame([&](const std::string&) { return random() % 2 == 0; });
        return {mark::Picture{&some}, place, paint, {1, 1}, false};
    };
    // Each frame a piece or two moves, fades, changes places with another, comes or goes; now and then the
    // background changes. The GUI's button is pressed and let go.
    const auto change = [&](std::vector<DrawCommand>& commands) {
        // A reference into the vector, good until an element is erased or inserted. Each case uses
        // it before that or not at all.
        DrawCommand& one = commands[random() % commands.size()];
        switch (random() % 6) {
            case 0: one.place = Transform::move({pick(-3.0, 0.5, 7.25), pick(-1.0, 2.0)}) * one.place; break;
            case 1: one.paint.alpha = pick(0.3, 0.8, 1.0); break;
            case 2: std::swap(one, commands[random() % commands.size()]); break;
            case 3: commands.erase(commands.begin() + random() % commands.size()); break;
            // Takes two of the six numbers, so pieces come twice as often as they go. The place is
            // always before an existing piece, never at the very end.
            default: commands.insert(commands.begin() + random() % commands.size(), some_command()); break;
        }
    };
    constexpr Size screen{96, 72};
    // At the screen's size, and zoomed out so far that the stretched room is filtered from a halved copy.
    for (const Size room_size : {screen, Size{150, 110}, Size{310, 230}}) {
        // One painter lives through all 80 steps and can build on the screen before. Each room
        // size gets its own.
        Painter kept{*video};
        Surface room{Box::at({}, room_size.extent()), {20, 40, 60}};
        for (int i = 0; i < 16; ++i) room.commands.push_back(some_command());
        Image last;
        for (int step = 0; step < 80; ++step) {
            // From none to two changes, so some steps repeat the screen as it was. Stopping at two
            // pieces means that erasing never empties the list, which the modulo in change relies
            // on.
            for (int changes = random() % 3; changes > 0 && room.commands.size() > 2; --changes) change(room.commands);
            if (step % 25 == 24) room.background = {static_cast<std::uint8_t>(pick(20, 200)), 90, 30};
            // The button sits at y 3 for steps 0 to 19, at 4 for 20 to 39, and so on by turns. The
            // glass picture gets a new Frame at each step though its tile stays the same.
            const Surface gui{Box::at({}, screen.extent()),
                              black,
                              {},
                              {{mark::Picture{&frame("glass.png")}, Transform::move({80, 50})},
                               {mark::Fill{{10, 10}}, Transform::move({3, 3.0 + step / 20 % 2})}}};

            const Image painted = video->read_pixels(kept.paint_screen(room, gui));
            // Has no earlier screen to build on, so it has to paint everything.
            Painter afresh{*video};
            const Image whole = video->read_pixels(afresh.paint_screen(room, gui));
            // Alpha counts here too, unlike in the comparison with plain drawing.
            const auto same_pixel = [](Pixel a, Pixel b) {
                return std::tie(a.r, a.g, a.b, a.a) == std::tie(b.r, b.g, b.b, b.a);
            };
            ASSERT_TRUE(std::ranges::equal(painted.pixels, whole.pixels, same_pixel))
                << room_size.width << " wide, step " << step;

            // What it did not paint again is what the window already shows.
            const std::vector<Box> repainted = kept.take_changed_regions();
            // The first step has no screen before it to compare with.
            for (int y = 0; y < screen.height && step > 0; ++y) {
                for (int x = 0; x < screen.width; ++x) {
                    const Vec2 centre{x + 0.5, y + 0.5};
                    // Looks at the pixels outside the reported boxes, and those must be as they
                    // were. Boxes larger than needed pass; a changed pixel left unreported fails.
                    if (std::ranges::none_of(repainted, [&](const Box& box) { return box.contains(centre); })) {
                        ASSERT_TRUE(same_pixel(painted.at(x, y), last.at(x, y))) << x << ", " << y;
                    }
                }
            }
            last = painted;
        }
    }
}

}  // namespace
}  // namespace ambrelo
