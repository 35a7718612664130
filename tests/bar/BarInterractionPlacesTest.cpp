/*
 * Checks how places along the counter are handed out and found again. Guests take a random free
 * seat and get a spawn point that matches its row; the player looks for the closest usable place
 * within a reach, among the seats as well as the cook's and the bin's places. Some tests start
 * with no seats and fill the list by hand, to control rows and positions exactly.
 */
#include "bar/BarInterractionPlaces.h"

#include "bar/BarFixture.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using game::BarInterractionPlaces;

class BarInterractionPlacesTest : public test::BarTest {};

TEST_F(BarInterractionPlacesTest, EverySeatIsHandedOutOnceThenTheGuestIsTurnedAway) {
  Bar bar = MakeBar(3);
  // The seats stand at x 0, 1 and 2, so a position identifies a seat and a repeated one would
  // shrink the set.
  std::set<float> seats;
  for (int i = 0; i < 3; ++i) {
    game::BarCustomer* guest = bar.spawner->SpawnCustomer(-1.0f);
    ASSERT_NE(guest, nullptr);
    seats.insert(guest->Place()->_position);
  }
  EXPECT_EQ(seats.size(), 3u) << "no seat given twice";
  EXPECT_EQ(bar.spawner->SpawnCustomer(-1.0f), nullptr);
  EXPECT_EQ(bar.spawner->CustomersCount(), 3) << "a guest without a seat is not counted";

  BarInterractionPlaces::PlaceRef place;
  engine::Vector3 spawn;
  // Starts as Back so that the reset to Front can be seen.
  BarInterractionPlaces::Line line = BarInterractionPlaces::Line::Back;
  EXPECT_FALSE(bar.places->TryOccupyRandomPlace(*bar.bin, place, spawn, line));
  EXPECT_EQ(place, nullptr);
  EXPECT_EQ(line, BarInterractionPlaces::Line::Front) << "outputs reset when full";
}

TEST_F(BarInterractionPlacesTest, TheSpawnPointSitsOutsideTheRowOfTheSeat) {
  Bar bar = MakeBar(0);
  bar.places->_frontLine = -1.0f;
  bar.places->_backLine = 1.0f;
  bar.places->_height = 0.5f;
  for (auto line : {BarInterractionPlaces::Line::Front, BarInterractionPlaces::Line::Back}) {
    // With a single seat in the list the random choice is certain.
    bar.places->_places = {std::make_shared<BarInterractionPlaces::Place>()};
    bar.places->_places[0]->_line = line;
    BarInterractionPlaces::PlaceRef place;
    engine::Vector3 spawn;
    BarInterractionPlaces::Line got{};
    ASSERT_TRUE(bar.places->TryOccupyRandomPlace(*bar.bin, place, spawn, got));
    EXPECT_EQ(got, line);
    // The spawn point lies beyond the row, away from the middle: the front row at −1 gives −2, the
    // back row at 1 gives 2. Its x of 9 comes from the fixture.
    const float depth = line == BarInterractionPlaces::Line::Back ? 2.0f : -2.0f;
    EXPECT_EQ(spawn, (engine::Vector3{9.0f, 0.5f, depth}));
  }
}

TEST_F(BarInterractionPlacesTest, TheClosestUsablePlaceWinsAndTiesGoToTheLaterOne) {
  Bar bar = MakeBar(0);
  // Seats 0 and 1 hold the bin as a stand-in guest that is always usable; seat 2 an unusable one.
  for (float x : {0.0f, 1.0f, -5.0f}) {
    auto seat = std::make_shared<BarInterractionPlaces::Place>();
    seat->_position = x;
    // The seat at −5 is occupied like the others, which makes it a rival to the cook's place at
    // the same x.
    seat->Occupy(*bar.bin);
    bar.places->_places.push_back(seat);
  }
  struct Case {
    const char* name;
    float x;
    float expected;  // NaN: nothing found
  };
  const Case cases[] = {
      {"halfway between two seats: the later", 0.5f, 1.0f},
      {"nearer the first", 0.4f, 0.0f},
      {"same x as the cook: the cook's place comes last", -5.0f, -5.0f},
      {"out of reach", 2.6f, std::nanf("")},
  };
  for (const Case& c : cases) {
    BarInterractionPlaces::PlaceRef place;
    // The reach includes its limit: from 0.5 both seats are exactly 0.5 away and still count. From
    // 2.6 the nearest seat is 1.6 away and the bin 2.4.
    const bool found = bar.places->TryGetClosestPlace({c.x, 0.0f, 0.0f}, place, 0.5f);
    if (std::isnan(c.expected)) {
      EXPECT_FALSE(found) << c.name;
      continue;
    }
    ASSERT_TRUE(found) << c.name;
    EXPECT_EQ(place->_position, c.expected) << c.name;
    // Seat and cook share this x, so only comparing the places themselves tells which one won.
    if (c.x == -5.0f) {
      EXPECT_EQ(place, bar.places->_cookPosition) << c.name;
    }
  }
}

}  // namespace
