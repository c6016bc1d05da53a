// The engine's own component types and asset kinds, as the data files name them.

#include "platform/animation/animation.h"
#include "platform/animation/animation_clip.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/data/data_registry.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/character_body.h"

template <>
struct plat::EnumNames<plat::WrapMode> {
  static constexpr std::array<const char*, 4> names{"Once", "Loop", "PingPong", "ClampForever"};
};

namespace plat {

void registerPlatformTypes(DataRegistry& registry) {
  registry.addAssetKind<AnimationClip>("clips");
  registry.addAssetKind<AudioClip>("sounds");
  registry.addComponent<BoxCollider>("BoxCollider");
  registry.addComponent<CharacterBody>("CharacterBody");
  registry.addComponent<Animation>("Animation");
  registry.addComponent<AudioSource>("AudioSource");
}

}  // namespace plat
