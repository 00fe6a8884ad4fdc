#pragma once

#include "core/Util.h"

namespace devtools {

// Something that quillmere-dev can run by name.
struct Tool {
  enum class Kind {
    // Reports through the log.
    Call,
    // Places a component in an empty scene, or in the running game, and so wants a window.
    Scene,
    InGame,
  };

  std::string name;
  Action run;
  Kind kind = Kind::Call;
};
using Tools = std::vector<Tool>;

// "RandomTest.Test" for a function RandomTest::Test. A task that it answers runs on by itself.
#define DEV_TOOL(Function)                                                        \
  Tool {                                                                          \
    Strings::Replace(#Function, "::", "."), [] { static_cast<void>(Function()); } \
  }

template <class T>
Tool Placed(Tool::Kind kind = Tool::Kind::Scene) {
  return {TypeName(typeid(T)), [] { Node::Create(TypeName(typeid(T)))->Add<T>(); }, kind};
}

// A case that is kept free for the next question.
inline Tool Vacant(std::string name) {
  return {std::move(name), [] {}};
}

// All of them, by name.
Tools Catalogue();

Tools DataHarnesses();
Tools ServerHarnesses();
Tools TimeHarnesses();
Tools ServiceHarnesses();
Tools SceneHarnesses();
Tools AsyncExperiments();
Tools SocketExperiments();
Tools LanguageExperiments();
Tools JsonExperiments();
Tools ReflectionExperiments();

}  // namespace devtools
