/*
 * Checks the baking of drawings, rooms and texts into game data, at two levels. Small SVG texts go
 * straight through bake_picture, and the resulting entry is compared for frames, tiles and masks.
 * Whole runs of bake work on temporary folders, where the tests look at the reported errors, the
 * count of pictures baked and the files left behind.
 */
#include "bake/bake.h"

#include <gmock/gmock.h>

#include "bake/picture.h"
#include "support/temp_folder.h"

namespace ambrelo::bake {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;

// The view box is as large as the picture, so one unit is one pixel, and it begins at (-20, -30),
// which leaves room for drawing at negative coordinates.
std::string svg(const std::string& body, const std::string& attributes = "") {
    return R"(<svg xmlns="http://www.w3.org/2000/svg" width="1000" height="40" viewBox="-20 -30 1000 40" )" +
           attributes + ">" + body + "</svg>";
}

const std::string square = R"(<rect width="4" height="4"/>)";

json entry_of(const std::string& text) { return bake_picture({"hud", "spr_x", text}).entry; }

// Frame a first takes 0 to 3, then b takes over 1 and 3, and the group without numbers gets the
// next free one, 4. The 4 by 4 square at (0, 0) is cut out with a pixel of margin on each side,
// hence the box [-1, -1, 6, 6]. The mask covers both squares, from -10, where b begins, to 4,
// where a ends.
TEST(Bake, FramesAreNumberedTrimmedAndShared) {
    const json entry = entry_of(svg(R"(<g class="frame" id="a" data-frames="0-3">)" + square + R"(</g>
        <g class="frame" id="b" data-frames="1,3"><use href="#a" x="-10"/></g>
        <g class="frame"/>)"));
    const json& frames = entry["frames"];
    ASSERT_EQ(frames.size(), 5U);
    EXPECT_EQ(frames[0], R"({"name": "a", "tiles": [{"file": "hud/spr_x.0.0.png", "box": [-1, -1, 6, 6]}]})"_json);
    EXPECT_EQ(frames[1], R"({"name": "b", "tiles": [{"file": "hud/spr_x.1.0.png", "box": [-11, -1, 6, 6]}]})"_json);
    EXPECT_EQ(frames[2], frames[0]);
    EXPECT_EQ(frames[3], frames[1]);
    EXPECT_TRUE(frames[4]["tiles"].empty());
    EXPECT_EQ(entry["mask"], "[[[-10, 0], [4, 0], [4, 4], [-10, 4]]]"_json);
}

// Two squares lie 950 apart, and the empty stretch between them yields no tile. The second box
// starts at 949, one pixel of margin before 950.
TEST(Bake, EmptyTilesAreDropped) {
    const json tiles = entry_of(svg(square + R"(<rect x="950" width="4" height="4"/>)"))["frames"][0]["tiles"];
    ASSERT_EQ(tiles.size(), 2U);
    EXPECT_EQ(tiles[1]["box"], "[949, -1, 6, 6]"_json);
}

// A shape with the id mask gives its points as they are and is not drawn, so no tiles remain. The
// value none gives an empty mask, and pixel puts a mask in each frame in place of one for the
// picture.
TEST(Bake, Masks) {
    const json drawn = entry_of(svg(R"(<polygon id="mask" points="0,0 9,0 0,-9"/>)"));
    EXPECT_EQ(drawn["mask"], "[[[0, 0], [9, 0], [0, -9]]]"_json);
    EXPECT_TRUE(drawn["frames"][0]["tiles"].empty());
    EXPECT_EQ(entry_of(svg(square, R"(data-mask="none")"))["mask"], json::array());
    EXPECT_EQ(entry_of(svg(square, R"(data-mask="pixel")"))["frames"][0]["mask"],
              "[[[0, 0], [4, 0], [4, 4], [0, 4]]]"_json);
}

// A fault must name the file and its cause. A reference fails both when its target is gone and
// when it cannot serve as a fill, like the group sky. For clashes, the complaint names the other
// file, such as art/a/good.svg for a second good.svg.
TEST(Bake, FaultsAreNamed) {
    const struct {
        std::string file, text, complaint;
    } cases[] = {
        {"art/b/x.svg", svg("<filter><feDropShadow/></filter>"), "<feDropShadow>"},
        {"art/b/x.svg", svg(R"x(<rect fill="url(#gone)"/>)x"), "#gone"},
        {"art/b/x.svg", svg(R"x(<g id="sky"/><rect fill="url(#sky)"/>)x"), "#sky"},
        {"art/b/x.svg", svg(R"(<use href="other.svg#leaf"/>)"), "other.svg"},
        {"art/b/x.svg", svg(R"(<g class="frame" data-frames="3-1"/>)"), "3-1"},
        {"art/b/x.svg", svg("\n<g>"), "line 2"},
        {"art/b/good.svg", svg(square), "art/a/good.svg"},
        {"rooms/x.tmj", "{", "parse error"},
        {"lang/polish/b.lang", "hello=again", "a.lang"},
        {"lang/polish/b.lang", "no sign", "no sign"},
    };
    for (const auto& [file, text, complaint] : cases) {
        const TempFolder assets, data;
        // Valid files are there from the start, so the one expected error must come from the file
        // of the case.
        assets.write("art/a/good.svg", svg(square));
        assets.write("lang/polish/a.lang", "hello=cześć");
        assets.write(file, text);
        // The second run finds what the first left in the data folder and must still report the
        // fault, exactly once.
        for (int run = 0; run < 2; ++run) {
            EXPECT_THAT(bake({assets.path(), data.path()}).errors,
                        ElementsAre(AllOf(HasSubstr(file), HasSubstr(complaint))));
        }
    }
}

TEST(Bake, DoesOnlyWhatChangedAndSweepsUp) {
    const TempFolder assets, data, cache;
    const Options options{.assets = assets.path(), .data = data.path(), .cache = cache.path(), .jobs = 2};
    assets.write("art/hud/a.svg", svg(square));
    assets.write("art/hud/b.svg", svg(square));
    assets.write("lang/english/a.lang", "a=1");
    // Only the first sign splits a line, so b has the value "2=two", and the Windows line ending
    // must not reach the baked text.
    assets.write("lang/english/b.lang", "b=2=two\r\n");
    EXPECT_EQ(bake(options).pictures_baked, 2);
    EXPECT_EQ(read_file(data / "english.lang"), "a=1\nb=2=two\nend_of_texts=\n");
    EXPECT_EQ(bake(options).pictures_baked, 0);

    const Path tile = data / "pictures/hud/a.0.0.png";
    const std::string pixels = read_file(tile);
    // With one tile gone and the drawing of the other picture deleted, a single picture is baked
    // again and the tile of the deleted drawing disappears.
    std::filesystem::remove(tile);
    std::filesystem::remove(assets / "art/hud/b.svg");
    EXPECT_EQ(bake(options).pictures_baked, 1);
    EXPECT_EQ(read_file(tile), pixels);
    EXPECT_THAT(files_in(data.path(), ".png"), ElementsAre(tile));

    // The fill on the outer element is inherited by the square, which turns from the default black
    // to red, so the tile must change.
    assets.write("art/hud/a.svg", svg(square, R"(fill="red")"));
    bake(options);
    EXPECT_NE(read_file(tile), pixels);
    // The folders are swapped here. Bake deletes stale files from its data folder, so it has to
    // refuse before it treats the sources as output.
    EXPECT_THROW(bake({data.path(), assets.path()}), Fatal);
}

}  // namespace
}  // namespace ambrelo::bake
