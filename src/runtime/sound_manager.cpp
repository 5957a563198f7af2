/*
 * Keeps the registered sounds in a list and, with each, the voices now playing it. Time comes in
 * through advance, which moves fades along and counts the kept voices down, so a voice ends by
 * this clock and not on word from the device. Volumes pass through fade, which draws the heard
 * volume towards the wanted one. A class must be created before the sounds that are to join it are
 * registered.
 */
#include "runtime/sound_manager.h"

#include <limits>
#include <sstream>
#include <utility>

#include "runtime/assets.h"
#include "runtime/error.h"
#include "runtime/log.h"

namespace ambrelo {

// Each sound is unregistered, not merely dropped, so that its voices stop and its clip is
// unloaded.
SoundManager::~SoundManager() {
    while (!sounds_.empty()) sound_unregister(sound_name_at(0));
}

bool SoundManager::sound_manager_init() { return !std::exchange(started_, true); }

bool SoundManager::sound_register(std::string_view name, std::string_view asset, std::string_view classes, int priority,
                                  int group) {
    if (find(name)) return refuse("register", name);
    Sound sound{std::string(name), std::string(asset), assets_.sound_file(asset), {}, priority, group};
    std::istringstream words{std::string(classes)};
    for (std::string word; words >> word;) {
        if (classes_.contains(word)) sound.classes.insert(word);
    }
    // Loaded before the move below, which takes the clip's name out of `sound`.
    audio_.load(sound.clip);
    sounds_.push_back(std::move(sound));
    return true;
}

void SoundManager::sound_unregister(std::string_view name) {
    const auto found = std::ranges::find(sounds_, name, &Sound::name);
    if (found == sounds_.end()) return;
    stop(*found);
    // Copied, because the erase destroys the sound. Several names may share a clip, and it is
    // unloaded only with the last of them.
    const std::string clip = found->clip;
    sounds_.erase(found);
    if (std::ranges::count(sounds_, clip, &Sound::clip) == 0) audio_.unload(clip);
}

bool SoundManager::sound_is_ready(std::string_view name) const {
    const Sound* sound = find(name);
    return sound && std::ranges::all_of(sounds_, [&](const Sound& other) {
               return other.group != sound->group || audio_.is_loaded(other.clip);
           });
}

bool SoundManager::sound_start(std::string_view name, bool looped) {
    Sound* sound = find(name);
    if (!sound && !assets_.has_sound(name)) log_.missing("sound", name);
    if (!sound || !sound_is_ready(name)) return refuse("start", name);
    // A looped voice gets infinity, which stays infinite however much advance takes away, so it
    // plays until it is stopped.
    const auto seconds = looped ? std::numeric_limits<double>::infinity() : length_of(sound->asset);
    if (!seconds) return false;
    sound->voices.push_back({audio_.play(sound->clip, looped, std::clamp(sound->heard_volume, 0.0, 1.0)), *seconds});
    return true;
}

std::optional<double> SoundManager::length_of(std::string_view asset) {
    if (silent_.contains(asset)) return std::nullopt;
    try {
        return assets_.sound_seconds(asset);
    } catch (const Fatal& fault) {
        // One damaged sound is no reason to stop the game.
        log_("ERROR: {}; it stays silent", fault.what());
        silent_.emplace(asset);
        return std::nullopt;
    }
}

void SoundManager::sound_ready_asset(std::string_view asset) { audio_.load(assets_.sound_file(asset)); }

bool SoundManager::sound_play_asset(std::string_view asset, [[maybe_unused]] int priority) {
    const std::string& clip = assets_.sound_file(asset);
    sound_ready_asset(asset);
    if (!audio_.is_loaded(clip)) return refuse("play", asset);
    // The voice is not kept, so suspending does not pause it and advance does not count it down.
    audio_.play(clip, false, 1);
    return true;
}

bool SoundManager::sound_is_playing(std::string_view name) const {
    const Sound* sound = find(name);
    return sound && !sound->voices.empty();
}

void SoundManager::sound_stop(std::string_view name) {
    if (Sound* sound = find(name)) stop(*sound);
}

void SoundManager::sound_class_stop(std::string_view name) {
    for (Sound& sound : sounds_) {
        if (sound.classes.contains(name)) stop(sound);
    }
}

void SoundManager::sound_set_volume(std::string_view name, double volume) {
    Sound* sound = find(name);
    if (!sound) return;
    sound->volume = volume;
    // With no time left, fade goes all the way at once; a class fade still running is cut short by
    // this.
    sound->fade_seconds_left = 0;
    fade(*sound, 0);
}

// The volume last set, which is not yet the one heard while a fade runs; 0 for an unknown name.
double SoundManager::sound_get_volume(std::string_view name) const {
    const Sound* sound = find(name);
    return sound ? sound->volume : 0;
}

void SoundManager::sound_class_set_volume(std::string_view name, double volume, double fade_seconds) {
    for (Sound& sound : sounds_) {
        if (!sound.classes.contains(name)) continue;
        sound.volume = volume;
        sound.fade_seconds_left = fade_seconds;
        // A fade of 0 seconds is finished here; a longer one takes a share of 0, and advance does
        // the rest.
        fade(sound, 0);
    }
}

void SoundManager::advance(double seconds) {
    for (Sound& sound : sounds_) {
        if (sound.fade_seconds_left > 0) fade(sound, seconds);
        // A suspended voice keeps its remaining time, though its sound's fade runs on.
        for (Voice& voice : sound.voices) voice.seconds_left -= voice.suspended ? 0 : seconds;
        std::erase_if(sound.voices, [&](const Voice& voice) {
            // The device runs a little behind; cutting its last few samples off is better than losing track of it.
            if (voice.seconds_left <= 0) audio_.stop(voice.id);
            return voice.seconds_left <= 0;
        });
    }
}

// The pointer reaches into the vector, so it holds only until a sound is registered or
// unregistered.
const SoundManager::Sound* SoundManager::find(std::string_view name) const {
    const auto found = std::ranges::find(sounds_, name, &Sound::name);
    return found == sounds_.end() ? nullptr : &*found;
}

SoundManager::Sound* SoundManager::find(std::string_view name) {
    // as_const picks the const overload; without it this would call itself for ever.
    return const_cast<Sound*>(std::as_const(*this).find(name));
}

bool SoundManager::refuse(std::string_view operation, std::string_view name) const {
    if (debug_) log_("Sound manager: refused to {} {}", operation, name);
    return false;
}

void SoundManager::stop(Sound& sound) {
    for (const Voice& voice : sound.voices) audio_.stop(voice.id);
    sound.voices.clear();
}

void SoundManager::fade(Sound& sound, double seconds) {
    // The share is of the time still left, which makes the fade linear. From 1 to 0 with 2 seconds
    // left, a step of 0.5 takes a quarter and gives 0.75; the next takes a third of that and gives
    // 0.5. The last step takes it all and lands on `volume`.
    const double share = sound.fade_seconds_left > seconds ? seconds / sound.fade_seconds_left : 1;
    sound.heard_volume = std::lerp(sound.heard_volume, sound.volume, share);
    sound.fade_seconds_left = std::max(0.0, sound.fade_seconds_left - seconds);
    for (const Voice& voice : sound.voices) audio_.set_volume(voice.id, std::clamp(sound.heard_volume, 0.0, 1.0));
}

void SoundManager::set_suspended(bool suspended) {
    for (Sound& sound : sounds_) {
        for (Voice& voice : sound.voices) {
            voice.suspended = suspended;
            audio_.set_paused(voice.id, suspended);
        }
    }
}

}  // namespace ambrelo
