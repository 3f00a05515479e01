#pragma once
// The mobile truck crane that clears fallen rocks off the road. The player holds one control at a
// time: the superstructure turns, the boom rises and falls, its three telescopic sections slide
// out and in, the stabiliser feet go down and up, the rope pays out and hauls in. Each physics
// step moves the held part by a fixed amount while it is inside its limits, and the part being
// moved wears the highlight material until the control is let go. A rock touching the hook hangs
// on it; carried onto its destination it stays there, and when the scene reports the road clear
// the crane is put away and the bus may drive on.

#include <array>
#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/render/Material.h"
#include "game/world/activities/CS_Controller.h"

namespace rope {
class RopeSimulation;
}

namespace game {

class LineRendererArrow;

class MobileCraneController : public CS_Controller {
 public:
  static constexpr const char* kRouteCleared = "ROUTE HAS BEEN CLEARED YOU CAN MOVE AHEAD";
  // Set as the component is created.
  static engine::Ref<MobileCraneController> mobileCraneController;

  engine::ActionList onFeetUp;
  engine::ActionList onFeetDown;
  ObjectRef body;  // superstructure: turns about its vertical axis
  ObjectRef arm1;  // the boom: rotates about its local Z axis
  ObjectRef arm2;  // telescopic sections: slide along their local X axis
  ObjectRef arm3;
  ObjectRef arm4;
  ObjectRef feet1;  // stabiliser feet: slide along their local Y axis together
  ObjectRef feet2;
  ObjectRef hook;                   // picked objects hang on it
  float bodyTorqueValue = 20.0f;    // degrees per second
  float arm1TorqueValue = 6.0f;     // degrees per second
  float arm4AddForceValue = 10.0f;  // metres per physics step, each section
  float arm1UpLimit = 60.0f;        // degrees
  float arm1DownLimit = 6.0f;
  float arm2ForwardLimit = 11.53f;  // metres of local X
  float arm2BackwardLimit = 4.61f;
  float arm3ForwardLimit = 7.66f;
  float arm3BackwardLimit = 0.66f;
  float arm4ForwardLimit = 7.0f;
  float arm4BackwardLimit = 0.51f;
  float feetUpLimit = 0.5f;  // metres of feet1's local Y
  float feetDownLimit = 0.08f;
  std::shared_ptr<engine::Material> materialToBeChangeWith;  // the highlight
  engine::Ref<LineRendererArrow> rendererArrow;              // optional line from the hook to the rock
  ObjectRef CraneUI;                                         // the crane's control screen
  std::vector<ObjectRef> Cameras;                            // the two crane cameras
  std::vector<ObjectRef> zoombtns;                           // shown with the first camera only

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;

  // A control is pressed: 1 and 2 turn, 3 and 4 raise and lower the boom, 5 and 6 extend and
  // retract, 7 and 8 lower and raise the feet, 9 and 10 pay out and haul in the rope.
  void startOperating(int val);
  // The held control is let go: every movement stops.
  void stopOperating();
  void Inititate() override;
  void Inititate(engine::Ref<engine::GameObject> toPick) override;
  void CompleteTask() override;
  void ObjectPicked(CS_Pickable& p) override;
  void ObjectDropped(CS_Pickable& p) override;
  void ChangeTarget(engine::Ref<engine::GameObject> target);
  // The road is clear: 2 s later the crane is put away and the bus is given back.
  void LevelFinshed();
  void LevelCompleteCall();
  // Stops the controls and brings the boom down and the sections in, one step a frame.
  void resetCrane();
  void ChangingTorqueValue();
  void ChangingCameras();

  // The control held (0 for none yet) and whether it is held, for the level's screens and tests.
  int heldControl() const { return canvasButtonValue; }
  bool controlHeld() const { return playerNeedsSomething; }
  // The boom's local Z angle, degrees, -180..180.
  float boomAngle() const;

  static void Register(engine::Registry& registry);

 private:
  void Highlight(int val);
  void Restore(int val);
  void Move(int val, float dt);
  engine::Routine resetCraneLoop();
  engine::Routine Finish();

  std::shared_ptr<engine::Material> tempMaterial;
  int canvasButtonValue = 0;
  std::vector<int> materialsChangedList;
  bool playerNeedsSomething = false;
  engine::Ref<engine::AudioSource> feetLiftSound;
  engine::Ref<rope::RopeSimulation> coilScript;
};

}  // namespace game
