// What play needs to know of the HUD's other residents.
#pragma once

#include "core/object.h"

namespace ambrelo {

/// The top of the GUI that belongs to the inventory bar while it is shown.
inline constexpr double bar_band = 200;

inline bool pointer_in_band(const Game& game) { return game.gui_pointer().y < bar_band; }

/// The base of `obj_diary`. The bar draws its icon.
struct DiaryButton : Object {
    static constexpr Vec2 place_on_bar{1260, 45};

    bool finger_pressed = false;
};

/// The base of `obj_mobile_achievement_controller`. Its position is on the GUI, and its sprite is centred there.
struct AchievementPopup : Object {
    static constexpr int fully_shown = 2;

    int current_state = 0;
};

}  // namespace ambrelo
