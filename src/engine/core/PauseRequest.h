#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// A blocking screen's hold on the game: while any request lives, game time
/// (Time::deltaTime, scaled waits, fixed steps) and the tween library's scaled time
/// stand still; real time and unscaled tweens go on. Move-only: the request ends when
/// the token is destroyed or released, so overlapping screens cannot restore a stale
/// state. Requests belong to the current Runtime; a new Runtime starts with none.
class PauseRequest {
 public:
  /// An empty token that pauses nothing.
  PauseRequest() = default;
  /// A live request; `who` names it in Holders() (for logs and tests).
  [[nodiscard]] static PauseRequest Take(std::string who);
  /// True while any request lives.
  static bool AnyActive();
  /// The names of the live requests, oldest first.
  static std::vector<std::string> Holders();

  PauseRequest(PauseRequest&& other) noexcept;
  PauseRequest& operator=(PauseRequest&& other) noexcept;
  PauseRequest(const PauseRequest&) = delete;
  PauseRequest& operator=(const PauseRequest&) = delete;
  ~PauseRequest() { Release(); }

  /// Ends the request; nothing when it already ended.
  void Release() noexcept;
  bool active() const;

 private:
  explicit PauseRequest(std::uint64_t id) : _id(id) {}
  std::uint64_t _id = 0;
};

}  // namespace engine
