#pragma once
// Makes sure the app-services SDK can run: each time its object is enabled it starts the SDK's
// dependency check on a worker thread. The check's continuation, on that thread, only hands the
// status over; the main thread takes it on its next frame, keeps the SDK's application object
// when everything is there and writes the error line when not. Nothing is shown to the player.

#include <memory>
#include <mutex>
#include <optional>

#include "engine/core/Component.h"
#include "packages/services_sdk/DependencyCheck.h"
#include "packages/services_sdk/ServicesApp.h"

namespace engine {
class Registry;
}

namespace game {

class ServicesSetup : public engine::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

  // The SDK's application object once a check succeeded; null before and after a failure.
  const std::shared_ptr<const services::ServicesApp>& app() const { return app_; }
  bool checking() const { return check_ != nullptr; }
  // Waits for the running check's worker to finish (tests, and a scene that is going away); its
  // answer is still taken on the next frame.
  void WaitForCheck() {
    if (check_) check_->Wait();
  }

  static void Register(engine::Registry& registry);

 private:
  // Where the worker leaves the status; shared so that a check outliving its component is harmless.
  struct Mailbox {
    std::mutex mutex;
    std::optional<services::DependencyStatus> status;
  };

  void CompletionStep(services::DependencyStatus status);

  std::shared_ptr<const services::ServicesApp> app_;
  std::shared_ptr<Mailbox> mailbox_;
  std::unique_ptr<services::DependencyCheck> check_;
};

}  // namespace game
