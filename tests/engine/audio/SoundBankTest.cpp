/*
 * Checks that a bank's clip carries its sound's name and padded length, and that asking for an
 * absent name gives zero length.
 */
#include "engine/audio/SoundBank.h"

#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>

namespace {

using SoundBankTest = test::RuntimeTest;

TEST_F(SoundBankTest, AMissingSoundIsLoggedOnceAndGivesASilentClip) {
  engine::SoundBank bank;
  engine::SoundLayer beep;
  beep.sustain = 0.2f;
  bank.Add("beep", {{beep}, 0.5f});
  EXPECT_EQ(bank.Clip("beep"), engine::AudioClip("beep", 0.5f));

  EXPECT_EQ(bank.Clip("whistle"), engine::AudioClip("whistle", 0.0f));
  bank.Clip("whistle");
  // The count below spans three lookups, including this one through Current().
  engine::SoundBank::Current().Clip("whistle");
  int warnings = 0;
  for (const auto& line : log().Lines())
    if (line.text.find("No sound \"whistle\"") != std::string::npos) ++warnings;
  EXPECT_EQ(warnings, 1);
}

}  // namespace
