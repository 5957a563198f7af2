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

    /// Reads the file of the language that the settings name.
    void scr_translator_init();
    /// False, and the old texts stay, when there is no such file.
    bool scr_load_land_file(std::string_view file_name);
    std::optional<std::string_view> scr_translate(std::string_view key) const;

    const std::map<std::string, std::string, std::less<>>& texts() const { return translator; }

private:
    World& world_;
    const Saves& saves_;
    std::map<std::string, std::string, std::less<>> translator;
};

}  // namespace ambrelo
