#pragma once

#include <array>
#include <string_view>

namespace ambrelo {

struct Language {
    std::string_view name;  ///< as Steam calls it; with ".lang", its file
    std::string_view code;  ///< as the system calls it
};

/// The setting "language" counts these from 1.
inline constexpr std::array<Language, 6> languages = {
    {{"english", "en"}, {"polish", "pl"}, {"french", "fr"}, {"german", "de"}, {"russian", "ru"}, {"ukrainian", "uk"}}};

/// English for a number that names none.
constexpr const Language& language_numbered(int number) {
    return languages[number >= 1 && number <= static_cast<int>(languages.size()) ? number - 1 : 0];
}

}  // namespace ambrelo
