/*
 * Checks the texture cache's byte budget, its eviction order and its memory of failed builds, with
 * real textures from an offscreen renderer. Keep adds an entry and may pass the budget; Trim is
 * what brings it back, and it also marks the end of a frame for deciding what was recently used.
 * The tests therefore depend on the exact order of Keep, Find and Trim.
 */
#include "engine/render/OffscreenTarget.h"
#include "engine/render/TextureCache.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace {

constexpr int kSide = 10;
// Four bytes for each ARGB8888 pixel, so 400 bytes an image.
constexpr std::size_t kImageBytes = kSide * kSide * 4;

// Textures of a software renderer kept under a budget of a few 10 x 10 images.
class TextureCacheTest : public ::testing::Test {
 protected:
  engine::TexturePtr MakeTexture() {
    return engine::TexturePtr(
        SDL_CreateTexture(_target.renderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kSide, kSide));
  }
  void Keep(engine::TextureCache& cache, const std::string& key) { cache.Keep(key, MakeTexture(), kSide, kSide); }
  // Counts as a use, because Find refreshes the entry; calling it in a test changes what a later
  // Trim drops. A remembered failure gives false here, as its pointer is null.
  static bool Has(engine::TextureCache& cache, const std::string& key) {
    const engine::CachedTexture* found = nullptr;
    return cache.Find(key, found) && found;
  }

  // Each cache is a local of its test, so it is destroyed before this renderer.
  engine::OffscreenTarget _target{16, 16};
};

TEST_F(TextureCacheTest, TrimDropsTheLeastRecentlyUsedUntilTheBudgetHolds) {
  engine::TextureCache cache(3 * kImageBytes);
  Keep(cache, "a");
  cache.Trim();
  Keep(cache, "b");
  cache.Trim();
  Keep(cache, "c");
  EXPECT_TRUE(Has(cache, "a"));  // a is now more recent than b
  cache.Trim();
  Keep(cache, "d");
  cache.Trim();

  // The fourth image took the cache to 1600 bytes against a budget of 1200, and the last Trim
  // dropped b, which was untouched since the second Trim. The peak keeps the 1600.
  const engine::TextureCacheStats stats = cache.stats();
  EXPECT_EQ(stats.evicted, 1u);
  EXPECT_EQ(stats.bytes, 3 * kImageBytes);
  EXPECT_EQ(stats.peakBytes, 4 * kImageBytes);
  for (const char* kept : {"a", "c", "d"}) EXPECT_TRUE(Has(cache, kept)) << kept;
  const engine::CachedTexture* found = nullptr;
  EXPECT_FALSE(cache.Find("b", found));
}

TEST_F(TextureCacheTest, ImagesUsedSinceTheLastTrimSurviveAnOverfullCache) {
  engine::TextureCache cache(kImageBytes);
  Keep(cache, "a");
  Keep(cache, "b");
  cache.Trim();
  EXPECT_EQ(cache.stats().evicted, 0u);
  EXPECT_TRUE(Has(cache, "a"));
  EXPECT_TRUE(Has(cache, "b"));

  // Both images were looked up just above, so this Trim spares them too, although 800 bytes stand
  // against a budget of 400.
  cache.Trim();
  EXPECT_TRUE(Has(cache, "b"));
  cache.Trim();
  // "a" went unused for a frame; "b" was just used.
  const engine::CachedTexture* found = nullptr;
  EXPECT_FALSE(cache.Find("a", found));
  EXPECT_TRUE(Has(cache, "b"));
}

TEST_F(TextureCacheTest, AFailedBuildIsRememberedAndCostsNothing) {
  engine::TextureCache cache(kImageBytes);
  EXPECT_EQ(cache.Keep("missing", nullptr, 0, 0), nullptr);
  // Starts out non-null, so the null seen below must have been written by Find.
  const engine::CachedTexture* found = &*cache.Keep("other", MakeTexture(), kSide, kSide);
  EXPECT_TRUE(cache.Find("missing", found));
  EXPECT_EQ(found, nullptr);
  EXPECT_EQ(cache.stats().bytes, kImageBytes);
}

}  // namespace
