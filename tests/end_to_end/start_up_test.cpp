/*
 * Follows the game from its first frame to the menu, through splash, video and update, and also
 * when the server fails, in review mode, across restarts and in a process of its own. The free
 * functions read the state of the screen, mostly as conditions for StepUntil. StartUpTest adds the
 * download check, the separate player and the publishing of a second version. A test that needs
 * other server options sets them and calls Serve before it loads the entry scene.
 */
#include <csignal>
#include <cstdio>

#include <httplib.h>

#include "end_to_end/sample_fixture.h"
#include "engine/assets/asset_bundles.h"
#include "engine/base/files.h"
#include "engine/host/resources.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/raw_image.h"
#include "pack/packer.h"
#include "startup/entry/game_entry.h"

namespace Testing {
namespace {

using namespace Engine;
namespace fs = std::filesystem;

constexpr Color kGold{0.957f, 0.769f, 0.443f};

// False while the path finds nothing, so it can be polled before the object exists.
bool IsUp(const std::string& path) {
    const Ref<SceneObject> object = Scene::Find(path);
    return object && object->ActiveInHierarchy();
}

// An active object is not enough: the surface also needs a texture and some opacity before the
// video can be seen.
bool ShowsVideo() {
    if (!IsUp("Loading/Video")) return false;
    const RawImage& surface = *Scene::Find("Loading/Video")->GetComponent<RawImage>();
    return surface.texture && surface.color.a > 0;
}

float Progress() {
    // Zero while the bar is hidden, which keeps IsDownloading false until it appears.
    return IsUp("Patch/Bar") ? Scene::Find("Patch/Bar")->GetComponent<Slider>()->Value() : 0;
}

// Whether the sun stands between the mountains, as it does once the entry video has played.
bool IsDawn(const Picture& picture) {
    return picture.At(360, 380).r > 200;
}

// A loopback port that refuses connections, and that only a server which asks for it by its number
// can take.
class ReservedPort {
public:
    ReservedPort() {
        const int yes = 1;
        // Set before bind, because a port can be shared only by sockets that had the option when
        // they were bound.
        for (const int option : {SO_REUSEADDR, SO_REUSEPORT}) {
            setsockopt(_socket, SOL_SOCKET, option, &yes, sizeof yes);
        }
        // The port is left at 0, so the system picks a free one and getsockname tells which. The
        // socket never listens: connections are refused while the number stays taken.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(_socket, reinterpret_cast<sockaddr*>(&address), size), 0);
        getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &size);
        number = ntohs(address.sin_port);
    }
    ~ReservedPort() { close(_socket); }

    int number = 0;

private:
    const int _socket = socket(AF_INET, SOCK_STREAM, 0);
};

class StartUpTest : public SampleTest {
protected:
    // The bar fills first for the manifests, and then again, under its own words, for the bundles.
    static bool IsDownloading() {
        // Strictly inside the range, so neither a bar that has barely begun nor a full one counts.
        return Shows("Updating the game") && Progress() > 0.2f && Progress() < 1;
    }

    // Runs the player as a program of its own until the game has started, and closes it.
    void PlayInAProcess() {
        // The shell prints its own process id and then becomes the player through exec, so the
        // first line of the output is the player's id.
        const std::string command = fmt::format(
            "echo $$; exec {} --headless --quit-after 60 --package '{}' --data '{}' 2>&1",
            PLAYER_COMMAND, package.Path().string(), data.Path().string());
        std::FILE* pipe = popen(command.c_str(), "r");
        std::string output;
        for (char line[256]; std::fgets(line, sizeof line, pipe);) {
            output += line;
            // stoi reads the digits at the start of the output and stops at the line break. The
            // signal goes out when the start line has just arrived.
            if (output.ends_with("sample game started\n")) kill(std::stoi(output), SIGTERM);
        }
        // Zero means that the player answered the signal by exiting in order; a death by the
        // signal would give another status.
        EXPECT_EQ(pclose(pipe), 0) << output;
        EXPECT_THAT(output, testing::HasSubstr("sample game started"));
    }

