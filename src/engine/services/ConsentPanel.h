#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

#include <string_view>

namespace engine {

/// The consent panel's logic: Accept() stores 1 under "PrivacyPolicyAgreed", flushes
/// the store, hides the panel's object and raises Accepted. The scene builds the look
/// (a short text and an accept button wired to Accept).
class ConsentPanel : public Behaviour {
 public:
  static constexpr std::string_view kAgreedKey = "PrivacyPolicyAgreed";

  /// Raised after the flag is stored.
  Event<> Accepted;

  /// True once the player accepted, in this run or an earlier one.
  static bool Agreed();
  void Accept();
};

}  // namespace engine
