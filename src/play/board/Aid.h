#pragma once

#include <optional>

// The hint or the super hint: what it costs, and how it is paid.
class Aid {
 public:
  enum class Kind { Hint, SuperHint };

  struct Payment {
    // Also true for a free use.
    bool usesCash = false;
    int coins = 0;
  };

  explicit Aid(Kind kind) : isSuper_(kind == Kind::SuperHint) {}

  int Stock() const;
  int Price() const;
  // The card privilege that makes every fourth use free, and the uses counted toward it.
  bool HasFreeUses() const;
  int CountedUses() const;
  bool IsNextFree() const;
  // The level whose tutorial presents this aid.
  int TutorialLevel() const;

  // A free use, else one from stock, else coins. Nothing when the player has none of them.
  std::optional<Payment> Pay() const;

 private:
  int& UseCounter() const;
  void CountUse() const;
  void TakeFromStock() const;
  std::optional<Payment> Charge() const;

  bool isSuper_;
};
