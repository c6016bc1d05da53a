/*
 * Forwards sound calls to the current backend and remembers the mute state, so that it survives a
 * change of backend.
 */
#include "platform/audio/audio.h"

#include "platform/audio/recording_audio_backend.h"
#include "platform/support/log.h"

namespace plat {

Audio::Audio() : backend_(std::make_unique<RecordingAudioBackend>()) {}

// Defined where AudioBackend is a complete type, which std::unique_ptr needs to delete it.
Audio::~Audio() = default;

// `backend` must not be null, since every later call goes through it.
void Audio::setBackend(std::unique_ptr<AudioBackend> backend) {
  backend_ = std::move(backend);
  if (muted_) backend_->setMuted(true);
}

void Audio::playClipAtPoint(const AudioClip* clip, Vec3 position, float volume) {
  if (!clip) {
    log().warning("playClipAtPoint: no clip to play");
    return;
  }
  backend_->playOneShot(*clip, position, volume);
}

void Audio::setMuted(bool muted) {
  muted_ = muted;
  backend_->setMuted(muted);
}

}  // namespace plat