    // Version 2, in which only the game code differs.
    void PublishNextGame(const fs::path& root) {
        TemporaryFolder content;
        fs::copy(Built("content"), content.Path(), fs::copy_options::recursive);
        ReplaceFile(content / "Assets/DynamicRes/ReleaseAssembly/Hotfix_dll.bytes",
                    ReadFile(NEXT_GAME));
        Pack::Content selection{content.Path()};
        // Packages the same assets as the running version does, so that the selection makes no
        // difference between the two.
        for (const auto& [path, entry] : AssetBundles::InnerManifest()->assets) {
            selection.packaged.push_back(path);
        }
        Pack::Publish(selection, 2, Pack::SigningKey::Read(Built("keys") / "private.key"), root);
    }
};

TEST_F(StartUpTest, AFirstStartShowsEachScreenInTurn) {
    serverOptions.pace = 3;
    Serve();
    Resources::LoadScene("Entry");

    StepUntil([] { return IsUp("Splash"); });
    const Picture splash = TakePicture();
    EXPECT_GT(splash.Count(kGold), 1000);
    EXPECT_FALSE(IsDawn(splash));

    StepUntil(ShowsVideo);
    EXPECT_FALSE(IsUp("Splash"));
    EXPECT_EQ(bundlesFetched, 0) << "what comes before the update is packaged";
    TakePicture();

    StepUntil(IsDownloading);
    const Picture patch = TakePicture();
    EXPECT_TRUE(IsDawn(patch));
    // One row of pixels across the bar, 576 wide from x = 72: at a progress of 0.5, about 288 of
    // them are gold, give or take 4.
    EXPECT_NEAR(patch.Count(kGold, {72, 116, 576, 1}), Progress() * 576, 4);

    WaitForGame();
    EXPECT_FALSE(IsUp("Loading"));
    EXPECT_TRUE(Shows("Content 1"));
    EXPECT_FALSE(IsDawn(TakePicture()));
}

TEST_F(StartUpTest, ASecondStartFetchesNoBundle) {
    PlayInAProcess();
    // exchange also sets the count back to zero for the second run. Both runs use the same data
    // folder, so the second finds what the first stored.
    EXPECT_GT(bundlesFetched.exchange(0), 0);
    PlayInAProcess();
    EXPECT_EQ(bundlesFetched, 0);
}

TEST_F(StartUpTest, ARestartAfterAnUpdateRunsTheNewCode) {
    // The server works from a copy, so that publishing version 2 leaves the built assets unchanged
    // for other tests.
    const TemporaryFolder root;
    fs::copy(Built("assets"), root.Path(), fs::copy_options::recursive);
    serverOptions.assets = root.Path();
    Serve();
    StartGame();

    PublishNextGame(root.Path());
    // Forgets the bundles of the first start, so that the 1 expected below is the game code's
    // bundle alone.
    bundlesFetched = 0;
    ClickOn("Restart");
    StepUntil([&] { return log.Contains("next game started"); });
    EXPECT_FALSE(log.Contains("sample game started"));
    EXPECT_FALSE(Scene::Find("SampleGame"));
    EXPECT_EQ(AssetBundles::VersionLabel(), "2");
    EXPECT_EQ(bundlesFetched, 1);
}

TEST_F(StartUpTest, ReviewModeUpdatesUnseenBehindAStillPicture) {
    serverOptions.review = true;
    serverOptions.pace = 0.5;
    Serve();
    Resources::LoadScene("Entry");

    StepUntil([] { return IsUp("Review"); });
    EXPECT_TRUE(IsDawn(TakePicture()));
    // Gathered at every step, since a screen that was up for a moment would be gone by the end.
    bool showedMore = false;
    StepUntil([&] {
        showedMore = showedMore || ShowsVideo() || IsUp("Patch");
        return log.Contains("sample game started");
    });
    EXPECT_FALSE(showedMore);
    EXPECT_FALSE(IsUp("Review"));
    EXPECT_GT(bundlesFetched, 0);
}

TEST_F(StartUpTest, ThePlatformServerIsDownThenTalksNonsenseThenWorks) {
    const ReservedPort port;
    // Serve writes the reserved port into the package's configuration. The reset then stops that
    // server, so the game starts with an address that refuses it.
    serverOptions.port = port.number;
    Serve();
    webServer.reset();

    Resources::LoadScene("Entry");
    WaitFor("cannot be reached");
    log.ExpectError("STARTUP");
    TakePicture();
    {
        httplib::Server nonsense;
        nonsense.Get(".*", [](const auto&, auto& reply) { reply.body = "<html>Sign in</html>"; });
        ASSERT_TRUE(nonsense.bind_to_port("127.0.0.1", port.number));
        const std::jthread thread([&] { nonsense.listen_after_bind(); });
        ClickOn("OK");
        EXPECT_FALSE(IsUp("MessageBox"));
        // An exception that left the block here would skip stop, and the thread's destructor would
        // then wait for a server that still listens.
        EXPECT_NO_THROW(WaitFor("made no sense"));
        nonsense.stop();
    }
    log.ExpectError("The channel reply");
    TakePicture();

    Serve();
    ClickOn("OK");
    WaitForGame();
}

TEST_F(StartUpTest, ARestartAtAnyStageEntersTheGameOnce) {
    serverOptions.pace = 3;
    Serve();
    Resources::LoadScene("Entry");

    // In the order in which a start reaches them, so each round gets further before it is cut
    // short. The last takes the log line, which leaves the final WaitForGame to wait for the entry
    // after the fifth restart.
    const std::function<bool()> stages[] = {
        [] { return Time::FrameCount() > 0; }, [] { return IsUp("Splash"); }, ShowsVideo,
        IsDownloading, [&] { return !log.Take("sample game started").empty(); }};
    for (const auto& isReached : stages) {
        StepUntil(isReached);
        GameEntry::Instance().ReStart();
    }
    WaitForGame();

    // Ten more seconds, in which a start left over from an earlier restart would log its line
    // again or add a second SampleGame.
    Step(1, 10);
    EXPECT_FALSE(log.Contains("sample game started"));
    EXPECT_EQ(std::ranges::count(Scene::Objects(), "SampleGame", &SceneObject::name), 1);
    OpenPage("Plot");
}

}  // namespace
}  // namespace Testing
