#include "dive/SubmarineOffers.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using game::SubmarineSpot;

// Surface at y = 8, a suit rated 30 m: within reach down to y = -22.
TEST(SubmarineOffersTest, UnlockedInSceneOrderThenTheNearestReachableLockedOnesForAVideo) {
  const std::vector<SubmarineSpot> spots = {
      {5, -60.0f},  // 0: deep, id 5: out of reach
      {1, -90.0f},  // 1: deep but an early id: always within reach
      {4, -10.0f},  // 2: within the suit's depth
      {7, -2.0f},   // 3: within the suit's depth, nearest to y = 0
      {2, -40.0f},  // 4
      {6, -21.9f},  // 5: just within reach (depth 29.9)
      {3, -22.0f},  // 6: depth exactly 30 is not within reach, and id 3 is not early
  };
  struct Case {
    std::vector<std::int32_t> unlocked;
    bool video;
    int additional;
    std::vector<std::size_t> offers;
  };
  const Case cases[] = {
      {{2, 5}, false, 2, {0, 4}},                 // scene order, not unlock order
      {{2, 5}, true, 2, {0, 4, 3, 2}},            // then the locked ones nearest to y = 0 first
      {{2, 5}, true, 5, {0, 4, 3, 2, 5, 1}},      // never the deep one with id 3
      {{2, 5, 7, 4, 6}, true, 2, {0, 2, 3, 4, 5, 1}},
      {{}, true, 0, {}},
      {{}, false, 2, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(game::OfferSubmarines(spots, c.unlocked, c.video, 8.0f, 30.0f, c.additional), c.offers)
        << c.unlocked.size() << " unlocked, video " << c.video << ", " << c.additional << " more";
}

TEST(SubmarineOffersTest, TheChooserWrapsToStayingPutOnlyWhenChoosingTheStartingPoint) {
  struct Case {
    int index;
    bool startingPoint;
    int next;
    int prev;
  };
  const Case cases[] = {
      {0, false, 1, 2}, {2, false, 0, 1},  // three offers: around among them
      {-1, true, 0, 2}, {2, true, -1, 1}, {0, true, 1, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(game::NextOffer(c.index, 3, c.startingPoint), c.next) << c.index << " " << c.startingPoint;
    EXPECT_EQ(game::PrevOffer(c.index, 3, c.startingPoint), c.prev) << c.index << " " << c.startingPoint;
  }
  EXPECT_EQ(game::NextOffer(0, 1, false), 0) << "a single offer stays";
}

}  // namespace
