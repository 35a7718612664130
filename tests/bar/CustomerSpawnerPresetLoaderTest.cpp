/*
 * Tests reading the evenings' timetables from JSON: faulty documents must fail with a message that
 * gives the path of the fault, and a good one must keep its waits in order.
 */
#include "bar/CustomerSpawnerPresetLoader.h"

#include "engine/data/DataTestSupport.h"

#include <gtest/gtest.h>

namespace {

game::CustomerSpawnerPreset Load(const char* json) {
  const auto doc = datatest::Doc("data/customers.json", json);
  auto preset = game::LoadCustomerSpawnerPreset(doc->Root());
  // Runs after the load, since a field such as "music" counts as unknown only once the loader has
  // read everything it wants.
  doc->CheckAllRead();
  return preset;
}

TEST(CustomerSpawnerPresetLoaderTest, EveryEveningHasCustomersAndSaneWaits) {
  struct Case {
    const char* json;
    const char* message;
  };
  const Case cases[] = {
      {R"({"presets": []})", "data/customers.json: /presets: at least one preset is needed"},
      {R"({"presets": [{"customers": [3]}, {"customers": []}]})",
       "data/customers.json: /presets/1/customers: an evening needs at least one customer"},
      {R"({"presets": [{"customers": [3, -1]}]})", "data/customers.json: /presets/0/customers/1: -1 is out of range 0..600"},
      {R"({"presets": [{"customers": [3], "music": "jazz"}]})", "data/customers.json: /presets/0/music: unknown field"},
  };
  for (const Case& c : cases) EXPECT_EQ(datatest::ErrorOf([&] { Load(c.json); }), c.message) << c.json;
}

TEST(CustomerSpawnerPresetLoaderTest, TotalTimeSumsTheWaits) {
  // A wait of 0 is allowed. The second evening lasts 3 + 12.5 + 0 + 10 = 25.5 s, which float holds
  // exactly.
  const auto preset = Load(R"({"presets": [{"customers": [4]}, {"customers": [3, 12.5, 0, 10]}]})");
  ASSERT_EQ(preset._presets.size(), 2u);
  EXPECT_EQ(preset._presets[1].Customers(), (std::vector<float>{3, 12.5f, 0, 10}));
  EXPECT_EQ(preset._presets[1].TotalTime(), 25.5f);
  EXPECT_EQ(preset._presets[0].TotalTime(), 4.0f);
}

}  // namespace
