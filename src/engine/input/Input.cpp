/*
 * Turns input events that arrive at any time into a state that holds still for a whole frame. The
 * feeding calls write to touch records, latches and pending values; Update then moves these into
 * what the getters read. Touches pass through a small state machine in ReportTouch, while named
 * buttons are worked out from their bound keys and fed latches. That makes order matter in Update:
 * the latches have to advance before the buttons are derived from them.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <set>

#include "engine/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/KeyName.h"

namespace engine {

Input::Input(Engine& engine) : engine_(engine) {}
Input::~Input() = default;

void Input::Update() {
  backClaimed_ = false;
  // Compared before focused_ is overwritten. Focus lost and regained between two frames leaves
  // both values true and reports no change.
  focusChanged_ = pendingFocus_ != focused_;
  focused_ = pendingFocus_;
  AdvanceTouches();
  for (auto it = keys_.begin(); it != keys_.end();) {
    it->second.Advance();
    // A latch with nothing left to report is removed, so the map holds only keys in use; erase
    // hands back the next iterator.
    it = it->second.idle() ? keys_.erase(it) : std::next(it);
  }
  for (auto& [name, latch] : fedButtons_) latch.Advance();
  AdvanceButtons();
  // Axes and tilt are copied, so a fed value lasts until another replaces it. Text is moved out
  // and shows for one frame only.
  axes_ = pendingAxes_;
  acceleration_ = pendingAcceleration_;
  inputString_ = std::move(pendingText_);
  pendingText_.clear();
}

// --- Touches ---

Input::TouchRecord* Input::FindLive(int fingerId) {
  // A finger that lifted and landed again can have two records. Skipping those whose end was fed
  // leaves at most one, since BeginTouch adds none while a live one exists.
  for (auto it = records_.rbegin(); it != records_.rend(); ++it)
    if (it->touch.fingerId == fingerId && !it->endFed) return &*it;
  return nullptr;
}

void Input::BeginTouch(int fingerId, glm::vec2 position) {
  if (TouchRecord* live = FindLive(fingerId)) {  // a missed lift: treat as a move
    live->fedPosition = position;
    return;
  }
  // Touches already lifted but not yet reported as such do not block a new one. A finger ignored
  // here has no record, so its later moves and lift do nothing.
  if (!multiTouchEnabled &&
      std::any_of(records_.begin(), records_.end(), [](const TouchRecord& r) { return !r.endFed; }))
    return;
  TouchRecord record;
  record.touch.fingerId = fingerId;
  record.fedPosition = position;
  records_.push_back(record);
}

void Input::MoveTouch(int fingerId, glm::vec2 position) {
  if (TouchRecord* live = FindLive(fingerId)) live->fedPosition = position;
}

void Input::EndTouch(int fingerId) {
  if (TouchRecord* live = FindLive(fingerId)) live->endFed = true;
}

void Input::CancelTouch(int fingerId) {
  if (TouchRecord* live = FindLive(fingerId)) live->endFed = live->canceled = true;
}

void Input::AdvanceTouches() {
  // Ended and Canceled were seen for one frame: now the touch is gone.
  std::erase_if(records_, [](const TouchRecord& r) {
    // A new record's phase means nothing until it was reported, hence the first test.
    return r.reported && (r.touch.phase == TouchPhase::Ended || r.touch.phase == TouchPhase::Canceled);
  });
  touches_.clear();
  for (size_t i = 0; i < records_.size(); ++i) {
    TouchRecord& r = records_[i];
    // A finger that lifts and lands again before a frame: the new touch waits until the older
    // one's Ended has been seen, so one frame never holds two touches with the same id.
    const bool olderSameId = std::any_of(records_.begin(), records_.begin() + static_cast<std::ptrdiff_t>(i),
                                         [&r](const TouchRecord& o) { return o.touch.fingerId == r.touch.fingerId; });
    // Suppose finger 1 lifts and lands between two frames: the next frame shows the old touch as
    // Ended, and the one after shows the new touch as Began.
    if (!r.reported && olderSameId) continue;
    ReportTouch(r);
    touches_.push_back(r.touch);
  }
}

void Input::ReportTouch(TouchRecord& r) {
  Touch& t = r.touch;
  if (!r.reported) {
    r.reported = true;
    t.phase = TouchPhase::Began;
    // Moves fed before the first report are folded into the starting position, so Began has no
    // delta.
    t.position = r.fedPosition;
    t.deltaPosition = glm::vec2(0.0f);
    t.tapCount = TapCountFor(t.position);
    return;  // a lift fed already shows next frame
  }
  // Taken before the position is overwritten. Several moves between frames become one: from
  // (10,10) through (12,10) to (15,10) gives (5,0).
  t.deltaPosition = r.fedPosition - t.position;
  t.position = r.fedPosition;
  if (r.endFed) {
    t.phase = r.canceled ? TouchPhase::Canceled : TouchPhase::Ended;
    // A canceled touch is no tap and leaves the running tap count as it was.
    if (!r.canceled) {
      lastTapTime_ = engine_.time().unscaledTime();
      lastTapPosition_ = t.position;
      lastTapCount_ = t.tapCount;
    }
  } else {
    t.phase = t.deltaPosition == glm::vec2(0.0f) ? TouchPhase::Stationary : TouchPhase::Moved;
  }
}

int Input::TapCountFor(glm::vec2 position) const {
  // Measured from the last lift to this landing. A lift at 10.0 s with count 1 and a landing at
  // 10.3 s, 20 pixels away, gives 2; a landing at 10.6 s gives 1. The far negative initial time
  // makes the first touch count as 1.
  const bool soon = engine_.time().unscaledTime() - lastTapTime_ <= kDoubleTapSeconds;
  const bool near = glm::length(position - lastTapPosition_) <= kDoubleTapPixels;
  return soon && near ? lastTapCount_ + 1 : 1;
}

// --- Keys and named inputs ---

const InputLatch* Input::Find(const std::map<std::string, InputLatch, std::less<>>& latches, std::string_view name) {
  auto it = latches.find(name);
  return it == latches.end() ? nullptr : &it->second;
}

// Feeding and reading both normalise the name, so different spellings of a key that normalise
// alike share one latch.
void Input::SetKey(std::string_view key, bool down) { keys_[KeyName::Normalise(key)].Set(down); }

bool Input::GetKey(std::string_view key) const {
  const InputLatch* l = Find(keys_, KeyName::Normalise(key));
  return l && l->held;
}
bool Input::GetKeyDown(std::string_view key) const {
  const InputLatch* l = Find(keys_, KeyName::Normalise(key));
  return l && l->down;
}
bool Input::GetKeyUp(std::string_view key) const {
  const InputLatch* l = Find(keys_, KeyName::Normalise(key));
  return l && l->up;
}
bool Input::anyKey() const {
  return std::any_of(keys_.begin(), keys_.end(), [](const auto& k) { return k.second.held; });
}

void Input::SetButton(std::string_view button, bool down) {
  auto it = fedButtons_.find(button);
  if (it == fedButtons_.end()) it = fedButtons_.emplace(std::string(button), InputLatch{}).first;
  it->second.Set(down);
}

// The value is stored as given, and the last one fed before Update wins; clamping is left to
// GetAxis.
void Input::SetAxis(std::string_view axis, float value) { pendingAxes_.insert_or_assign(std::string(axis), value); }

void Input::AdvanceButtons() {
  // Buttons known from earlier frames are included, so one whose binding was removed while held
  // still gets its release.
  std::set<std::string, std::less<>> names;
  for (const auto& [name, keys] : bindings_.buttons()) names.insert(name);
  for (const auto& [name, latch] : fedButtons_) names.insert(name);
  for (const auto& [name, state] : buttons_) names.insert(name);
  for (const std::string& name : names) {
    bool held = false;
    bool tapped = false;  // pressed since the last frame, maybe already released
    if (const InputLatch* fed = Find(fedButtons_, name)) {
      held = fed->held;
      tapped = fed->down;
    }
    if (auto it = bindings_.buttons().find(name); it != bindings_.buttons().end())
      for (const std::string& key : it->second)
        if (const InputLatch* k = Find(keys_, key)) {
          held = held || k->held;
          tapped = tapped || k->down;
        }
    ButtonState& state = buttons_[name];
    const bool wasHeld = state.held;
    state.held = held;
    // A press and release between two frames gives held false and tapped true, so down and up both
    // show in the same frame. While one bound key holds the button, pressing a second brings no
    // new down, and up waits until both are released.
    state.down = !wasHeld && (held || tapped);
    state.up = (wasHeld && !held) || (!wasHeld && tapped && !held);
  }
}

bool Input::GetButton(std::string_view button) const {
  auto it = buttons_.find(button);
  return it != buttons_.end() && it->second.held;
}
bool Input::GetButtonDown(std::string_view button) const {
  auto it = buttons_.find(button);
  return it != buttons_.end() && it->second.down;
}
bool Input::GetButtonUp(std::string_view button) const {
  auto it = buttons_.find(button);
  return it != buttons_.end() && it->second.up;
}

float Input::GetAxis(std::string_view axis) const {
  float value = 0.0f;
  if (auto it = axes_.find(axis); it != axes_.end()) value = it->second;
  const AxisBinding* binding = bindings_.FindAxis(axis);
  // An axis without a binding can still be fed, within -1 to 1.
  if (binding == nullptr) return std::clamp(value, -1.0f, 1.0f);
  auto anyHeld = [this](const std::vector<std::string>& keys) {
    return std::any_of(keys.begin(), keys.end(), [this](const std::string& k) { return GetKey(k); });
  };
  // Several held keys on one side count once, and opposite sides cancel out. A fed 0.4 with a
  // positive key makes 1.4, which a maximum of 1 brings down to 1.
  if (anyHeld(binding->positiveKeys)) value += 1.0f;
  if (anyHeld(binding->negativeKeys)) value -= 1.0f;
  return std::clamp(value, binding->minimum, binding->maximum);
}

void Input::SetFocus(bool focused) {
  pendingFocus_ = focused;
  if (!focused) ReleaseAll();
}

void Input::ReleaseAll() {
  // Releases go through the same latches and records as fed events, so the game sees ordinary key
  // releases and Canceled touches at the next Update. Touches already lifted keep their normal
  // Ended.
  for (auto& [name, latch] : keys_) latch.Set(false);
  for (auto& [name, latch] : fedButtons_) latch.Set(false);
  pendingAxes_.clear();
  for (TouchRecord& r : records_)
    if (!r.endFed) r.endFed = r.canceled = true;
}

}  // namespace engine
