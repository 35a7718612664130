/*
 * Counts the request and logs a line; no window opens.
 */
#include "engine/services/ConsentForm.h"

#include "engine/core/Log.h"

namespace engine {

void ConsentForm::TryShow() {
  ++_showCount;
  Log::Info("Consent form: nothing to collect offline.");
}

}  // namespace engine
