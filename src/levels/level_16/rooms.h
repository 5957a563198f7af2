#pragma once

#include "levels/patterns.h"

namespace ambrelo {

/// The picture of heaven, which dissolves and leaves the morning behind it.
struct obj_16_10_room_bg : Object {
    bool play = false;
    double DissolveAmount = 0;

    void create() override;
    void draw(Canvas& canvas) override;

private:
    Dissolve settings_;
};

struct obj_16_10_room_camera_point : Object {};

/// Aveth's last scene: she sits down, drives out of the dream, and hears her mother speak.
void scr_player_awake_on_wheelchair(obj_player_normal& body);

void add_cloud_rooms(Catalog& catalog);
void add_room_16_10(Catalog& catalog);
void add_room_16_11(Catalog& catalog);

}  // namespace ambrelo
