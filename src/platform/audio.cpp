/*
 * Plays Ogg Vorbis clips through SDL_mixer. A clip asked for with load is decoded to the device's
 * format on the Decoder's thread, and its future waits in clips_ until chunk_of finds it ready and
 * wraps the samples in a chunk. Each play gets a new voice number, and voices_ remembers which
 * voice last took each channel, so that later calls can find it. When the device cannot be opened,
 * open_audio hands out silence instead.
 */
#include "platform/audio.h"

#include <SDL_mixer.h>
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <array>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <future>
#include <map>
#include <optional>
#include <thread>

#include "platform/sdl.h"

namespace ambrelo {
namespace {

constexpr int device_rate = 44100;
constexpr int device_channels = 2;
constexpr int device_buffer = 1024;
constexpr int voice_limit = 64;

using Samples = std::vector<Uint8>;

/// SDL_mixer could do this, but holds its lock meanwhile, which stops all that is playing.
Samples decode(const std::string& path) {
    const Fatal unreadable("Cannot read the sound " + path);
    // A pipe or the like would keep the decoder waiting for good.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) throw unreadable;
    OggVorbis_File ogg;
    if (ov_fopen(path.c_str(), &ogg) != 0) throw unreadable;
    const sdl::Owned<OggVorbis_File, ov_clear> closer(&ogg);
    const vorbis_info& info = *ov_info(&ogg, -1);
    // The source format has to match what ov_read is told below: signed 16-bit samples, little
    // endian.
    const sdl::Owned<SDL_AudioStream, SDL_FreeAudioStream> converter(
        SDL_NewAudioStream(AUDIO_S16LSB, info.channels, info.rate, AUDIO_S16SYS, device_channels, device_rate));
    if (!converter) throw unreadable;

    std::array<char, 16384> block;
    // One read gives only part of the file, a length of 0 is its end, and a negative one is an
    // error.
    while (const long length =
               ov_read(&ogg, block.data(), block.size(), /*big endian*/ 0, /*bytes*/ 2, /*signed*/ 1, nullptr)) {
        if (length < 0 || SDL_AudioStreamPut(converter.get(), block.data(), length) != 0) throw unreadable;
    }
    // The converter holds back the last samples until it is flushed; without this the end of the
    // sound would be missing.
    SDL_AudioStreamFlush(converter.get());
    Samples samples(SDL_AudioStreamAvailable(converter.get()));
    // A file without any samples ends here too, and counts as unreadable.
    if (SDL_AudioStreamGet(converter.get(), samples.data(), samples.size()) <= 0) throw unreadable;
    return samples;
}

/// Decodes one file after another on a thread of its own.
class Decoder {
public:
    std::future<Samples> start(const std::string& path) {
        const std::lock_guard lock(mutex_);
        // The worker cannot look at the queue before the lock is released, and by then the task is
        // in it.
        work_arrived_.notify_one();
        return queue_.emplace_back([path] { return decode(path); }).get_future();
    }

private:
    void work(const std::stop_token& stop) {
        std::unique_lock lock(mutex_);
        // On a stop the wait still returns true if tasks are queued; the second test drops them,
        // so that closing waits for one file at most.
        while (work_arrived_.wait(lock, stop, [&] { return !queue_.empty(); }) && !stop.stop_requested()) {
            auto task = std::move(queue_.front());
            queue_.pop_front();
            lock.unlock();
            // Decoding runs unlocked so that start need not wait for it. What decode throws is
            // kept in the future and comes out in chunk_of.
            task();
            lock.lock();
        }
    }

    std::mutex mutex_;
    std::condition_variable_any work_arrived_;
    std::deque<std::packaged_task<Samples()>> queue_;
    // Declared last, so the thread starts when the queue is ready and is joined before the queue
    // goes.
    std::jthread thread_{[this](const std::stop_token& stop) { work(stop); }};
};

class MixerAudio final : public Audio {
public:
    explicit MixerAudio(Log& log) : log_(log) {
        // No change of format is allowed, because the chunks hold raw samples already converted to
        // this one.
        if (Mix_OpenAudioDevice(device_rate, AUDIO_S16SYS, device_channels, device_buffer, nullptr, 0) != 0) {
            sdl::fail("No sound device");
        }
        Mix_AllocateChannels(voice_limit);
    }
    ~MixerAudio() override {
        // The chunks must be freed while the mixer is still open.
        clips_.clear();
        Mix_CloseAudio();
    }

