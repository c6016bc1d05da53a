#pragma once
// The engine: owns the scene, the template store and every platform service, and runs the frame
// in the order the game relies on:
//   1. clock, input and the ad networks; 2. starts, then the interface's clicks;
//   3. trigger contacts; 4. per-frame calls;
//   5. routines, timers and tweens, delayed destruction, clip players;
//   6. late per-frame calls, then the immediate-mode pass;
//   7. end of frame: saved preferences, a requested scene load, freeing destroyed objects.
// One engine runs at a time; engine() reaches it from anywhere in the game.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ads/ad_networks.h"
#include "platform/animation/animation_system.h"
#include "platform/audio/audio.h"
#include "platform/core/assets.h"
#include "platform/core/frame_clock.h"
#include "platform/core/frame_events.h"
#include "platform/core/scene.h"
#include "platform/core/timers.h"
#include "platform/core/world_origin.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/prefs/preferences.h"
#include "platform/support/log.h"
#include "platform/support/random.h"
#include "platform/support/url.h"
#include "platform/ui/screen_layout.h"
#include "platform/ui/ui_system.h"

namespace plat {

struct RenderSettings {
  bool fog = true;
};

class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // Runs one frame of `dt` seconds. `realTime` is the wall clock since start-up; headless runs
  // leave it out and real time follows game time. The frame advances game time (the clock, the
  // timers, tweens and clips) by `dt` times the time scale; the ad networks keep to `dt`.
  void step(float dt, double realTime = -1);

  // How fast game time runs against the frames (1: as they come, 0.25: a quarter of each frame's
  // step). A change takes effect from the next frame, so the same simulation state always gives
  // the same steps: a replay repeats it exactly.
  float timeScale() const { return timeScale_; }
  void setTimeScale(float scale) { timeScale_ = scale; }

  Scene& scene() { return scene_; }
  Scene& templates() { return templates_; }
  // Where the live scene's world stands against the run's own coordinates.
  WorldOrigin& origin() { return origin_; }
  const FrameClock& time() const { return clock_; }
  Input& input() { return input_; }
  Log& log() { return log_; }
  FrameEvents& events() { return events_; }
  Preferences& prefs() { return *prefs_; }
  void setPreferences(std::unique_ptr<Preferences> prefs);
  Random& random() { return random_; }
  Timers& timers() { return timers_; }
  Physics& physics() { return physics_; }
  AnimationSystem& animations() { return animations_; }
  Audio& audio() { return audio_; }
  AssetLibrary& assets() { return assets_; }
  UrlOpener& urls() { return *urls_; }
  void setUrlOpener(std::unique_ptr<UrlOpener> opener) { urls_ = std::move(opener); }
  ScreenSize& screen() { return screen_; }
  RenderSettings& render() { return render_; }
  UiSystem& ui() { return ui_; }
  AdNetworks& ads() { return ads_; }

  int targetFrameRate() const { return targetFrameRate_; }
  void setTargetFrameRate(int fps) { targetFrameRate_ = fps; }

  // Platform scenes: named sets of template trees. Loading one replaces every object that is not
  // kept across loads; it happens at the end of the frame that asked for it.
  void addPlatformScene(std::string name, std::vector<const Object*> roots);
  bool hasPlatformScene(const std::string& name) const { return platformScenes_.count(name) > 0; }
  // Logs an error and changes nothing when no scene has that name.
  void loadScene(const std::string& name);
  // Loads at once (start-up).
  void loadSceneNow(const std::string& name);
  const std::string& currentSceneName() const { return currentScene_; }

  // A number of its own for every engine made in this process (1, 2, ...), so that state kept
  // across engines (class-wide flags of the game) can tell a new engine from the last one.
  unsigned long long serial() const { return serial_; }

  // Called after every frame (the fronts draw and trace from here).
  void setFrameEndListener(std::function<void()> listener) { frameEnd_ = std::move(listener); }

 private:
  void endFrame();

  Log log_;
  FrameEvents events_;
  FrameClock clock_;
  Input input_;
  Random random_;
  std::unique_ptr<Preferences> prefs_;
  std::unique_ptr<UrlOpener> urls_;
  AssetLibrary assets_;
  Physics physics_;
  AnimationSystem animations_;
  Audio audio_;
  Timers timers_;
  Scene templates_{Scene::Kind::Templates};
  Scene scene_{Scene::Kind::Live};
  WorldOrigin origin_;
  ScreenSize screen_;
  RenderSettings render_;
  UiSystem ui_;
  AdNetworks ads_{assets_};
  int targetFrameRate_ = -1;
  float timeScale_ = 1;
  std::map<std::string, std::vector<const Object*>> platformScenes_;
  std::string currentScene_;
  std::string pendingScene_;
  std::function<void()> frameEnd_;
  Engine* previous_ = nullptr;
  unsigned long long serial_ = 0;
};

// The running engine.
Engine& engine();
bool hasEngine();

}  // namespace plat
