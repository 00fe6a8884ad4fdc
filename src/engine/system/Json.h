#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <boost/describe.hpp>
#include <boost/mp11.hpp>
#include <nlohmann/json.hpp>
#include <tsl/ordered_map.h>

#include "engine/base/Error.h"
#include "engine/base/Math.h"
#include "engine/system/DateTime.h"

// One list of members drives a type's JSON both ways:
//
//   struct Reward {
//     RewardType Type;
//     int Count = 0;
//     MEMBERS(Reward, Type, Count);
//   };
//
// A list holds 52 members at most; a larger type keeps the rest in a base, named by MEMBERS_WITH_BASE.
// Members with a getter and a setter are listed by `static std::vector<JsonProperty<T>> Properties()`.
#define MEMBERS(Type, ...) BOOST_DESCRIBE_CLASS(Type, (), (__VA_ARGS__), (), ())
#define MEMBERS_WITH_BASE(Type, Base, ...) BOOST_DESCRIBE_CLASS(Type, (Base), (__VA_ARGS__), (), ())

namespace engine {

using Json = nlohmann::ordered_json;

// Keeps insertion order. Its iterators give read-only pairs: change a value through [] or at().
template <class Key, class Value>
using OrderedMap =
    tsl::ordered_map<Key, Value, std::hash<Key>, std::equal_to<Key>, std::allocator<std::pair<Key, Value>>,
                     std::vector<std::pair<Key, Value>>>;

// Throws Error for anything but one JSON value.
Json ParseJson(std::string_view text);
// Compact; invalid UTF-8 is replaced.
std::string DumpJson(const Json& json);

template <class T>
struct JsonProperty {
  const char* name;
  Json (*get)(const T&);
  // Null for a property that is written but never read back.
  void (*set)(T&, const Json&);
};

// The leaves live out of line, which keeps the templates below cheap to compile.
namespace json {
Json Leaf(bool value);
Json Leaf(int value);
Json Leaf(int64_t value);
Json Leaf(float value);
Json Leaf(double value);
Json Leaf(const std::string& value);
Json Leaf(const DateTime& value);
Json Leaf(const Vec2& value);
void ReadLeaf(const Json& json, bool& value);
void ReadLeaf(const Json& json, int& value);
void ReadLeaf(const Json& json, int64_t& value);
void ReadLeaf(const Json& json, float& value);
void ReadLeaf(const Json& json, double& value);
void ReadLeaf(const Json& json, std::string& value);
void ReadLeaf(const Json& json, DateTime& value);
void ReadLeaf(const Json& json, Vec2& value);
void ReadKey(const std::string& text, std::string& key);
void ReadKey(const std::string& text, int& key);

Json EmptyObject();
void Put(Json& object, std::string_view name, Json value);
// Null when the object has no such member.
const Json* Member(const Json& object, std::string_view name);
// Null counts as empty; any other type throws.
const Json::array_t& Elements(const Json& array);
const Json::object_t& Members(const Json& object);
void ExpectObject(const Json& json);

template <class T>
concept Nullable = requires(T value) { *value, value.reset(); };
template <class T>
concept Map = requires { typename T::mapped_type; };
template <class T>
concept List = !std::is_same_v<T, std::string> && requires(T list) { list.emplace_back(); };
template <class T>
concept FixedList = requires(T list) { std::tuple_size<T>::value, list[0]; };

template <class T, class Visit>
void ForEachMember(Visit visit) {
  namespace describe = boost::describe;
  boost::mp11::mp_for_each<describe::describe_members<T, describe::mod_public | describe::mod_inherited>>(
      visit);
}
}  // namespace json

template <class T>
Json ToJson(const T& value) {
  if constexpr (std::is_same_v<T, Json>) {
    return value;
  } else if constexpr (std::is_enum_v<T>) {
    return json::Leaf(static_cast<int>(value));
  } else if constexpr (json::Nullable<T>) {
    return value ? ToJson(*value) : Json();
  } else if constexpr (json::Map<T>) {
    Json object = json::EmptyObject();
    for (const auto& [key, item] : value) json::Put(object, fmt::to_string(key), ToJson(item));
    return object;
  } else if constexpr (json::List<T> || json::FixedList<T>) {
    Json::array_t array;
    for (const typename T::value_type& item : value) array.push_back(ToJson(item));
    return array;
  } else if constexpr (boost::describe::has_describe_members<T>::value) {
    Json object = json::EmptyObject();
    json::ForEachMember<T>(
        [&](auto member) { json::Put(object, member.name, ToJson(value.*member.pointer)); });
    if constexpr (requires { T::Properties(); }) {
      for (const auto& property : T::Properties()) json::Put(object, property.name, property.get(value));
    }
    return object;
  } else {
    return json::Leaf(value);
  }
}

namespace json {
// Writes the text that DumpJson would give for the value's JSON, without building the JSON in between.
class Writer {
 public:
  explicit Writer(std::string& out);
  Writer(const Writer&) = delete;
  Writer& operator=(const Writer&) = delete;
  ~Writer();

  void Put(char c) { out_.push_back(c); }
  // The comma before each item but the first.
  void Separate(bool& isFirst) {
    if (!std::exchange(isFirst, false)) Put(',');
  }
  // The member's name and its colon.
  void Name(std::string_view name);
  // That text, for a name that is written over and over.
  static std::string NameText(std::string_view name);
  void Raw(std::string_view text) { out_.append(text); }
  void Text(std::string_view text);
  void Value(const Json& value);
  void Leaf(bool value);
  void Leaf(int value);
  void Leaf(int64_t value);
  void Leaf(float value);
  void Leaf(double value);
  void Leaf(const std::string& value) { Text(value); }
  void Leaf(const DateTime& value);
  void Leaf(const Vec2& value);

