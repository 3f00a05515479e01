#pragma once
// The police document check: the driver flips through the documents and shows one to the officer;
// the one the officer asked for lets the bus drive on. The bus is held while the panel is open.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
class Registry;
}

namespace game {

class Document;

class DocumentSystem : public engine::Component {
 public:
  std::vector<engine::Ref<Document>> documents;
  engine::Ref<engine::Image> documentImage;
  engine::Ref<engine::Text> DocumentName;
  int currentSelected = 0;
  engine::Ref<engine::GameObject> avatar;                       // the driver's photo; not on document 2
  int targetDoucment = 0;                                       // the one the officer wants
  std::vector<engine::Ref<engine::GameObject>> OffableObjects;  // hidden once the officer is satisfied

  static constexpr int kNoPhotoDocument = 2;

  void SelectDocument(int i);
  void Next();
  void Pre();
  void Show();
  void DeactiveAllSelected() {}

  static void Register(engine::Registry& registry);
};

}  // namespace game
