/*
 * Keeps textures by key and counts their bytes. Find and Keep stamp an entry with the current
 * frame number; Trim evicts the oldest stamps while over budget, then starts the next frame.
 */
#include "engine/render/TextureCache.h"

#include <algorithm>
#include <vector>

namespace engine {

bool TextureCache::Find(const std::string& key, const CachedTexture*& found) {
  const auto it = _entries.find(key);
  if (it == _entries.end()) return false;
  it->second.lastUsed = _frame;
  ++_hits;
  // A kept entry without a texture still counts as found, which tells the caller not to build it
  // again.
  found = it->second.image.texture ? &it->second.image : nullptr;
  return true;
}

const CachedTexture* TextureCache::Keep(const std::string& key, TexturePtr texture, int width, int height) {
  Entry entry;
  entry.lastUsed = _frame;
  if (texture) {
    entry.image = {texture.get(), width, height};
    // Four bytes per pixel, so 64 x 64 counts as 16384.
    entry.bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u;
    entry.owner = std::move(texture);
    ++_built;
  }
  auto it = _entries.find(key);
  if (it != _entries.end()) {
    // The replaced entry's bytes come off first, so a key is counted once.
    _bytes -= it->second.bytes;
    it->second = std::move(entry);
  } else {
    it = _entries.emplace(key, std::move(entry)).first;
  }
  _bytes += it->second.bytes;
  _peakBytes = std::max(_peakBytes, _bytes);
  return it->second.image.texture ? &it->second.image : nullptr;
}

void TextureCache::Trim() {
  if (_bytes > _budgetBytes) {
    std::vector<std::unordered_map<std::string, Entry>::iterator> candidates;
    // Entries without a texture would free nothing, and those stamped this frame may still be in
    // use, so the total can remain over budget.
    for (auto it = _entries.begin(); it != _entries.end(); ++it)
      if (it->second.bytes > 0 && it->second.lastUsed < _frame) candidates.push_back(it);
    std::sort(candidates.begin(), candidates.end(),
              [](const auto& a, const auto& b) { return a->second.lastUsed < b->second.lastUsed; });
    for (const auto& it : candidates) {
      if (_bytes <= _budgetBytes) break;
      _bytes -= it->second.bytes;
      // Erasing from an unordered_map leaves the other collected iterators valid.
      _entries.erase(it);
      ++_evicted;
    }
  }
  ++_frame;
}

TextureCacheStats TextureCache::stats() const {
  return {_entries.size(), _bytes, _peakBytes, _budgetBytes, _hits, _built, _evicted};
}

}  // namespace engine