 private:
  struct Library;

  bool WroteWhole(double value);
  void ByLibrary(const Json& value);

  std::string& out_;
  // The library's writer, for numbers with a fraction and texts that need escaping; made on first use.
  std::unique_ptr<Library> library_;
};
}  // namespace json

// Follows ToJson case by case, so that the text stays that of the tree.
template <class T>
void WriteJson(json::Writer& writer, const T& value) {
  if constexpr (std::is_same_v<T, Json>) {
    writer.Value(value);
  } else if constexpr (std::is_enum_v<T>) {
    writer.Leaf(static_cast<int>(value));
  } else if constexpr (json::Nullable<T>) {
    if (value) {
      WriteJson(writer, *value);
    } else {
      writer.Value(Json());
    }
  } else if constexpr (json::Map<T>) {
    writer.Put('{');
    bool isFirst = true;
    for (const auto& [key, item] : value) {
      writer.Separate(isFirst);
      if constexpr (std::is_same_v<typename T::key_type, std::string>) {
        writer.Name(key);
      } else {
        writer.Name(fmt::to_string(key));
      }
      WriteJson(writer, item);
    }
    writer.Put('}');
  } else if constexpr (json::List<T> || json::FixedList<T>) {
    writer.Put('[');
    bool isFirst = true;
    for (const typename T::value_type& item : value) {
      writer.Separate(isFirst);
      WriteJson(writer, item);
    }
    writer.Put(']');
  } else if constexpr (boost::describe::has_describe_members<T>::value) {
    writer.Put('{');
    bool isFirst = true;
    json::ForEachMember<T>([&](auto member) {
      writer.Separate(isFirst);
      // Never destroyed, as saves held back are still written as the process exits.
      static const std::string* const name = new std::string(json::Writer::NameText(member.name));
      writer.Raw(*name);
      WriteJson(writer, value.*member.pointer);
    });
    if constexpr (requires { T::Properties(); }) {
      for (const auto& property : T::Properties()) {
        writer.Separate(isFirst);
        writer.Name(property.name);
        writer.Value(property.get(value));
      }
    }
    writer.Put('}');
  } else {
    writer.Leaf(value);
  }
}

// The same text as DumpJson(ToJson(value)), at a fraction of the cost.
template <class T>
std::string ToJsonText(const T& value) {
  std::string text;
  json::Writer writer(text);
  WriteJson(writer, value);
  return text;
}

template <class T>
T FromJson(const Json& source);

// Members that the JSON lacks keep their values; one of the wrong type throws Error.
template <class T>
void ReadJson(const Json& source, T& value) {
  if constexpr (std::is_same_v<T, Json>) {
    value = source;
  } else if constexpr (std::is_enum_v<T>) {
    value = static_cast<T>(FromJson<int>(source));
  } else if constexpr (json::Nullable<T>) {
    using Item = std::remove_cvref_t<decltype(*value)>;
    // Shared records are never null: their users do not ask.
    if constexpr (std::is_same_v<T, std::shared_ptr<Item>>) {
      value = std::make_shared<Item>(FromJson<Item>(source));
    } else {
      value = source.is_null() ? T() : FromJson<Item>(source);
    }
  } else if constexpr (json::Map<T>) {
    value.clear();
    for (const auto& [text, item] : json::Members(source)) {
      typename T::key_type key{};
      json::ReadKey(text, key);
      ReadJson(item, value[key]);
    }
  } else if constexpr (json::List<T>) {
    value.clear();
    for (const Json& item : json::Elements(source)) value.push_back(FromJson<typename T::value_type>(item));
  } else if constexpr (json::FixedList<T>) {
    const Json::array_t& items = json::Elements(source);
    for (size_t i = 0; i < std::min(items.size(), value.size()); ++i) ReadJson(items[i], value[i]);
  } else if constexpr (boost::describe::has_describe_members<T>::value) {
    json::ExpectObject(source);
    json::ForEachMember<T>([&](auto member) {
      if (const Json* found = json::Member(source, member.name)) ReadJson(*found, value.*member.pointer);
    });
    if constexpr (requires { T::Properties(); }) {
      for (const auto& property : T::Properties()) {
        const Json* found = json::Member(source, property.name);
        if (found && property.set) property.set(value, *found);
      }
    }
  } else {
    json::ReadLeaf(source, value);
  }
}

template <class T>
T FromJson(const Json& source) {
  T value{};
  ReadJson(source, value);
  return value;
}

// A member that goes through a getter and, unless it is only written, a setter.
template <class T, auto Getter, auto Setter = nullptr>
JsonProperty<T> Property(const char* name) {
  using Value = std::remove_cvref_t<std::invoke_result_t<decltype(Getter), const T&>>;
  JsonProperty<T> property{name, [](const T& owner) { return ToJson(std::invoke(Getter, owner)); }, nullptr};
  if constexpr (std::is_member_object_pointer_v<decltype(Setter)>) {
    property.set = [](T& owner, const Json& source) { ReadJson(source, owner.*Setter); };
  } else if constexpr (!std::is_null_pointer_v<decltype(Setter)>) {
    property.set = [](T& owner, const Json& source) { std::invoke(Setter, owner, FromJson<Value>(source)); };
  }
  return property;
}

}  // namespace engine
