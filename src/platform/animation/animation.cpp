/*
 * Turns clip names into per-clip playback states and switches between them. A name is first looked
 * up in the clip list, then the state is matched by the clip's address, so a clip keeps one state
 * however often it is asked for. The non-const lookup makes a missing state, while the const
 * queries make none. Playing and cross-fading only set up states; time and weights move later in
 * advance(), which the animation system calls between onEnable() and onDisable().
 */
#include "platform/animation/animation.h"

#include <string>

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/support/log.h"

namespace plat {

void Animation::play(std::string_view clipName) {
  AnimationState* chosen = stateOrWarn(clipName, "play");
  if (!chosen) return;
  // The chosen clip is left out because stopping rewinds, and a repeated play() must keep its
  // time.
  stopAllBut(*chosen);
  chosen->play();
  chosen->setFullWeight();
}

void Animation::crossFade(std::string_view clipName, float fadeLength) {
  // The fade rate is 1 / fadeLength, so a length of 0 has to take the instant switch instead.
  if (fadeLength <= 0) return play(clipName);
  AnimationState* chosen = stateOrWarn(clipName, "crossFade");
  if (!chosen) return;
  // Stopped states are skipped: advance() ignores them, so a fade set here would linger until they
  // next play.
  for (AnimationState& s : states_)
    if (&s != chosen && s.playing()) s.fadeTo(0, fadeLength);
  chosen->play();
  chosen->fadeTo(1, fadeLength);
}

void Animation::stop() {
  for (AnimationState& s : states_)
    s.stop();
}

void Animation::stop(std::string_view clipName) {
  if (AnimationState* s = stateOrWarn(clipName, "stop")) s->stop();
}

bool Animation::isPlaying(std::string_view clipName) const {
  const AnimationState* s = findState(clipName);
  return s && s->playing();
}

bool Animation::isPlaying() const {
  for (const AnimationState& s : states_)
    if (s.playing()) return true;
  return false;
}

AnimationState* Animation::state(std::string_view clipName) {
  const AnimationClip* clip = findClip(clipName);
  if (!clip) return nullptr;
  for (AnimationState& s : states_)
    if (&s.clip() == clip) return &s;
  return &states_.emplace_back(*clip);
}

void Animation::advance(float dt) {
  for (AnimationState& s : states_)
    s.advance(dt);
}

void Animation::onEnable() {
  engine().animations().add(*this);
}

void Animation::start() {
  // Only the first entry counts: when it is null nothing starts, even if later clips exist.
  if (playAutomatically && !clips.empty() && clips.front()) play(clips.front()->name);
}

void Animation::onDisable() {
  engine().animations().remove(*this);
}

const AnimationClip* Animation::findClip(std::string_view clipName) const {
  // Null entries are skipped, and of two clips with the same name the earlier one wins.
  for (const AnimationClip* clip : clips)
    if (clip && clip->name == clipName) return clip;
  return nullptr;
}

const AnimationState* Animation::findState(std::string_view clipName) const {
  // An unknown name gives a null clip, which matches no state because each state refers to a real
  // clip.
  const AnimationClip* clip = findClip(clipName);
  for (const AnimationState& s : states_)
    if (&s.clip() == clip) return &s;
  return nullptr;
}

AnimationState* Animation::stateOrWarn(std::string_view clipName, std::string_view operation) {
  AnimationState* s = state(clipName);
  if (!s)
    log().warning(std::string(operation) + " on '" + object().name() + "': no clip named '" +
                  std::string(clipName) + "'");
  return s;
}

void Animation::stopAllBut(const AnimationState& kept) {
  for (AnimationState& s : states_)
    if (&s != &kept) s.stop();
}

}  // namespace plat
