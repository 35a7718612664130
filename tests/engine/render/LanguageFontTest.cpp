/*
 * Draws one white label on a canvas into memory while the installed language names a font path
 * that does not exist, then checks both the picture and the log. The installed table has a single
 * language, selected by index 0. Bright pixels show that some other font supplied the glyphs, and
 * the log has to carry one error about the path.
 */
#include "engine/core/GameObject.h"
#include "engine/localization/Localization.h"
#include "engine/media/Screen.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr int kSize = 200;

class LanguageFontTest : public test::RuntimeTest {};

// The renderer draws in the selected language's font; a font file that is not there
// must not leave the language without any text.
TEST_F(LanguageFontTest, ALanguageWhoseFontIsMissingReadsInTheDefaultFont) {
  // Locals are destroyed in reverse, so the renderer goes before the target it draws into, and SDL
  // goes last.
  engine::SdlSystem sdl(engine::SdlSystem::Video::Offscreen);
  engine::OffscreenTarget target(kSize, kSize);
  engine::Renderer renderer(target.renderer());
  engine::Screen::SetResolution(kSize, kSize);
  engine::GameObject& canvas = engine::CreateUIObject("Canvas", nullptr);
  canvas.AddComponent<engine::Canvas>().referenceResolution = {kSize, kSize};
  engine::GameObject& label = engine::CreateUIObject("Label", &canvas.transform());
  label.GetComponent<engine::RectTransform>()->SetSizeDelta({180.0f, 80.0f});
  auto& text = label.AddComponent<engine::Text>();
  text.fontSize = 40.0f;
  text.SetText("Hello");
  text.SetColor(engine::Color::white);
  engine::Localization::Install(
      engine::TranslationTable({{"Lost", "xx", "Lost Sans", "/nonexistent/LostSans.ttf", false, ""}}, {}), 0);
  StepFrames(1);

  // Two frames, because a complaint repeated per frame would then be counted twice.
  for (int frame = 0; frame < 2; ++frame) renderer.DrawFrame();
  int lit = 0;
  // The text is white, so the red channel alone tells lit pixels from dark ones.
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) lit += target.PixelAt(x, y).r > 128 ? 1 : 0;
  EXPECT_GT(lit, 50);
  EXPECT_TRUE(log().Contains("/nonexistent/LostSans.ttf does not open", engine::LogLevel::Error));
  int complaints = 0;
  for (const engine::LogLine& line : log().Lines()) complaints += line.text.find("LostSans") != std::string::npos;
  EXPECT_EQ(complaints, 1) << "said once, not every frame";
}

}  // namespace
