// The SDL events are built by hand: no window and no video subsystem are needed.
#include "app/SdlInputFeed.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/input/Input.h"
#include "engine/input/InputBindings.h"
#include "engine/platform/Device.h"
#include "support/TestEngine.h"

namespace {

using engine::Input;
using engine::TouchPhase;
using engine::GameInput::Steer;

// x and y are window pixels with y counted down from the top, as SDL reports them. The tests
// expect the input to count y up from the bottom.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event e{};
  e.type = type;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  return e;
}

SDL_Event MouseMotion(int x, int y) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}

// A non-zero repeat marks a key-down that SDL sends again while the key is held, not a new press.
SDL_Event Key(Uint32 type, SDL_Keycode sym, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = sym;
  e.key.repeat = repeat;
  e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  return e;
}

// x and y are fractions of the window from 0 to 1, not pixels, with y again counted from the top.
// The fixed touchId puts all these fingers on one device.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = 1;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

// A stick value runs from -32768 to 32767 and a trigger from 0 to 32767. The id 7 is the same in
// the button and removal events, so that they concern one pad.
SDL_Event PadAxis(SDL_GameControllerAxis axis, Sint16 value) {
  SDL_Event e{};
  e.type = SDL_CONTROLLERAXISMOTION;
  e.caxis.which = 7;
  e.caxis.axis = static_cast<Uint8>(axis);
  e.caxis.value = value;
  return e;
}

SDL_Event PadButton(Uint32 type, SDL_GameControllerButton button) {
  SDL_Event e{};
  e.type = type;
  e.cbutton.which = 7;
  e.cbutton.button = static_cast<Uint8>(button);
  return e;
}

// For a size change, data1 and data2 carry the new width and height; a focus event leaves them at
// 0.
SDL_Event Window(SDL_WindowEventID id, int data1 = 0, int data2 = 0) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = static_cast<Uint8>(id);
  e.window.data1 = data1;
  e.window.data2 = data2;
  return e;
}

// An engine with a 1280x720 screen and a feed into its input.
struct FeedFixture {
  // The feed is built from the engine, so the engine must be declared first; it is then also
  // destroyed last.
  testing_support::TestEngine engine;
  app::SdlInputFeed feed{*engine};

  FeedFixture() {
    engine->device().screenWidth = 1280;
    engine->device().screenHeight = 720;
  }
  Input& input() { return engine->input(); }
  // Feeds the event, then runs a frame so that the input shows it.
  void FeedAndFrame(const SDL_Event& event) {
    // To put several events into one frame, feed the earlier ones through feed.Feed and only the
    // last one through here.
    feed.Feed(event);
    engine.Frames(1);
  }
};

