/*
 * Plays clips on OpenAL sources, fetching each clip's buffer from the shared cache. One-shots
 * borrow a voice from the fixed set, while a numbered source gets its own on first start and gives
 * it up when stopped. Each operation makes the device current before its first OpenAL call,
 * because OpenAL acts on whichever context is current.
 */
#include "platform/audio/openal/openal_audio_backend.h"

#include "platform/audio/openal/source_setup.h"

namespace plat {

namespace {

// The device is made current before the members that make sources and buffers on it.
std::unique_ptr<OpenAlDevice> madeCurrent(std::unique_ptr<OpenAlDevice> device) {
  device->makeCurrent();
  return device;
}

// The source must not be playing, since OpenAL refuses to change the buffer of one that is; take()
// and startSource() stop it first.
void playOn(ALuint source, ALuint buffer, bool loop, float volume) {
  alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
  alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
  alSourcef(source, AL_GAIN, volume);
  alSourcePlay(source);
}

}  // namespace

OpenAlAudioBackend::OpenAlAudioBackend(std::unique_ptr<OpenAlDevice> device,
                                       std::filesystem::path assetsFolder)
    : device_(madeCurrent(std::move(device))),
      buffers_(std::move(assetsFolder)),
      oneShots_(kOneShotVoices) {}

// Numbered sources go first, then the members in reverse order: voices, buffers, device. OpenAL
// will not delete a buffer that a source still uses.
OpenAlAudioBackend::~OpenAlAudioBackend() {
  device_->makeCurrent();
  for (const auto& [id, source] : sources_) {
    alSourceStop(source);
    alDeleteSources(1, &source);
  }
}

void OpenAlAudioBackend::playOneShot(const AudioClip& clip, Vec3 /*position*/, float volume) {
  device_->makeCurrent();
  const ALuint buffer = buffers_.bufferFor(clip);
  // An unplayable clip takes no voice, so it cannot cut off another sound.
  if (buffer) playOn(oneShots_.take(), buffer, false, volume);
}

void OpenAlAudioBackend::startSource(int id, const AudioClip& clip, bool loop, float volume) {
  device_->makeCurrent();
  auto [entry, added] = sources_.try_emplace(id, 0);
  if (added) {
    alGenSources(1, &entry->second);
    setUpUnplacedSource(entry->second);
  }
  // Stopping before the lookup means an unplayable clip leaves the source silent instead of
  // letting the previous sound go on.
  alSourceStop(entry->second);
  const ALuint buffer = buffers_.bufferFor(clip);
  if (buffer) playOn(entry->second, buffer, loop, volume);
}

void OpenAlAudioBackend::stopSource(int id) {
  auto found = sources_.find(id);
  // An unknown number is ignored, so stopping twice does nothing more.
  if (found == sources_.end()) return;
  device_->makeCurrent();
  alSourceStop(found->second);
  alDeleteSources(1, &found->second);
  sources_.erase(found);
}

void OpenAlAudioBackend::setSourceVolume(int id, float volume) {
  auto found = sources_.find(id);
  if (found == sources_.end()) return;
  device_->makeCurrent();
  alSourcef(found->second, AL_GAIN, volume);
}

void OpenAlAudioBackend::setMuted(bool muted) {
  device_->makeCurrent();
  alListenerf(AL_GAIN, muted ? 0.0f : 1.0f);
}

}  // namespace plat
