#include "engine/audio/SoundSynthesiser.h"
#include "scenes/Catalogues.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// Renders every shipped sound and reports its peak and length: the check that stands in
// for listening. Each must be clearly audible, need no scaling down, and last as long
// as its clip says.
TEST(ShippedSoundsTest, EverySoundRendersAudiblyWithoutOverloadAtItsClipLength) {
  const game::Catalogues catalogues = game::Catalogues::Load(REEFBAR_DATA_DIR);
  const engine::SoundBank& bank = catalogues._sounds;
  ASSERT_FALSE(bank.Designs().empty());
  std::printf("%-22s %8s %9s\n", "sound", "length", "peak");
  for (const auto& [name, design] : bank.Designs()) {
    const auto samples = engine::SoundSynthesiser::Render(design);
    int peak = 0;
    for (std::int16_t sample : samples) peak = std::max(peak, std::abs(int{sample}));
    const double decibels = 20.0 * std::log10(std::max(peak, 1) / 32767.0);
    const double seconds = static_cast<double>(samples.size()) / engine::SoundSynthesiser::kSampleRate;
    std::printf("%-22s %6.3f s %6.1f dB\n", name.c_str(), seconds, decibels);
    EXPECT_GT(decibels, -12.0) << name << " is too quiet";
    EXPECT_LT(peak, 32767) << name << "'s layers add up past full scale";
    EXPECT_NEAR(seconds, bank.Clip(name).length(), 1.0 / engine::SoundSynthesiser::kSampleRate) << name;
  }
}

}  // namespace
