/*
 * Plays listed effects at the main camera, and starts the music after a delay and once the world
 * has loaded. Start-up publishes the instance and records the music's configured volume before the
 * settings are applied. Later volume changes scale that recorded value, so they do not compound.
 */
#include "presentation/sound_manager.h"

#include "meta/player_settings.h"
#include "platform/core/engine.h"
#include "world/pattern_system.h"

namespace tr {

namespace {

constexpr float kMusicDelay = 0.5f;

plat::Vec3 MainCameraPosition() {
  const plat::Object* camera = plat::engine().scene().findWithTag("MainCamera");
  return camera ? camera->position() : plat::Vec3(0);
}

}  // namespace

void SoundManager::start() {
  instance = this;
  // With 0.8 configured and a factor of 0.5 the source is set to 0.4; taking that as the base
  // would apply the factor twice.
  if (const plat::AudioSource* music = bgmSound.get()) musicVolume = music->volume;
  PlayerSettings::Apply();
  startRoutine(StartBGM(), "StartBGM");
}

int SoundManager::FindSound(const std::string& _soundName) const {
  for (size_t i = 0; i < sound_List.size(); ++i)
    if (sound_List[i].soundName == _soundName) return static_cast<int>(i);
  return static_cast<int>(sound_List.size());
}

void SoundManager::PlayingSound(std::string _soundName) {
  // The event is added before the lookup, so a name missing from the list still produces one.
  plat::engine().events().add(plat::FrameEvent::Kind::Sound, _soundName);
  const int index = FindSound(_soundName);
  if (index >= static_cast<int>(sound_List.size())) {
    if (warnedNames.insert(_soundName).second)
      plat::engine().log().warning("SoundManager: no sound is named '" + _soundName + "'");
    return;
  }
  plat::engine().audio().playClipAtPoint(sound_List[index].audioClip, MainCameraPosition(),
                                         PlayerSettings::EffectsFactor());
}

void SoundManager::ManageBGM() {
  startRoutine(StartBGM(), "StartBGM");
}

plat::Routine SoundManager::StartBGM() {
  co_await plat::waitSeconds(kMusicDelay);
  // Polled once a frame after the delay, because the world may not exist yet.
  while (!PatternSystem::Instance || !PatternSystem::Instance->loadingComplete)
    co_await plat::nextFrame();
  ApplyMusicVolume();
  if (plat::AudioSource* music = bgmSound.get()) music->play();
}

void SoundManager::ApplyMusicVolume() {
  if (plat::AudioSource* music = bgmSound.get())
    music->setVolume(musicVolume * PlayerSettings::MusicFactor());
}

}  // namespace tr
