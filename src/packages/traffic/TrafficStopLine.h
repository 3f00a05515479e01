#pragma once
// A place on the road where traffic must stop while it is closed: a junction's stop line at red,
// a toll barrier that is down, a railway crossing's barrier. The road's owner (a signal, a toll,
// a crossing) opens and closes it; a car whose lane passes within `radius` metres of the line
// stops `stopGap` metres short of it while it is closed and drives on once it opens.

#include "engine/core/Component.h"

namespace engine {
class Registry;
}

namespace traffic {

class TrafficStopLine : public engine::Component {
 public:
  bool closed = false;   // cars stop before the line
  float radius = 6.0f;   // m; lanes passing this near the line (the object's position) are held
  float stopGap = 2.0f;  // m short of the line where the front of a held car comes to rest

  void Close() { closed = true; }
  void Open() { closed = false; }

  static void Register(engine::Registry& registry);
};

}  // namespace traffic
