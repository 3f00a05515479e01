#pragma once
// One document the driver can show at a police document check, on its own object: its picture and
// its name.

#include <memory>
#include <string>

#include "engine/assets/AssetTypes.h"
#include "engine/core/Component.h"

namespace engine {
class Registry;
}

namespace game {

class Document : public engine::Component {
 public:
  std::shared_ptr<engine::Sprite> obj;  // picture of the document
  std::string documentName;             // shown under it
  int id = 0;                           // read by nothing

  static void Register(engine::Registry& registry);
};

}  // namespace game
