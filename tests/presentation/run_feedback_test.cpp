// What a player sees of a hit, a sprint and a pickup: the runner's body stumbles and comes back
// upright, the screen flashes (not for a player who asked for reduced motion), the view widens
// while sprinting and narrows after, a pickup burst pops up and shrinks away.
#include <gtest/gtest.h>

#include "hud/hit_flash.h"
#include "meta/player_settings.h"
#include "platform/render/camera.h"
#include "platform/ui/image.h"
#include "presentation/hit_stumble.h"
#include "presentation/pickup_burst.h"
#include "presentation/sprint_view.h"
#include "support/run_scene.h"

namespace {

using plat::Vec3;
using run_scene::RunScene;

class RunFeedbackTest : public testing::Test {
 protected:
  RunFeedbackTest() {
    // Stored preferences are cleared so that a setting left by one test, such as reduced motion,
    // cannot change the next.
    scene.engine.prefs().deleteAll();
    plat::Object& hips = scene.engine.scene().createObject("Hips", scene.runnerObject);
    // The resting pose has a turn of its own, so a stumble that ended at zero rotation instead of
    // the starting one would be caught.
    hips.setLocalEulerAngles({0, 5, 0});
    stumble = scene.runnerObject->addComponent<tr::HitStumble>();
    stumble->body = &hips;
    plat::Object& hud = scene.engine.scene().createObject("HitFlash");
    flashImage = hud.addComponent<plat::Image>();
    flash = hud.addComponent<tr::HitFlash>();
    flash->flash = flashImage;
    // These frames pass at full life, so the components have run before a test lowers it.
    scene.Step(10);
  }
  // Rounds to the nearest frame. Plain truncation could lose one when the division falls just
  // short of a whole number, such as 14.9999 for 0.25 s.
  void Run(float seconds) { scene.Step(static_cast<int>(seconds / run_scene::kDt + 0.5f)); }
  Vec3 Hips() const { return stumble->body->localEulerAngles(); }
  // Neither the stumble nor the flash is called directly: the drop in life is the only signal, and
  // the one frame lets both notice it.
  void Hit() {
    scene.run->life -= 1;
    scene.Step();
  }

  RunScene scene;
  tr::HitStumble* stumble = nullptr;
  tr::HitFlash* flash = nullptr;
  plat::Image* flashImage = nullptr;
};

TEST_F(RunFeedbackTest, AHitMakesTheBodyStumbleAndComeBackUpright) {
  EXPECT_EQ(Hips(), Vec3(0, 5, 0));
  Hit();
  Run(stumble->seconds / 2);
  EXPECT_GT(Hips().x, stumble->pitch / 2) << "leaning forward half-way through";
  Run(stumble->seconds);
  EXPECT_EQ(Hips(), Vec3(0, 5, 0));
}

TEST_F(RunFeedbackTest, AKnockBackCountsAsAHitOnceUntilItIsOver) {
  // The flag stays set for the whole test. Only its change may start a flash, or the alpha would
  // rise again after the first one had faded.
  scene.runner->checkSideCollision = true;
  scene.Step();
  EXPECT_GT(flashImage->color.a, 0);
  Run(flash->seconds + 0.1f);
  EXPECT_EQ(flashImage->color.a, 0) << "a knock-back still locking the input is no new hit";
}

TEST_F(RunFeedbackTest, TheFlashFadesOutAndIsLeftOutWithReducedMotion) {
  // Both rounds share one scene, so each must leave the flash fully faded. The two runs below last
  // 1.6 times its length for that reason.
  for (const bool reduced : {false, true}) {
    SCOPED_TRACE(reduced);
    tr::PlayerSettings::SetReduceMotion(reduced);
    EXPECT_EQ(flashImage->color.a, 0);
    Hit();
    const float first = flashImage->color.a;
    if (reduced) {
      EXPECT_EQ(first, 0);
    } else {
      EXPECT_NEAR(first, flash->color.a, 1e-6f);
    }
    Run(flash->seconds * 0.6f);
    // After 0.6 of the time at most half of the alpha may be left. With reduced motion the first
    // value is 0, which leaves only the tolerance.
    EXPECT_LE(flashImage->color.a, first / 2 + 1e-3f);
    Run(flash->seconds);
    EXPECT_EQ(flashImage->color.a, 0);
  }
}

TEST_F(RunFeedbackTest, TheViewWidensWhileSprintingAndNarrowsAfter) {
  plat::Object& eye = scene.camera->object();
  auto* camera = eye.addComponent<plat::Camera>();
  auto* view = eye.addComponent<tr::SprintView>();
  scene.Step();
  // The normal view is read after the new components have had a frame and before the sprint
  // begins, as both later checks are measured against it.
  const float normal = camera->fieldOfView;
  scene.runner->Sprint(scene.run->speed, 2);
  Run(1.5f);
  EXPECT_NEAR(camera->fieldOfView, normal + view->widen, 0.5f);
  // The view is checked 1.5 s and then 4 s after the sprint call, which was given a 2: once during
  // the sprint and once well after it.
  Run(2.5f);
  EXPECT_NEAR(camera->fieldOfView, normal, 0.5f);
}

TEST(PickupBurst, PopsUpToFullSizeThenShrinksAway) {
  tr::PickupBurst burst;
  burst.seconds = 1;
  burst.startScale = 0.4f;
  burst.popShare = 0.25f;
  struct Case {
    float at, scale;
  };
  // The pop is linear: 0.125 is half of the 0.25 share, so 0.4 + 0.6 * 0.5 = 0.7. The shrink
  // starts slowly: at 0.625 half of it has passed, and 1 - 0.5 * 0.5 = 0.75. From the end on, the
  // scale stays 0.
  for (const Case& c : {Case{0, 0.4f}, Case{0.125f, 0.7f}, Case{0.25f, 1}, Case{0.625f, 0.75f},
                        Case{1, 0}, Case{2, 0}}) {
    SCOPED_TRACE(c.at);
    EXPECT_NEAR(burst.ScaleAt(c.at), c.scale, 1e-5f);
  }
}

TEST_F(RunFeedbackTest, APickupBurstStopsTurningOnceItHasShrunkAway) {
  plat::Object& effect = scene.engine.scene().createObject("Burst");
  auto* burst = effect.addComponent<tr::PickupBurst>();
  burst->seconds = 0.5f;
  Run(0.25f);
  EXPECT_GT(effect.localScale().x, 0);
  EXPECT_NE(effect.localEulerAngles().y, 0);
  // This brings the total to 0.55 s, just past the 0.5 s life. The rotation is then compared
  // exactly, so even a small further turn fails.
  Run(0.3f);
  EXPECT_EQ(effect.localScale(), Vec3(0));
  const Vec3 turned = effect.localEulerAngles();
  Run(0.5f);
  EXPECT_EQ(effect.localScale(), Vec3(0));
  EXPECT_EQ(effect.localEulerAngles(), turned);
}

}  // namespace
