#pragma once
// A small game scene built in code for the run, runner, item and presentation tests: the run
// state, a world generator that reports its world as built, a floor, the chase camera, the sound
// manager with the six effects, and a runner with its body, trigger, clip player and animation
// states. Frames run through the real engine loop.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "items/destroy_effect.h"
#include "items/item.h"
#include "platform/animation/animation.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/recording_audio_backend.h"
#include "platform/core/engine.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/character_body.h"
#include "player/controller.h"
#include "presentation/animation_manager.h"
#include "presentation/camera_follow.h"
#include "presentation/sound_manager.h"
#include "run/game_attribute.h"
#include "run/game_controller.h"
#include "world/pattern_system.h"

namespace run_scene {

constexpr float kDt = 1.0f / 60;
constexpr float kGravity = 30;
constexpr float kJumpValue = 10;
constexpr float kRadius = 0.3f;
constexpr float kHeight = 1.6f;

inline const char* const kSoundNames[] = {"Jump", "Step", "Roll", "GetCoin", "HitOBJ", "GetItem"};

struct ClipSpec {
  const char* name;
  float length;
  plat::WrapMode wrap;
};
// Clip lengths chosen so that every hand-over happens within a second.
inline const ClipSpec kClips[] = {
    {"Run", 0.7f, plat::WrapMode::Loop},
    {"TurnLeft", 0.3f, plat::WrapMode::ClampForever},
    {"TurnRight", 0.3f, plat::WrapMode::ClampForever},
    {"JumpUp", 0.4f, plat::WrapMode::ClampForever},
    {"JumpLoop", 0.5f, plat::WrapMode::Loop},
    {"JumpDown", 0.3f, plat::WrapMode::ClampForever},
    {"Roll", 0.6f, plat::WrapMode::ClampForever},
    {"Dead", 1.0f, plat::WrapMode::ClampForever},
};

class RunScene {
 public:
  plat::Engine engine;
  tr::GameAttribute* run = nullptr;
  tr::PatternSystem* world = nullptr;
  tr::CameraFollow* camera = nullptr;
  tr::SoundManager* sounds = nullptr;
  plat::Object* runnerObject = nullptr;
  tr::Controller* runner = nullptr;
  tr::AnimationManager* states = nullptr;
  plat::CharacterBody* body = nullptr;
  plat::Animation* clips = nullptr;
  plat::Object* magnet = nullptr;

  explicit RunScene(bool withRunner = true) {
    engine.events().setRecording(true);
    plat::Scene& scene = engine.scene();
    run = scene.createObject("GameAttribute").addComponent<tr::GameAttribute>();
    // The generator's object stays inactive: nothing is built, the world just reports itself
    // complete (the tests that need tiles live with the world generator).
    plat::Object& generator = scene.createObject("PatternSystem");
    generator.setActive(false);
    world = generator.addComponent<tr::PatternSystem>();
    tr::PatternSystem::Instance = world;
    world->loadingComplete = true;

    plat::Object& floor = scene.createObject("Floor");
    floor.setPosition(plat::Vec3(0, -0.5f, 500));
    auto* floorBox = floor.addComponent<plat::BoxCollider>();
    floorBox->setSize(plat::Vec3(20, 1, 1200));

    plat::Object& cameraObject = scene.createObject("Main Camera");
    cameraObject.setTag("MainCamera");
    camera = cameraObject.addComponent<tr::CameraFollow>();

    sounds = scene.createObject("SoundManager").addComponent<tr::SoundManager>();
    for (const char* name : kSoundNames) {
      const plat::AudioClip& clip =
          engine.assets().add<plat::AudioClip>(name, plat::AudioClip{name, "", 0.3f});
      sounds->sound_List.push_back({&clip, name});
    }
    for (const ClipSpec& c : kClips)
      engine.assets().add<plat::AnimationClip>(c.name,
                                               plat::AnimationClip{c.name, c.length, c.wrap});
    if (withRunner) MakeRunner();
  }

  const plat::AnimationClip* Clip(const char* name) {
    return engine.assets().find<plat::AnimationClip>(name);
  }

