// The window's focus as the input reports it: fed at any time, seen from the next frame, a
// change reported for one frame, and losing it lets go of what was held.

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "support/TestEngine.h"

TEST(InputFocus, AChangeShowsForOneFrameFromTheNextAndLosingItReleasesTheKeys) {
  testing_support::TestEngine te;
  engine::Input& input = te->input();
  struct Step {
    int feed;  // -1 nothing, 0 lose, 1 gain
    bool focused;
    bool changed;
  };
  const Step steps[] = {{-1, true, false}, {0, false, true}, {-1, false, false},
                        {0, false, false}, {1, true, true},  {-1, true, false}};
  input.SetKey("w", true);
  te.Frames(1);
  ASSERT_TRUE(input.GetKey("w"));
  int i = 0;
  bool before = true;
  for (const Step& s : steps) {
    if (s.feed >= 0) input.SetFocus(s.feed == 1);
    EXPECT_EQ(input.hasFocus(), before) << "step " << i << ": fed focus shows only from the next frame";
    te.Frames(1);
    before = s.focused;
    EXPECT_EQ(input.hasFocus(), s.focused) << "step " << i;
    EXPECT_EQ(input.focusChanged(), s.changed) << "step " << i;
    ++i;
  }
  EXPECT_FALSE(input.GetKey("w"));
}
