/*
 * Runs a blank world for a number of frames and checks what its instances, masks, skeletons,
 * particles, sounds and assets have done by then. The Runtime fixture brings the world together
 * with its assets, log and run(). Order is checked through Witness, whose handlers append
 * "tag.event" to a string shared by the instances of a test, so one comparison covers both which
 * handlers ran and in what sequence. Tests that need no world build their shapes or sound manager
 * directly.
 */
#include <gmock/gmock.h>

#include "runtime/error.h"
#include "runtime/particles.h"
#include "support/blank_world.h"
#include "support/temp_folder.h"

namespace ambrelo {
namespace {

struct Runtime : testing::Test, BlankWorld {};

// Keeps a reference to the record, which must therefore outlive the world's use of the instance. A
// test can put its own action into on_step, which runs after the step is noted.
struct Witness : Instance {
    Witness(std::string& record, std::string tag) : record(record), tag(std::move(tag)) {}

    void note(const char* event) { record += fmt::format("{}.{} ", tag, event); }
    void create() override { set_shape(Shape(Box{0, 0, 10, 10})); }
    void begin_step() override { note("begin"); }
    void left_pressed() override { note("press"); }
    void step() override {
        note("step");
        if (on_step) on_step();
    }
    // Tells whether the instance has moved by now: one created at x = 0 notes "moved" once its
    // speed has been applied.
    void end_step() override { note(x == 0 ? "end" : "moved"); }
    void draw(Canvas&) override { note("draw"); }
    void draw_gui(Canvas&) override { note("gui"); }
    void room_end() override { note("leave"); }

