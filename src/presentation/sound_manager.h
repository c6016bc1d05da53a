#pragma once
// Plays the game's sound effects by name ("Jump", "Step", "Roll", "GetCoin", "HitOBJ", "GetItem")
// as one-shots at the main camera, and starts the background music once the world is built. The
// player's settings (effects and music volume, mute) are applied to both.

#include <set>
#include <string>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/core/component.h"
#include "platform/core/component_type.h"
#include "platform/core/handle.h"
#include "platform/core/routine.h"
#include "presentation/sound_group.h"

namespace tr {

class SoundManager : public plat::Component {
 public:
  plat::Handle<plat::AudioSource> bgmSound;
  std::vector<SoundGroup> sound_List;

  static inline plat::Handle<SoundManager> instance;

  template <class V>
  void fields(V& v) {
    v("bgmSound", bgmSound);
    v("sound_List", sound_List);
  }

  static void methods(plat::MethodTable<SoundManager>& m) {
    m.add("PlayingSound", &SoundManager::PlayingSound);
    m.add("ManageBGM", &SoundManager::ManageBGM);
  }

  void start() override;

  // Plays the effect of that name once. A name that is not in the list plays nothing and logs
  // one warning (the first time that name is asked for); the caller goes on either way.
  void PlayingSound(std::string _soundName);
  // The index of the first entry of that name (exact, case-sensitive), or the number of entries.
  int FindSound(const std::string& _soundName) const;
  void ManageBGM();
  plat::Routine StartBGM();
  // The music at its configured volume times the player's music setting.
  void ApplyMusicVolume();

 private:
  std::set<std::string> warnedNames;
  float musicVolume = 1;  // the music source's configured volume
};

}  // namespace tr
