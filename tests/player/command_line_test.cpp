/*
 * Starts the player as a separate process through the shell and judges it from outside, by its
 * exit status, its output and the files it leaves. The fixture writes a package with one scene
 * into a temporary folder and Run works inside that folder, so relative paths in the arguments and
 * the names out, err and shot.png all refer to it. The scene holds nothing but a camera with a
 * blue background, so a good screenshot is blue throughout.
 */
#include <cstdlib>

#include <sys/wait.h>

#include "engine/media/graphics/image_file.h"
#include "player/support/player_fixture.h"

namespace Testing {
namespace {

using namespace Engine;
using testing::HasSubstr;

// Runs the real program, on a machine without a display.
class CommandLineTest : public testing::Test {
protected:
    CommandLineTest() {
        folder.Write("package/Scenes/Entry.scene", R"({"objects": [{"name": "Camera",
            "components": [{"type": "Camera", "backgroundColor": "#0000FF"}]}]})");
    }

    // The display variables are unset first and environment comes after, so a test can set
    // SDL_VIDEODRIVER again. Each run overwrites out and err. The -1 for a shell that did not exit
    // normally fails both the checks for 0 and those for more than 0.
    int Run(const std::string& arguments, const std::string& environment = {}) {
        const int status = std::system(
            fmt::format("cd '{}' && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER {} {} {} "
                        ">out 2>err",
                        folder.Path().string(), environment, PLAYER_COMMAND, arguments)
                .c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    Picture Screenshot() const { return Picture(*DecodeImage(AsBytes(folder.Read("shot.png")))); }

    TemporaryFolder folder;
};

TEST_F(CommandLineTest, AHeadlessRunSavesItsLastFrame) {
    EXPECT_EQ(
        Run("--package package --data new/data --headless --quit-after 0.05 --screenshot shot.png"),
        0);
    EXPECT_EQ(folder.Read("err"), "");
    EXPECT_EQ(Screenshot().Count(kBlue), 720 * 1280);
    EXPECT_TRUE(is_directory(folder / "new/data"));
}

TEST_F(CommandLineTest, AWindowedRunNeedsNoSoundDevice) {
    EXPECT_EQ(Run("--package package --data data --quit-after 0.05 --screenshot shot.png",
                  "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=none"),
              0)
        << folder.Read("err");
    EXPECT_EQ(Screenshot().Count(kBlue), 720 * 1280);
}

TEST_F(CommandLineTest, HelpExplainsItself) {
    EXPECT_EQ(Run("--help"), 0);
    EXPECT_THAT(folder.Read("out"), HasSubstr("--quit-after SECONDS"));
}

TEST_F(CommandLineTest, AMistakeGivesOneClearLine) {
    folder.Write("package/Scenes/Bad.scene", R"({"objects": [{"name": 1}]})");
    // A plain file, so it can serve neither as the data folder nor as the folder of a screenshot.
    folder.Write("file");
    const std::string good = "--headless --package package --data data ";
    const std::pair<std::string, std::string> cases[] = {
        {"--data data", "--package"},
        {good + "--fast", "--fast"},
        {good + "--quit-after soon", "--quit-after"},
        {good + "--quit-after -1", "--quit-after"},
        {"--headless --package gone --data data", "gone is not a folder"},
        {"--headless --package package --data file", "file cannot be made"},
        {good + "--scene Gone", "Gone.scene"},
        {good + "--scene Bad", "Bad.scene: objects[0].name"},
        {good + "--quit-after 0 --screenshot file/shot.png", "file"},
        {"--package package --data data --quit-after 0", "--headless"},
    };
    for (const auto& [arguments, message] : cases) {
        SCOPED_TRACE(arguments);
        EXPECT_GT(Run(arguments), 0);
        EXPECT_THAT(folder.Read("err"), HasSubstr(message));
        // MatchesRegex has to match the whole text, so a second line, or a missing line break,
        // fails here.
        EXPECT_THAT(folder.Read("err"), testing::MatchesRegex("quenmar-player: [^\n]*\n"));
    }
}

}  // namespace
}  // namespace Testing