// The y values are 720 - 200 = 520 and then 720 - 260 = 460, so dragging down the window gives a
// negative delta of -60. The ended touch stays readable for one frame and is gone in the next.
TEST(SdlInputFeed, MouseDragIsATouchOfTheMouseFingerThatBeginsMovesAndEnds) {
  FeedFixture f;
  f.FeedAndFrame(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 200));
  ASSERT_EQ(f.input().touchCount(), 1);
  EXPECT_EQ(f.input().GetTouch(0).fingerId, Input::kMouseFingerId);
  EXPECT_EQ(f.input().GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(f.input().GetTouch(0).position, glm::vec2(100.0f, 520.0f));

  f.FeedAndFrame(MouseMotion(150, 260));
  ASSERT_EQ(f.input().touchCount(), 1);
  EXPECT_EQ(f.input().GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(f.input().GetTouch(0).position, glm::vec2(150.0f, 460.0f));
  EXPECT_EQ(f.input().GetTouch(0).deltaPosition, glm::vec2(50.0f, -60.0f));

  f.FeedAndFrame(MouseButton(SDL_MOUSEBUTTONUP, 170, 260));
  ASSERT_EQ(f.input().touchCount(), 1);
  EXPECT_EQ(f.input().GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(f.input().GetTouch(0).position, glm::vec2(170.0f, 460.0f));  // where the button came up

  f.engine.Frames(1);
  EXPECT_EQ(f.input().touchCount(), 0);
}

// The screen y is the height less the window y, for example 1080 - 300 = 780. The height changes
// after the feed was built, so a value stored at construction would give wrong results.
TEST(SdlInputFeed, MouseYIsFlippedAgainstTheCurrentScreenHeight) {
  struct Case {
    int screenHeight;
    int windowY;
    float screenY;
  };
  const Case cases[] = {{720, 0, 720.0f}, {720, 720, 0.0f}, {720, 200, 520.0f}, {1080, 300, 780.0f}};
  for (const Case& c : cases) {
    FeedFixture f;
    f.engine->device().screenHeight = c.screenHeight;
    f.FeedAndFrame(MouseButton(SDL_MOUSEBUTTONDOWN, 40, c.windowY));
    ASSERT_EQ(f.input().touchCount(), 1) << "window y " << c.windowY;
    EXPECT_EQ(f.input().GetTouch(0).position, glm::vec2(40.0f, c.screenY))
        << "screen height " << c.screenHeight << ", window y " << c.windowY;
  }
}

TEST(SdlInputFeed, OtherMouseButtonsAndMotionWithoutAPressMakeNoTouch) {
  FeedFixture f;
  f.FeedAndFrame(MouseMotion(10, 10));
  f.FeedAndFrame(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT));
  EXPECT_EQ(f.input().touchCount(), 0);

  // A finger SDL also reports as a mouse must not become a second touch.
  SDL_Event fromFinger = MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10);
  // SDL puts this id on mouse events it makes up from touches. The finger sends its own event as
  // well, so taking both would count it twice.
  fromFinger.button.which = SDL_TOUCH_MOUSEID;
  f.FeedAndFrame(fromFinger);
  EXPECT_EQ(f.input().touchCount(), 0);
}

// The key counts as held in the frame of the press and the two repeats, which makes 3; in the
// release frame it is already up. The last frame shows that the up edge does not last into the
// next one.
TEST(SdlInputFeed, AHeldKeyWithRepeatsGivesOneDownEdgeAndOneUpEdge) {
  FeedFixture f;
  int downs = 0;
  int ups = 0;
  int heldFrames = 0;
  auto frame = [&](const SDL_Event& event) {
    f.FeedAndFrame(event);
    downs += f.input().GetKeyDown("w") ? 1 : 0;
    ups += f.input().GetKeyUp("w") ? 1 : 0;
    heldFrames += f.input().GetKey("w") ? 1 : 0;
  };
  frame(Key(SDL_KEYDOWN, SDLK_w));
  EXPECT_TRUE(f.input().GetButtonDown(engine::GameInput::Throttle));
  frame(Key(SDL_KEYDOWN, SDLK_w, 1));
  frame(Key(SDL_KEYDOWN, SDLK_w, 1));
  frame(Key(SDL_KEYUP, SDLK_w));
  frame(Key(SDL_KEYDOWN, SDLK_a));  // another key's frame: w stays up
  EXPECT_EQ(downs, 1);
  EXPECT_EQ(ups, 1);
  EXPECT_EQ(heldFrames, 3);
}

// Each case gets a new engine, so a key held in an earlier case cannot satisfy a later one.
TEST(SdlInputFeed, KeysArriveUnderTheNamesTheBindingsUse) {
  struct Case {
    SDL_Keycode sym;
    std::string_view name;
  };
  const Case cases[] = {
      {SDLK_w, "w"},         {SDLK_UP, "up"},         {SDLK_LEFT, "left"},         {SDLK_ESCAPE, "escape"},
      {SDLK_SPACE, "space"}, {SDLK_RETURN, "return"}, {SDLK_LSHIFT, "left shift"}, {SDLK_BACKSPACE, "backspace"},
      {SDLK_5, "5"}};
  for (const Case& c : cases) {
    FeedFixture f;
    f.FeedAndFrame(Key(SDL_KEYDOWN, c.sym));
    EXPECT_TRUE(f.input().GetKey(c.name)) << c.name;
  }
  // Escape therefore reaches the game as its back button.
  FeedFixture f;
  f.FeedAndFrame(Key(SDL_KEYDOWN, SDLK_ESCAPE));
  EXPECT_TRUE(f.input().GetButtonDown(engine::GameInput::MenuBack));
}

