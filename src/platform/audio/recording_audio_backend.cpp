/*
 * Turns each audio request into an AudioCall appended to one list, and prints such a call as a
 * line of text. Each override fills only the fields its kind uses and leaves the rest at their
 * defaults, so unused fields never make two calls differ. The printer reads the fields by kind
 * too, so a kind that gains a field needs both halves changed.
 */
#include "platform/audio/recording_audio_backend.h"

#include <ostream>

namespace plat {

namespace {

const char* kindName(AudioCall::Kind kind) {
  switch (kind) {
    case AudioCall::Kind::OneShot:
      return "OneShot";
    case AudioCall::Kind::StartSource:
      return "StartSource";
    case AudioCall::Kind::StopSource:
      return "StopSource";
    case AudioCall::Kind::SourceVolume:
      return "SourceVolume";
    case AudioCall::Kind::Muted:
      return "Muted";
  }
  // Reached only by a value outside the enumerators; without a default label, a compiler can warn
  // when a new kind has no case.
  return "?";
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const AudioCall& call) {
  out << kindName(call.kind);
  switch (call.kind) {
    case AudioCall::Kind::OneShot:
      // The clip is read unchecked here and for StartSource, so a call built by hand needs one
      // before it is printed.
      return out << ' ' << call.clip->name << " at (" << call.position.x << ", " << call.position.y
                 << ", " << call.position.z << ") volume " << call.volume;
    case AudioCall::Kind::StartSource:
      return out << ' ' << call.clip->name << " source " << call.source << " volume " << call.volume
                 << (call.loop ? " loop" : "");
    case AudioCall::Kind::StopSource:
      return out << " source " << call.source;
    case AudioCall::Kind::SourceVolume:
      return out << " source " << call.source << " volume " << call.volume;
    case AudioCall::Kind::Muted:
      return out << ' ' << (call.muted ? "on" : "off");
  }
  return out;
}

void RecordingAudioBackend::playOneShot(const AudioClip& clip, Vec3 position, float volume) {
  // Keeps the clip's address, not a copy: the clip must outlive the record, and equality compares
  // which clip it was, not its contents.
  calls_.push_back(
      {.kind = AudioCall::Kind::OneShot, .clip = &clip, .position = position, .volume = volume});
}

void RecordingAudioBackend::startSource(int id, const AudioClip& clip, bool loop, float volume) {
  calls_.push_back({.kind = AudioCall::Kind::StartSource,
                    .clip = &clip,
                    .volume = volume,
                    .source = id,
                    .loop = loop});
}

void RecordingAudioBackend::stopSource(int id) {
  calls_.push_back({.kind = AudioCall::Kind::StopSource, .source = id});
}

void RecordingAudioBackend::setSourceVolume(int id, float volume) {
  calls_.push_back({.kind = AudioCall::Kind::SourceVolume, .volume = volume, .source = id});
}

void RecordingAudioBackend::setMuted(bool muted) {
  calls_.push_back({.kind = AudioCall::Kind::Muted, .muted = muted});
}

}  // namespace plat
