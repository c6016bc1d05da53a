#pragma once
// How the game's OpenAL sources are heard: from the listener's own place, at their gain alone.
// The game plays its effects where the camera, and so the listener, is, and the music belongs
// nowhere; the engine keeps no listener, so placing sounds in space would only attenuate them.

#include <AL/al.h>

namespace plat {

inline void setUpUnplacedSource(ALuint source) {
  alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
  alSource3f(source, AL_POSITION, 0, 0, 0);
  alSourcef(source, AL_ROLLOFF_FACTOR, 0);
}

}  // namespace plat
