// Damaged game data stops the game with a line that names the file, or, for one sound, leaves it silent.
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <fstream>

#include "platform/disk.h"
#include "playtest/playtest.h"
#include "runtime/asset_readers.h"
#include "support/temp_folder.h"

namespace ambrelo {
namespace {

using playtest::Playtest;

// Binary mode keeps the bytes as they are. A file that cannot be opened gives an empty string
// rather than an error.
std::string read_whole(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

/// A game whose data has the files of `folder` in place of its own.
playtest::Options with_files_of(const TempFolder& folder) {
    // Nothing is written or mounted until this hook runs, and it holds the folder by reference, so
    // the folder has to outlive the game that gets these options. The index lists no pictures, so
    // it brings none of its own.
    return {.extend = [&folder](Catalog&, Assets& assets) {
        folder.write("pictures/index.json", R"({"pictures": {}})");
        assets.mount(folder.path());
    }};
}

/// The properties of an object or a layer, as the room's file gives them.
Json one_property(const char* name, double value) {
    // Assigned to "properties", this list of one replaces whatever the object or layer had there.
    // With "depth" and 1e300 it gives a single entry, whose name is depth and whose value is
    // 1e300.
    return Json::array({Json::object({{"name", name}, {"value", value}})});
}

// Matches a callable that throws a `std::runtime_error` whose message holds both the file's name
// followed by a colon and the fault. Throwing nothing, or another type, fails the match.
auto stops_naming(const std::string& file, const std::string& fault) {
    return testing::ThrowsMessage<std::runtime_error>(
        testing::AllOf(testing::HasSubstr(file + ": "), testing::HasSubstr(fault)));
}

// Each row spoils one value of a shipped room, and the message has to repeat that value. The text
// in `fault` is therefore both the label of the case and the words looked for, with 1e300 written
// as 1e+300.
TEST(DamagedData, ARoomFileIsNamedWithWhatIsWrong) {
    const struct {
        const char* fault;
        void (*damage)(Json&);
    } rooms[] = {
        {"width 0", [](Json& room) { room["width"] = 0; }},
        {"width 1e+300", [](Json& room) { room["width"] = 1e300; }},
        {"height 1e+300", [](Json& room) { room["height"] = 1e300; }},
        {"tilewidth 1e+300", [](Json& room) { room["tilewidth"] = 1e300; }},
        {"width 0.5", [](Json& room) { room["width"] = 0.5; }},
        {"depth 1e+300", [](Json& room) { room["layers"][0]["properties"] = one_property("depth", 1e300); }},
        {"parallaxx 1e+300", [](Json& room) { room["layers"][0]["parallaxx"] = 1e300; }},
        {"x 1e+300", [](Json& room) { room["layers"][0]["objects"][0]["x"] = 1e300; }},
        {"icon_depth -1e+300",
         [](Json& room) {
             // The value goes to all objects of all layers, so the case does not depend on which
             // of them has an icon.
             for (Json& layer : room["layers"]) {
                 for (Json& object : layer["objects"]) {
                     object["properties"] = one_property("icon_depth", -1e300);
                 }
             }
         }},
        {"backgroundcolor #zzzzzz", [](Json& room) { room["backgroundcolor"] = "#zzzzzz"; }},
        {"backgroundcolor #12", [](Json& room) { room["backgroundcolor"] = "#12"; }},
    };
    // The shipped text is read once and parsed afresh for each row, so that one damage does not
    // carry over into the next case.
    const std::string shipped = read_whole(Assets(data_folder()).room_files().at("level_13_1"));
    for (const auto& [fault, damage] : rooms) {
        SCOPED_TRACE(fault);
        const TempFolder folder;
        Json room = Json::parse(shipped);
        damage(room);
        // The damaged room is written before the game is built, so that it is there when the
        // folder is mounted.
        folder.write("rooms/level_13_1.tmj", room.dump());
        Playtest test(with_files_of(folder));
        // Only the run stands inside the matcher: the game must still come up with the damaged
        // room mounted, and stop once that room is started.
        EXPECT_THAT([&] { test.run("start level_13_1; wait 5"); }, stops_naming("level_13_1.tmj", fault));
    }
}

TEST(DamagedData, ALoadingRoomWithoutItsLoaderStopsTheGameRatherThanWaitingForGood) {
    const TempFolder folder;
    Json room = Json::parse(read_whole(Assets(data_folder()).room_files().at("loader")));
    // Emptying the layers takes away all that the room places, its `obj_loader` included, while
    // the file itself stays valid.
    room["layers"] = Json::array();
    folder.write("rooms/loader.tmj", room.dump());
    Playtest test(with_files_of(folder));
    // The start of level_13_0 leads through the loader room, where nothing would ever end the
    // wait. The error has to name both the room's file and the object it lacks.
    EXPECT_THAT([&] { test.run("start level_13_0"); }, stops_naming("loader.tmj", "obj_loader"));
}

// The header's length is given explicitly because its bytes include zeros, at the first of which a
// string built from the literal alone would end.
TEST(DamagedData, APictureThatCannotBeReadIsNamed) {
    // A header of a million by a million pixels, which the reader believes until it has to make room for them.
    const std::string huge_header(
        "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x0f\x42\x40\x00\x0f\x42\x40\x08\x06\x00"
        "\x00\x00\x5c\x6d\x38\x7d\x00\x00\x00\x0b\x49\x44\x41\x54\x78\x9c\x63\x60\x80\x00\x00\x00\x08\x00\x01\xb7"
        "\x58\x73\x95\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
        68);
    const struct {
        const char* kind;
        const char* fault;
        // Puts the bad tile at `path`, or nothing at all for the missing one. The pipe has no
        // writer, so a plain open for reading would block for good; the reader has to tell what it
        // is beforehand.
        void (*make)(const std::string& path, const std::string& huge_header);
    } pictures[] = {
        {"huge", "1000000 by 1000000",
         [](const std::string& path, const std::string& header) { std::ofstream(path, std::ios::binary) << header; }},
        {"pipe", "not a picture file", [](const std::string& path, const std::string&) { mkfifo(path.c_str(), 0600); }},
        {"missing", "no such file", [](const std::string&, const std::string&) {}},
    };
    for (const auto& [kind, fault, make] : pictures) {
        SCOPED_TRACE(kind);
        const TempFolder folder;
        // The index goes in first because writing it also makes the pictures folder, which neither
        // an output stream nor `mkfifo` would create. It describes one frame made of a single tile
        // of 100 by 100.
        folder.write("pictures/index.json",
                     R"({"pictures": {"spr_damaged": {"area": "level_13a", "box": [0, 0, 100, 100],
            "frames": [{"tiles": [{"file": "tile.png", "box": [0, 0, 100, 100]}]}]}}})");
        make(folder / "pictures/tile.png", huge_header);
        Playtest test({.extend = [&](Catalog&, Assets& assets) { assets.mount(folder.path()); }});
        // The loader would read it a slice at a time; a look at its pixels reads it at once.
        EXPECT_THAT(
            [&] {
                // The point 50, 50 lies inside the tile's box, so an answer cannot be given
                // without its pixels.
                test.game().screen.opacity_at(test.assets.sprite("spr_damaged").frame(0), {50, 50});
            },
            stops_naming("tile.png", fault));
    }
}

