#pragma once

#include "levels/patterns.h"
#include "play/close_up.h"

namespace ambrelo {

/// A poster on a wall, which opens its close-up.
template <class View>
struct Poster : Hotspot {
    void create() override {
        Hotspot::create();
        scr_item_cursor_to_use_set(CursorKind::zoom);
    }
    void click() override {
        if (bare_handed(game())) open_close_up<View>(game());
    }
};

inline constexpr std::string_view poster_layer = "Poster_large";

}  // namespace ambrelo
