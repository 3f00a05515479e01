#include "packages/services_sdk/ServicesApp.h"

namespace services {

std::shared_ptr<const ServicesApp> ServicesApp::DefaultInstance() {
  // Made once, thread-safely (a check may finish on a worker thread), and read-only after.
  static const std::shared_ptr<const ServicesApp> app = std::make_shared<const ServicesApp>();
  return app;
}

}  // namespace services
