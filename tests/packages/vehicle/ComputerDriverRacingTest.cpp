/*
 * Puts computer-driven buses on a stadium-shaped circuit in a headless engine and checks how they
 * pass, recover, get put back and choose their speed. A test builds a Track, places buses by
 * metres along the centre line, attaches drivers, then steps the engine through Run, whose
 * callback samples state after each frame and ends the run early once the goal is reached. Since
 * Run also returns quietly when its time is up, the expectations after it have to prove that the
 * goal was met. The tests read positions directly as circuit coordinates: the first straight runs
 * along +z at x = 0, the first bend turns toward +x, and the second straight runs back along -z.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "packages/vehicle/ComputerDriver.h"
#include "packages/vehicle/VehicleController.h"
#include "support/RaceCircuit.h"
#include "support/TestEngine.h"

using race_circuit::Circuit;
using vehicle::ComputerDriver;
using vehicle::VehicleController;

namespace {

constexpr float kStep = 0.02f;
// Width and length are the footprint that Clearance and the lane and gap limits assume, so they
// have to match the body of the buses that AddBus makes.
constexpr float kBusWidth = 2.55f;
constexpr float kBusLength = 12.0f;

// A circuit on its slab in a fresh headless engine.
struct Track {
  // Declared before the circuit so that the engine exists first; both are ready when the
  // constructor body lays the ground. The body reads the member, because the parameter c has been
  // moved from by then.
  testing_support::TestEngine te;
  Circuit circuit;
  explicit Track(Circuit c) : circuit(std::move(c)) { race_circuit::AddGround(te->world(), circuit); }

  // A bus `metres` along the centre line, `across` metres right of it, turned `turn` degrees
  // from the way the circuit runs there.
  VehicleController& Bus(const char* name, float metres, float across = 0.0f, float turn = 0.0f) {
    glm::vec3 way;
    const glm::vec3 at = race_circuit::PointAt(circuit, metres, &way);
    // Right of travel in the ground plane: for a way of +z, (0, 0, 1), this gives +x, (1, 0, 0).
    // Yaw is 0 along +z and 90 along +x, so a positive turn swings the nose to the right and a
    // negative one to the left.
    const glm::vec3 right(way.z, 0.0f, -way.x);
    const float yaw = glm::degrees(std::atan2(way.x, way.z)) + turn;
    VehicleController& bus = race_circuit::AddBus(te->world(), name, at + right * across, yaw);
    bus.gameObject().SetTag("Racer");
    return bus;
  }
  ComputerDriver& Racer(VehicleController& bus, float metres, float speed, float lane = 0.0f) {
    ComputerDriver& d = race_circuit::AddRacer(bus, circuit, speed, lane);
    // The driver has to start at the waypoint after the bus's own place, so callers pass the same
    // metres here as to Bus. Otherwise it would aim at a point elsewhere on the circuit from the
    // first frame.
    d.currentWaypoint = race_circuit::WaypointAfter(circuit, metres);
    return d;
  }
  // A plain driver (no racing parts) holding a steady speed in its lane.
  ComputerDriver& Steady(VehicleController& bus, float metres, float speed, float lane = 0.0f) {
    auto& d = bus.gameObject().AddComponent<ComputerDriver>();
    d.SetWaypoints(circuit.centre);
    d.loop = true;
    d.targetSpeed = speed;
    // The floor for bends equals the target speed, so a bend gives this driver no reason to slow
    // down and the racer behind it meets a predictable obstacle.
    d.minimumBendSpeed = speed;
    d.lateralGrip = 4.0f;
    d.laneOffset = lane;
    d.currentWaypoint = race_circuit::WaypointAfter(circuit, metres);
    return d;
  }
  // Runs one frame at a time for up to `seconds`, calling `each` after the frame has been stepped;
  // a false return stops at once. At 0.02 s a frame, 80 s is about 4000 calls. State set before
  // the call is therefore first sampled one step later.
  template <class Each>
  void Run(float seconds, Each each) {
    for (float t = 0.0f; t < seconds; t += kStep) {
      te.engine->RunFrames(1, kStep);
      if (!each()) return;
    }
  }
  // Metres from the centre line in the ground plane.
  float OffCentre(const glm::vec3& p) const {
    // Takes the nearest point on each segment, with the modulo closing the loop from the last
    // point to the first. Clamping s keeps that point on the segment rather than on its endless
    // line. Neighbouring centre points must differ, as the division is by the squared segment
    // length.
    float best = std::numeric_limits<float>::max();
    const size_t n = circuit.centre.size();
    for (size_t i = 0; i < n; ++i) {
      const glm::vec2 a(circuit.centre[i].x, circuit.centre[i].z);
      const glm::vec2 b(circuit.centre[(i + 1) % n].x, circuit.centre[(i + 1) % n].z);
      const glm::vec2 q(p.x, p.z);
      const float s = std::clamp(glm::dot(q - a, b - a) / glm::dot(b - a, b - a), 0.0f, 1.0f);
      best = std::min(best, glm::length(q - (a + (b - a) * s)));
    }
    return best;
  }
};

// The widest gap between the two buses' footprints along any of their four sides' axes: above zero
// they do not touch. Turned to each other (in a bend) it is well under their true distance.
float Clearance(const VehicleController& a, const VehicleController& b) {
  // A separating-axis test on two rectangles in the ground plane; height is ignored. For parallel
  // buses with centres 20 m apart nose to tail, the lengthwise axis gives 20 - 6 - 6 = 8 and the
  // crosswise one 0 - 2.55, so the result is 8. Side by side at 3.5 m it is 3.5 - 2.55 = 0.95. A
  // negative result means that the footprints overlap.
  struct Box {
    glm::vec2 centre, along, across;
  };
  const auto box = [](const VehicleController& v) {
    const glm::vec3 f = v.transform().forward();
    const glm::vec2 along = glm::normalize(glm::vec2(f.x, f.z));
    const glm::vec3 p = v.transform().position();
    return Box{{p.x, p.z}, along, {along.y, -along.x}};
  };
  const Box boxes[2] = {box(a), box(b)};
  // Half the length of the box's shadow on the axis: its half length and half width, each weighted
  // by how far that side points along the axis.
  const auto reach = [](const Box& x, const glm::vec2& axis) {
    return 0.5f * kBusLength * std::fabs(glm::dot(x.along, axis)) +
           0.5f * kBusWidth * std::fabs(glm::dot(x.across, axis));
  };
  float widest = -std::numeric_limits<float>::max();
  for (const Box& x : boxes)
    for (const glm::vec2& axis : {x.along, x.across}) {
      const float apart = std::fabs(glm::dot(boxes[1].centre - boxes[0].centre, axis));
      widest = std::max(widest, apart - reach(boxes[0], axis) - reach(boxes[1], axis));
    }
  return widest;
}

// Metres `a` is ahead of `b` along `b`'s heading.
float Lead(const VehicleController& a, const VehicleController& b) {
  // Measured between centres, so two buses in line touch at 12 m, and the free gap is the lead
  // less kBusLength. Negative means that `a` is behind.
  const glm::vec3 d = a.transform().position() - b.transform().position();
  const glm::vec3 f = b.transform().forward();
  return d.x * f.x + d.z * f.z;
}

}  // namespace

TEST(ComputerDriverRacing, CatchesASlowerBusOnAStraightPassesItWithoutContactAndMovesBackAGapAhead) {
  struct Case {
    const char* name;
    float slowSpeed;  // km/h
    float slowLane;   // metres right of the centre line
    bool room;        // the road leaves room beside it
  };
  const Case cases[] = {
      {"a 30 km/h bus in its lane", 30.0f, 0.0f, true},
      {"a 45 km/h bus in its lane", 45.0f, 0.0f, true},
      {"a 30 km/h bus off to the right", 30.0f, 2.5f, true},
      {"a 30 km/h bus on a road too narrow to pass", 30.0f, 0.0f, false},
  };
  for (const Case& c : cases) {
    Track track(race_circuit::Stadium(1400.0f, 150.0f));
    VehicleController& slow = track.Bus("Slow", 120.0f, c.slowLane);
    track.Steady(slow, 120.0f, c.slowSpeed, c.slowLane);
    VehicleController& fast = track.Bus("Fast", 40.0f);
    ComputerDriver& racer = track.Racer(fast, 40.0f, 75.0f);
    // Narrows the road for this driver alone; the ground stays as it was. With 2.5 m to each side
    // of the centre, a centred bus 2.55 m wide leaves about 1.2 m beside it, too little for a
    // second one.
    if (!c.room) racer.roadHalfWidth = 2.5f;
    float closest = std::numeric_limits<float>::max();
    float nearestBehindInLane = std::numeric_limits<float>::max();  // after it moved back in
    float widest = 0.0f;
    track.Run(80.0f, [&] {
      closest = std::min(closest, Clearance(fast, slow));
      // This is the offset that the driver asks for, not the measured position of the bus, so the
      // checks on `widest` judge its plan.
      widest = std::max(widest, std::fabs(racer.passOffset + racer.laneOffset));
      // Smallest lead while back in lane after a completed pass. Without a pass it keeps its
      // starting maximum, which would satisfy the gap check below; the check on `passes` is what
      // catches that case.
      if (racer.passes > 0 && !racer.passing) nearestBehindInLane = std::min(nearestBehindInLane, Lead(fast, slow));
      // Stops before the bend, or once the bus has left the first straight sideways, since Lead
      // projects on one heading and means little round a curve. A blocked racer at 30 km/h covers
      // only some 670 m in 80 s, so that case runs to its time limit.
      return fast.transform().position().z < 1350.0f && fast.transform().position().x < 1.0f;
    });
    std::printf("  %-34s passes %d, closest %.2f m, out by %.2f m, lead after %.1f m\n", c.name, racer.passes, closest,
                widest, nearestBehindInLane);
    EXPECT_GT(closest, 0.5f) << c.name << ": the buses touched";
    if (c.room) {
      EXPECT_EQ(racer.passes, 1) << c.name;
      EXPECT_FALSE(racer.passing) << c.name << ": still out of its lane";
      EXPECT_GT(Lead(fast, slow), kBusLength) << c.name;
      // Back in its lane no closer than its gap ahead of the one it passed.
      EXPECT_GT(nearestBehindInLane, kBusLength + racer.passingGap - 1.0f) << c.name;
      EXPECT_LT(widest, track.circuit.halfWidth - 0.5f * kBusWidth) << c.name << ": it left the road to pass";
    } else {
      EXPECT_EQ(racer.passes, 0) << c.name;
      EXPECT_LT(Lead(fast, slow), 0.0f) << c.name;
      EXPECT_LT(widest, 0.5f) << c.name;
    }
  }
}

// The fast bus starts 45 m behind, centre to centre, just before the bend. On the 60 m bend the
// slow one still has about 163 m of arc left, some 21 s at 28 km/h, which gives the racer time to
// close up and be tempted to pass there.
TEST(ComputerDriverRacing, BehindASlowerBusInABendWaitsForTheStraightToPass) {
  struct Case {
    const char* name;
    float radius;  // metres
  };
  const Case cases[] = {{"a 60 m bend", 60.0f}, {"a 90 m bend", 90.0f}};
  for (const Case& c : cases) {
    const float straight = 500.0f;
    Track track(race_circuit::Stadium(straight, c.radius));
    // Both at the start of the first bend, the slow one ahead.
    VehicleController& slow = track.Bus("Slow", straight + 25.0f);
    track.Steady(slow, straight + 25.0f, 28.0f);
    VehicleController& fast = track.Bus("Fast", straight - 20.0f);
    ComputerDriver& racer = track.Racer(fast, straight - 20.0f, 75.0f);
    bool outInBend = false;
    float closest = std::numeric_limits<float>::max();
    float outAt = -1.0f;  // metres down the second straight at which it moved out to pass
    track.Run(90.0f, [&] {
      const glm::vec3 p = fast.transform().position();
      // In the bend until its last few degrees.
      const bool inBend = p.z > straight + 0.2f * c.radius;
      if (inBend && racer.passing) outInBend = true;
      // Height above the straight's end is radius times the sine of the angle still to turn, so
      // 0.2 of the radius is about 11.5 degrees. The distance counts from that line, not from the
      // bend's end: with a 60 m radius, moving out at z 480 gives 512 - 480 = 32 m, which is 20 m
      // down the straight. The -1 start value marks that it has not moved out yet.
      if (racer.passing && outAt < 0.0f && !inBend) outAt = straight + 0.2f * c.radius - p.z;
      closest = std::min(closest, Clearance(fast, slow));
      // Ends at the first completed pass, so a count of 0 afterwards means that the 90 s ran out.
      return racer.passes == 0;
    });
    std::printf("  %-12s out to pass %.0f m down the straight, closest %.2f m\n", c.name, outAt, closest);
    EXPECT_FALSE(outInBend) << c.name << ": it moved out in the bend";
    EXPECT_EQ(racer.passes, 1) << c.name << ": it never passed on the straight after the bend";
    EXPECT_GE(outAt, 0.0f) << c.name;
    EXPECT_LT(outAt, 150.0f) << c.name << ": it waited far too long";
    EXPECT_GT(closest, 0.2f) << c.name << ": the buses touched";
  }
}

// The bus has to free itself by backing out: at least one recovery is demanded and no reset,
// because a reset would also bring it back on the road and hide a failed manoeuvre.
TEST(ComputerDriverRacing, SpunRoundOrOffTheRoadItTurnsBackOnTheRoadAndGoesOn) {
  struct Case {
    const char* name;
    float turn;    // degrees off the way the circuit runs
    float across;  // metres right of the centre line
  };
  const Case cases[] = {{"facing back", 180.0f, 0.0f},
                        {"turned 130 degrees left", -130.0f, 0.0f},
                        {"turned 150 degrees right", 150.0f, 0.0f},
                        {"12 m off the road, turned 70 degrees away", 70.0f, 12.0f}};
  for (const Case& c : cases) {
    Track track(race_circuit::Stadium(1000.0f, 150.0f));
    VehicleController& bus = track.Bus("Racer", 100.0f, c.across, c.turn);
    ComputerDriver& racer = track.Racer(bus, 100.0f, 60.0f);
    float widest = 0.0f;
    float took = 0.0f;
    track.Run(60.0f, [&] {
      took += kStep;
      widest = std::max(widest, track.OffCentre(bus.transform().position()));
      return bus.transform().position().z < 250.0f;
    });
    std::printf("  %-26s on its way after %.1f s, %d back-outs, %.1f m off the centre at most\n", c.name, took,
                racer.recoveries, widest);
    EXPECT_GE(bus.transform().position().z, 250.0f) << c.name << ": it did not go on";
    // The cosine of its angle to the circuit's way: above 0.95 is within about 18 degrees of
    // straight on.
    EXPECT_GT(bus.transform().forward().z, 0.95f) << c.name;
    EXPECT_GE(racer.recoveries, 1) << c.name << ": it did not back out";
    EXPECT_EQ(racer.resets, 0) << c.name << ": it had to be put back";
    // A bus that starts off the road is already `across` metres out, so the allowance counts from
    // the larger of that and the road's half width. The 12 m start may thus reach 20 m if the
    // road's half width is no more than 12.
    EXPECT_LT(widest, std::max(c.across, track.circuit.halfWidth) + 8.0f) << c.name << ": it wandered off";
    EXPECT_LT(track.OffCentre(bus.transform().position()), 1.5f) << c.name << ": not back in its lane";
  }
}

TEST(ComputerDriverRacing, DrivenIntoAWallItBacksOffAndGoesOn) {
  struct Case {
    const char* name;
    float turn;    // degrees toward the wall
    bool recover;  // the racer may back out
  };
  const Case cases[] = {
      {"nose at 70 degrees into the wall", 70.0f, true},
      {"nose at 90 degrees into the wall", 90.0f, true},
      {"nose at 90 degrees, without recovery", 90.0f, false},
  };
  for (const Case& c : cases) {
    Track track(race_circuit::Stadium(1000.0f, 150.0f));
    // A barrier along the road's right edge, the bus turned into it with its nose at the wall.
    engine::GameObject& wall = track.te->world().CreateObject("Barrier");
    // The near face lies at x = 6 and the wall runs from z 50 to 250. The bus centre is at x =
    // -0.5, so at 90 degrees its nose is at 5.5, half a metre short. The goal of z 260 lies past
    // the wall's end.
    wall.transform().SetPosition({6.5f, 1.0f, 150.0f});
    wall.AddComponent<engine::BoxCollider>().size = {1.0f, 2.0f, 200.0f};
    VehicleController& bus = track.Bus("Racer", 100.0f, -0.5f, c.turn);
    ComputerDriver& racer = track.Racer(bus, 100.0f, 50.0f);
    racer.recover = c.recover;
    track.Run(60.0f, [&] { return bus.transform().position().z < 260.0f; });
    std::printf("  %-38s at z %.0f, %d back-outs, %d resets\n", c.name, bus.transform().position().z, racer.recoveries,
                racer.resets);
    if (c.recover) {
      EXPECT_GE(bus.transform().position().z, 260.0f) << c.name << ": it stayed at the wall";
      EXPECT_GE(racer.recoveries, 1) << c.name;
      EXPECT_EQ(racer.resets, 0) << c.name;
    } else {
      // The control case: starting at z 100 with the same nose-in pose, the bus must still be near
      // there after 60 s. It shows that the wall really holds a bus, so the passing cases owe
      // their escape to backing out.
      EXPECT_LT(bus.transform().position().z, 150.0f) << c.name << ": it got away without backing out";
    }
  }
}

TEST(ComputerDriverRacing, TurnedOverOrLostItIsPutBackOnItsPathBehindWhereItWasFacingTheWay) {
  struct Case {
    const char* name;
    float across;  // metres right of the centre line
    float roll;    // degrees about its length
    bool parked;   // another bus stands where it would be put back
  };
  const Case cases[] = {
      {"on its roof on the road", 0.0f, 180.0f, false},
      {"on its side on the road", 1.0f, 90.0f, false},
      {"upright but 80 m off the road", 80.0f, 0.0f, false},
      {"on its roof, a bus standing behind", 0.0f, 180.0f, true},
  };
  for (const Case& c : cases) {
    Track track(race_circuit::Stadium(1000.0f, 150.0f));
    // Twelve metres behind the racer's centre, which puts the two exactly nose to tail. The racer
    // must then be put back beyond the parked bus, below z 288 - 12 = 276, so that their
    // footprints do not overlap.
    if (c.parked) track.Bus("Parked", 288.0f);
    VehicleController& bus = track.Bus("Racer", 300.0f, c.across);
    engine::Transform& t = bus.transform();
    // Lifted before it is rolled so that the turned body does not start inside the ground; it then
    // drops on its roof or side.
    t.SetPosition(t.position() + glm::vec3(0.0f, c.roll != 0.0f ? 2.0f : 0.0f, 0.0f));
    // Multiplying on the right rolls it about its own length, whatever its heading.
    t.SetRotation(t.rotation() * glm::angleAxis(glm::radians(c.roll), glm::vec3(0, 0, 1)));
    ComputerDriver& racer = track.Racer(bus, 300.0f, 50.0f);
    glm::vec3 putAt(0.0f);
    track.Run(10.0f, [&] {
      // Catches the place in the very frame of the reset, before the bus drives on. The zero
      // vector stands for not yet set, which works because the expected places lie far from the
      // origin.
      if (racer.resets > 0 && putAt == glm::vec3(0.0f)) putAt = t.position();
      return racer.resets == 0;
    });
    // Stops the test here if no reset came, as putAt would still be zero and the checks below
    // would mean nothing.
    ASSERT_EQ(racer.resets, 1) << c.name;
    std::printf("  %-30s put back at z %.1f, %.2f m off the centre\n", c.name, putAt.z, track.OffCentre(putAt));
    EXPECT_LT(track.OffCentre(putAt), 0.5f) << c.name;
    EXPECT_LT(putAt.z, c.parked ? 288.0f - kBusLength : 300.0f) << c.name << ": not behind where it was";
    EXPECT_GT(putAt.z, c.parked ? 250.0f : 280.0f) << c.name;
    EXPECT_GT(t.forward().z, 0.99f) << c.name;
    EXPECT_GT(t.up().y, 0.99f) << c.name;
    track.Run(20.0f, [] { return true; });
    // 100 m in 20 s is an average of 18 km/h from standing, well within its 50 km/h target. The
    // reset count is checked again so that being put back a second time does not pass for driving
    // on.
    EXPECT_GT(t.position().z, putAt.z + 100.0f) << c.name << ": it did not go on";
    EXPECT_EQ(racer.resets, 1) << c.name;
  }
}

// The ways to ask for too much are a target above the vehicle's top speed and a skill that raises
// the target: 70 km/h at skill 1.4 aims at 98. The lower bound keeps a bus that hardly moves from
// passing.
TEST(ComputerDriverRacing, NeverGoesFasterThanItsVehicleAllowsWhateverItsTargets) {
  struct Case {
    const char* name;
    float topSpeed;     // the vehicle's, km/h
    float targetSpeed;  // the driver's, km/h
    float skill;
  };
  const Case cases[] = {
      {"aiming at twice a 60 km/h bus", 60.0f, 120.0f, 1.0f},
      {"aiming at 200 in an 85 km/h bus", 85.0f, 200.0f, 1.0f},
      {"a skilled driver in a 70 km/h bus", 70.0f, 70.0f, 1.4f},
  };
  for (const Case& c : cases) {
    Track track(race_circuit::Stadium(1500.0f, 150.0f));
    VehicleController& bus = track.Bus("Racer", 20.0f);
    bus.maxspeed = c.topSpeed;
    ComputerDriver& racer = track.Racer(bus, 20.0f, c.targetSpeed);
    racer.skill = c.skill;
    float fastest = 0.0f;
    track.Run(70.0f, [&] {
      // Keeps the peak, so slowing for a bend late in the run does not lower the result.
      fastest = std::max(fastest, bus.speed);
      return true;
    });
    std::printf("  %-34s fastest %.1f km/h\n", c.name, fastest);
    EXPECT_LE(fastest, c.topSpeed + 1.0f) << c.name;
    EXPECT_GT(fastest, c.topSpeed - 6.0f) << c.name << ": it never went near the top speed";
  }
}

TEST(ComputerDriverRacing, SkillScalesTheSpeedItAimsForAndTheBendsItTakes) {
  struct Case {
    const char* name;
    float skill;
  };
  const Case cases[] = {{"a cautious driver", 0.8f}, {"as set", 1.0f}, {"a bold driver", 1.15f}};
  for (const Case& c : cases) {
    const float straight = 600.0f, radius = 60.0f;
    Track track(race_circuit::Stadium(straight, radius));
    VehicleController& bus = track.Bus("Racer", 20.0f);
    ComputerDriver& racer = track.Racer(bus, 20.0f, 60.0f);
    racer.lateralGrip = 3.0f;
    racer.skill = c.skill;
    float fastest = 0.0f, slowestInBend = 1000.0f;
    track.Run(90.0f, [&] {
      const glm::vec3 p = bus.transform().position();
      // Leaves out the last 100 m of the straight, where braking for the bend belongs. The bend
      // itself is sampled around its middle, where the speed should have settled.
      if (p.z < straight - 100.0f) fastest = std::max(fastest, bus.speed);
      // The middle of the first bend.
      if (p.z > straight + 0.7f * radius && p.x > 0.5f * radius && p.x < 1.5f * radius)
        slowestInBend = std::min(slowestInBend, bus.speed);
      return p.x < 1.5f * radius || p.z > straight;
    });
    // Skill multiplies the accepted grip inside the root but the straight's speed directly. With 3
    // m/s^2 and 60 m, skill 0.8 gives sqrt(144) * 3.6 = 43.2 km/h in the bend and 48 on the
    // straight; skill 1 gives 48.3 and 60. The 3 here must match lateralGrip above.
    const float bend = std::sqrt(3.0f * c.skill * radius) * 3.6f;
    std::printf("  %-18s fastest %.1f km/h on the straight, %.1f km/h in the bend (%.1f allowed)\n", c.name, fastest,
                slowestInBend, bend);
    EXPECT_NEAR(fastest, 60.0f * c.skill, 3.0f) << c.name;
    EXPECT_NEAR(slowestInBend, bend, 5.0f) << c.name;
  }
}

TEST(ComputerDriverRacing, BrakesForEachBendInTimeAndKeepsToTheRoadRoundALap) {
  struct Case {
    const char* name;
    float radius;  // metres
    float grip;    // m/s^2 it accepts in a bend
  };
  const Case cases[] = {
      {"40 m bends", 40.0f, 3.0f},
      {"80 m bends", 80.0f, 3.0f},
      {"80 m bends, bolder", 80.0f, 4.5f},
  };
  for (const Case& c : cases) {
    const float straight = 400.0f;
    Track track(race_circuit::Stadium(straight, c.radius));
    VehicleController& bus = track.Bus("Racer", 20.0f);
    ComputerDriver& racer = track.Racer(bus, 20.0f, 90.0f);
    racer.lateralGrip = c.grip;
    // Speed at which the sideways acceleration v^2 / r equals the grip, in km/h: 3 m/s^2 on 40 m
    // gives 39.4, on 80 m 55.8, and 4.5 on 80 m gives 68.3. Even the last plus the 15 asked for on
    // the straights stays under the 90 target.
    const float bendSpeed = std::sqrt(c.grip * c.radius) * 3.6f;
    float worstOver = -1000.0f;  // km/h over the bend speed in the bend
    float widest = 0.0f;
    float fastest = 0.0f;
    float travelled = 0.0f;
    glm::vec3 last = bus.transform().position();
    track.Run(120.0f, [&] {
      const glm::vec3 p = bus.transform().position();
      travelled += glm::length(p - last);
      last = p;
      // Covers both ends of the stadium, leaving out about 14.5 degrees at each end of a bend.
      // Braking must be finished by that point, since a faster entry shows up in worstOver.
      const bool inBend = p.z > straight + 0.25f * c.radius || p.z < -0.25f * c.radius;
      if (inBend) worstOver = std::max(worstOver, bus.speed - bendSpeed);
      widest = std::max(widest, track.OffCentre(p));
      fastest = std::max(fastest, bus.speed);
      return travelled < track.circuit.length + 20.0f;
    });
    std::printf("  %-20s bend speed %.0f, at most %.1f km/h over it, fastest %.0f, %.2f m off the centre at most\n",
                c.name, bendSpeed, worstOver, fastest, widest);
    EXPECT_GT(travelled, track.circuit.length) << c.name << ": no lap";
    EXPECT_LT(worstOver, 4.0f) << c.name << ": too fast in the bend";
    // worstOver is a maximum, so this asks that the bus came within 12 km/h of the bend speed at
    // least once. It also fails if no bend was reached and the start value is still there.
    EXPECT_GT(worstOver, -12.0f) << c.name << ": far slower than the bend allows";
    EXPECT_GT(fastest, bendSpeed + 15.0f) << c.name << ": slow on the straights";
    EXPECT_LT(widest, track.circuit.halfWidth - 0.5f * kBusWidth) << c.name << ": off the road";
    EXPECT_EQ(racer.resets, 0) << c.name;
  }
}

// The racing settings without their switches leave the drive exactly as it was.
TEST(ComputerDriverRacing, WithItsRacingPartsOffTheDriveIsTheSameWhateverTheirSettings) {
  // Each call builds a new Track, so the two drives share no state and differ in the settings
  // alone. The driver is added directly rather than through AddRacer, and no racing switch is
  // touched.
  const auto drive = [](bool tuned) {
    Track track(race_circuit::Stadium(200.0f, 40.0f));
    VehicleController& bus = track.Bus("Bus", 10.0f);
    auto& d = bus.gameObject().AddComponent<ComputerDriver>();
    d.SetWaypoints(track.circuit.centre);
    d.loop = true;
    d.currentWaypoint = race_circuit::WaypointAfter(track.circuit, 10.0f);
    // Values chosen to show if a part did act: a 0.1 s stuck time and a 1 m lost distance are
    // easily exceeded in ordinary driving.
    if (tuned) {
      d.roadHalfWidth = 7.0f;
      d.passingGap = 20.0f;
      d.sideGap = 3.0f;
      d.passingStraight = 10.0f;
      d.stuckTime = 0.1f;
      d.lostDistance = 1.0f;
      d.vehicleWidth = 1.0f;
      d.rearDistance = 1.0f;
      d.edgeClearance = 0.0f;
    }
    std::vector<glm::vec3> trail;
    track.Run(30.0f, [&] {
      trail.push_back(bus.transform().position());
      return true;
    });
    return trail;
  };
  const std::vector<glm::vec3> plain = drive(false);
  const std::vector<glm::vec3> tuned = drive(true);
  ASSERT_EQ(plain.size(), tuned.size());
  // Exact equality without a tolerance, since the same inputs must give the same steps; the first
  // step that differs is the one reported.
  for (size_t i = 0; i < plain.size(); ++i) ASSERT_EQ(plain[i], tuned[i]) << "step " << i;
  float driven = 0.0f;
  for (size_t i = 1; i < plain.size(); ++i) driven += glm::length(plain[i] - plain[i - 1]);
  // Guards against two buses that match because neither moves. With 190 m of straight left from
  // the start, 200 m also takes the comparison into the first bend.
  EXPECT_GT(driven, 200.0f);
}
