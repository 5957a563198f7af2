#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "runtime/audio.h"

namespace ambrelo {

class Assets;
class Log;

/// Sounds by name, in classes whose volume is set as one. It keeps time itself, so that sounds end when they should
/// with or without a device. Operations on a name that is not registered are refused.
class SoundManager {
public:
    SoundManager(Assets& assets, Audio& audio, Log& log) : assets_(assets), audio_(audio), log_(log) {}
    SoundManager(const SoundManager&) = delete;
    ~SoundManager();

    /// False the second time.
    bool sound_manager_init();
    void sound_manager_set_debug(bool on) { debug_ = on; }

    void sound_class_create(std::string_view name) { classes_.emplace(name); }
    /// `classes` are separated by spaces; those that do not exist are passed over.
    bool sound_register(std::string_view name, std::string_view asset, std::string_view classes, int priority,
                        int group);
    void sound_unregister(std::string_view name);
    int sound_count() const { return static_cast<int>(sounds_.size()); }
    std::string sound_name_at(int position) const { return sounds_.at(position).name; }

    /// Whether its whole group has loaded.
    bool sound_is_ready(std::string_view name) const;
    /// A sound that already plays is heard twice.
    bool sound_start(std::string_view name, bool looped);
    bool sound_is_playing(std::string_view name) const;
    void sound_stop(std::string_view name);
    void sound_class_stop(std::string_view name);

    void sound_set_volume(std::string_view name, double volume);
    double sound_get_volume(std::string_view name) const;
    void sound_class_set_volume(std::string_view name, double volume, double fade_seconds = 0);

    /// A sound asset played once beside the registered sounds: no class stops it and no volume reaches it. It loads
    /// in the background, so ready it beforehand; until it is in memory it is not heard. The device weighs no
    /// priorities, a registered sound's no more than this one's.
    void sound_ready_asset(std::string_view asset);
    bool sound_play_asset(std::string_view asset, int priority);

    /// Holds what plays now; sounds started later are heard.
    void sound_suspend_all() { set_suspended(true); }
    void sound_restore_all() { set_suspended(false); }

    void advance(double seconds);

private:
    struct Voice {
        Audio::Voice id = 0;
        double seconds_left = 0;
        bool suspended = false;
    };
    struct Sound {
        std::string name, asset, clip;
        std::set<std::string, std::less<>> classes;
        int priority = 0;
        int group = 0;
        double volume = 1;
        double heard_volume = 1;  ///< trails `volume` during a fade
        double fade_seconds_left = 0;
        std::vector<Voice> voices;
    };

    const Sound* find(std::string_view name) const;
    Sound* find(std::string_view name);
    bool refuse(std::string_view operation, std::string_view name) const;
    void stop(Sound& sound);
    void fade(Sound& sound, double seconds);
    void set_suspended(bool suspended);
    /// Nothing for a file that cannot be read, which is logged once and then stays silent.
    std::optional<double> length_of(std::string_view asset);

    Assets& assets_;
    Audio& audio_;
    Log& log_;
    bool started_ = false;
    bool debug_ = false;
    std::set<std::string, std::less<>> classes_;
    std::vector<Sound> sounds_;
    std::set<std::string, std::less<>> silent_;
};

}  // namespace ambrelo
