#pragma once
// Coin arithmetic on the player's balance. The balance is the save file's 32-bit whole number, so
// a sum past its range stops at the limit instead of wrapping round to a debt.

namespace game {

class Coins {
 public:
  // balance + amount, held within the range of int.
  static int Add(int balance, int amount);
  // balance - amount, held within the range of int.
  static int Subtract(int balance, int amount);
  // amount * factor (a doubled reward on the pass panel), held within the range of int.
  static int Times(int amount, int factor);
};

}  // namespace game
