#include "scenes/Catalogues.h"

#include "engine/data/DataError.h"

#include <gtest/gtest.h>

namespace {

TEST(ShippedData, EveryFileLoads) {
  try {
    game::Catalogues::Load(REEFBAR_DATA_DIR);
  } catch (const engine::DataError& error) {
    FAIL() << error.what();
  }
}

}  // namespace
