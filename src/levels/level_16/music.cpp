/*
 * Chooses the music anew on each step from the controller's state. Clouds, god and morning keep
 * their track playing until cue_music sets another state, while the two states between them fade
 * the old track out and move on by themselves once it is gone.
 */
#include "levels/level_16/music.h"

#include "core/sound.h"

namespace ambrelo {
namespace {

constexpr std::string_view first_track = "snd_level_16_soundtrack_1";
constexpr std::string_view second_track = "snd_level_16_soundtrack_2";
constexpr std::string_view third_track = "snd_level_16_soundtrack_3";

}  // namespace

void obj_level_16_music_controller::step() {
    switch (state) {
        case clouds: return scr_sound_play(game(), first_track);
        case clouds_to_god:
            scr_music_fade_in(game(), second_track, 0.01);
            if (scr_music_fade_out(game(), first_track, 0.01)) state = god;
            return;
        case god: return scr_sound_play(game(), second_track);
        // The new track starts at once, without a fade, under an old one that fades ten times more
        // slowly than in the first change.
        case god_to_morning:
            scr_sound_play(game(), third_track);
            if (scr_music_fade_out(game(), second_track, 0.001)) state = morning;
            return;
        case morning: return scr_sound_play(game(), third_track);
    }
}

}  // namespace ambrelo
