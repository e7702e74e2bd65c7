/*
 * Checks decoding and mixing without a sound device. The tests pull samples from the mixer
 * themselves and compare them with small whole levels. Two clocks are at work: Step moves the
 * game, and with it what IsPlaying reports, while Pull moves the sound that is heard. The last
 * test pulls on a second thread while the game starts and stops sounds.
 */
#include <thread>

#include "engine/base/clock.h"
#include "engine/media/audio/audio_source.h"
#include "engine/scene/scene.h"
#include "support/engine_test.h"
#include "support/media_files.h"

namespace Testing {
namespace {

using namespace Engine;
using testing::ElementsAre;

constexpr double kSample = 1.0 / AudioClip::kSampleRate;

class AudioTest : public EngineTest {
protected:
    // Levels are sixteenths of full scale, on the left channel.
    static std::shared_ptr<AudioClip> Clip(const std::vector<int>& levels) {
        std::vector<AudioClip::Sample> samples;
        // 15 is the loudest level a clip can hold: 16 * 2048 is 32768, one more than the sample
        // type takes.
        for (const int level : levels) samples.push_back({static_cast<std::int16_t>(level * 2048)});
        return std::make_shared<AudioClip>(std::move(samples));
    }

    static std::shared_ptr<AudioClip> OneSecond() {
        return Clip(std::vector(AudioClip::kSampleRate, 1));
    }

    // Scales the left channel back to the units of Clip. Pulling uses the samples up, so
    // successive calls continue one another.
    static std::vector<float> Pull(int count) {
        std::vector<Vector2> output(count);
        Mixer::Get().Mix(output);
        std::vector<float> levels;
        for (const Vector2& sample : output) levels.push_back(sample.x * 16);
        return levels;
    }

    Ref<AudioSource> source = Spawn<AudioSource>();
};

TEST_F(AudioTest, FilesAreDecodedAtTheirTrueLengthAndPitch) {
    using namespace std::string_literals;
    // The s suffix keeps the whole length; a plain C string would end at the first zero byte.
    const std::string wav =
        "RIFF\x2c\0\0\0WAVEfmt \x10\0\0\0\1\0\2\0\x80\xbb\0\0\0\xee\2\0\4\0\x10\0"
        "data\x08\0\0\0\1\0\2\0\3\0\4\0"s;
    const auto stereo = AudioClip::Decode(ToBytes(wav));
    ASSERT_EQ(stereo->Samples().size(), 2u);
    EXPECT_EQ(stereo->Samples()[1].left, 3);
    EXPECT_EQ(stereo->Samples()[1].right, 4);

    const auto tone = AudioClip::Decode(ToBytes(MediaFile("tone.mp3")));
    EXPECT_NEAR(tone->Length(), 0.5, 0.01);
    const std::span samples = tone->Samples();
    int waves = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        waves += samples[i - 1].right < 0 && samples[i].right >= 0;
    }
    // 220 waves in half a second are 440 a second, so count and length together settle the pitch.
    EXPECT_NEAR(waves, 220, 3);
}

TEST_F(AudioTest, OneShotsAddToALoopingClipAndTheSumIsClipped) {
    source->clip = Clip({2, 4});
    source->loop = true;
    source->Play();
    source->PlayOneShot(Clip({1, 15, 1}));
    // The loop gives 2 4 2 4 2 and the one-shot adds 1 15 1. The second sum, 19, is cut to full
    // scale, 16.
    EXPECT_THAT(Pull(5), ElementsAre(3, 16, 3, 4, 2));

    source->volume = 0.5f;
    Step(10);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_THAT(Pull(2), ElementsAre(2, 1));

    source->Owner().SetActive(false);
    source->PlayOneShot(Clip({1}));
    EXPECT_THAT(Pull(1), ElementsAre(0));
}

TEST_F(AudioTest, PitchIsSpeedAndZeroFreezes) {
    source->pitch = 0.5f;
    source->PlayOneShot(Clip({2, 4, 6, 8, 10, 12}));
    // At half speed the places read are 0, 0.5, 1 and 1.5, with values between samples
    // interpolated.
    EXPECT_THAT(Pull(4), ElementsAre(2, 3, 4, 5));

    source->pitch = 0;
    Step(60);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_THAT(Pull(2), ElementsAre(0, 0));

    source->pitch = 2;
    Step(kSample);
    // Reading resumes at place 2, where it was frozen, and then takes 4; at 6 the clip is over.
    EXPECT_THAT(Pull(3), ElementsAre(6, 10, 0));
}

TEST_F(AudioTest, TheEndOfASoundIsHeardThoughTheDeviceLagsBehindTheGame) {
    source->PlayOneShot(Clip({1, 2, 3}));
    Pull(1);
    Step();
    // The game has passed all three samples, but the two not yet pulled must still come out.
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_THAT(Pull(3), ElementsAre(2, 3, 0));
}

TEST_F(AudioTest, AClipAtAPointEndsOnRealTimeWithoutADevice) {
    // With game time at a standstill only real time can end the clip: it lives at 0.75 seconds and
    // is gone by 1.25.
    Time::SetScale(0);
    const auto clip = OneSecond();
    AudioSource::PlayClipAtPoint(clip, {1, 2, 3});
    const Ref<SceneObject> object = Scene::Find("One shot audio");
    EXPECT_EQ(object->GetTransform().Position(), Vector3(1, 2, 3));

    Step(0.25, 3);
    EXPECT_TRUE(object);
    Step(0.25, 2);
    EXPECT_FALSE(object);
    EXPECT_EQ(clip.use_count(), 1);
}

TEST_F(AudioTest, AnotherThreadPullsWhileSoundsComeAndGo) {
    std::atomic<int> heard = 0;
    // Declared after heard, so the thread is stopped and joined before the counter goes away.
    const std::jthread device([&](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            heard += Pull(64).front() > 0;
            std::this_thread::yield();
        }
    });
    StepUntil([&] {
        source->Stop();
        source->PlayOneShot(OneSecond());
        return heard > 100;
    });
}

}  // namespace
}  // namespace Testing
