/*
 * Sounds go by name through the game's sound manager, and their levels come from the settings. The
 * two fades keep no state but the sound's own volume, so a caller may drop one or turn it round at
 * any call.
 */
#include "core/sound.h"

namespace ambrelo {

double sound_level(const Game& game) { return game.saves.scr_get_savefile_settings("sound_level").number(1); }

double music_volume(const Game& game) {
    return game.saves.scr_get_savefile_settings("music_level").number(1) * sound_level(game);
}

void apply_volume_settings(Game& game) {
    game.sounds.sound_class_set_volume(sound_class::global, sound_level(game));
    game.sounds.sound_class_set_volume(sound_class::music, music_volume(game));
}

void scr_sound_play(Game& game, std::string_view sound) {
    if (!game.sounds.sound_is_playing(sound)) game.sounds.sound_start(sound, true);
}

void scr_sound_play_once(Game& game, std::string_view sound) {
    if (!game.sounds.sound_is_playing(sound)) game.sounds.sound_start(sound, false);
}

void play_click(Game& game) {
    // Each level registers a click of its own, and the rooms outside the levels have none.
    if (game.sounds.sound_is_ready("snd_click")) game.sounds.sound_start("snd_click", false);
}

// From volume 0.5 with step 0.25, two calls lower it to 0 and the third stops it and returns true.
// Later calls return false, because the sound no longer plays, so the caller must act on that one
// true.
bool scr_music_fade_out(Game& game, std::string_view sound, double step) {
    if (!game.sounds.sound_is_playing(sound)) return false;
    const double volume = game.sounds.sound_get_volume(sound);
    if (above(volume, 0)) {
        scr_audio_set_volume(game, sound, volume - step);
        return false;
    }
    scr_sound_stop(game, sound);
    return true;
}

// `step` is a share of the target: at music volume 0.8, a step of 0.25 adds 0.2 a call, the
// starting call included, and the fifth call returns true.
bool scr_music_fade_in(Game& game, std::string_view sound, double step) {
    if (!game.sounds.sound_is_playing(sound)) {
        // Set before the start, so that the first moment isn't heard at an older volume.
        scr_audio_set_volume(game, sound, 0);
        scr_sound_play(game, sound);
        if (!game.sounds.sound_is_playing(sound)) return false;
    }
    const double volume = game.sounds.sound_get_volume(sound);
    if (at_least(volume, music_volume(game))) return true;
    scr_audio_set_volume(game, sound, volume + step * music_volume(game));
    return false;
}

void scr_audio_flush(Game& game) {
    SoundManager& sounds = game.sounds;
    // Backwards, so that removing an entry doesn't shift those still to be visited.
    for (int position = sounds.sound_count() - 1; position >= 0; --position) {
        sounds.sound_unregister(sounds.sound_name_at(position));
    }
}

}  // namespace ambrelo
