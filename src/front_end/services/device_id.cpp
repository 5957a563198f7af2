/*
 * Makes a random identifier from the clock, the running time and the game's random numbers, and
 * keeps it in the settings so that later calls return the same one.
 */
#include "front_end/services/device_id.h"

#include <array>

#include "runtime/clock.h"

namespace ambrelo {

namespace {

using Digits = std::array<std::string, 32>;

std::string dec_to_hex(int number) { return fmt::format("{:X}", number); }

constexpr int iff(bool test, int when_true, int when_false) { return test ? when_true : when_false; }

std::string uuid_array_implode(const Digits& digits) {
    std::string text;
    for (std::size_t at = 0; at < digits.size(); ++at) {
        // The dashes split the 32 digits into groups of 8, 4, 4, 4 and 12.
        if (at == 8 || at == 12 || at == 16 || at == 20) text += '-';
        text += digits[at];
    }
    return text;
}

}  // namespace

std::string device_get_id(Game& game) {
    // Anything but text, such as a value never set, leads to a new identifier, which is saved at
    // once.
    if (!game.saves.scr_get_savefile_settings("device_uuid").is_text()) {
        game.saves.scr_set_savefile_settings("device_uuid", uuid_generate(game));
        game.saves.savegame_settings();
    }
    return game.saves.scr_get_savefile_settings("device_uuid").text();
}

std::string uuid_generate(Game& game) {
    constexpr std::size_t version_digit = 12, variant_digit = 16;
    const long milliseconds_run = game.frame_count() * 1000 / World::usual_frame_rate;
    const auto salt = static_cast<long long>(epoch(game)) * 10000 + milliseconds_run;
    Digits digits;
    for (std::size_t at = 0; at < digits.size(); ++at) {
        // Keeps the low four bits of the sum: a salt ending in 5 and a draw of 14 give 19, which
        // becomes 3.
        const auto digit = static_cast<int>((salt + game.random.index(16)) & 15);
        // The variant digit must be 8, 9, A or B: a 7 becomes 3, then 11, written "B".
        digits[at] = dec_to_hex(iff(at == variant_digit, (digit & 3) | 8, digit));
    }
    // Set after the loop, which fills all 32 places and would overwrite it.
    digits[version_digit] = "4";
    return uuid_array_implode(digits);
}

double epoch(const Game& game) {
    constexpr double first_second_of_2016 = 1451606401;
    return std::round(game.clock.now() - first_second_of_2016);
}

std::string random_string(Game& game, int length) {
    std::string letters;
    for (int i = 0; i < length; ++i) letters += static_cast<char>('a' + game.random.index(26));
    return letters;
}

}  // namespace ambrelo
