/*
 * Plays clips through SDL audio drivers picked by name and judges the outcome from return values
 * and log lines, since nothing can be heard in a test.
 */
#include "platform/audio.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include "platform/disk.h"
#include "support/fakes.h"
#include "support/temp_folder.h"

namespace ambrelo {
namespace {

// SDL reads the hint when it starts its audio, so it is set first; the override priority beats a
// driver named in the environment.
std::unique_ptr<Audio> open_device(const char* driver, Log& log) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    return open_audio(log);
}

TEST(Audio, DecodesInTheBackgroundAndNamesABadFileThatItKeepsSilent) {
    const TempFolder folder;
    folder.write("bad.ogg", "OggS and nothing more");
    const std::string good = data_folder() + "/sound/snd_wheelchair.ogg", bad = folder / "bad.ogg";
    CollectingLog log;
    const auto audio = open_device("dummy", log);
    const auto load = [&](const std::string& clip) {
        // A bad clip must come to count as loaded too, or this wait would never end.
        for (audio->load(clip); !audio->is_loaded(clip);) SDL_Delay(1);
    };

    audio->load(good);
    audio->unload(good);
    load(good);
    EXPECT_NE(audio->play(good, true, 1), audio->play(good, false, 1));
    // It is silent, and the game goes on.
    load(bad);
    audio->play(bad, false, 1);
    EXPECT_TRUE(log.has("bad.ogg"));
}

TEST(Audio, WithoutADeviceThereIsSilence) {
    CollectingLog log;
    EXPECT_TRUE(open_device("none at all", log)->is_loaded("any"));
    EXPECT_TRUE(log.has("silently"));
}

}  // namespace
}  // namespace ambrelo
