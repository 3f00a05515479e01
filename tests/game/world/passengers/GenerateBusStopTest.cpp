// The stop points' names and the announcement zones.

#include <string>
#include <vector>

#include "game/core/SoundManagerWorld.h"
#include "game/world/passengers/Annoucment.h"
#include "game/world/passengers/GenerateBusStop.h"
#include "game/world/passengers/PassengerTestScene.h"

using passenger_test::PassengerScene;

namespace {

// Checks the tool that names stop points by their slot and the zone that plays a sound when the
// player's collider enters. Both tests call the component's method directly, so no physics contact
// is needed; the zone test runs a frame before it reads which clips were heard.
class BusStopNames : public PassengerScene {};

}  // namespace

TEST_F(BusStopNames, PointsAreNamedFromBusStop3InTheirOrderAndEmptySlotsKeepTheirNumber) {
  auto& tool = world().CreateObject("Tool").AddComponent<game::GenerateBusStop>();
  std::vector<engine::GameObject*> points;
  for (int i = 0; i < 4; ++i) points.push_back(&world().CreateObject("Point"));
  // Slot i gets the number i + 3. The empty slot 2 uses up 5, so points[2], which sits in slot 3,
  // becomes BusStop6.
  tool.pos = {points[0], points[1], nullptr, points[2], points[3]};
  tool.Generate();
  EXPECT_EQ(points[0]->name(), "BusStop3");
  EXPECT_EQ(points[1]->name(), "BusStop4");
  EXPECT_EQ(points[2]->name(), "BusStop6");
  EXPECT_EQ(points[3]->name(), "BusStop7");
}

TEST(BusStopAnnouncement, EveryEntryOfThePlayersBusPlaysTheAnnouncementAndNothingElseDoes) {
  sound_test::SoundWorld s;
  engine::GameObject& zoneObject = s.world().CreateObject("Announcement");
  auto& zone = zoneObject.AddComponent<game::Annoucment>();
  zone.sound = game::SoundType::CourtesyAnnoucment;
  auto Collider = [&](const char* tag) -> engine::Collider& {
    engine::GameObject& object = s.world().CreateObject(tag);
    object.SetTag(tag);
    return object.AddComponent<engine::BoxCollider>();
  };
  engine::Collider& traffic = Collider("Traffic");
  engine::Collider& player = Collider("Player");

  zone.OnTriggerEnter(traffic);
  s.e.Frames(1);
  EXPECT_TRUE(s.HeardClips().empty());
  zone.OnTriggerEnter(player);
  // A second entry with no exit in between must play again, so the zone may not remember that it
  // has already spoken.
  zone.OnTriggerEnter(player);
  s.e.Frames(1);
  EXPECT_EQ(s.HeardClips(), (std::vector<std::string>{"CourtesyModeAnnoucment", "CourtesyModeAnnoucment"}));
}
