#pragma once

#include "play/Logic.h"

// Owns the seventeen rules objects.
class LogicMng {
 public:
  static LogicMng& Instance();

  // Start-up's first call, which is what creates the registry.
  void InitAtFirst() {}
  // Once the tables are loaded.
  void Init();
  // Every frame, once start-up has finished.
  void Update();

 private:
  template <class>
  friend class Logic;
  struct Logics;

  LogicMng();
  ~LogicMng();

  std::unique_ptr<Logics> logics_;
};
