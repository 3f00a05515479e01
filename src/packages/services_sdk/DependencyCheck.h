#pragma once
// The asynchronous check (and repair, where it can) of what the services need: their data folder
// exists and can be written, and their settings file ("services.json" in it, optional) is sound
// and does not switch them off. The check runs on a worker thread; the continuation runs on that
// thread when it finishes (or at once, on the caller's thread, when it has already finished).
// The object owns the thread: destroying it waits for the check.

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "packages/services_sdk/DependencyStatus.h"

namespace services {

class DependencyCheck {
 public:
  static constexpr const char* kSettingsFile = "services.json";

  // Starts the check of the data folder `dataDir`.
  static std::unique_ptr<DependencyCheck> CheckAndFixDependenciesAsync(std::string dataDir);

  DependencyCheck(const DependencyCheck&) = delete;
  DependencyCheck& operator=(const DependencyCheck&) = delete;
  ~DependencyCheck();

  // Runs `continuation` with the status when the check is done (on the worker thread).
  void ContinueWith(std::function<void(DependencyStatus)> continuation);
  // Waits for the check and its continuation to finish.
  void Wait();
  bool isCompleted() const;
  DependencyStatus Result() const;

  // The check itself, on the calling thread.
  static DependencyStatus Check(const std::string& dataDir);

 private:
  DependencyCheck() = default;
  void Run(std::string dataDir);

  mutable std::mutex mutex_;
  bool done_ = false;
  DependencyStatus status_ = DependencyStatus::UnavailableOther;
  std::function<void(DependencyStatus)> continuation_;
  std::thread worker_;
};

}  // namespace services
