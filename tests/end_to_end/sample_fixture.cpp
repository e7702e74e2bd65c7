/*
 * Gives each test its own copy of the built package, aims it at local servers and drives the game
 * by the texts on its labels. Serve writes the web server's address into cfg.txt, so a test that
 * changes serverOptions calls it again before the game starts. WaitFor polls Shows, while clicks
 * go through Find and CenterOf.
 */
#include "end_to_end/sample_fixture.h"

#include <nlohmann/json.hpp>

#include "engine/host/resources.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas/rect_utility.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"

namespace Testing {

using namespace Engine;
namespace fs = std::filesystem;

SampleTest::SampleTest() {
    fs::copy(Built("package"), package.Path(), fs::copy_options::recursive);
    serverOptions = {.assets = Built("assets"),
                     .gameServer = gameServer.Address(),
                     .onRequest = [this](const std::string& path) {
                         // Adds one for a path that ends in .bundle and zero for others. It counts
                         // requests, whatever the reply.
                         bundlesFetched += path.ends_with(".bundle");
                     }};
    Serve();
}

SampleTest::~SampleTest() {
    log.Take("Not Found Class");  // there is no Java here, and so no native SDK
}

void SampleTest::Serve() {
    // emplace destroys the old server before it makes the new one, so the two never run side by
    // side.
    webServer.emplace(serverOptions);
    Json config = ParseJson(package.Read("cfg.txt"));
    config["platform_url"] = webServer->Url();
    config["asset_url"] = webServer->Url() + "/assets";
    package.Write("cfg.txt", ToJsonText(config));
}

void SampleTest::StartGame() {
    Resources::LoadScene("Entry");
    WaitForGame();
}

void SampleTest::WaitForGame() {
    constexpr double kLongFrame = 0.1;  // hurries through the splash and the video
    // Taking the line out of the log makes the next call wait for a new start instead of finding
    // this one.
    StepUntil([&] { return !log.Take("sample game started").empty(); }, kLongFrame);
    Step();
}

std::vector<std::string> SampleTest::PageNames() {
    std::vector<std::string> names;
    for (const Ref<Button>& button : Scene::Find("Menu")->GetComponentsInChildren<Button>()) {
        if (button->Owner().name != "Restart") names.push_back(button->Owner().name);
    }
    return names;
}

void SampleTest::OpenPage(const std::string& name) {
    ClickOn(name);
    // The menu button bears the page's name too, so only the Body beneath it proves that the page
    // is open.
    if (!Scene::Find(name + "/Body")) throw Error("The page {} did not open", name);
}

void SampleTest::GoBack() {
    ClickOn("Back");
    if (!Scene::Find("Menu")) throw Error("The menu did not come back");
}

bool SampleTest::Shows(std::string_view text) {
    return std::ranges::any_of(Scene::FindComponents<Text>(), [&](const Ref<Text>& label) {
        return label->GetText().find(text) != std::string::npos;
    });
}

void SampleTest::WaitFor(std::string_view text) {
    StepUntil([&] { return Shows(text); });
    Step();  // lays it out
}

RectTransform& SampleTest::Find(const std::string& text) {
    for (const Ref<Text>& label : Scene::FindComponents<Text>()) {
        // The whole text must match here, while Shows accepts a part of it.
        if (label->GetText() == text) return label->GetRectTransform();
    }
    if (const Ref<SceneObject> object = Scene::Find(text)) return object->GetRectTransform();
    throw Error("\"{}\" is not on the screen", text);
}

Vector2 SampleTest::CenterOf(const RectTransform& rect) {
    // Corners 0 and 2 are opposite, so their mean is the centre.
    const auto corners = rect.WorldCorners();
    return RectUtility::WorldToScreenPoint((corners[0] + corners[2]) / 2.0f,
                                           Canvas::Of(rect.Owner())->EventCamera());
}

fs::path SampleTest::Built(const std::string& name) {
    return fs::path(SAMPLE_FOLDER) / name;
}

}  // namespace Testing