// Typed text comes in its own SDL event, separate from the key events, so capitals and spaces
// arrive as typed. The copy is bounded by the event's fixed text buffer.
TEST(SdlInputFeed, TypedTextReachesTheInputString) {
  FeedFixture f;
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  SDL_strlcpy(e.text.text, "Bus 7", sizeof(e.text.text));
  f.FeedAndFrame(e);
  EXPECT_EQ(f.input().inputString(), "Bus 7");
}

// Finger 3 lands at 0.25 * 1280 = 320 and (1 - 0.75) * 720 = 180. Finger 4 at (1, 0) is the top
// right corner, (1280, 720). The first is fed without a frame so that both begin together.
TEST(SdlInputFeed, FingersMapWindowFractionsToScreenPixelsUnderTheirOwnIds) {
  FeedFixture f;
  f.feed.Feed(Finger(SDL_FINGERDOWN, 3, 0.25f, 0.75f));
  f.FeedAndFrame(Finger(SDL_FINGERDOWN, 4, 1.0f, 0.0f));
  ASSERT_EQ(f.input().touchCount(), 2);
  EXPECT_EQ(f.input().GetTouch(0).fingerId, 3);
  EXPECT_EQ(f.input().GetTouch(0).position, glm::vec2(320.0f, 180.0f));
  EXPECT_EQ(f.input().GetTouch(1).fingerId, 4);
  EXPECT_EQ(f.input().GetTouch(1).position, glm::vec2(1280.0f, 720.0f));

  // Only finger 3 sends an event, so finger 4 must turn from Began to Stationary by itself.
  f.FeedAndFrame(Finger(SDL_FINGERMOTION, 3, 0.5f, 0.5f));
  EXPECT_EQ(f.input().GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(f.input().GetTouch(0).position, glm::vec2(640.0f, 360.0f));
  EXPECT_EQ(f.input().GetTouch(1).phase, TouchPhase::Stationary);

  f.FeedAndFrame(Finger(SDL_FINGERUP, 4, 1.0f, 0.0f));
  EXPECT_EQ(f.input().GetTouch(0).phase, TouchPhase::Stationary);
  EXPECT_EQ(f.input().GetTouch(1).phase, TouchPhase::Ended);
}

// -4900 is 0.1495 of full travel and lies just inside the dead zone. 6000 is 0.183, which gives
// (0.183 - 0.15) / 0.85, about 0.039: steering grows from zero at the edge of the zone, without a
// jump.
TEST(SdlInputFeed, LeftStickSteersWithADeadZoneAndFullTravelAtTheEnds) {
  struct Case {
    Sint16 raw;
    float steer;
  };
  // Half travel is 0.5 of the stick less the 0.15 dead zone, spread over the remaining 0.85.
  const Case cases[] = {{0, 0.0f},          {3000, 0.0f},  {-4900, 0.0f},   {16384, 0.4118f},
                        {-16384, -0.4118f}, {32767, 1.0f}, {-32768, -1.0f}, {6000, 0.0388f}};
  for (const Case& c : cases) {
    FeedFixture f;
    f.FeedAndFrame(PadAxis(SDL_CONTROLLER_AXIS_LEFTX, c.raw));
    EXPECT_NEAR(f.input().GetAxis(Steer), c.steer, 1e-3f) << "raw " << c.raw;
  }
}

// 8000 of 32767 is 0.244, and a dead zone of 0.05 turns that into (0.244 - 0.05) / 0.95 = 0.204.
// That is below half, so the brake axis moves while the brake button stays up.
TEST(SdlInputFeed, TriggersArePedalsThatAlsoHoldThePedalButtonsPastHalf) {
  FeedFixture f;
  f.feed.Feed(PadAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767));
  f.FeedAndFrame(PadAxis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 8000));
  EXPECT_FLOAT_EQ(f.input().GetAxis(engine::GameInput::Throttle), 1.0f);
  EXPECT_TRUE(f.input().GetButton(engine::GameInput::Throttle));
  EXPECT_NEAR(f.input().GetAxis(engine::GameInput::Brake), 0.204f, 1e-3f);
  EXPECT_FALSE(f.input().GetButton(engine::GameInput::Brake));

  // Letting the trigger go must give the button an up edge as well, just as a released key does.
  f.FeedAndFrame(PadAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0));
  EXPECT_FLOAT_EQ(f.input().GetAxis(engine::GameInput::Throttle), 0.0f);
  EXPECT_TRUE(f.input().GetButtonUp(engine::GameInput::Throttle));
}

