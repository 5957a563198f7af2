// The shipped assets as a whole, including those that no script happens to show.
#include <gmock/gmock.h>

#include "app/catalog.h"
#include "core/loader_configuration.h"
#include "playtest/machine.h"
#include "save/language.h"

namespace ambrelo {
namespace {

struct ShippedAssets : testing::Test {
    playtest::Machine machine{{}};
    Assets& assets = machine.assets;
};

TEST_F(ShippedAssets, EverySkeletonReads) {
    for (const auto& skeleton : assets.skeleton_files()) EXPECT_NO_THROW(assets.sprite(skeleton.first));
}

TEST_F(ShippedAssets, WhatARoomPlacesExistsAndIsLoadedBeforehand) {
    const Catalog catalog = make_catalog();
    for (const auto& [room, file] : assets.room_files()) {
        const LoaderConfiguration* part = loader_configuration_for(room);
        for (const Placement& placed : assets.room(room).placements) {
            EXPECT_TRUE(placed.object.empty() || catalog.object_types().contains(placed.object))
                << room << ": " << placed.object;
            if (placed.sprite.empty()) continue;
            const std::string& area = assets.sprite(placed.sprite).area;
            const auto loads = [&](const LoaderConfiguration& group) {
                return std::ranges::count(group.areas, area) > 0;
            };
            EXPECT_TRUE(!part || loads(*part) || loads(scr_loader_configuration_global()))
                << room << ": " << placed.sprite << " of " << area;
        }
    }
}

TEST_F(ShippedAssets, EveryLanguageHasEveryKeyAndTheTypefaceEveryLetter) {
    Translator& translator = machine.power_on().translator;
    std::map<std::string, std::size_t> languages_with_key;
    std::set<char32_t> letters;
    for (const Language& language : languages) {
        ASSERT_TRUE(translator.scr_load_land_file(fmt::format("{}.lang", language.name)));
        for (const auto& [key, text] : translator.texts()) {
            ++languages_with_key[key];
            const std::u32string decoded = std::filesystem::path(std::u8string(text.begin(), text.end())).u32string();
            letters.insert(decoded.begin(), decoded.end());
        }
    }
    for (const auto& [key, count] : languages_with_key) EXPECT_EQ(count, languages.size()) << key;
    for (const char32_t letter : letters) {
        for (const Font& font : {fnt_default, fnt_menu, fnt_titles}) {
            EXPECT_TRUE(machine.video->has_glyph(font, letter))
                << fmt::format("U+{:04X}", static_cast<unsigned>(letter));
        }
    }
}

}  // namespace
}  // namespace ambrelo
