#include <random>

#include "app/catalog.h"
#include "app/frame_loop.h"
#include "core/game.h"
#include "platform/audio.h"
#include "platform/disk.h"
#include "platform/file_log.h"
#include "platform/system.h"
#include "platform/video.h"
#include "platform/window.h"
#include "runtime/assets.h"

namespace ambrelo {
namespace {

constexpr char title[] = "Ambrelo";

void play(FileSystem& files, Log& log) {
    Assets assets(data_folder());
    Window window(title);
    const auto video = make_video(window, assets.folder());
    const auto audio = open_audio(log);
    SystemClock clock;
    OfflineServices services(log);
    window.set_icon(Painter(*video).image_of(assets.sprite("spr_app_icon").frame(0)).first);

    const Catalog catalog = make_catalog();
    Game game({assets, *video, *audio, files, clock, services, log, std::random_device()()}, catalog);
    game.start(Game::first_room);
    run_frame_loop(game, window);
}

}  // namespace
}  // namespace ambrelo

// The system's D-Bus library, which SDL starts, keeps a buffer to the end. The leak checker of a build with
// sanitizers is told to let that one library be, and still reports any of the game's own.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

int main(int, char**) {
    using namespace ambrelo;
    std::optional<FileLog> log;
    try {
        DiskFiles files(user_folder(title));
        log.emplace(files.full_path("debug.log"));
        play(files, *log);
        return 0;
    } catch (const std::exception& fault) {
        if (log) log->write(fmt::format("The game stops: {}", fault.what()));
        fmt::print(stderr, "{}: {}\n", title, fault.what());
        return 1;
    }
}
