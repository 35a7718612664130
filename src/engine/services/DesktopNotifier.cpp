/*
 * Binds libnotify by hand with dlopen and posts desktop notifications through it. The constructor
 * loads the library on the calling thread, then a worker thread initialises it and queries the
 * daemon. The two sides meet in _available: the worker sets it last, and Show touches the library
 * only once it reads true.
 */
#include "engine/services/DesktopNotifier.h"

#include "engine/core/Log.h"

#include <dlfcn.h>

#include <cstdlib>

namespace engine {

// The few libnotify and GLib entry points used, by their C signatures.
struct DesktopNotifier::Library {
  using Init = int (*)(const char*);
  using ServerInfo = int (*)(char**, char**, char**, char**);
  using New = void* (*)(const char*, const char*, const char*);
  using Show = int (*)(void*, void**);
  using Unref = void (*)(void*);
  using Free = void (*)(void*);
  using ErrorFree = void (*)(void*);

  void* handle = nullptr;
  Init init = nullptr;
  ServerInfo serverInfo = nullptr;
  New create = nullptr;
  Show show = nullptr;
  Unref unref = nullptr;
  Free free = nullptr;
  ErrorFree errorFree = nullptr;

  // True only when the library opened and each symbol resolved, so later calls need no null checks
  // on the pointers.
  bool Load() {
    handle = dlopen("libnotify.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!handle) return false;
    init = reinterpret_cast<Init>(dlsym(handle, "notify_init"));
    serverInfo = reinterpret_cast<ServerInfo>(dlsym(handle, "notify_get_server_info"));
    create = reinterpret_cast<New>(dlsym(handle, "notify_notification_new"));
    show = reinterpret_cast<Show>(dlsym(handle, "notify_notification_show"));
    // dlsym on a handle also searches the library's dependencies, so the GLib functions are found
    // through libnotify.
    unref = reinterpret_cast<Unref>(dlsym(handle, "g_object_unref"));
    free = reinterpret_cast<Free>(dlsym(handle, "g_free"));
    errorFree = reinterpret_cast<ErrorFree>(dlsym(handle, "g_error_free"));
    return init && serverInfo && create && show && unref && free && errorFree;
  }
  ~Library() {
    if (handle) dlclose(handle);
  }
};

DesktopNotifier::DesktopNotifier(std::string appName)
    : _appName(std::move(appName)), _library(std::make_unique<Library>()) {
  // No session bus, no daemon to ask.
  if (!std::getenv("DBUS_SESSION_BUS_ADDRESS")) return;
  if (!_library->Load()) {
    Log::Info("Notifications: libnotify is not installed; reminders show in the game");
    return;
  }
  _probe = std::thread([this] { Probe(); });
}

DesktopNotifier::~DesktopNotifier() {
  // The thread runs Probe on this object, so it must end before the members, and with them the
  // loaded library, are destroyed.
  if (_probe.joinable()) _probe.join();
}

void DesktopNotifier::Probe() {
  if (!_library->init(_appName.c_str())) return;
  char* name = nullptr;
  char* vendor = nullptr;
  char* version = nullptr;
  char* protocolVersion = nullptr;
  // Succeeds only if the daemon replies, which is the actual test. The returned strings belong to
  // the caller and are freed unread.
  if (!_library->serverInfo(&name, &vendor, &version, &protocolVersion)) return;
  for (char* text : {name, vendor, version, protocolVersion}) _library->free(text);
  _available.store(true);
}

bool DesktopNotifier::Show(const std::string& title, const std::string& text, const std::string& icon) {
  if (!Available()) return false;
  void* notification = _library->create(title.c_str(), text.c_str(), icon.c_str());
  if (!notification) return false;
  void* error = nullptr;
  const bool shown = _library->show(notification, &error) != 0;
  // Drops our reference whether or not posting worked.
  _library->unref(notification);
  if (error) _library->errorFree(error);
  return shown;
}

}  // namespace engine
