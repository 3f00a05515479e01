/*
 * Registers a plain data component; DocumentSystem reads its picture and name, and the logic lives
 * there.
 */
#include "game/world/roadrules/Document.h"

#include "engine/assets/AssetCodecs.h"
#include "engine/core/Registry.h"

namespace game {

void Document::Register(engine::Registry& registry) {
  registry.Add<Document>("Document")
      .Field("obj", &Document::obj)
      .Field("documentName", &Document::documentName)
      .Field("id", &Document::id);
}

}  // namespace game
