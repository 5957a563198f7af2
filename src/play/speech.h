// Aveth's remarks: a bubble beside her, or in the first person a wide box at the foot of the view.
#pragma once

#include "core/switches.h"
#include "play/hotspot.h"

namespace ambrelo {

/// There is one at most.
struct obj_text : Speech {
    enum class Type { right, left, riddle };

    obj_text(Type type, std::string words) : dialog_type(type), text(std::move(words)) {}

    Type dialog_type;
    std::string text;
    Priority text_priority = Priority::normal;
    bool removable = false;  ///< the tap that made her speak must not remove her words
    int expire_time_out = 125;  ///< the steps that a riddle box stays
    Alarm vanish{*this, [this] { destroy(); }};

    void create() override;
    void step() override;
    void global_left_pressed() override;
    void draw(Canvas& canvas) override;

    /// In the room. Its position is the foot of the side that the tail is on.
    Box box() const;
};

/// Tells the player, once in a game, that what they do cannot be kept: the disk is full, or will not be written to.
/// Every room has one.
struct obj_unsaved_notice : Object {
    Handle<obj_text> shown;
    Vec2 in_view;
    int frames_in_room = 0;

    void step() override;
    void end_step() override;
};

void scr_player_speak(Game& game, std::string_view text_key, Priority priority = Priority::normal);
/// What she says when the item in her hand does not fit.
void scr_get_use_sth_on_item_random(Game& game, Priority priority = Priority::normal);

/// Null in a room without her.
obj_text* scr_text_small(Game& game, std::string text);
/// Null when a box of higher priority has just appeared.
obj_text* scr_text_riddle(Game& game, std::string text, Priority priority);

}  // namespace ambrelo
