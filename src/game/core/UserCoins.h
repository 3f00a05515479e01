#pragma once
// A coin display: shows the balance of the progress record on a text of its screen (menus, the
// garage, the showroom, level screens) and is how a pick-up adds coins. It reads the balance back
// from the save file, so whoever changes the coins saves before asking it to refresh.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace engine {
class Registry;
}

namespace game {

class UserCoins : public engine::Component {
 public:
  // The first display shown since the program started, while it exists.
  static engine::Ref<UserCoins> Instance;

  engine::Ref<engine::Text> coinTxt;  // shows the balance

  // Adds `c` coins (a pick-up gives 50), saves, reads the record back and shows the balance.
  void AddCoins(int c);
  // Reads the record back from the save file and shows the balance.
  void UpdateCoins();

  void OnEnable() override;

  static void Register(engine::Registry& registry);

 private:
  void ShowBalance();
};

}  // namespace game
