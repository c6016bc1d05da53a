#pragma once
// A fixed set of OpenAL sources for one-shot sounds, made once so that steady play allocates
// nothing: a new sound takes a source that has finished, or else the one that started longest
// ago.

#include <AL/al.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace plat {

class OneShotVoices {
 public:
  explicit OneShotVoices(int count);
  ~OneShotVoices();
  OneShotVoices(const OneShotVoices&) = delete;
  OneShotVoices& operator=(const OneShotVoices&) = delete;

  // A stopped source for the next sound.
  ALuint take();
  const std::vector<ALuint>& sources() const { return sources_; }

 private:
  std::vector<ALuint> sources_;
  std::vector<uint64_t> takenAt_;  // by source: the number of the take that last chose it
  uint64_t takes_ = 0;
};

}  // namespace plat
