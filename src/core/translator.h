#pragma once

#include <map>
#include <optional>
#include <string>

#include "runtime/world.h"
#include "save/saves.h"

namespace ambrelo {

/// What Aveth says to an item that does not fit. They also stand in for any text that a language lacks.
inline constexpr std::string_view random_texts[] = {"random_text_1", "random_text_2", "random_text_3", "random_text_4"};

class Translator {
public:
    Translator(World& world, const Saves& saves) : world_(world), saves_(saves) {}

    /// Reads the file of the language that the settings name, or English where that leaves no words at all. Stops
    /// the game, naming the file, when English is wanted and is missing or cut short.
    void scr_translator_init();
    /// False, and the old texts stay, when there is no such file.
    bool scr_load_land_file(std::string_view file_name);
    std::optional<std::string_view> scr_translate(std::string_view key) const;

    const std::map<std::string, std::string, std::less<>>& texts() const { return translator; }

private:
    /// The last line of every language file; without it the file is cut short.
    static constexpr std::string_view end_of_texts = "end_of_texts";

    /// Whether the file was there and whole. Either way, what it holds is loaded and what is wrong is logged.
    bool load_whole(std::string_view file_name);

    World& world_;
    const Saves& saves_;
    std::map<std::string, std::string, std::less<>> translator;
};

}  // namespace ambrelo
