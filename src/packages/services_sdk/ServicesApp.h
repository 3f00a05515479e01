#pragma once
// The services' application object: what the game would hand to each service. There is one for
// the whole program, made on first use and never changed after.

#include <memory>
#include <string>

namespace services {

class ServicesApp {
 public:
  std::string name = "[DEFAULT]";

  static std::shared_ptr<const ServicesApp> DefaultInstance();
};

}  // namespace services
