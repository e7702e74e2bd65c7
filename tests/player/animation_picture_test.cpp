/*
 * Takes pictures of particles and skeletons at chosen times and compares the bounds of pure red
 * and green areas with hand-computed rectangles. Each test builds its scene from JSON under the
 * camera that the fixture sets up, and `TakePicture` moves time on before it draws. A rectangle is
 * x, y, width and height with y pointing up, so the world origin lies at (100, 100).
 */
#include "core/tools/scene_tools.h"
#include "engine/scene/screen.h"
#include "engine/ui/graphics/skeleton_graphic.h"
#include "player/support/player_fixture.h"

namespace Testing {
namespace {

using namespace Engine;

// A world unit is a pixel, and the origin is the middle of the screen.
class AnimationPictureTest : public PlayerTest {
protected:
    // An orthographic size of 100 is half the height of the view, so 200 units cover the 200
    // pixels.
    AnimationPictureTest() {
        Screen::SetSize(200, 200);
        Build(R"({"name": "Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
            "components": [{"type": "Camera", "orthographic": true, "orthographicSize": 100}]})");
    }
};

TEST_F(AnimationPictureTest, ParticlesChangeOverTheirLives) {
    Build(R"({"name": "Fountain", "components": [
        {"type": "ParticleSystem", "rate": 4, "direction": 90, "startSpeed": 80, "startSize": 4,
         "sizeOverLifetime": [[0, 1], [1, 5]],
         "colorOverLifetime": [[0, "#FF0000", "Step"], [0.6, "#00FF00"]]},
        {"type": "ParticleSystemRenderer"}]})");
    const Picture picture = TakePicture(1);
    // After a second the particles are 0, 0.25, 0.5 and 0.75 seconds old. The one at 0.5 has risen
    // 40 and grown to 4 * 3 = 12, so red ends at 146; the newest, 4 wide at the origin, starts it
    // at 98.
    EXPECT_EQ(picture.BoundsOf(kRed), (Rect{94, 98, 12, 48}));
    // At 0.75 the colour has stepped to green, the rise is 60 and the size 4 * 4 = 16, which puts
    // the square around (100, 160).
    EXPECT_EQ(picture.BoundsOf(kGreen), (Rect{92, 152, 16, 16}));
}

TEST_F(AnimationPictureTest, StreaksTrailInAMirroredEffectOnceReversed) {
    const auto effect = Build(R"({"name": "Effect", "children": [{"name": "Sparks", "components": [
        {"type": "ParticleSystem", "rate": 0, "burst": 1, "direction": 0, "startSpeed": 100,
         "startSize": 10, "colorOverLifetime": [[0, "#FF0000"]]},
        {"type": "ParticleSystemRenderer", "renderMode": "Stretch", "lengthScale": 3}]}]})");
    // The particle has moved 50 to x = 150, and its streak of 10 * 3 = 30 reaches back to 120.
    EXPECT_EQ(TakePicture(.5).BoundsOf(kRed), (Rect{120, 95, 30, 10}));

    effect->GetTransform().SetLocalScale({-1, 1, 1});
    Quenmar::Tools::ReversedStretchBillParticle(effect->GetTransform());
    // No time passes, so the mirrored particle is at x = 50, and its streak has to trail to the
    // right, up to 80.
    EXPECT_EQ(TakePicture(0).BoundsOf(kRed), (Rect{50, 95, 30, 10}));
}

TEST_F(AnimationPictureTest, ASkeletonLooksTheSameInTheWorldAndOnACanvas) {
    package.Write("Hero.skeleton", R"({
      "texture": "Parts.png", "pixelsPerUnit": 1, "clip": [-100, -100, 200, 160],
      "bones": [{"name": "hip"}, {"name": "arm", "parent": "hip", "position": [20, 30]}],
      "slots": [{"name": "body", "bone": "hip", "area": [-10, 0, 20, 40], "region": [0, 0, 2, 1]},
                {"name": "arm", "bone": "arm", "area": [0, -4, 50, 8], "region": [2, 0, 2, 1]}],
      "animations": [{"name": "raise", "bones": {"arm": {"rotation": [[0, 0], [1, 90]]}}}]})");
    Texture parts(4, 1);
    for (int x = 0; x < 4; ++x) parts.SetPixel(x, 0, Color32::From(x < 2 ? kRed : kGreen));
    Picture(parts).Save(package / "Parts.png");

    const char* inTheWorld = R"({"name": "Hero",
        "components": [{"type": "SkeletonRenderer", "skeletonData": "Hero.skeleton"}]})";
    const char* onACanvas = R"({"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}],
        "children": [{"name": "Hero", "rect": {},
            "components": [{"type": "SkeletonGraphic", "skeletonData": "Hero.skeleton"}]}]})";
    for (const char* json : {inTheWorld, onACanvas}) {
        const auto root = Build(json);
        Skeleton& figure = *root->Subtree(Inactive::Skip).back()->FindComponent<Skeleton>();
        // Red and green touch in the texture; blending across that border would change the
        // measured bounds.
        figure.Data()->texture->filter = TextureFilter::Point;
        // The arm bone is at (20, 30), so its area of 50 by 8 starts at x = 120 and y = 100 + 30 -
        // 4 = 126.
        EXPECT_EQ(TakePicture().BoundsOf(kGreen), (Rect{120, 126, 50, 8}));

        figure.SetAnimation(0, "raise", false);
        const Picture raised = TakePicture(1);
        EXPECT_EQ(raised.BoundsOf(kRed), (Rect{90, 100, 20, 40}));
        // Turned by 90 degrees, the arm would reach from 130 to 180, but the clip ends at -100 +
        // 160 = 60, which is 160 on the screen. That leaves 30 of its 50.
        EXPECT_EQ(raised.BoundsOf(kGreen), (Rect{116, 130, 8, 30}));

        figure.SetUseClipping(false);
        EXPECT_EQ(TakePicture().BoundsOf(kGreen), (Rect{116, 130, 8, 50}));
        // The figure has to go before the next round, or it would appear in the pictures of the
        // second one.
        DestroyImmediate(root);
    }
}

}  // namespace
}  // namespace Testing
