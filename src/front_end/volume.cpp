/*
 * Builds the actions and texts by which widgets change and show a volume kept from 0 to 1.
 */
#include "front_end/volume.h"

#include "core/sound.h"

namespace ambrelo {

Action volume_step(SettingKey setting, int tenths) {
    return [=](Game& game) {
        const double level = game.saves.scr_get_savefile_settings(setting).number(1);
        // Rounding to whole tenths first keeps the steps even: 0.68 with -1 gives (7 - 1) / 10 =
        // 0.6.
        const double moved = std::clamp(std::round(level * 10) + tenths, 0.0, 10.0) / 10;
        if (!same(moved, level)) {
            game.saves.scr_set_savefile_settings(setting, moved);
            game.saves.savegame_settings();
        }
        apply_volume_settings(game);
    };
}

Readout::Source volume_percent(SettingKey setting) {
    return [=](Game& game) {
        return fmt::format("{:.0f}", game.saves.scr_get_savefile_settings(setting).number(1) * 100);
    };
}

}  // namespace ambrelo
