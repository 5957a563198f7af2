// Every text of every screen, in every language and on every shape of display, stands inside the picture.
#include <gmock/gmock.h>

#include <fmt/format.h>

#include <ranges>

#include "core/object.h"
#include "play/inventory.h"
#include "playtest/playtest.h"
#include "save/language.h"

namespace ambrelo {
namespace {

using playtest::Playtest;

// From 5:4 (1280x1024, 1.25) to 32:9 (3840x1080, 3.56), so that views both narrower and much wider
// than 16:9 are covered.
constexpr Size shapes[] = {{1280, 1024}, {1024, 768}, {1440, 960}, {1920, 1080}, {2560, 1080}, {3840, 1080}};
constexpr double margin = 24;  ///< in the surface's own units: the room's or the GUI's

std::string shape_name(Size size) { return fmt::format("{}x{}", size.width, size.height); }

/// The texts of a pass that come closer to its edges than the margin, each with its box.
std::vector<std::string> texts_at_the_edge(Game& game, const Surface& pass) {
    std::vector<std::string> found;
    for (const DrawCommand& command : pass.commands) {
        const auto* text = std::get_if<mark::Text>(&command.what);
        if (!text) continue;
        // Text is measured at its natural size and scaled by the command's transform, a across and
        // d down. The box starts at tx, ty, so this counts on text that is placed by its upper
        // left corner and not rotated.
        const double width = game.typesetter.measure(text->line, {.font = text->font}).x * command.place.a;
        const double height = game.typesetter.line_height(text->font) * command.place.d;
        const Box box{command.place.tx, command.place.ty, command.place.tx + width, command.place.ty + height};
        const Box& view = pass.view;
        // The margin applies to the sides only; above and below it is enough to stay in the view.
        // In a view 1366 wide from 0, a text may run from x 24 to 1342.
        if (box.left < view.left + margin || box.right > view.right - margin || box.top < view.top ||
            box.bottom > view.bottom) {
            found.push_back(fmt::format(
                "\"{}\" from x {:.0f} to {:.0f}, y {:.0f} to {:.0f}, in a view of x {:.0f} to "
                "{:.0f}, y {:.0f} to {:.0f}",
                text->line, box.left, box.right, box.top, box.bottom, view.left, view.right, view.top, view.bottom));
        }
    }
    return found;
}

// Reports without stopping, so one run lists the offending texts of a screen and still goes on to
// the screens after it.
void expect_texts_inside(Playtest& test, const std::string& screen) {
    Game& game = test.game();
    // Each pass is held against its own view, as room and GUI coordinates differ.
    for (const auto& pass : {game.screen.room_pass(), game.screen.gui_pass()}) {
        for (const std::string& text : texts_at_the_edge(game, *pass)) ADD_FAILURE() << screen << ": " << text;
    }
}

// Each screen is reached from the one before; a name and the lines that lead on to it.
const std::pair<std::string, std::string> front_end[] = {
    {"the sign-in question", "until room play_games_services; wait 2"},
    {"the main menu", "tap play_games_services_no; until room menu; wait 45"},
    {"the settings", "tap obj_menu_settings_text; until room settings; wait 2"},
    {"the save slots",
     "tap obj_menu_2_back; until room menu; tap obj_menu_start_text; until room savefile_selector; wait 2"},
    {"the pause menu", "tap obj_savefile_box_1; until room level_13_0; until control; key escape; wait 3"},
    {"the pause settings", "tap obj_pause_settings_text; wait 3"},
    {"the restart question", "tap obj_pause_settings_back; wait 8; tap obj_pause_restart_text; wait 3"},
    {"the diary",
     "tap obj_pause_restart_no; wait 8; key escape; until control; wait 25; tap obj_diary; until exists "
     "obj_exit_diary; wait 6"},
    {"the main menu of a game",
     "tap obj_exit_diary; until control; wait 10; tap obj_pause_game; until exists obj_pause_exit_text; "
     "tap obj_pause_exit_text; "
     "until room menu; wait 45"},
    {"the level selector", "tap obj_menu_select_level_text; until room level_selector; wait 2"},
    {"the loading slots", "key back; until room menu; tap obj_menu_load_text; until room savefile_load; wait 2"},
    {"the exit question", "key back; until room menu; key back; until room exit_game; wait 2"},
    {"the end of the episode", "start end_of_ep; wait 10"},
    {"the end of the game", "start end_of_game; wait 10"},
};

// One Playtest per shape and language walks through the whole table, so a row can rely on the room
// where the row before it ended, and changing or moving a row affects those after it.
TEST(Layout, EveryTextOfTheFrontEndStandsInsideTheViewWithAMargin) {
    for (const Size shape : shapes) {
        for (const Language& language : languages) {
            Playtest test({.display = shape, .language = std::string(language.code)});
            const auto where = [&](std::string_view screen) {
                return fmt::format("{} at {} in {}", screen, shape_name(shape), language.code);
            };
            for (const auto& [screen, lines] : front_end) {
                test.run(lines);
                expect_texts_inside(test, where(screen));
            }
            test.run("start test_room");
            // This screen stands outside the table because a flag has to be set from C++ between
            // two strings of steps.
            test.game().flags.g_development_mode = true;
            test.run("key R; until exists obj_rating_main_text; wait 3");
            expect_texts_inside(test, where("the rating request"));
        }
    }
}

// The game's own items, the ones that it hands out.
constexpr Item items[] = {Item::water_jug,
                          Item::pledge,
                          Item::owl_eye,
                          Item::drawer_key,
                          Item::lab_bulb,
                          Item::platform_a_controller_clock,
                          Item::platform_b_controller_clock,
                          Item::lamp_handle,
                          Item::fathers_posters,
                          Item::door_knob,
                          Item::time_travel_toy,
                          Item::toy_button_tree_3,
                          Item::toy_button_walk_4,
                          Item::toy_button_giraffe_5,
                          Item::toy_button_orvo_6,
                          Item::toy_button_mother_7,
                          Item::tree_dead,
                          Item::tree_alive,
                          Item::water_can,
                          Item::paint_set_dry,
                          Item::paint_set,
                          Item::green_apple,
                          Item::metal_rod,
                          Item::smelly_egg,
                          Item::telescope_lens_broken,
                          Item::eye_lens,
                          Item::sky_map,
                          Item::umbrella,
                          Item::crayons,
                          Item::sheets_of_paper,
                          Item::paper_heart,
                          Item::paper_heart_twice,
                          Item::paper_flower,
                          Item::paper_sun,
                          Item::matches};

// Items are shown in batches of at most inventory_size, and the captions actually drawn on the GUI
// are compared with the slots they hang from.
TEST(Layout, EveryItemCaptionStandsInsideTheBorderOfItsPennant) {
    // From the slot's centre: the stitched border runs 56 to 58 to the side; the paper curves up from 73 below.
    constexpr double half_width = 53, bottom = 73;
    for (const Language& language : languages) {
        Playtest test({.language = std::string(language.code)});
        test.run("start level_13_1; until control");
        Game& game = test.game();
        auto& bar = *game.first<obj_inventory>();
        for (std::size_t first = 0; first < std::size(items); first += inventory_size) {
            // Empties the bar first, so that a full batch has room. The loop walks a list built
            // for it, because the drops change the inventory meanwhile.
            for (const Item held : InventoryList(game.saves.savefile_inventory_vars)) scr_drop_item(game, held);
            // The table holds 35 items, and std::min ends the last batch at its end instead of
            // reading past it.
            for (std::size_t i = first; i < std::min(first + inventory_size, std::size(items)); ++i)
                scr_pickup_item(game, items[i]);
            test.run("wait 60");
            // Sets the state by hand instead of relying on where the 60 frames left the bar; the
            // next frame then draws it as shown.
            bar.state = obj_inventory::shown;
            test.run("wait 1");
            for (const DrawCommand& command : game.screen.gui_pass()->commands) {
                const auto* text = std::get_if<mark::Text>(&command.what);
                // The font is what tells captions from the other commands of the GUI pass.
                if (!text || text->font != caption_style.font) continue;
                const double width = game.typesetter.measure(text->line, {.font = text->font}).x * command.place.a;
                const double height = game.typesetter.line_height(text->font) * command.place.d;
                const Vec2 middle{command.place.tx + width / 2, command.place.ty};
                // A drawn text does not say which slot it belongs to, so the slot whose centre is
                // nearest across is taken.
                const auto slot = std::ranges::min(std::views::iota(0, inventory_size), {},
                                                   [&](int i) { return std::abs(bar.slot_point(i).x - middle.x); });
                const Vec2 at = bar.slot_point(slot);
                // Half the width plus the distance from the slot's centre must stay within 53: a
                // caption 90 wide and 6 off centre gives 51 and fits, while 9 off gives 54 and
                // fails. The lower edge may reach 73 below the centre.
                EXPECT_TRUE(std::abs(middle.x - at.x) + width / 2 <= half_width &&
                            command.place.ty + height <= at.y + bottom)
                    << language.code << ": \"" << text->line << "\" is " << width << " wide and ends "
                    << command.place.ty + height - at.y << " below its slot";
            }
        }
    }
}

// Compares by opacity rather than by boxes, since a picture can be transparent within its box:
// around the exit's centre the picture must be nearly clear.
TEST(Layout, TheExitOfAViewLiesBesideWhatItClosesOnEveryShape) {
    const struct {
        std::string open, picture, exit;
    } views[] = {
        {"start level_13_1; until control; wait 25; tap obj_diary; until exists obj_exit_diary; wait 6",
         "spr_diary_book", "obj_exit_diary"},
        {"given item 172; start level_15_5; use obj_15_5_sky_map_mask; open 172; wait 6", "spr_15_sky_map",
         "obj_15_sky_map_exit"},
    };
    for (const Size shape : shapes) {
        for (const auto& view : views) {
            Playtest test({.display = shape});
            test.run(view.open);
            Game& game = test.game();
            const Instance* exit = game.first(Target(view.exit));
            const auto pictures = game.all<Object>();
            // Finds the object that shows the wanted sprite; objects without a sprite are passed
            // over before a name is read.
            const auto picture = std::ranges::find_if(pictures, [&](const Object* piece) {
                return piece->sprite() && piece->sprite()->name == view.picture;
            });
            // Both must be found before they are dereferenced below; a missing one ends the test
            // here.
            ASSERT_TRUE(exit && picture != pictures.end()) << view.exit;
            const Frame& frame = (*picture)->sprite()->frames.front();
            // The badge's rim, and a ring of points inside it.
            for (const double reach : {20.0, 46.0}) {
                // Sixteen steps of 22.5 degrees make one full turn, so the two radii give 32
                // points per view.
                for (int step = 0; step < 16; ++step) {
                    const Vec2 point = exit->position() + Vec2::polar(reach, step * 22.5);
                    // The point is turned into an offset from the picture's position, and an
                    // opacity under 0.2 counts as clear.
                    EXPECT_LT(game.screen.opacity_at(frame, point - (*picture)->position()), 0.2)
                        << view.exit << " at " << shape_name(shape) << ", at " << point.x << ", " << point.y;
                }
            }
        }
    }
}

}  // namespace
}  // namespace ambrelo
