/*
 * Plays the front end's screens, from the splash through menus, settings, save slots and selectors
 * to the end screens, and checks how their labels are laid out. Tests tap named objects through
 * strings of steps, then look at the recorded service calls, the files in memory or the widgets. A
 * quit within a Playtest is followed by another start on the same files, which is how kept and
 * lost settings are checked.
 */
#include <gmock/gmock.h>
#include <zlib.h>

#include <regex>

#include "core/display.h"
#include "front_end/widgets.h"
#include "playtest/playtest.h"
#include "runtime/particles.h"
#include "runtime/scenery.h"
#include "save/language.h"
#include "save/saves.h"

namespace ambrelo {
namespace {

using playtest::Playtest;
using testing::ElementsAre;

// Ends in a semicolon so that further steps can be joined on directly. It fits a start that asks
// about signing in, which happens on a first start and again once the settings are lost.
constexpr char to_menu[] = "tap play_games_services_no; until room menu;";

TEST(Splash, AsksToSignInOnTheFirstStartOnlyAndNeverOnIos) {
    Playtest test;
    // The splash is still there after 118 frames and gone after one more. The second start goes
    // straight to the menu although the question was left unanswered.
    test.run("wait 118; expect room splash; wait 1; expect room play_games_services");
    test.run("quit; wait 119; expect room menu");

    Playtest phone;
    phone.services.running_on = System::ios;
    phone.run("wait 119; expect room menu; expect no exists obj_menu_exit_text; key back; expect room menu");
}

TEST(MainMenu, AnEntryActsOnceFiveFramesAfterItsLastPress) {
    Playtest test;
    test.run(to_menu);
    // Two presses give one call, timed from the second: after three waited frames the list is
    // still empty, and after the fourth it holds the address once.
    test.run("tap obj_menu_get_part_1; wait 1; tap obj_menu_get_part_1; wait 3");
    EXPECT_TRUE(test.services.calls.empty());
    test.run("wait 1");
    EXPECT_THAT(test.services.calls, ElementsAre("open_address " + test.assets.config("/stores/episode_1")));

    test.run("key back; tap obj_menu_exit_yes; wait 4");
    EXPECT_TRUE(test.game().is_over());
}

TEST(MainMenu, TheMusicRunsOnThroughOtherMenusAndTheStardustIsNotDoubled) {
    Playtest test;
    test.run(to_menu);
    test.run("until sound snd_menu_start; until sound snd_menu_loop; tap obj_menu_settings_text; tap obj_menu_2_back");
    // Coming back to the menu must neither replay the opening sound nor add a second particle
    // system.
    test.run("until room menu; wait 60; expect sound snd_menu_loop; expect no sound snd_menu_start");
    EXPECT_EQ(test.game().all<ParticleSystem>().size(), 1u);
}

TEST(Settings, VolumesStopAtTheirEndsAndMultiply) {
    Playtest test;
    test.run(std::string(to_menu) + "tap obj_menu_settings_text");
    const auto press = [&](const std::string& arrow, int times) {
        for (int i = 0; i < times; ++i) test.run("tap " + arrow);
    };
    // At 0.1 a step the range has ten steps, so the eleventh press down must do nothing; five up
    // then give 0.5. The sound's press up at its top must not count either: five down give 0.5,
    // and 0.5 * 0.5 = 0.25. A level of 1.1 would end at 0.6 and a product of 0.3.
    press("obj_music_down_arrow", 11);
    EXPECT_EQ(test.game().first<Readout>("obj_music_value")->text, "0");
    press("obj_music_up_arrow", 5);
    press("obj_sound_up_arrow", 1);
    press("obj_sound_down_arrow", 5);
    EXPECT_DOUBLE_EQ(test.game().sounds.sound_get_volume("snd_menu_loop"), 0.25);
    test.run("quit; until room menu; expect setting music_level 0.5");
}

TEST(Settings, TheChosenLanguageIsSpokenOnLeaving) {
    for (const std::string leave : {"tap obj_menu_2_back", "key back"}) {
        Playtest test;
        test.run(std::string(to_menu) + "tap obj_menu_settings_text; tap obj_lang_up_arrow");
        EXPECT_EQ(test.game().first<Readout>("obj_language_value")->text, "UK");
        // The first press down undoes the press up and the second chooses another language. The
        // menu must speak it whether the settings are left by the button or by the key.
        test.run("tap obj_lang_down_arrow; tap obj_lang_down_arrow;" + leave + "; until room menu");
        EXPECT_EQ(test.game().first<Label>("obj_menu_start_text")->text, "Nowa gra");
    }
}

TEST(SlotScreens, APlayedSlotStaysBusyWhenTheSettingsAreLost) {
    Playtest test;
    test.run("start level_14_1");
    test.game().saves.scr_clear_savefile_settings();
    // Losing the settings brings the sign-in question back, hence to_menu after the quit. Slot 1
    // must still raise its yes or no question, so its being played has to show from more than the
    // settings.
    test.run(std::string("quit;") + to_menu + "tap obj_menu_start_text; tap obj_savefile_box_1; wait 5");
    test.run("expect exists obj_savefile_yes; tap obj_savefile_no; expect field obj_savefile_level_thumb_1 frame 10");
}

/// A store whose key holds a boolean, which no store of the game writes, under a checksum that fits.
std::string with_boolean(const std::string& bytes, const std::string& key) {
    // The first line is cut off because it holds the checksum of the old body. The value is
    // replaced up to the comma or line end, so a current_savefile of 2 becomes true.
    const std::string body = std::regex_replace(bytes.substr(bytes.find('\n') + 1),
                                                std::regex(fmt::format("\"{}\": [^,\n]*", key)),
                                                fmt::format("\"{}\": true", key));
    // Computed over the changed body, so the checksum fits and the reader has to notice the wrong
    // type itself.
    const auto checksum = crc32_z(0, reinterpret_cast<const Bytef*>(body.data()), body.size());
    return fmt::format("ambrelo-store 1 {:08x}\n", checksum) + body;
}

TEST(SlotScreens, DamagedSettingsHideNoSlotAndContinueGoesOnInTheLastPlayed) {
    Playtest first;
    first.run("start level_14_1");
    Saves& saves = first.game().saves;
    // Slot 2 is created after slot 1 and saved once the clock has moved by 60, which makes it the
    // last played. With the settings damaged, the game has to find that out from the slots.
    saves.scr_set_savefile_settings("current_savefile", 2);
    saves.scr_create_and_load_savefile();
    first.clock.advance(60);
    saves.scr_set_savefile_global("current_level", "level_13_1");
    saves.savegame_global();
    const std::string settings = first.memory.contents.at("settings.dat");

    // The added byte no longer agrees with the checksum, while the other three entries have a
    // fitting checksum and one value of the wrong type.
    const std::pair<std::string, std::string> damages[] = {
        {"a byte more", settings + "x"},
        {"a boolean slot", with_boolean(settings, "current_savefile")},
        {"a boolean language", with_boolean(settings, "language")},
        {"a boolean volume", with_boolean(settings, "music_level")},
    };
    for (const auto& [name, bytes] : damages) {
        SCOPED_TRACE(name);
        Playtest test;
        test.memory.contents = first.memory.contents;
        test.memory.contents["settings.dat"] = bytes;
        test.run(to_menu);
        EXPECT_TRUE(test.memory.contents.contains("settings.dat.damaged"));
        test.run("tap obj_menu_load_text; until room savefile_load; expect exists obj_savefile_box_1");
        test.run("expect exists obj_savefile_box_2");
        test.run("expect no exists obj_savefile_box_3; expect field obj_savefile_level_thumb_1 frame 10; key back");
        test.run("until room menu; tap obj_menu_select_level_text; until room level_selector; key back");
        // Continuing must reach slot 2's level and put its number back into the settings.
        test.run("until room menu; tap obj_menu_continue_text; until room level_13_1; expect setting current_savefile 2");
    }
}

TEST(SlotScreens, AGameThatStandsNowhereInThisEpisodeGoesOnAtItsStart) {
    for (const std::string way : {"tap obj_menu_continue_text", "tap obj_menu_load_text; tap obj_savefile_box_1"}) {
        for (const std::string room : {"", "level_4_0", "level_14_99"}) {
            Playtest test;
            test.run("given setting savefile_one_busy 1; start level_14_1");
            test.game().saves.scr_savefile_global_set("current_level", room);
            // The empty entry covers a slot without a stored level: the global store is cleared
            // rather than left with an empty name.
            if (room.empty()) test.game().saves.scr_clear_savefile_global();
            test.run("quit;" + way + "; until room level_13_0");
        }
    }
}

TEST(LevelSelector, ShowsProgressAndSellsTheEarlierEpisodes) {
    Playtest test;
    test.run("given global level_13_done 1; given global level_14_unlocked 1; given global level_reached 16");
    test.run("start level_13_0; quit; tap obj_menu_select_level_text; tap obj_select_level_8");
    EXPECT_THAT(test.services.calls, ElementsAre("open_address " + test.assets.config("/stores/episode_2")));
    // The frames follow the flags given above: 13 is done and shows 2, 14 is unlocked and shows 1,
    // 15 has neither and shows 0. Choosing 14 then takes level_reached from 16 down to 14.
    test.run("expect field obj_select_level_1 frame 1; expect field obj_select_level_13 frame 2");
    test.run("expect field obj_select_level_14 frame 1; expect field obj_select_level_15 frame 0");
    test.run("tap obj_select_level_14; until room level_14_0; expect global level_reached 14");
}

TEST(DifficultySelector, DescribesWhatIsHoveredAndStoresWhatIsPressed) {
    Playtest test;
    test.run("start level_13_0; quit; until room menu");
    test.game().go_to_room("difficulty_selector");
    test.run("tap obj_difficulty_selector_hard");
    EXPECT_EQ(test.game().first<Readout>("obj_difficulty_selector_desc_text_line_1")->text, "A deep, deep dream.");
    test.run("until room prologue; expect global difficulty 2");
}

TEST(EndScreens, TheFinishLinkOpensOnceAndOnlyTheEpisodesEndReportsItself) {
    for (const std::string room : {"end_of_game", "end_of_ep"}) {
        Playtest test;
        test.services.running_on = System::macos;
        test.run("start " + room);
        // The exchange empties the list, so the next check sees the button's calls alone. Entering
        // end_of_ep makes two calls, end_of_game none.
        EXPECT_EQ(std::exchange(test.services.calls, {}).size(), room == "end_of_ep" ? 2u : 0u);
        test.run("tap obj_end_of_ep_go_to_fb_button; tap obj_end_of_ep_go_to_fb_button");
        EXPECT_THAT(test.services.calls,
                    ElementsAre("facebook_event Epiosde 3 fisnish screen - Go to fb button clicked",
                                "analytics_event Epiosde 3 fisnish screen Go to fb button clicked",
                                "open_address https://ambrelo.example.com/game-finished?source=mac&episode=3"));
        // Continuing returns to the end screen, so that room is what the save holds as the place
        // to resume.
        test.run("tap obj_end_of_ep_back_to_menu; tap obj_menu_continue_text; until room " + room);
    }
}

TEST(EndScreens, TheFinishButtonStandsBetweenTheTextAndTheWayBackAndTheMotherIsInViewOnEveryShape) {
    for (const Size display :
         {Size{1280, 1024}, Size{1024, 768}, Size{1440, 960}, Size{1920, 1080}, Size{2560, 1080}}) {
        for (const std::string room : {"end_of_game", "end_of_ep"}) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", room, display.width, display.height));
            Playtest test({.display = display, .language = "ru"});
            test.run("start " + room + "; wait 2");
            Game& game = test.game();
            // Labels may lie in the room or on the GUI, so GUI boxes are moved and scaled into
            // room units before they are compared.
            const auto room_box = [&](const Label& label) {
                const Box box = Box::around(label.position(), label.text_size());
                if (!label.on_gui()) return box;
                return Box::at(gui_to_room(game, box.corner()), box.size() * gui_zoom(game));
            };
            const Box text = room_box(*game.first<Label>("obj_end_of_ep_text"));
            const Box link = room_box(*game.first<Label>("obj_end_of_ep_go_to_fb_button"));
            const Box back = room_box(*game.first<Label>("obj_end_of_ep_back_to_menu"));
            EXPECT_LT(text.bottom, link.top);
            EXPECT_LT(link.bottom, back.top);
            // As far apart as on the design.
            EXPECT_NEAR(back.centre().y - link.centre().y, 110, 2);
            EXPECT_NEAR(link.centre().x, back.centre().x, 1);
            for (const Scenery* piece : game.all<Scenery>()) {
                if (piece->sprite()->name != "spr_16_10_mother") continue;
                EXPECT_GE(piece->x + piece->sprite()->box.left * piece->xscale, game.screen.view.left);
            }
        }
    }
}

// Texts and arrows of one screen neither touch each other nor leave the view.
void expect_tidy(Game& game, bool on_gui) {
    const Box view = on_gui ? Box::at({}, game.screen.gui_size.extent()) : game.screen.view;
    std::vector<std::pair<std::string_view, Box>> seen;
    for (const Widget* widget : game.all<Widget>()) {
        const auto* label = dynamic_cast<const Label*>(widget);
        if (!widget->visible) continue;
        // Widgets that are neither text nor pressable are left out, so they may overlap the
        // others.
        if (!label && !widget->gui_press_area()) continue;
        Box box = Box::around(widget->position(), label ? label->text_size() : widget->sprite_size());
        // Box::around centres on the position, but a label aligned to its start begins there. With
        // a width of 200 at x 100, the box from 0 to 200 moves to 100 to 300.
        if (label && label->style.horizontal == Align::start) box = box.moved({box.width() / 2, 0});
        EXPECT_TRUE(box.left >= view.left && box.right <= view.right) << widget->name();
        // Only 80 percent of the height counts, so lines may stand close: two labels 50 high with
        // centres 42 apart do not overlap, as each counts as 40.
        const Box letters = Box::around(box.centre(), {box.width(), box.height() * 0.8});
        for (const auto& [name, other] : seen) EXPECT_FALSE(letters.overlaps(other)) << widget->name() << " " << name;
        seen.emplace_back(widget->name(), letters);
    }
}

TEST(Menus, EveryLabelFitsInEveryLanguageOnTheNarrowestView) {
    for (const Language& language : languages) {
        SCOPED_TRACE(language.name);
        Playtest test({.display = {1024, 768}, .language = std::string(language.code)});
        test.run("start level_13_0");
        // The steps build on one another: the pause menu, its settings, back again, then the
        // restart question. These are checked against the GUI's box, the rooms further down
        // against the room's view.
        for (const char* step : {"key escape", "tap obj_pause_settings_text", "tap obj_pause_settings_back",
                                 "tap obj_pause_restart_text"}) {
            test.run(std::string(step) + "; wait 6");
            expect_tidy(test.game(), true);
        }
        for (const char* room : {"menu", "play_games_services", "exit_game", "settings", "savefile_selector"}) {
            test.game().go_to_room(room);
            test.run("wait 2");
            expect_tidy(test.game(), false);
        }
    }
}

}  // namespace
}  // namespace ambrelo
