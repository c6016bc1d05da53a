/*
 * Drives one numbered backend source and works out from the engine clock, without asking the
 * backend, whether it still sounds. play() records the clip, loop flag and start time, so later
 * changes to the public fields do not alter what isPlaying() reports.
 */
#include "platform/audio/audio_source.h"

#include "platform/audio/audio_backend.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/support/log.h"

namespace plat {

void AudioSource::play() {
  if (!clip || !isActiveAndEnabled()) {
    log().warning("AudioSource on '" + object().name() +
                  "': " + (clip ? "cannot play while disabled" : "no clip to play"));
    return;
  }
  engine().audio().backend().startSource(sourceId(), *clip, loop, volume);
  playing_ = clip;
  playingLoop_ = loop;
  startTime_ = engine().time().time();
}

void AudioSource::stop() {
  // playing_ stays set after a clip runs out, so stopping then still reaches the backend.
  if (!playing_) return;
  playing_ = nullptr;
  engine().audio().backend().stopSource(sourceId_);
}

bool AudioSource::isPlaying() const {
  if (!playing_) return false;
  // A clip of unknown length counts as playing until it is stopped.
  if (playingLoop_ || playing_->length <= 0) return true;
  return engine().time().time() - startTime_ < playing_->length;
}

void AudioSource::setVolume(float newVolume) {
  volume = newVolume;
  if (playing_) engine().audio().backend().setSourceVolume(sourceId_, volume);
}

void AudioSource::onEnable() {
  if (playOnAwake) play();
}

void AudioSource::onDisable() {
  stop();
}

int AudioSource::sourceId() {
  // Handed-out numbers start at 1, so 0 can mean that none was taken yet.
  if (sourceId_ == 0) sourceId_ = engine().audio().newSourceId();
  return sourceId_;
}

}  // namespace plat
