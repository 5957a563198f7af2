/*
 * Registers the menu sounds and plays the jingle followed by the loop. The black mask fades out
 * and then sets play_music on the music controller, whose step starts the jingle and, once that
 * has ended, the loop. The start_ flags record how far the sequence has come, so no part starts
 * twice.
 */
#include "front_end/menu_music.h"

#include "core/sound.h"

namespace ambrelo {

namespace {

constexpr std::string_view jingle = "snd_menu_start", loop = "snd_menu_loop", click = "snd_menu_click";
constexpr std::string_view music_classes = "global music menu";
constexpr int default_group = 0, menu_group = 100;

// The loader releases every sound, so they are gone after a visit to a level.
void register_missing_sounds(Game& game) {
    for (const std::string_view name : {jingle, loop, click}) {
        if (game.sounds.sound_is_ready(name)) continue;
        game.sounds.sound_register(name, name, name == click ? "global menu" : music_classes, 0, default_group);
    }
    apply_volume_settings(game);
}

}  // namespace

void preload_menu_sounds(Game& game) {
    for (const std::string_view name : {std::string_view("snd_splash_sound"), click, jingle, loop}) {
        game.sounds.sound_register(name, name, music_classes, 0, menu_group);
    }
}

void obj_menu_black_mask::step() {
    // From full alpha the cover takes 40 steps to vanish.
    alpha -= 0.025;
    if (above(alpha, 0)) return;
    if (auto* music = game().first<obj_menu_music_controller>()) music->play_music = true;
    destroy();
}

void obj_menu_music_controller::create() {
    after(1, [this] { register_missing_sounds(game()); });
}

void obj_menu_music_controller::step() {
    SoundManager& sounds = game().sounds;
    // In a menu room without the cover nothing would set the flag, so the music need not wait.
    if (!game().exists<obj_menu_black_mask>()) play_music = true;
    if (sounds.sound_is_playing(jingle)) start_started = play_music = true;
    // A loop still running from the previous menu room counts as started, so it plays on without a
    // second start.
    if (sounds.sound_is_playing(loop)) start_started = start_played = true;
    if (!play_music) return;

    if (!start_started && sounds.sound_is_ready(jingle)) {
        apply_volume_settings(game());
        sounds.sound_start(jingle, false);
        start_started = true;
    }
    if (start_started && !start_played && !sounds.sound_is_playing(jingle)) {
        sounds.sound_start(loop, true);
        start_played = true;
    }
}

}  // namespace ambrelo
