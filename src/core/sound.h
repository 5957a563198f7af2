// Sounds from step handlers and click scripts. A sound that already plays is never started again.
#pragma once

#include "core/game.h"

namespace ambrelo {

namespace sound_class {
inline constexpr std::string_view global = "global";  ///< carries the master volume
inline constexpr std::string_view music = "music";
inline constexpr std::string_view effect = "effect";  ///< stops with a pause and with the room
inline constexpr std::string_view background = "backgorund_sounds";
}  // namespace sound_class

double sound_level(const Game& game);
/// The music's own level times the master level.
double music_volume(const Game& game);
/// Sets the volumes of all registered sounds from the settings.
void apply_volume_settings(Game& game);

/// Looped.
void scr_sound_play(Game& game, std::string_view sound);
void scr_sound_play_once(Game& game, std::string_view sound);
inline void scr_sound_stop(Game& game, std::string_view sound) { game.sounds.sound_stop(sound); }
inline void scr_audio_set_volume(Game& game, std::string_view sound, double volume) {
    game.sounds.sound_set_volume(sound, volume);
}
/// "snd_click", even over a click that still rings.
void play_click(Game& game);

/// Call once a frame; true on the call that finds it silent and stops it.
bool scr_music_fade_out(Game& game, std::string_view sound, double step);
/// Call once a frame; true once it plays at the settings' volume.
bool scr_music_fade_in(Game& game, std::string_view sound, double step);

/// Unregisters every sound.
void scr_audio_flush(Game& game);

}  // namespace ambrelo
