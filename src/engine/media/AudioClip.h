#pragma once

#include <string>

namespace engine {

/// A sound asset as the logic sees it: a name the audio backend finds the sound by,
/// and its length. Cheap to copy.
class AudioClip {
 public:
  /// A negative length counts as 0.
  AudioClip(std::string name, float lengthSeconds);

  const std::string& name() const { return _name; }
  /// Length in seconds at pitch 1.
  float length() const { return _length; }

  friend bool operator==(const AudioClip&, const AudioClip&) = default;

 private:
  std::string _name;
  float _length;
};

}  // namespace engine
