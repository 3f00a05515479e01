/*
 * Starts a dependency check when enabled and polls for its answer once a frame, so the log and
 * app_ are touched on the main thread alone. Worker and component share just the mutex-guarded
 * mailbox, and an empty mailbox_ pointer means there is no answer to wait for.
 */
#include "game/ads/ServicesSetup.h"

#include <string>

#include "engine/Engine.h"
#include "engine/core/Registry.h"
#include "engine/platform/DataFolder.h"

namespace game {

void ServicesSetup::OnEnable() {
  // A new check replaces one still running: its answer would belong to the earlier enabling.
  check_.reset();
  // A fresh mailbox for each check: a late answer from an earlier one lands in a box nobody reads.
  mailbox_ = std::make_shared<Mailbox>();
  check_ = services::DependencyCheck::CheckAndFixDependenciesAsync(engine().data().root());
  // Captures the mailbox and not the component, which may be gone when the worker answers.
  check_->ContinueWith([box = mailbox_](services::DependencyStatus status) {
    std::lock_guard<std::mutex> lock(box->mutex);
    box->status = status;
  });
}

void ServicesSetup::OnDisable() { mailbox_.reset(); }

void ServicesSetup::OnDestroy() { check_.reset(); }

void ServicesSetup::Update() {
  if (!mailbox_) return;
  std::optional<services::DependencyStatus> status;
  {
    std::lock_guard<std::mutex> lock(mailbox_->mutex);
    status = mailbox_->status;
  }
  if (!status) return;
  // Dropped after the lock's scope has ended, since this may destroy the mutex, and before the
  // completion step, so an answer is handled once.
  mailbox_.reset();
  check_.reset();
  CompletionStep(*status);
}

void ServicesSetup::CompletionStep(services::DependencyStatus status) {
  if (status == services::DependencyStatus::Available) {
    app_ = services::ServicesApp::DefaultInstance();
    engine().log().Info("services: dependencies resolved; the services are ready");
    return;
  }
  engine().log().Error("services: could not resolve all of the services SDK's dependencies: " +
                       std::string(services::StatusName(status)));
}

void ServicesSetup::Register(engine::Registry& registry) { registry.Add<ServicesSetup>("ServicesSetup"); }

}  // namespace game
