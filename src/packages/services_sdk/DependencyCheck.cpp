/*
 * Checks a data folder on a worker thread and passes the outcome to a continuation. Run works
 * without the lock, then publishes the status and takes the stored continuation under mutex_.
 * ContinueWith reads done_ under the same mutex, so a continuation is either stored in time for
 * Run to take it or called at once by the caller, and cannot fall between the two.
 */
#include "packages/services_sdk/DependencyCheck.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace services {

std::unique_ptr<DependencyCheck> DependencyCheck::CheckAndFixDependenciesAsync(std::string dataDir) {
  std::unique_ptr<DependencyCheck> check(new DependencyCheck());
  DependencyCheck* raw = check.get();
  // The thread only sees the object that owns it, and the owner joins it before it goes.
  check->worker_ = std::thread([raw, dir = std::move(dataDir)]() mutable { raw->Run(std::move(dir)); });
  return check;
}

DependencyCheck::~DependencyCheck() { Wait(); }

void DependencyCheck::Wait() {
  // A continuation may get here on the worker itself, and a thread cannot join itself, so that
  // case returns without waiting.
  if (worker_.joinable() && worker_.get_id() != std::this_thread::get_id()) worker_.join();
}

void DependencyCheck::Run(std::string dataDir) {
  const DependencyStatus status = Check(dataDir);
  std::function<void(DependencyStatus)> continuation;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    status_ = status;
    done_ = true;
    continuation = std::move(continuation_);
  }
  // Called outside the lock, because a continuation that asks for Result() would otherwise lock
  // the same non-recursive mutex twice.
  if (continuation) continuation(status);
}

void DependencyCheck::ContinueWith(std::function<void(DependencyStatus)> continuation) {
  DependencyStatus status;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!done_) {
      // One continuation is held at a time: a second call before the check ends replaces the
      // first.
      continuation_ = std::move(continuation);
      return;
    }
    status = status_;
  }
  if (continuation) continuation(status);
}

bool DependencyCheck::isCompleted() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return done_;
}

DependencyStatus DependencyCheck::Result() const {
  std::lock_guard<std::mutex> lock(mutex_);
  // Until done_ is set this is the initial UnavailableOther.
  return status_;
}

DependencyStatus DependencyCheck::Check(const std::string& dataDir) {
  namespace fs = std::filesystem;
  if (dataDir.empty()) return DependencyStatus::UnavailableMissing;
  std::error_code error;
  // The repair: a missing cache folder is made.
  if (!fs::is_directory(dataDir, error)) {
    fs::create_directories(dataDir, error);
    if (error || !fs::is_directory(dataDir, error)) return DependencyStatus::UnavailableMissing;
  }
  const fs::path probe = fs::path(dataDir) / ".services-probe";
  {
    std::ofstream out(probe, std::ios::binary | std::ios::trunc);
    // An existing folder may still refuse writes, so a small file is really written and flushed;
    // the scope closes it before it is removed.
    if (!out || !(out << "ok") || !out.flush()) return DependencyStatus::UnavailablePermission;
  }
  fs::remove(probe, error);

  const fs::path settings = fs::path(dataDir) / kSettingsFile;
  if (!fs::exists(settings, error)) return DependencyStatus::Available;
  std::ifstream in(settings, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  // With exceptions turned off, damaged or empty text comes back as a discarded value.
  const nlohmann::json j = nlohmann::json::parse(text.str(), nullptr, false);
  if (j.is_discarded() || !j.is_object()) return DependencyStatus::UnavailableInvalid;
  const auto enabled = j.find("enabled");
  if (enabled != j.end()) {
    if (!enabled->is_boolean()) return DependencyStatus::UnavailableInvalid;
    if (!enabled->get<bool>()) return DependencyStatus::UnavailableDisabled;
  }
  return DependencyStatus::Available;
}

}  // namespace services