  void MakeRunner() {
    plat::Object& o = engine.scene().createObject("Runner");
    o.setTag("Player");
    body = o.addComponent<plat::CharacterBody>();
    body->setRadius(kRadius);
    body->setHeight(kHeight);
    body->setCenter(plat::Vec3(0, kHeight / 2, 0));
    auto* trigger = o.addComponent<plat::BoxCollider>();
    trigger->setTrigger(true);
    trigger->setCenter(plat::Vec3(0, kHeight / 2, 0));
    trigger->setSize(plat::Vec3(0.6f, kHeight, 0.6f));
    clips = o.addComponent<plat::Animation>();
    for (const ClipSpec& c : kClips)
      clips->clips.push_back(Clip(c.name));
    plat::Object& magnetObject = engine.scene().createObject("Magnet", &o);
    magnet = &magnetObject;
    // The motor finds the animation states when it is enabled: they come first.
    states = o.addComponent<tr::AnimationManager>();
    states->run = {Clip("Run"), 1.0f};
    states->turnLeft = {Clip("TurnLeft"), 1.0f};
    states->turnRight = {Clip("TurnRight"), 1.0f};
    states->jumpUp = {Clip("JumpUp"), 1.0f};
    states->jumpLoop = {Clip("JumpLoop"), 1.0f};
    states->jumpDown = {Clip("JumpDown"), 1.0f};
    states->roll = {Clip("Roll"), 1.0f};
    states->dead = {Clip("Dead"), 1.0f};
    runner = o.addComponent<tr::Controller>();
    runner->gravity = kGravity;
    runner->jumpValue = kJumpValue;
    runner->keyInput = true;
    runner->touchInput = true;
    runner->magnet = &magnetObject;
    runnerObject = &o;
    camera->target = &o;
  }

  // The run director, following with this scene's camera (no runner is created while the camera
  // already follows one).
  tr::GameController& AddDirector() {
    plat::Object& o = engine.scene().createObject("GameController");
    o.setActive(false);
    auto* director = o.addComponent<tr::GameController>();
    director->cameraFol = camera;
    o.setActive(true);
    return *director;
  }

  // An item on the road at `at`: tagged "Item", with a trigger box and the Item values given.
  tr::Item& MakeItem(tr::TypeItem type, plat::Vec3 at, const char* name = "Item") {
    plat::Object& o = engine.scene().createObject(name);
    o.setTag("Item");
    o.setPosition(at);
    auto* box = o.addComponent<plat::BoxCollider>();
    box->setTrigger(true);
    box->setCenter(plat::Vec3(0, 0.5f, 0));
    box->setSize(plat::Vec3(0.6f, 0.6f, 0.6f));
    auto* item = o.addComponent<tr::Item>();
    item->typeItem = type;
    item->itemActive = true;
    item->scoreAdd = type == tr::TypeItem::Coin ? 1 : 0;
    item->decreaseLife = 1;
    item->duration = 5;
    return *item;
  }

  // A collection effect template that removes itself after `seconds`.
  plat::Object& EffectTemplate(float seconds);

  // Lets the components start, then resets the run as the play screen does, and lets the
  // runner land on the floor.
  void StartRun(int settleFrames = 10) {
    Step();
    run->Reset();
    Step(settleFrames);
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      TakeEvents();
      engine.step(kDt);
      TakeEvents();
    }
  }
  // Holds a key for one frame and lets it go in the next.
  void Tap(plat::Key key) {
    engine.input().pressKey(key);
    Step();
    engine.input().releaseKey(key);
  }

  float X() const { return runnerObject->position().x; }
  float Y() const { return runnerObject->position().y; }
  float Z() const { return runnerObject->position().z; }
  std::string State() const {
    const char* name = states->StateName();
    return name ? name : "";
  }

  // Everything the frames (and calls between them) reported: sounds, items, log lines, panels.
  std::vector<plat::FrameEvent> events;
  void TakeEvents() {
    for (const auto& e : engine.events().events())
      events.push_back(e);
    engine.events().clear();
  }
  int Count(plat::FrameEvent::Kind kind, const std::string& text) {
    TakeEvents();
    int n = 0;
    for (const auto& e : events)
      if (e.kind == kind && e.text == text) ++n;
    return n;
  }
  int Sounds(const std::string& name) { return Count(plat::FrameEvent::Kind::Sound, name); }
  void ClearEvents() {
    TakeEvents();
    events.clear();
  }

  // A solid box whose face toward the runner's lane stands at x = faceX (facing the runner when
  // it moves that way), long enough to span the runner's z.
  plat::Object& Wall(float faceX, bool onTheRight, float z = 0) {
    plat::Object& o = engine.scene().createObject("Wall");
    const float half = 0.5f;
    o.setPosition(plat::Vec3(onTheRight ? faceX + half : faceX - half, 1, z));
    o.addComponent<plat::BoxCollider>()->setSize(plat::Vec3(2 * half, 2, 40));
    return o;
  }
};

inline plat::Object& RunScene::EffectTemplate(float seconds) {
  plat::Object& t = engine.templates().createObject("CollectEffect");
  t.addComponent<tr::DestroyEffect>()->time = seconds;
  return t;
}

}  // namespace run_scene