// In the frame of the release the up edge is set while the held state is already false. The pad's
// back button reaches the same MenuBack as the Escape key.
TEST(SdlInputFeed, PadButtonsPressTheGamesNamedInputs) {
  struct Case {
    SDL_GameControllerButton button;
    std::string_view input;
  };
  const Case cases[] = {
      {SDL_CONTROLLER_BUTTON_A, engine::GameInput::Horn},
      {SDL_CONTROLLER_BUTTON_B, engine::GameInput::Door},
      {SDL_CONTROLLER_BUTTON_X, engine::GameInput::Engine},
      {SDL_CONTROLLER_BUTTON_Y, engine::GameInput::Camera},
      {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, engine::GameInput::LeftIndicator},
      {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, engine::GameInput::RightIndicator},
      {SDL_CONTROLLER_BUTTON_START, engine::GameInput::Pause},
      {SDL_CONTROLLER_BUTTON_BACK, engine::GameInput::MenuBack},
  };
  for (const Case& c : cases) {
    FeedFixture f;
    f.FeedAndFrame(PadButton(SDL_CONTROLLERBUTTONDOWN, c.button));
    EXPECT_TRUE(f.input().GetButtonDown(c.input)) << c.input;
    f.FeedAndFrame(PadButton(SDL_CONTROLLERBUTTONUP, c.button));
    EXPECT_TRUE(f.input().GetButtonUp(c.input)) << c.input;
    EXPECT_FALSE(f.input().GetButton(c.input)) << c.input;
  }
}

// The tilt is a vector of length 1: (0, 0, -1) lying flat and (-1, 0, 0) at full left, where the
// lean has reached 90 degrees and nothing is left on z.
TEST(SdlInputFeed, SticksLeanTheStandInTiltRightStickFirst) {
  FeedFixture f;
  f.FeedAndFrame(PadAxis(SDL_CONTROLLER_AXIS_LEFTX, 0));
  EXPECT_EQ(f.input().acceleration(), glm::vec3(0.0f, 0.0f, -1.0f));  // a pad at rest: lying flat

  f.FeedAndFrame(PadAxis(SDL_CONTROLLER_AXIS_LEFTX, -32768));
  EXPECT_EQ(f.input().acceleration(), glm::vec3(-1.0f, 0.0f, 0.0f));

  // The right stick takes over while it is out of its dead zone; pushing it away tips the top down.
  f.FeedAndFrame(PadAxis(SDL_CONTROLLER_AXIS_RIGHTY, -32768));
  EXPECT_EQ(f.input().acceleration(), glm::vec3(0.0f, 1.0f, 0.0f));
  EXPECT_FLOAT_EQ(f.input().GetAxis(Steer), -1.0f);  // the left stick still steers

  f.FeedAndFrame(PadAxis(SDL_CONTROLLER_AXIS_RIGHTY, 0));
  EXPECT_EQ(f.input().acceleration(), glm::vec3(-1.0f, 0.0f, 0.0f));
}

