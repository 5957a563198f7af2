// The design's size, its layers and its fonts.
#pragma once

#include <string_view>

#include "runtime/video.h"

namespace ambrelo {

/// Screens are laid out for this view; wider and narrower ones shift them.
inline constexpr Size design_size{1366, 768};
/// Where instances stand that have no place of their own.
inline constexpr Vec2 offstage{-50, -50};

/// The layers that every room has, from back to front.
namespace layers {
inline constexpr std::string_view player = "Player";
inline constexpr std::string_view lights = "Lights";
inline constexpr std::string_view globals = "Globals";
inline constexpr std::string_view gui_buttons_bottom = "GUI_buttons_bottom";
inline constexpr std::string_view dialogs = "Dialogs";
inline constexpr std::string_view gui_inventory_box = "GUI_inventory_box";
inline constexpr std::string_view gui_inventory_items = "GUI_inventory_items";
inline constexpr std::string_view gui_buttons_top = "GUI_buttons_top";
inline constexpr std::string_view gui = "GUI";
inline constexpr std::string_view ads_cta = "ads_cta";
inline constexpr std::string_view gui_modal = "GUI_modal";
}  // namespace layers

inline constexpr Font fnt_default_very_small{"Vollkorn-SemiBold.ttf", 14};
inline constexpr Font fnt_default_small{"Vollkorn-Medium.ttf", 17};
inline constexpr Font fnt_default{"Vollkorn-Medium.ttf", 20};
inline constexpr Font fnt_default_large{"Vollkorn-Medium.ttf", 30};
inline constexpr Font fnt_menu{"Vollkorn-SemiBold.ttf", 36};
inline constexpr Font fnt_titles{"Vollkorn-Bold.ttf", 54};

/// How a button looks while a finger is on it.
constexpr double button_alpha(bool pressed) { return pressed ? 0.75 : 1; }

}  // namespace ambrelo
