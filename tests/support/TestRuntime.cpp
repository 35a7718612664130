#include "support/TestRuntime.h"

namespace test {

TestRuntime::TestRuntime(engine::RuntimeSettings settings) {
  // The Runtime resets the log's sinks, so the capture is attached after it.
  _runtime = std::make_unique<engine::Runtime>(settings);
  engine::Log::SetStandardError(false);
  _log = std::make_shared<engine::LogCapture>();
  engine::Log::AddSink(_log);
}

TestRuntime::~TestRuntime() {
  _runtime.reset();
  engine::Log::Reset();
}

}  // namespace test
