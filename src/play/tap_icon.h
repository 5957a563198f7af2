#pragma once

#include "play/hotspot.h"

namespace ambrelo {

/// Grows over a hotspot and shows what a tap would do.
struct TapIcon : Object {
    explicit TapIcon(Hotspot& hotspot) : parent_object_id(hotspot) {}

    Handle<Hotspot> parent_object_id;
    bool finger_down = false;

    void create() override;
    void step() override;
    void draw(Canvas& canvas) override;

protected:
    virtual void follow(const Hotspot& hotspot) = 0;

private:
    void choose_picture(const Hotspot& hotspot);
};

/// Performs its hotspot's press three frames after a tap.
struct obj_mobile_interact_icon : TapIcon {
    explicit obj_mobile_interact_icon(Hotspot& hotspot)
        : TapIcon(hotspot), offset{hotspot.mobile_icon_x_offset, hotspot.mobile_icon_y_offset} {}

    void left_pressed() override;

private:
    void follow(const Hotspot& hotspot) override { move_to(hotspot.position() + offset); }
    void act();

    Vec2 offset;  ///< offset_x, offset_y
    Item item_at_press = Item::none;
    Alarm press{*this, [this] { act(); }};
};

/// Shows or removes a hotspot's icon.
void scr_mobile_interact_icon(Hotspot& hotspot);
void remove_icon(std::optional<Handle<>>& icon);

}  // namespace ambrelo
