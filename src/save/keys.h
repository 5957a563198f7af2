// A key is written as the text that is stored, and is looked up in the default tables while compiling: a misspelt key,
// or one of the wrong store, does not compile.
#pragma once

#include <string_view>

#include "save/defaults.h"

namespace ambrelo {

/// Never defined; its name is the compiler's complaint.
void no_such_key_in_save_defaults();

template <const auto&... tables>
class SaveKey {
public:
    consteval SaveKey(const char* text) : text_(text) {
        if (!(lists(tables) || ...)) no_such_key_in_save_defaults();
    }
    /// For keys that are put together while playing, or that belong to an earlier episode. `text` is not copied.
    static constexpr SaveKey unchecked(std::string_view text) { return SaveKey(text, 0); }

    constexpr std::string_view text() const { return text_; }

private:
    constexpr SaveKey(std::string_view text, int) : text_(text) {}

    constexpr bool lists(const auto& table) const {
        for (const savefile_defaults::Entry& entry : table) {
            if (entry.key == text_) return true;
        }
        return false;
    }

    std::string_view text_;
};

using SettingKey = SaveKey<savefile_defaults::settings, savefile_defaults::late_settings>;
using GlobalKey = SaveKey<savefile_defaults::global>;
using LevelKey = SaveKey<savefile_defaults::level_13, savefile_defaults::level_14, savefile_defaults::level_15,
                         savefile_defaults::level_16, savefile_defaults::late_level_keys>;

}  // namespace ambrelo
