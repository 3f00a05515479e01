#include "engine/ui/UiSystem.h"

namespace engine {

UiSystem::UiSystem(Engine& engine) : engine_(engine) {}
UiSystem::~UiSystem() = default;
void UiSystem::Update() {}

}  // namespace engine