    void load(const std::string& clip) override {
        if (!clips_.contains(clip)) clips_[clip].decoding = decoder_.start(clip);
    }
    bool is_loaded(const std::string& clip) override {
        // An unreadable clip counts as loaded, or whoever waits for it would wait forever.
        return chunk_of(clip) != nullptr || (clips_.contains(clip) && clips_.at(clip).unreadable);
    }
    void unload(const std::string& clip) override { clips_.erase(clip); }

    Voice play(const std::string& clip, bool looped, double volume) override {
        // The number is given out even when the clip is not ready or no channel is free; later
        // calls with it then find no channel and do nothing.
        const Voice voice = ++last_voice_;
        Mix_Chunk* chunk = chunk_of(clip);
        const int channel = Mix_GroupAvailable(-1);
        if (chunk && channel >= 0) {
            // set_volume finds the channel through this entry, so it comes first, and the sound
            // starts at its right volume.
            voices_[channel] = voice;
            set_volume(voice, volume);
            Mix_PlayChannel(channel, chunk, looped ? -1 : 0);
        }
        return voice;
    }
    void stop(Voice voice) override {
        // Once a newer sound has taken the channel, the old voice is no longer found and cannot
        // stop it.
        if (const auto channel = channel_of(voice)) Mix_HaltChannel(*channel);
    }
    void set_volume(Voice voice, double volume) override {
        if (const auto channel = channel_of(voice))
            Mix_Volume(*channel, std::lrint(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME));
    }
    void set_paused(Voice voice, bool paused) override {
        if (const auto channel = channel_of(voice)) paused ? Mix_Pause(*channel) : Mix_Resume(*channel);
    }

private:
    struct Clip {
        std::future<Samples> decoding;
        Samples samples;
        // The chunk points into `samples` without a copy. Declared after them, it is freed first.
        sdl::Owned<Mix_Chunk, Mix_FreeChunk> chunk;
        bool unreadable = false;  ///< and so silent
    };

    Mix_Chunk* chunk_of(const std::string& name) {
        const auto found = clips_.find(name);
        if (found == clips_.end()) return nullptr;
        Clip& clip = found->second;
        // Asks without waiting. After get the future is no longer valid, so a result or a failure
        // is taken only once.
        if (clip.decoding.valid() && clip.decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            try {
                clip.samples = clip.decoding.get();
                clip.chunk.reset(Mix_QuickLoad_RAW(clip.samples.data(), clip.samples.size()));
            } catch (const Fatal& fault) {
                // One damaged sound is no reason to stop the game.
                log_("ERROR: {}; it stays silent", fault.what());
                clip.unreadable = true;
            }
        }
        return clip.chunk.get();
    }

    // The index in voices_ is the channel. Voices count from 1, so the zeros of unused channels
    // match none that play returned.
    std::optional<int> channel_of(Voice voice) const {
        const auto found = std::ranges::find(voices_, voice);
        return found == voices_.end() ? std::nullopt : std::optional<int>(found - voices_.begin());
    }

    Log& log_;
    sdl::Subsystem subsystem_{SDL_INIT_AUDIO, "No sound system"};
    Decoder decoder_;
    std::map<std::string, Clip> clips_;
    std::array<Voice, voice_limit> voices_{};  ///< the latest on each channel
    Voice last_voice_ = 0;
};

}  // namespace

std::unique_ptr<Audio> open_audio(Log& log) try {
    return std::make_unique<MixerAudio>(log);
} catch (const Fatal& trouble) {
    log("WARNING - {}; the game plays silently", trouble.what());
    return std::make_unique<SilentAudio>();
}

}  // namespace ambrelo
