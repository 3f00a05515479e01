#pragma once
// What a walking figure is doing, as its animator shows it. The numbers are the scene's values.

namespace game {

enum class AiState { Idle = 0, Sitting = 1, Walking = 2 };

}  // namespace game
