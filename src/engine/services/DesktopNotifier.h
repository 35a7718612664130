#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <thread>

namespace engine {

/// Desktop notifications through libnotify, loaded at run time: without the library or
/// without a notification daemon answering on the session bus, Available() stays false
/// and the game shows its reminders itself. The daemon is probed once, off the main
/// thread, so a silent bus never stalls a frame.
class DesktopNotifier {
 public:
  /// Starts the probe; `appName` names the app to the daemon.
  explicit DesktopNotifier(std::string appName);
  ~DesktopNotifier();
  DesktopNotifier(const DesktopNotifier&) = delete;
  DesktopNotifier& operator=(const DesktopNotifier&) = delete;

  /// A daemon answered the probe.
  bool Available() const { return _available.load(); }
  /// Posts a notification; false when it could not be shown (then show it another way).
  bool Show(const std::string& title, const std::string& text, const std::string& icon);

 private:
  struct Library;
  void Probe();

  std::string _appName;
  std::unique_ptr<Library> _library;
  std::atomic<bool> _available{false};
  std::thread _probe;
};

}  // namespace engine
