/*
 * Runs the frame and keeps track of which engine is current. A step scales the time, runs the
 * systems in a fixed order, then ends the frame, where a requested scene load is carried out so
 * that objects are not replaced in the middle of an update.
 */
#include "platform/core/engine.h"

#include <cstdio>
#include <cstdlib>

namespace plat {

namespace {

Engine* current = nullptr;
unsigned long long enginesMade = 0;

}  // namespace

Engine& engine() {
  if (!current) {
    std::fprintf(stderr, "no engine is running\n");
    std::abort();
  }
  return *current;
}

bool hasEngine() {
  return current != nullptr;
}

Log& log() {
  // Lets code log before an engine exists or after the last is gone.
  static Log fallback;
  return current ? current->log() : fallback;
}

Engine::Engine()
    : prefs_(std::make_unique<Preferences>()), urls_(std::make_unique<RecordingUrlOpener>()) {
  // A second engine hides the first until it is destroyed, so engines must be destroyed in reverse
  // order of their making.
  previous_ = current;
  current = this;
  serial_ = ++enginesMade;
  log_.setEvents(&events_);
}

Engine::~Engine() {
  prefs_->flush();
  current = previous_;
}

void Engine::setPreferences(std::unique_ptr<Preferences> prefs) {
  prefs_->flush();  // nothing written to the old store is lost
  prefs_ = std::move(prefs);
}

void Engine::step(float dt, double realTime) {
  // Read once, so a scale changed during the frame waits for the next; a step of 0.02 at scale
  // 0.25 gives 0.005.
  const float gameDt = dt * timeScale_;
  clock_.beginFrame(gameDt, realTime);
  events_.clear();
  input_.beginFrame();
  ads_.step(dt);
  scene_.setClock(clock_.frameCount(), clock_.time());

  scene_.runStarts();
  ui_.dispatchInput(scene_, input_, screen_);
  physics_.detectTriggers();
  scene_.runUpdates();

  scene_.routines().step();
  timers_.step(gameDt);
  scene_.runDelayedDestroys();
  animations_.advance(gameDt);

  scene_.runLateUpdates();
  ui_.beginGui();
  scene_.runGui();
  ui_.endGui();
  endFrame();
}

void Engine::endFrame() {
  prefs_->save();
  if (!pendingScene_.empty()) {
    // The request is moved out and cleared before loading, so a load requested while the new scene
    // is being built survives until the next frame's end.
    std::string name = std::move(pendingScene_);
    pendingScene_.clear();
    loadSceneNow(name);
  }
  scene_.endFrame();
  if (frameEnd_) frameEnd_();
}

void Engine::addPlatformScene(std::string name, std::vector<const Object*> roots) {
  // Only pointers are kept, so the template trees must outlive their use here; adding a name again
  // replaces its roots.
  platformScenes_[std::move(name)] = std::move(roots);
}

void Engine::loadScene(const std::string& name) {
  if (!hasPlatformScene(name)) {
    log_.error("scene '" + name + "' is not part of this build; staying in '" + currentScene_ +
               "'");
    return;
  }
  pendingScene_ = name;
}

void Engine::loadSceneNow(const std::string& name) {
  auto it = platformScenes_.find(name);
  // Looked up before anything is cleared, so an unknown name leaves the present scene intact.
  if (it == platformScenes_.end()) {
    log_.error("scene '" + name + "' is not part of this build");
    return;
  }
  scene_.clearForLoad();
  origin_.reset();
  currentScene_ = name;
  scene_.instantiateAll(it->second);
}

}  // namespace plat
