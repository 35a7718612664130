/*
 * Treats the game as paused while the map of live requests has an entry. Take adds one under a
 * fresh id and hands that id to a move-only token; Release, also run by the destructor and by move
 * assignment, erases it. Id 0 marks an empty token.
 */
#include "engine/core/PauseRequest.h"

#include "engine/core/ProcessWide.h"

#include <map>
#include <utility>

namespace engine {
namespace {

struct Requests {
  // Ids keep growing across Runtimes, so a token left from an older one ends nothing.
  std::uint64_t next = 1;
  std::map<std::uint64_t, std::string> live;
};

Requests& TheRequests() {
  static Requests requests;
  static const ProcessWideReset reset{[] { requests.live.clear(); }};
  return requests;
}

}  // namespace

PauseRequest PauseRequest::Take(std::string who) {
  Requests& requests = TheRequests();
  const std::uint64_t id = requests.next++;
  requests.live.emplace(id, std::move(who));
  return PauseRequest(id);
}

bool PauseRequest::AnyActive() { return !TheRequests().live.empty(); }

std::vector<std::string> PauseRequest::Holders() {
  std::vector<std::string> names;
  for (const auto& [id, who] : TheRequests().live) names.push_back(who);
  return names;
}

PauseRequest::PauseRequest(PauseRequest&& other) noexcept : _id(std::exchange(other._id, 0)) {}

PauseRequest& PauseRequest::operator=(PauseRequest&& other) noexcept {
  if (this != &other) {
    Release();
    _id = std::exchange(other._id, 0);
  }
  return *this;
}

void PauseRequest::Release() noexcept {
  if (_id == 0) return;
  // Erasing an id that a reset already cleared does nothing.
  TheRequests().live.erase(std::exchange(_id, 0));
}

// The map is asked too, since a reset ends requests without touching their tokens.
bool PauseRequest::active() const { return _id != 0 && TheRequests().live.contains(_id); }

}  // namespace engine
