#include "platform/audio/openal/one_shot_voices.h"

#include "platform/audio/openal/source_setup.h"

namespace plat {

OneShotVoices::OneShotVoices(int count) : sources_(count), takenAt_(count, 0) {
  alGenSources(count, sources_.data());
  for (ALuint source : sources_)
    setUpUnplacedSource(source);
}

// Deleting a source stops it. (No alSourceStopv: the browser's OpenAL throws from it, which in a
// destructor ended the page's session with an abort.)
OneShotVoices::~OneShotVoices() {
  alDeleteSources(static_cast<ALsizei>(sources_.size()), sources_.data());
}

ALuint OneShotVoices::take() {
  std::size_t chosen = 0;
  for (std::size_t i = 0; i < sources_.size(); ++i) {
    ALint state = AL_STOPPED;
    alGetSourcei(sources_[i], AL_SOURCE_STATE, &state);
    if (state != AL_PLAYING) {
      chosen = i;
      break;
    }
    if (takenAt_[i] < takenAt_[chosen]) chosen = i;
  }
  takenAt_[chosen] = ++takes_;
  alSourceStop(sources_[chosen]);
  return sources_[chosen];
}

}  // namespace plat
