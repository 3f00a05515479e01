#pragma once
// The state of one key or button across frames. A backend may press and release between two
// frames (a quick tap); the next frame still sees the press and the release edges.

namespace engine {

struct InputLatch {
  bool fed = false;            // last state the backend reported
  bool pressedSince = false;   // went down since the last frame began
  bool releasedSince = false;  // went up since the last frame began
  // What this frame reads.
  bool held = false;
  bool down = false;
  bool up = false;

  void Set(bool isDown) {
    if (isDown && !fed) pressedSince = true;
    if (!isDown && fed) releasedSince = true;
    fed = isDown;
  }
  // Starts a frame: the fed state and the edges since the last frame become readable.
  void Advance() {
    held = fed;
    down = pressedSince;
    up = releasedSince;
    pressedSince = releasedSince = false;
  }
  bool idle() const { return !fed && !held && !down && !up && !pressedSince && !releasedSince; }
};

}  // namespace engine
