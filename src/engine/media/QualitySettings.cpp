/*
 * Holds the render scale and target frame rate for the whole process, bringing each into range
 * when it is set so that the getters can return it as it is.
 */
#include "engine/media/QualitySettings.h"

#include "engine/core/ProcessWide.h"
#include "engine/math/Mathf.h"

namespace engine {

namespace {

struct QualityState {
  float renderScale = QualitySettings::kDefaultRenderScale;
  int targetFrameRate = QualitySettings::kPlatformFrameRate;
};

QualityState& State() {
  static QualityState state;
  return state;
}

// Assigning a fresh state restores the defaults in one go, so a field added to QualityState is
// reset along with the others.
const ProcessWideReset kReset{[] { State() = QualityState{}; }};

}  // namespace

float QualitySettings::renderScale() { return State().renderScale; }

void QualitySettings::SetRenderScale(float scale) {
  State().renderScale = Mathf::Clamp(scale, kMinRenderScale, kMaxRenderScale);
}

int QualitySettings::targetFrameRate() { return State().targetFrameRate; }

void QualitySettings::SetTargetFrameRate(int framesPerSecond) {
  State().targetFrameRate = framesPerSecond > 0 ? framesPerSecond : kPlatformFrameRate;
}

}  // namespace engine
