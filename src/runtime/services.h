// Everything outside the game that it may talk to.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runtime/geometry.h"

namespace ambrelo {

enum class System { windows, macos, gnu_linux, android, ios, other_mobile, unknown, other };

/// An answer of Google Play Games services; it comes some frames after the question, or never.
struct SocialAnswer {
    enum class Kind { player_info, achievement_posted };

    Kind kind = Kind::player_info;
    std::string id;    ///< the player's or the achievement's
    std::string name;  ///< the player's
};

/// The defaults are those of a machine on which no service is to be had.
class Services {
public:
    virtual ~Services() = default;

    virtual System system() const { return System::unknown; }
    /// Two letters, such as "en".
    virtual std::string system_language() const { return "en"; }
    virtual bool open_address(const std::string& /*address*/) { return false; }
    /// Whether the prompt was shown.
    virtual bool request_review() { return false; }

    virtual bool steam_initialised() const { return false; }
    virtual bool steam_stats_ready() const { return false; }
    virtual bool steam_overlay_enabled() const { return false; }
    virtual std::string steam_language() const { return {}; }
    virtual std::string steam_available_languages() const { return {}; }
    virtual bool steam_has_achievement(const std::string& /*name*/) const { return false; }
    virtual void steam_set_achievement(const std::string& /*name*/) {}
    virtual bool steam_screenshot_requested() { return false; }
    virtual void steam_send_screenshot(const std::string& /*path*/, Size /*size*/) {}

    virtual void play_games_sign_in() {}
    virtual bool play_games_signed_in() const { return false; }
    virtual bool play_games_achievements_available() const { return false; }
    virtual void play_games_increment(const std::string& /*achievement*/, int /*steps*/) {}
    virtual void play_games_show_achievements() {}
    /// The answers that have arrived since the last frame.
    virtual std::vector<SocialAnswer> take_answers() { return {}; }

    virtual void facebook_event(const std::string& /*text*/) {}
    virtual void analytics_event(const std::string& /*category*/, const std::string& /*action*/) {}
};

}  // namespace ambrelo
