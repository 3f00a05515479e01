/*
 * Checks that sums, differences and products of coin amounts stop at INT_MAX or INT_MIN where
 * plain int arithmetic would overflow. Rows of Sum feed the operations, and a failure prints the
 * row's name.
 */
#include "game/core/Coins.h"

#include <gtest/gtest.h>

#include <climits>

using game::Coins;

namespace {

struct Sum {
  const char* name;
  int balance;
  int amount;
  int expected;
};

}  // namespace

TEST(Coins, AddAndSubtractStopAtTheLimitsOfTheBalanceInsteadOfWrapping) {
  // INT_MAX - 5149 plus 5149 lands on the top by itself, while INT_MAX - 100 plus 5149 has to be
  // held there.
  const Sum adds[] = {
      {"an ordinary pass", 1500, 2150, 3650},
      {"a debt paid off", -150, 150, 0},
      {"a bonus onto a balance near the top", INT_MAX - 100, 5149, INT_MAX},
      {"exactly onto the top", INT_MAX - 5149, 5149, INT_MAX},
      {"one past the top", INT_MAX, 1, INT_MAX},
      {"the top onto the top", INT_MAX, INT_MAX, INT_MAX},
      {"a negative amount at the bottom", INT_MIN, -1, INT_MIN},
      {"the bottom onto the bottom", INT_MIN, INT_MIN, INT_MIN},
      {"the top onto the bottom", INT_MIN, INT_MAX, -1},
      {"nothing onto the top", INT_MAX, 0, INT_MAX},
  };
  for (const Sum& c : adds) EXPECT_EQ(Coins::Add(c.balance, c.amount), c.expected) << c.name;

  // Adding the negated amount would not do, as -INT_MIN does not fit an int. 0 - INT_MIN is
  // 2147483648 and stops at 2147483647, while -1 - INT_MIN is exactly 2147483647.
  const Sum subtractions[] = {
      {"a toll", 1500, 1000, 500},
      {"into debt", 100, 500, -400},
      {"a toll from a balance near the bottom", INT_MIN + 10, 1000, INT_MIN},
      {"one past the bottom", INT_MIN, 1, INT_MIN},
      {"the smallest amount, which has no negative", 0, INT_MIN, INT_MAX},
      {"the smallest amount from a debt", -1, INT_MIN, INT_MAX},
      {"the top from the bottom", INT_MIN, INT_MAX, INT_MIN},
      {"a negative amount at the top", INT_MAX, -1, INT_MAX},
  };
  for (const Sum& c : subtractions) EXPECT_EQ(Coins::Subtract(c.balance, c.amount), c.expected) << c.name;
}

TEST(Coins, ADoubledRewardStopsAtTheLimitsOfTheBalance) {
  // Here amount is the factor. INT_MAX / 2 + 1 is 1073741824, whose double is one past the top.
  const Sum products[] = {
      {"a route reward", 700, 2, 1400},    {"a reward above half the top", INT_MAX / 2 + 1, 2, INT_MAX},
      {"the top", INT_MAX, 2, INT_MAX},    {"a debt below half the bottom", INT_MIN / 2 - 1, 2, INT_MIN},
      {"the bottom", INT_MIN, 2, INT_MIN}, {"the bottom turned round", INT_MIN, -1, INT_MAX},
  };
  for (const Sum& c : products) EXPECT_EQ(Coins::Times(c.balance, c.amount), c.expected) << c.name;
}
