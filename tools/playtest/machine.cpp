#include "playtest/machine.h"

#include "app/catalog.h"
#include "platform/disk.h"
#include "platform/video.h"
#include "playtest/script.h"

namespace ambrelo::playtest {

Machine::Machine(const Options& given)
    : options(given),
      assets(data_folder()),
      video(make_windowless_video(given.display, data_folder())),
      catalog_(make_catalog()) {
    services.language = options.language;
    if (!options.saves.empty()) disk_ = std::make_unique<DiskFiles>(options.saves);
    if (options.extend) options.extend(catalog_, assets);
}

Game& Machine::power_on() {
    // The old game has to go first, or it would still exist beside the new one while that is built
    // on the same files.
    cut_power();
    FileSystem& files = disk_ ? *disk_ : memory;
    game_ = std::make_unique<Game>(Host{assets, *video, audio_, files, clock, services, log, options.seed}, catalog_);
    return *game_;
}

Game& Machine::game() {
    if (!game_) power_on().start(Game::first_room);
    return *game_;
}

void Machine::run_frame(const Input& input) {
    if (game().is_over()) throw Failure("the game has ended");
    if (before_frame) before_frame();
    pointer_ = input.pointer;
    ++frames_;
    clock.advance(1.0 / game().frame_rate);
    game().run_frame(input);
    if (minds_missing_things) check_for_missing();
    check_frame();
}

void Machine::wait(int frames) {
    while (frames-- > 0) run_frame({.pointer = pointer_});
}

void Machine::persist(const std::function<bool()>& attempt, const std::function<std::string()>& complaint) {
    // The first attempt comes before any frame has passed. A frame at a raised rate moves the
    // deadline along with the count, so it uses up no patience.
    for (long deadline = frames_ + patience; !attempt(); wait()) {
        // Loading takes as many frames as there are pictures, but next to no time.
        if (game().frame_rate > World::usual_frame_rate) ++deadline;
        if (frames_ >= deadline) throw Failure(complaint());
    }
}

void Machine::check_for_missing() {
    if (log.missed.empty()) return;
    const auto [kind, name] = std::exchange(log.missed, {}).front();
    throw Failure(fmt::format("the game asked for the {} \"{}\", which does not exist", kind, name));
}

}  // namespace ambrelo::playtest