// A pad that is gone sends no release or centring events, so the feed has to let go on its behalf.
// The throttle is checked twice because the trigger drives both an axis and a button.
TEST(SdlInputFeed, AnUnpluggedPadLetsGoOfItsSticksAndButtons) {
  FeedFixture f;
  f.feed.Feed(PadAxis(SDL_CONTROLLER_AXIS_LEFTX, 32767));
  f.feed.Feed(PadAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767));
  f.FeedAndFrame(PadButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_A));
  ASSERT_TRUE(f.input().GetButton(engine::GameInput::Horn));

  SDL_Event removed{};
  removed.type = SDL_CONTROLLERDEVICEREMOVED;
  // This must be the id that the axis and button events carried.
  removed.cdevice.which = 7;
  f.FeedAndFrame(removed);
  EXPECT_FLOAT_EQ(f.input().GetAxis(Steer), 0.0f);
  EXPECT_FLOAT_EQ(f.input().GetAxis(engine::GameInput::Throttle), 0.0f);
  EXPECT_FALSE(f.input().GetButton(engine::GameInput::Throttle));
  EXPECT_FALSE(f.input().GetButton(engine::GameInput::Horn));
  // With no pad left the tilt is the zero vector, unlike the (0, 0, -1) of a pad at rest.
  EXPECT_EQ(f.input().acceleration(), glm::vec3(0.0f));
}

// The later releases may go to another window, so everything held is dropped at once. The key gets
// an ordinary up edge, but the mouse and finger touches end as Canceled, not Ended, which keeps
// them apart from real lifts.
TEST(SdlInputFeed, LosingFocusReleasesKeysTouchesAndPadAndTellsTheRunner) {
  FeedFixture f;
  int calls = 0;
  f.feed.onFocusLost = [&calls] { ++calls; };
  f.feed.Feed(Key(SDL_KEYDOWN, SDLK_w));
  f.feed.Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 100));
  f.feed.Feed(Finger(SDL_FINGERDOWN, 2, 0.5f, 0.5f));
  f.FeedAndFrame(PadAxis(SDL_CONTROLLER_AXIS_LEFTX, 32767));
  ASSERT_TRUE(f.input().GetKey("w"));
  ASSERT_EQ(f.input().touchCount(), 2);
  EXPECT_FALSE(f.feed.focusLost());

  f.FeedAndFrame(Window(SDL_WINDOWEVENT_FOCUS_LOST));
  EXPECT_TRUE(f.feed.focusLost());
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(f.input().GetKey("w"));
  EXPECT_TRUE(f.input().GetKeyUp("w"));
  EXPECT_FALSE(f.input().GetButton(engine::GameInput::Throttle));
  EXPECT_FLOAT_EQ(f.input().GetAxis(Steer), 0.0f);
  // Cancelled touches are still listed for the frame that reports them, so the count stays at 2
  // here and drops to 0 a frame later.
  ASSERT_EQ(f.input().touchCount(), 2);
  for (const engine::Touch& touch : f.input().touches()) EXPECT_EQ(touch.phase, TouchPhase::Canceled);

  // The mouse button comes up in another window; moving back over ours makes no new touch.
  f.FeedAndFrame(MouseMotion(120, 120));
  EXPECT_EQ(f.input().touchCount(), 0);

  // The flag can still be read after the frame in which focus went, so whoever polls it has to
  // reset it.
  f.feed.ClearFocusLost();
  EXPECT_FALSE(f.feed.focusLost());
}

// The size is updated inside Feed, before a frame runs, so the finger already maps to 0.5 * 1920 =
// 960 and (1 - 0.25) * 1080 = 810. The old size would give (640, 540).
TEST(SdlInputFeed, AResizedWindowSetsTheScreenSizeTouchesAreMappedWith) {
  FeedFixture f;
  f.feed.Feed(Window(SDL_WINDOWEVENT_SIZE_CHANGED, 1920, 1080));
  EXPECT_EQ(f.engine->device().screenWidth, 1920);
  EXPECT_EQ(f.engine->device().screenHeight, 1080);
  f.FeedAndFrame(Finger(SDL_FINGERDOWN, 0, 0.5f, 0.25f));
  ASSERT_EQ(f.input().touchCount(), 1);
  EXPECT_EQ(f.input().GetTouch(0).position, glm::vec2(960.0f, 810.0f));
}

}  // namespace