// English is the language the others fall back on, so its faults stop the game instead of being
// passed over.
TEST(DamagedData, AnEnglishThatIsMissingEmptyOrCutShortIsNamed) {
    const std::string whole = read_whole(data_folder() + "/english.lang");
    const struct {
        const char* fault;
        std::string language;
        void (*make)(const TempFolder& folder, const std::string& whole);
    } files[] = {
        {"cannot be read", "en",
         [](const TempFolder& folder, const std::string&) {
             // A link to a place that does not exist puts the name in the folder, yet opening it
             // fails. Leaving the file out would not do, since the game's own English would then
             // stand.
             std::filesystem::create_symlink(folder / "nowhere", folder / "english.lang");
         }},
        {"is empty", "en", [](const TempFolder& folder, const std::string&) { folder.write("english.lang", ""); }},
        {"is cut short", "en",
         [](const TempFolder& folder, const std::string& whole) {
             // Half of the bytes are kept, wherever in a line or a letter that falls.
             folder.write("english.lang", whole.substr(0, whole.size() / 2));
         }},
        // A language that has no words at all falls back on English, which has to be whole.
        {"is empty", "pl",
         [](const TempFolder& folder, const std::string&) {
             folder.write("polish.lang", "");
             folder.write("english.lang", "");
         }},
    };
    for (const auto& [fault, language, make] : files) {
        SCOPED_TRACE(fmt::format("{} {}", language, fault));
        const TempFolder folder;
        make(folder, whole);
        playtest::Options options = with_files_of(folder);
        options.language = language;
        Playtest test(options);
        // The Polish row expects english.lang to be named as well, since that is the file whose
        // emptiness leaves no words to show.
        EXPECT_THAT([&] { test.run("start level_13_1"); }, stops_naming("english.lang", fault));
    }
}

// Only the Polish file is replaced here, so the shipped English is there to step in. The empty
// file is still logged.
TEST(DamagedData, ALanguageWithoutWordsGivesWayToEnglish) {
    const TempFolder folder;
    folder.write("polish.lang", "");
    playtest::Options options = with_files_of(folder);
    options.language = "pl";
    Playtest test(options);
    test.run("start level_13_1");
    EXPECT_EQ(test.game().translator.scr_translate("back_label"), "Back");
    EXPECT_TRUE(test.log.has("ERROR: Language file is empty: polish.lang"));
}

TEST(DamagedData, ADamagedSoundIsLoggedOnceAndStaysSilentWhileTheGamePlaysOn) {
    const TempFolder folder;
    // The file begins with the mark of an Ogg page, but no page follows it.
    folder.write("sound/snd_level_13_car_horn.ogg", "OggS and nothing more");
    Playtest test(with_files_of(folder));
    test.run("start level_13_0");
    SoundManager& sounds = test.game().sounds;
    // The sound is registered here under a name of its own, so the test does not depend on what
    // the room registers.
    sounds.sound_class_create("effect");
    sounds.sound_register("horn", "snd_level_13_car_horn", "effect", 0, 1);
    // Both starts have to fail, while the count below allows one error line for the two of them.
    EXPECT_FALSE(sounds.sound_start("horn", false));
    EXPECT_FALSE(sounds.sound_start("horn", false));
    EXPECT_FALSE(sounds.sound_is_playing("horn"));
    EXPECT_EQ(std::ranges::count_if(test.log.lines,
                                    [](const std::string& line) {
                                        return line.starts_with("ERROR: ") &&
                                               line.find("snd_level_13_car_horn.ogg") != std::string::npos;
                                    }),
              1);
    // The game has to go on for some frames after the failed starts, and an error thrown in them
    // would fail the test.
    test.run("wait 5");
}

}  // namespace
}  // namespace ambrelo
