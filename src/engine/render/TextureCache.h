#pragma once

#include "engine/render/SdlHandles.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>

namespace engine {

/// A texture the cache owns, with its size in pixels.
struct CachedTexture {
  SDL_Texture* texture = nullptr;
  int width = 0;
  int height = 0;
};

/// How a TextureCache has been used, for the exit report and the tests.
struct TextureCacheStats {
  std::size_t textures = 0;
  std::size_t bytes = 0;
  std::size_t peakBytes = 0;
  std::size_t budgetBytes = 0;
  std::uint64_t hits = 0;
  std::uint64_t built = 0;
  std::uint64_t evicted = 0;
};

/// Textures of one SDL renderer under a memory budget, keyed by a string the caller
/// builds (image, exact pixel size, mirroring, tint). Over the budget, Trim drops the
/// least recently used ones, never those used since the last Trim: a texture handed out
/// stays valid until the next Trim. A key may also remember that nothing can be drawn
/// for it, so the failed build is not retried every frame.
class TextureCache {
 public:
  static constexpr std::size_t kDefaultBudgetBytes = 64u << 20u;

  explicit TextureCache(std::size_t budgetBytes = kDefaultBudgetBytes) : _budgetBytes(budgetBytes) {}

  /// Appends the raw bytes of `value` to a key being built.
  template <class T>
  static void AppendKey(std::string& key, T value) {
    key.append(reinterpret_cast<const char*>(&value), sizeof value);
  }

  /// True when `key` was kept (drawable or not); `found` is then its texture or nullptr.
  bool Find(const std::string& key, const CachedTexture*& found);
  /// Keeps `texture` (nullptr: nothing to draw) under `key` and returns it or nullptr.
  const CachedTexture* Keep(const std::string& key, TexturePtr texture, int width, int height);
  /// Ends a frame: drops least recently used textures until the budget holds.
  void Trim();
  TextureCacheStats stats() const;

 private:
  struct Entry {
    TexturePtr owner;
    CachedTexture image;
    std::size_t bytes = 0;
    std::uint64_t lastUsed = 0;
  };

  std::size_t _budgetBytes;
  std::unordered_map<std::string, Entry> _entries;
  std::uint64_t _frame = 1;
  std::size_t _bytes = 0;
  std::size_t _peakBytes = 0;
  std::uint64_t _hits = 0;
  std::uint64_t _built = 0;
  std::uint64_t _evicted = 0;
};

}  // namespace engine
