#pragma once
// What the road rules ask of the level: the signal display, the speed-limit sign, the toll panel
// and the document check on the driving screen, the level's speed watch (limit, armed, exceeded,
// the checkpoint it shows), the toll waiting for payment, the instruction and objective texts, and
// the activity a checkpoint completes. The level controller provides it (game/core/LevelLink.h); a
// level without it skips these steps.

#include <string>

namespace engine {
class GameObject;
}

namespace game {

class ToolPlaza;

// The level's parts that the road rules show or hide.
enum class RoadRulesScreen {
  Singal,     // the signal display
  SignalRed,  // its three lamps
  SignalYellow,
  SignalGreen,
  speedLimitUi,    // the limit sign
  ToolPlazaPanel,  // pay 1000 coins or watch an advert
  DocumentPanel,
  GameplayPanel,
  WheelInput,
  ObjectivePanel,
};

class RoadRulesLevel {
 public:
  virtual ~RoadRulesLevel() = default;
  // Shows or hides `screen`; a part the level lacks is skipped.
  virtual void ShowRoadRulesScreen(RoadRulesScreen screen, bool shown) = 0;
  // The countdown under the signal display's red lamp.
  virtual void SetSignalTime(std::string text) = 0;
  // Arms the speed watch at `kmh` and shows the limit on the screen's sign.
  virtual void StartSpeedWatch(int kmh) = 0;
  // The checkpoint the speed watch shows at the first excess.
  virtual void SetCurrentPoliceStop(engine::GameObject* stop) = 0;
  // The bus went over a limit in this level (never cleared).
  virtual bool speedLimitExceeded() const = 0;
  // The plaza the toll panel's buttons pay for.
  virtual void SetCurrentPayablePlaza(ToolPlaza* plaza) = 0;
  // Shows `s` on the instruction panel; with `a`, closes it 3 s (game time) later.
  virtual void GiveInstruction(std::string s, bool a) = 0;
  // The objective panel's text.
  virtual void SetObjective(std::string text) = 0;
  // The level's ActivityCompleted: the activity panel and its reward.
  virtual void ReportActivityCompleted() = 0;
  // Shows the driving camera again after a close-up panel.
  virtual void ShowVehicleCamera() = 0;
};

}  // namespace game
