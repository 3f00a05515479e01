#include "engine/assets/Assets.h"

namespace engine {

Assets::Assets(Engine& engine) : engine_(engine) {}
Assets::~Assets() = default;
void Assets::Update() {}

}  // namespace engine
