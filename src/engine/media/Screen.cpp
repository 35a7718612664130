/*
 * Holds the drawable size and dpi for the whole process, beginning with a portrait default until
 * the setters change them.
 */
#include "engine/media/Screen.h"

#include "engine/core/ProcessWide.h"

#include <algorithm>

namespace engine {

namespace {

constexpr int kDefaultWidth = 1080;
constexpr int kDefaultHeight = 1920;
constexpr float kDefaultDpi = 96.0f;

struct ScreenState {
  int width = kDefaultWidth;
  int height = kDefaultHeight;
  float dpi = kDefaultDpi;
};

ScreenState& State() {
  static ScreenState state;
  return state;
}

const ProcessWideReset kReset{[] { State() = ScreenState{}; }};

}  // namespace

int Screen::width() { return State().width; }
int Screen::height() { return State().height; }
float Screen::dpi() { return State().dpi; }

void Screen::SetResolution(int width, int height) {
  // Camera divides by both sizes, for its aspect and for viewport points, so a zero from a
  // minimised window would spread infinities or NaN.
  State().width = std::max(width, 1);
  State().height = std::max(height, 1);
}

void Screen::SetDpi(float dpi) { State().dpi = dpi; }

}  // namespace engine
