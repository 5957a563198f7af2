// The shipped assets as a whole, including those that no script happens to show.
#include <gmock/gmock.h>

#include "app/catalog.h"
#include "core/loader.h"
#include "core/room_flow.h"
#include "playtest/playtest.h"
#include "save/language.h"
#include "support/bare_background.h"

namespace ambrelo {
namespace {

// The fixture builds a machine with default options; `assets` refers into it, so `machine` has to
// stay declared first.
struct ShippedAssets : testing::Test {
    playtest::Machine machine{{}};
    Assets& assets = machine.assets;
};

TEST_F(ShippedAssets, EverySkeletonReads) {
    // Asking for the sprite by its name is what reads the skeleton. The expectation does not end
    // the test, so one bad file does not hide the others.
    for (const auto& skeleton : assets.skeleton_files()) EXPECT_NO_THROW(assets.sprite(skeleton.first));
}

// Goes over the rooms' files rather than over a played game, so a room that no script enters is
// checked too. A placement must name a known object type, and its picture must belong to an area
// that is loaded before the room opens.
TEST_F(ShippedAssets, WhatARoomPlacesExistsAndIsLoadedBeforehand) {
    const Catalog catalog = make_catalog();
    for (const auto& [room, file] : assets.room_files()) {
        // Null for a room that has no configuration of its own; the check of areas below then lets
        // its pictures pass.
        const LoaderConfiguration* part = loader_configuration_for(room);
        for (const Placement& placed : assets.room(room).placements) {
            // A placement may have no object name, so an empty one passes here.
            EXPECT_TRUE(placed.object.empty() || catalog.object_types().contains(placed.object))
                << room << ": " << placed.object;
            // Without a picture there is no area to look for, and `assets.sprite` must not be
            // asked for an empty name.
            if (placed.sprite.empty()) continue;
            const std::string& area = assets.sprite(placed.sprite).area;
            const auto loads = [&](const LoaderConfiguration& group) {
                return std::ranges::count(group.areas, area) > 0;
            };
            // The area may come from the room's own part or from the global configuration. A
            // picture found in neither would first be needed when the room is already on screen.
            EXPECT_TRUE(!part || loads(*part) || loads(scr_loader_configuration_global()))
                << room << ": " << placed.sprite << " of " << area;
        }
    }
}

// The widest shape, 32:9, gives a view 2732 wide; the backdrops of these rooms reach past it wherever it stands.
TEST(WidestView, ShowsNoBandOfBareBackgroundBesideTheSky) {
    for (const std::string_view room :
         {"level_13_0", "level_13_3", "level_13_4", "level_16_0", "level_16_9", "level_16_10", "level_16_11"}) {
        playtest::Playtest test({.display = {3840, 1080}});
        test.run(fmt::format("start {}", room));
        Game& game = test.game();
        // This is the room as the game last drew it: its view, its background and its draw
        // commands.
        const Surface& seen = *game.screen.room_pass();
        // How far the view's left edge can go before its right edge leaves the room. In a room
        // 4000 wide, a view of 2732 has a slack of 1268, so the loop looks from 0, 634 and 1268.
        const double slack = game.room().size.width - seen.view.width();
        for (const double left : {0.0, slack / 2, slack}) {
            // The recorded commands are painted again with nothing but the view moved, so the game
            // need not walk there. The parallax origin stays as it was, which keeps the layers'
            // shifts tied to the same point.
            const Surface moved{Box::at({left, seen.view.top}, seen.view.size()), seen.background, seen.parallax_origin,
                                seen.commands};
            EXPECT_EQ(bare_columns(game.screen.capture(moved), seen.background), 0) << room << " from x " << left;
        }
    }
}

// A zoomed view is as tall as 1093 on a narrow shape, so the backdrops of the rooms that zoom must reach higher than
// the design's 768 need: the view is looked at where the room holds it, and at the room's top, where it rises as it
// follows her along the upper floor, from the room's left to its right.
TEST(EveryShape, ShowsNoBandOfBareBackgroundAboveOrBesideTheSkyOfAZoomedView) {
    // Each room comes with the script that brings it to its zoomed view. For level_16_0 the script
    // goes on to level_16_1 and comes back, since the state wanted is that of the return.
    const struct {
        std::string_view room, script;
    } zoomed[] = {
        {"level_15_0", "start level_15_0; wait 2"},
        {"level_15_2", "start level_15_2; wait 2"},
        {"level_15_3", "start level_15_3; wait 2"},
        {"level_16_0", "start level_16_0; talk; use obj_go_to_16_1_mask; until room level_16_1;"
                       "use obj_go_to_16_0_mask; until room level_16_0; wait 30"},
    };
    // The shapes run from 5:4, the narrowest, to 32:9, the widest: a narrow one tries the height
    // of the backdrops, a wide one their breadth.
    for (const Size display : {Size{1280, 1024}, Size{1024, 768}, Size{1440, 960}, Size{1920, 1080}, Size{3840, 1080}}) {
        for (const auto& [room, script] : zoomed) {
            playtest::Playtest test({.display = display});
            test.run(std::string(script));
            Game& game = test.game();
            const Surface& seen = *game.screen.room_pass();
            const double slack = game.room().size.width - seen.view.width();
            // The first corner is where the game itself holds the view. The other three lie at the
            // room's top, at the left end, the middle and the right end of the slack.
            for (const Vec2 corner : {seen.view.corner(), Vec2{0, 0}, Vec2{slack / 2, 0}, Vec2{slack, 0}}) {
                const Surface moved{Box::at(corner, seen.view.size()), seen.background, seen.parallax_origin,
                                    seen.commands};
                const Image shot = game.screen.capture(moved);
                // Bare columns and bare rows are added together, so a band of either kind fails
                // the check.
                EXPECT_EQ(bare_columns(shot, seen.background) + bare_rows(shot, seen.background), 0)
                    << room << " on " << display.width << "x" << display.height << " from " << corner.x << ", "
                    << corner.y;
            }
        }
    }
}

// Each of these rooms must have a configuration, since the result is dereferenced without a look
// at whether it is null.
TEST(Loader, HeavensHallAndStairAreOnePartAndTheRestTheOther) {
    for (const std::string_view room : {"level_16_0", "level_16_9"}) {
        EXPECT_EQ(loader_configuration_for(room)->name, "scr_loader_configuration_player_level_16a") << room;
    }
    for (const std::string_view room : {"level_16_1", "level_16_2", "level_16_10", "level_16_11"}) {
        EXPECT_EQ(loader_configuration_for(room)->name, "scr_loader_configuration_player_level_16b") << room;
    }
}

// Compares two ways of loading a level: the single configuration for the whole of it, and the
// parts that its rooms ask for. Whatever a part loads, the whole must hold as well.
TEST(Loader, EachWholeLevelConfigurationHoldsEveryPartAndItsSounds) {
    playtest::Playtest test;
    test.run("start level_13_0");
    scr_go_to_room_with_loader(test.game(), "level_13_0", "level_14_0");
    // The trip is broken off inside the loader room, because an `obj_loader` has to exist before
    // its methods can be called directly.
    test.run("until room loader");
    obj_loader& loader = *test.game().first<obj_loader>();
    const struct {
        std::string_view level;
        void (obj_loader::*configure)();
        std::string_view sound;
    } levels[] = {
        {"13", &obj_loader::scr_loader_configuration_player_level_13backup, "snd_level_13_soundtrack"},
        {"15", &obj_loader::scr_loader_configuration_player_level_15backup, "snd_level_15_soundtrack"},
        {"16", &obj_loader::scr_loader_configuration_player_level_16backup, "snd_level_16_arm_touch"},
    };
    for (const auto& [level, configure, sound] : levels) {
        // The brackets around `loader.*configure` are needed, as a call binds more tightly than
        // `.*`.
        SCOPED_TRACE(level);
        (loader.*configure)();
        // The group is asked for after the configuration has run. Without one the test ends here,
        // as the next lines read through the pointer.
        const obj_loader::Group* group = loader.scr_loader_get_group(level);
        ASSERT_TRUE(group);
        const std::set<const Sprite*> whole(group->begin(), group->end());
        // A set drops duplicates, so a picture listed twice makes it smaller than the group: five
        // entries with one repeated give a set of four.
        EXPECT_EQ(whole.size(), group->size());
        for (const auto& [room, file] : test.assets.room_files()) {
            const LoaderConfiguration* part = loader_configuration_for(room);
            // Rooms without a part, or with a part of another level's group, say nothing about
            // this level.
            if (!part || part->group != level) continue;
            for (const std::string_view area : part->areas) {
                for (const Sprite* picture : test.assets.pictures_in(area)) {
                    // Pictures are compared by address, so the group has to hold the very sprite
                    // that the area gives.
                    EXPECT_TRUE(whole.contains(picture)) << room << ": " << picture->name;
                }
            }
        }
        const SoundManager& sounds = test.game().sounds;
        bool registered = false;
        // Looks through the registered names by position and stays true once the sound has turned
        // up.
        for (int position = 0; position < sounds.sound_count(); ++position) {
            registered = registered || sounds.sound_name_at(position) == sound;
        }
        EXPECT_TRUE(registered) << sound;
    }
}

TEST_F(ShippedAssets, EveryLanguageHasEveryKeyAndTheTypefaceEveryLetter) {
    Translator& translator = machine.power_on().translator;
    // Counts the languages in which a key occurs. With three languages, a key that one of them
    // lacks would end at 2 and be named.
    std::map<std::string, std::size_t> languages_with_key;
    std::set<char32_t> letters;
    for (const Language& language : languages) {
        // A file that does not load leaves the former texts in place, which would then be counted
        // twice; hence the test stops here.
        ASSERT_TRUE(translator.scr_load_land_file(fmt::format("{}.lang", language.name)));
        for (const auto& [key, text] : translator.texts()) {
            ++languages_with_key[key];
            // The path class serves as a converter from UTF-8 to whole code points. A letter such
            // as ї takes two bytes and would otherwise be looked up as two characters.
            const std::u32string decoded = std::filesystem::path(std::u8string(text.begin(), text.end())).u32string();
            letters.insert(decoded.begin(), decoded.end());
        }
    }
    for (const auto& [key, count] : languages_with_key) EXPECT_EQ(count, languages.size()) << key;
    // The letters of the languages are pooled, so each of the three fonts has to draw them all,
    // whichever language uses it.
    for (const char32_t letter : letters) {
        for (const Font& font : {fnt_default, fnt_menu, fnt_titles}) {
            EXPECT_TRUE(machine.video->has_glyph(font, letter))
                << fmt::format("U+{:04X}", static_cast<unsigned>(letter));
        }
    }
}

}  // namespace
}  // namespace ambrelo
