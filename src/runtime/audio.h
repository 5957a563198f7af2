// The seam between the sound manager and whatever makes noise.
#pragma once

#include <string>

namespace ambrelo {

/// Clips are named by their files' paths. The sound manager keeps time itself, so a device only has to obey.
class Audio {
public:
    using Voice = int;

    virtual ~Audio() = default;

    /// Starts decoding in the background.
    virtual void load(const std::string& clip) = 0;
    /// A clip that turned out to be unreadable is loaded too, and silent; the log names its file.
    virtual bool is_loaded(const std::string& clip) = 0;
    /// Also while it still loads. None of its voices is playing.
    virtual void unload(const std::string& clip) = 0;

    /// A voice is never handed out twice; operations on one that has ended do nothing.
    virtual Voice play(const std::string& clip, bool looped, double volume) = 0;
    virtual void stop(Voice voice) = 0;
    virtual void set_volume(Voice voice, double volume) = 0;
    virtual void set_paused(Voice voice, bool paused) = 0;
};

/// For machines without a sound device, and for tests.
class SilentAudio final : public Audio {
public:
    void load(const std::string&) override {}
    bool is_loaded(const std::string&) override { return true; }
    void unload(const std::string&) override {}
    Voice play(const std::string&, bool, double) override { return 0; }
    void stop(Voice) override {}
    void set_volume(Voice, double) override {}
    void set_paused(Voice, bool) override {}
};

}  // namespace ambrelo