    std::string& record;
    std::string tag;
    std::function<void()> on_step;
    Alarm alarm{*this, [this] { note("alarm"); }};
};

// Both boxes lie under the pointer, so both note the press. Steps follow the order of creation,
// while drawing starts with b, created with 9 against 0. The speed is applied between step and end
// step. The room change asked for in a's step waits until the frame has been drawn.
TEST_F(Runtime, AFrameRunsInOrder) {
    std::string record;
    auto& near = world.create<Witness>({}, 0, record, "a");
    auto& far = world.create<Witness>({}, 9, record, "b");
    near.hspeed = 1;
    near.on_step = [&] { world.go_to_room("blank"); };
    far.alarm.set(1);
    run(1, {.pointer = {0.02, 0.02}, .left_pressed = true});
    EXPECT_EQ(record,
              "a.begin b.begin b.alarm a.press b.press a.step b.step a.moved b.end b.draw a.draw b.gui a.gui a.leave "
              "b.leave ");
}

TEST_F(Runtime, InstancesMayComeAndGoInsideHandlers) {
    std::string record;
    auto& first = world.create<Witness>({}, 0, record, "a");
    const Handle<> second = world.create<Witness>({}, 0, record, "b");
    // The action destroys its own instance and then goes on using its captures, so the instance
    // must not be freed before the handler returns. The hundred creations make the world's
    // collection grow while it is being stepped.
    first.on_step = [&] {
        world.destroy(any<Witness>);
        for (int i = 0; i < 100; ++i) world.create<Instance>({}, 0);
        world.create<Witness>({}, 0, record, "c").visible = false;
    };
    run();
    // b is destroyed before its turn and notes no step. c arrives too late for a step but still
    // gets its end step, and being invisible it notes no drawing.
    EXPECT_EQ(record, "a.begin b.begin a.step c.end ");
    EXPECT_FALSE(second);
    EXPECT_EQ(world.all<Witness>().size(), 1U);
}

TEST_F(Runtime, ADeactivatedInstanceIsNotFoundAndItsAlarmsStandStill) {
    std::string record;
    auto& sleeper = world.create<Witness>({}, 0, record, "a");
    sleeper.alarm.set(1);
    // The new instance is the one spared. The alarm, set to 1, would go off in the first of the
    // five frames if it were still counting.
    world.deactivate_all_but(world.create<Instance>({}, 0));
    run(5);
    EXPECT_FALSE(world.exists<Witness>());
    EXPECT_EQ(record, "");
    world.activate(any<Witness>);
    run();
    EXPECT_THAT(record, testing::HasSubstr("alarm"));
}

TEST(Masks, FollowScaleMirrorAndTurn) {
    // The slanted side rises from (0, 0) to (40, -20), with up being negative. At x = 35 the wedge
    // reaches up to -17.5, so (35, -10) is inside; at x = 5 it reaches only -2.5, so (5, -10) is
    // outside.
    const Shape wedge(std::vector<Polygon>{{{0, 0}, {40, 0}, {40, -20}}});
    const Shape dot(Box::around({}, {1, 1}));
    // The later cases are the first one's two points put through the same placement: scaled by -2
    // across, (35, -10) becomes (-70, -10), and turned by 90 it becomes (-10, -35).
    const struct {
        Vec2 scale;
        double angle;
        Vec2 inside, outside;
    } cases[] = {
        {{1, 1}, 0, {35, -10}, {5, -10}},
        {{-2, 1}, 0, {-70, -10}, {-10, -10}},
        {{1, 1}, 90, {-10, -35}, {-10, -5}},
    };
    for (const auto& [scale, angle, inside, outside] : cases) {
        const PlacedShape placed{&wedge, Transform::place({}, scale, angle)};
        EXPECT_TRUE(placed.contains(inside) && placed.overlaps({&dot, Transform::move(inside)}));
        EXPECT_FALSE(placed.contains(outside) || placed.overlaps({&dot, Transform::move(outside)}));
    }
    // The dot's upper side lies at 0.5 - 0.5 = 0, exactly on the wedge's lower edge: touching does
    // not count as overlapping.
    EXPECT_FALSE((PlacedShape{&dot, Transform::move({20, 0.5})}.overlaps({&wedge}))) << "resting against an edge";
}

TEST_F(Runtime, ASkeletonLoopsOrHoldsAndMixesAndCarriesItsMask) {
    auto& mill = world.create<Instance>({}, 0);
    mill.set_sprite("spr_yard_mill");
    // Measured from the mask's bounds and not from the bones, so it also proves that the mask
    // follows the pose.
    const auto sail_angle = [&] { return (mill.bounds().centre() - Vec2{0, -200}).direction(); };
    run(50);
    EXPECT_NEAR(sail_angle(), 90, 0.01);

    mill.set_mix("turn", "droop", 0.1);
    mill.set_animation("droop");
    // Checked without a run in between: the pose has already left 90 but, because of the mix, is
    // not yet near its end.
    EXPECT_THAT(sail_angle(), testing::AllOf(testing::Gt(45), testing::Lt(90)));
    run(50);
    EXPECT_NEAR(sail_angle(), 270, 0.01);
    mill.set_bone_angle("hub", 30);
    EXPECT_NEAR(sail_angle(), 30, 0.01);

    // An unknown animation leaves the current one in place and is logged as missed.
    mill.set_animation("fly");
    EXPECT_EQ(mill.animation(), "droop");
    EXPECT_EQ(log.missed.size(), 1U);
}

TEST_F(Runtime, ParticlesPlayOutAndMayBeReleasedTwice) {
    const ParticleType type{.sprite = "spr_yard_block", .shortest_life = 10, .longest_life = 10};
    const Handle<ParticleSystem> dust = world.create<ParticleSystem>({}, 0, type, Emitter{.rate = 2});
    run(30);
    // Two particles a frame, each living 10 frames, settle at about 2 * 10 = 20.
    EXPECT_NEAR(dust->particle_count(), 20, 2);
    dust->emitter.reset();
    // One frame more than the longest life, so the last particles are gone as well.
    run(11);
    EXPECT_EQ(dust->particle_count(), 0U);
    dust.destroy();
    // Lets the first destroy() be carried out, so the second one meets a handle whose system is
    // gone.
    run();
    dust.destroy();
}

TEST_F(Runtime, ASoundEndsByItsLengthNotCountingSuspension) {
    assets.mount(data_folder());
    SoundManager& sounds = world.sounds;
    sounds.sound_class_create("effect");
    // The classes are given as one string split at spaces, and an unknown one does not keep the
    // sound from being registered. A second registration under the same name is refused.
    ASSERT_TRUE(sounds.sound_register("horn", "snd_level_13_car_horn", "effect unheard_of", 0, 1));
    EXPECT_FALSE(sounds.sound_register("horn", "snd_wheelchair", "", 0, 1));
    sounds.sound_class_set_volume("effect", 0.5);
    sounds.sound_class_set_volume("unheard_of", 0.1);
    // Only the known class counts: 1 * 0.5 = 0.5, with the 0.1 ignored.
    EXPECT_EQ(sounds.sound_get_volume("horn"), 0.5);

    sounds.sound_start("horn", false);
    sounds.sound_suspend_all();
    run(300);
    sounds.sound_restore_all();
    // Stops just short of the end, and the two frames below go just past it: a clip of 2 seconds
    // at 60 frames a second would be checked after 119 and 121. The 300 suspended frames must not
    // count.
    run(static_cast<int>(assets.sound_seconds("snd_level_13_car_horn") * world.frame_rate) - 1);
    EXPECT_TRUE(sounds.sound_is_playing("horn"));
    run(2);
    EXPECT_FALSE(sounds.sound_is_playing("horn"));
}

TEST(Sounds, AnAssetPlayedBesideTheRegisteredOnesIsNotStoppedWithThem) {
    struct Recorder final : Audio {
        std::set<std::string> loaded;
        std::vector<std::string> played;
        std::set<Voice> stopped;

        void load(const std::string& clip) override { loaded.insert(clip); }
        bool is_loaded(const std::string& clip) override { return loaded.contains(clip); }
        void unload(const std::string& clip) override { loaded.erase(clip); }
        Voice play(const std::string& clip, bool, double) override {
            played.push_back(clip);
            // Numbers the voices from 1 in the order played, so the horn is voice 1 and the
            // wheelchair voice 2.
            return static_cast<Voice>(played.size());
        }
        void stop(Voice voice) override { stopped.insert(voice); }
        void set_volume(Voice, double) override {}
        void set_paused(Voice, bool) override {}
    } audio;
    Assets assets(data_folder());
    CollectingLog log;
    SoundManager sounds(assets, audio, log);
    sounds.sound_class_create("effect");
    sounds.sound_register("horn", "snd_level_13_car_horn", "effect", 0, 1);

    sounds.sound_start("horn", true);
    sounds.sound_ready_asset("snd_wheelchair");
    EXPECT_TRUE(sounds.sound_play_asset("snd_wheelchair", 100));
    sounds.sound_class_stop("effect");
    EXPECT_THAT(audio.played, testing::ElementsAre(assets.sound_file("snd_level_13_car_horn"),
                                                   assets.sound_file("snd_wheelchair")));
    // Stopping the class reaches the horn alone, since the other clip was played without being
    // registered in any class.
    EXPECT_THAT(audio.stopped, testing::ElementsAre(1));
}

TEST_F(Runtime, AMalformedAssetIsNamed) {
    const TempFolder folder;
    folder.write("pictures/index.json", R"({"pictures": {}})");
    folder.write("rooms/torn.tmj", R"({"width": 1})");
    // The slot hangs on a bone that the file does not define.
    folder.write("skeletons/limp.json", R"({"sheet": "sheet_yard_mill", "slots": [{"name": "post", "bone": "knee"}]})");
    // Holds the four letters that open an Ogg page and nothing after them, so no length can be
    // read.
    folder.write("sound/mute.ogg", "OggS");
    // Mounting succeeds; each error comes when the asset is asked for, and its message must
    // contain the name.
    assets.mount(folder.path());
    const auto names = [](const char* file) { return testing::ThrowsMessage<Fatal>(testing::HasSubstr(file)); };
    EXPECT_THAT([&] { assets.room("torn"); }, names("torn.tmj"));
    EXPECT_THAT([&] { assets.sprite("limp"); }, names("limp.json"));
    EXPECT_THAT([&] { assets.sound_seconds("mute"); }, names("mute.ogg"));
    EXPECT_THAT([&] { assets.sprite("spr_absent"); }, names("spr_absent"));
}

}  // namespace
}  // namespace ambrelo
