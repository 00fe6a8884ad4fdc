#pragma once

#include "core/Prelude.h"

// Reflection, as far as a record's list of members gives it.
namespace devtools {

// Calls visit(name, member) for each member in turn.
template <class Record, class Visit>
void VisitMembers(Record& record, Visit visit) {
  json::ForEachMember<std::remove_const_t<Record>>(
      [&](auto member) { visit(std::string(member.name), record.*member.pointer); });
}

template <class T>
std::string NameOfType(const T&) {
  if constexpr (std::is_same_v<T, std::string>) {
    return "string";
  } else if constexpr (json::List<T>) {
    return "list of " + NameOfType(typename T::value_type());
  } else {
    return TypeName(typeid(T));
  }
}

}  // namespace devtools
