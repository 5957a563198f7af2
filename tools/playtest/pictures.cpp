/*
 * Makes PNG files of the window, the whole room or an animation. Both shots let one frame pass
 * before they capture. The strip needs no running game: it draws every moment once to measure
 * them, then again in a grid of equal cells.
 */
#include "playtest/pictures.h"

#include "playtest/script.h"
#include "runtime/animator.h"

namespace ambrelo::playtest {
namespace {

constexpr Color strip_paper{74, 66, 112};
constexpr double widest_strip = 2400;

void save(Machine& machine, const Image& image, const std::string& file) {
    // A bare file name has no parent path; once made absolute, it has the current folder.
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    if (!machine.video->save_image(image, file)) throw Failure("cannot write " + file);
}

Box bounds_of_pieces(const Surface& surface) {
    Box all;
    for (const DrawCommand& command : surface.commands) {
        // Expects nothing but pictures on the surface, since std::get throws on any other mark.
        for (const Tile& tile : std::get<mark::Picture>(command.what).frame->tiles)
            all = all.joined(command.place.bounds_of(tile.box));
    }
    return all;
}

}  // namespace

void shoot_window(Machine& machine, const std::string& file) {
    machine.wait();
    save(machine, machine.game().screen.capture(), file);
}

void shoot_room(Machine& machine, const std::string& file) {
    machine.wait();
    Game& game = machine.game();
    const Surface& seen = *game.screen.room_pass();
    // Takes the drawn commands again, on a surface as large as the room.
    const Surface whole{Box::at({}, game.room().size.extent()), seen.background, seen.parallax_origin, seen.commands};
    save(machine, game.screen.capture(whole), file);
}

void shoot_strip(Machine& machine, const std::string& skeleton, const std::string& animation, int count,
                 const std::string& file) {
    const Sprite& sprite = machine.assets.sprite(skeleton);
    if (!sprite.skeleton) throw Failure(skeleton + " is no skeleton");
    Animator animator;
    animator.bind(*sprite.skeleton);
    const Skeleton::Animation* found = animator.find(animation);
    if (!found || count < 2)
        throw Failure(found ? "a strip has at least two pictures" : "there is no animation " + animation);
    animator.play(*found, 0);
    // For 24 frames and 8 pictures, a loop is cut every 3 frames and stops at 21, because 24 would
    // show the start again. An animation that does not loop is cut every 24/7, so the last picture
    // is its end.
    const double frames_apart = 1.0 * found->frames / (found->loops ? count : count - 1);

    Typesetter typesetter(*machine.video);
    Canvas canvas(machine.assets, typesetter);
    canvas.begin_surface({}, strip_paper);
    // All the moments lie on top of each other here, which makes the cell large enough for each of
    // them.
    for (int i = 0; i < count; ++i) animator.draw(canvas, i * frames_apart, {}, {});
    const Box cell = bounds_of_pieces(*canvas.end_surface());

    const Vec2 pitch = cell.size() + Vec2{12, 30};
    // A pitch of 400 gives 6 columns, and 8 pictures then take (8 + 5) / 6 = 2 rows. The clamp
    // keeps one column even for a cell wider than the strip.
    const int columns = std::clamp(static_cast<int>(widest_strip / pitch.x), 1, count);
    canvas.begin_surface({0, 0, pitch.x * columns, pitch.y * ((count + columns - 1) / columns)}, strip_paper);
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        const Vec2 corner{pitch.x * (i % columns) + 6, pitch.y * row};
        canvas.text(fmt::format("{:.4g}", i * frames_apart), corner, {.font = fnt_default_small});
        // Taking away the cell's corner puts each picture 24 below the top of its label, wherever
        // the skeleton has its origin.
        animator.draw(canvas, i * frames_apart, Transform::move(corner + Vec2{0, 24} - cell.corner()), {});
    }
    const SurfaceRef strip = canvas.end_surface();
    save(machine, Screen(*machine.video).capture(*strip), file);
}

}  // namespace ambrelo::playtest
