/*
 * Steps the runtime frame by frame without a whole game, on files in memory and a clock that moves
 * only by hand. Before each frame run advances the clock by one frame's length, so game time
 * passes exactly as frames do.
 */
#pragma once

#include "platform/disk.h"
#include "platform/video.h"
#include "runtime/assets.h"
#include "runtime/world.h"
#include "support/fakes.h"
#include "support/yard.h"

namespace ambrelo {

/// The runtime alone, with the tests' own pictures, in an empty room of 200 by 100.
struct BlankWorld {
    BlankWorld() { world.start("blank"); }

    void run(int frames = 1, const Input& input = {}) {
        while (frames-- > 0) {
            clock.advance(1.0 / world.frame_rate);
            world.run_frame(input);
        }
    }

    Assets assets{fixture_folder()};
    std::unique_ptr<Video> video = make_windowless_video({200, 100}, data_folder());
    SilentAudio audio;
    MemoryFiles files;
    SteppedClock clock;
    RecordingServices services;
    CollectingLog log;
    Catalog catalog;
    // Comes last because it is handed the members above, which must be built before it and outlive
    // it.
    World world{{assets, *video, audio, files, clock, services, log}, catalog, {}};
};

}  // namespace ambrelo
