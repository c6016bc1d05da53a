// The engine's own component types and asset kinds, as the data files name them.

#include "platform/ads/ad_network_settings.h"
#include "platform/animation/animation.h"
#include "platform/animation/animation_clip.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/data/data_registry.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/character_body.h"
#include "platform/render/atmosphere.h"
#include "platform/render/blob_shadow.h"
#include "platform/render/camera.h"
#include "platform/render/directional_light.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_anchor.h"
#include "platform/ui/panel_group.h"
#include "platform/ui/screen_text.h"
#include "platform/ui/screen_texture.h"
#include "platform/ui/slider.h"
#include "platform/ui/text_label.h"
#include "platform/ui/texture.h"

// Tells the data layer which names stand for the engine's own asset kinds, component types and
// wrap modes. registerPlatformTypes fills a registry with one reader per asset section and one
// type per component name, which findAssetKind and findComponent then serve. The EnumNames
// specialisation comes before the registrations because C++ requires it to be declared ahead of
// any use that would instantiate it.
template <>
struct plat::EnumNames<plat::WrapMode> {
  // The position is the value, so "PingPong" reads as WrapMode value 2; a reordered or extended
  // enumeration needs the same change here.
  static constexpr std::array<const char*, 4> names{"Once", "Loop", "PingPong", "ClampForever"};
};

namespace plat {

// Call this before looking up any of these names. Registering a name again replaces its earlier
// entry.
void registerPlatformTypes(DataRegistry& registry) {
  registry.addAssetKind<AnimationClip>("clips");
  registry.addAssetKind<AudioClip>("sounds");
  registry.addAssetKind<Texture>("textures");
  registry.addAssetKind<AdNetworkSettings>("adNetworks");
  registry.addAssetKind<Mesh>("meshes");
  // addComponent also stores this name in the ComponentType, where readHandle takes it for
  // messages such as "has no BoxCollider".
  registry.addComponent<BoxCollider>("BoxCollider");
  registry.addComponent<CharacterBody>("CharacterBody");
  registry.addComponent<Animation>("Animation");
  registry.addComponent<AudioSource>("AudioSource");
  registry.addComponent<PanelGroup>("PanelGroup");
  registry.addComponent<TextLabel>("TextLabel");
  registry.addComponent<LayoutAnchor>("LayoutAnchor");
  registry.addComponent<Slider>("Slider");
  registry.addComponent<Button>("Button");
  registry.addComponent<Image>("Image");
  registry.addComponent<ScreenTexture>("ScreenTexture");
  registry.addComponent<ScreenText>("ScreenText");
  registry.addComponent<MeshRenderer>("MeshRenderer");
  registry.addComponent<BlobShadow>("BlobShadow");
  registry.addComponent<Camera>("Camera");
  registry.addComponent<DirectionalLight>("DirectionalLight");
  registry.addComponent<Atmosphere>("Atmosphere");
}

}  // namespace plat
