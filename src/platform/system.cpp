/*
 * Answers from the standard clock and SDL what the game asks of its machine: the time, the system,
 * the language, and the opening of web pages.
 */
#include "platform/system.h"

#include <chrono>

#include "platform/sdl.h"

namespace ambrelo {

double SystemClock::now() const {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// The fraction of a second is cut off, and the parts are in the machine's local time zone.
std::tm SystemClock::calendar(double moment) const {
    const auto seconds = static_cast<std::time_t>(moment);
    std::tm parts{};
    localtime_r(&seconds, &parts);
    return parts;
}

System OfflineServices::system() const {
    const std::string_view name = SDL_GetPlatform();
    if (name == "Linux") return System::gnu_linux;
    if (name == "Windows") return System::windows;
    if (name == "Mac OS X") return System::macos;
    if (name == "Android") return System::android;
    if (name == "iOS") return System::ios;
    return System::unknown;
}

// Only the first, most preferred locale counts, and only with a two-letter code; "fil" falls back
// to the base class. The code is copied into the string before the list is freed.
std::string OfflineServices::system_language() const {
    const sdl::Owned<SDL_Locale, SDL_free> locales(SDL_GetPreferredLocales());
    const bool is_known = locales && locales->language && SDL_strlen(locales->language) == 2;
    return is_known ? locales->language : Services::system_language();
}

bool OfflineServices::open_address(const std::string& address) {
    // The system would as readily open a file or start a program.
    const bool is_web = address.starts_with("https://") || address.starts_with("http://");
    if (is_web && SDL_OpenURL(address.c_str()) == 0) return true;
    log_("WARNING - cannot open the address \"{}\"", address);
    return false;
}

}  // namespace ambrelo
