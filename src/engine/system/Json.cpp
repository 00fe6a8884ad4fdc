#include "engine/system/Json.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "engine/system/Strings.h"

namespace engine {
namespace {

// Copying and writing recurse, so a hostile nesting would overflow the stack.
constexpr int DeepestNesting = 64;

[[noreturn]] void Reject(const Json& json, std::string_view expected) {
  throw Error("expected {} in JSON, but found {}", expected,
              json.is_number() ? json.dump() : json.type_name());
}

}  // namespace

Json ParseJson(std::string_view text) {
  try {
    return Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
      if (depth > DeepestNesting) throw Error("the JSON is nested too deeply");
      return true;
    });
  } catch (const Json::parse_error& error) {
    // The library's message quotes the text, which may be a secret.
    throw Error("not JSON: unexpected input at byte {}", error.byte);
  } catch (const Json::exception&) {
    throw Error("not JSON: a number is out of range");
  }
}

std::string DumpJson(const Json& json) {
  std::string text;
  json::Writer(text).Value(json);
  return text;
}

namespace json {

Json Leaf(bool value) { return value; }
Json Leaf(int value) { return value; }
Json Leaf(int64_t value) { return value; }
// Through its shortest text, or 0.99f would be written 0.9900000095367432.
Json Leaf(float value) { return Leaf(Strings::Parse<double>(fmt::to_string(value)).value_or(0)); }
// JSON has no infinity, and the null written for it would make the whole record unreadable.
Json Leaf(double value) { return std::isfinite(value) ? value : 0.0; }
Json Leaf(const std::string& value) { return value; }
Json Leaf(const DateTime& value) { return value.ToIso(); }
Json Leaf(const Vec2& value) { return {{"x", Leaf(value.x)}, {"y", Leaf(value.y)}}; }

struct Writer::Library {
  explicit Library(std::string& out)
      : serializer(nlohmann::detail::output_adapter<char>(out), ' ', Replace) {}

  static constexpr auto Replace = Json::error_handler_t::replace;
  nlohmann::detail::serializer<Json> serializer;
};

Writer::Writer(std::string& out) : out_(out) {}

Writer::~Writer() = default;

void Writer::Name(std::string_view name) {
  Text(name);
  Put(':');
}

std::string Writer::NameText(std::string_view name) {
  std::string text;
  Writer(text).Name(name);
  return text;
}

void Writer::Text(std::string_view text) {
  // Escaping and the replacement of invalid UTF-8 are left to the library, which defines the text.
  const bool isPlain =
      std::ranges::all_of(text, [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; });
  if (!isPlain) return ByLibrary(Json(std::string(text)));
  Put('"');
  out_.append(text);
  Put('"');
}

// The library's writer takes each text character by character, which is most of what a journal line costs:
// so the tree is walked here, and only what needs the library's rules goes to it.
void Writer::Value(const Json& value) {
  switch (value.type()) {
    case Json::value_t::object: {
      Put('{');
      bool isFirst = true;
      for (const auto& [name, member] : value.get_ref<const Json::object_t&>()) {
        Separate(isFirst);
        Name(name);
        Value(member);
      }
      return Put('}');
    }
    case Json::value_t::array: {
      Put('[');
      bool isFirst = true;
      for (const Json& item : value.get_ref<const Json::array_t&>()) {
        Separate(isFirst);
        Value(item);
      }
      return Put(']');
    }
    case Json::value_t::string: return Text(value.get_ref<const std::string&>());
    case Json::value_t::boolean: return Leaf(value.get<bool>());
    case Json::value_t::number_integer: return Leaf(value.get<int64_t>());
    case Json::value_t::null: return Raw("null");
    case Json::value_t::number_float:
      if (WroteWhole(value.get<double>())) return;
      break;
    default: break;
  }
  ByLibrary(value);
}

void Writer::ByLibrary(const Json& value) {
  if (!library_) library_ = std::make_unique<Library>(out_);
  library_->serializer.dump(value, false, false, 0);
}

void Writer::Leaf(bool value) { out_.append(value ? "true" : "false"); }
void Writer::Leaf(int value) { Leaf(int64_t{value}); }

void Writer::Leaf(int64_t value) {
  std::array<char, std::numeric_limits<int64_t>::digits10 + 3> digits{};
  const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
  out_.append(digits.data(), end);
}

// A whole number, as a cell's place is, has one text: its digits and ".0", as the library writes it. Its
// shortest digits, found through the tree's path, cost twenty times as much.
bool Writer::WroteWhole(double value) {
  constexpr double LargestWhole = 1e7;
  if (std::trunc(value) != value || std::abs(value) >= LargestWhole) return false;
  if (std::signbit(value)) Put('-');
  Leaf(static_cast<int64_t>(std::abs(value)));
  out_.append(".0");
  return true;
}

void Writer::Leaf(float value) {
  if (!WroteWhole(value)) ByLibrary(json::Leaf(value));
}

void Writer::Leaf(double value) {
  if (!WroteWhole(value)) ByLibrary(json::Leaf(value));
}

void Writer::Leaf(const DateTime& value) { Text(value.ToIso()); }

void Writer::Leaf(const Vec2& value) {
  out_.append(R"({"x":)");
  Leaf(value.x);
  out_.append(R"(,"y":)");
  Leaf(value.y);
  Put('}');
}

void ReadLeaf(const Json& json, bool& value) {
  if (!json.is_boolean()) Reject(json, "true or false");
  value = json.get<bool>();
}

void ReadLeaf(const Json& json, int& value) {
  const int64_t wide = FromJson<int64_t>(json);
  if (!std::in_range<int>(wide)) Reject(json, "a 32-bit integer");
  value = static_cast<int>(wide);
}

void ReadLeaf(const Json& json, int64_t& value) {
  constexpr double LargestExact = 1e15;
  const bool fits = json.is_number_unsigned() ? std::in_range<int64_t>(json.get<uint64_t>())
                    : json.is_number_float()  ? std::abs(json.get<double>()) < LargestExact &&
                                                   std::trunc(json.get<double>()) == json.get<double>()
                                             : json.is_number_integer();
  if (!fits) Reject(json, "an integer");
  value = json.get<int64_t>();
}

void ReadLeaf(const Json& json, float& value) {
  const double wide = FromJson<double>(json);
  if (std::abs(wide) > std::numeric_limits<float>::max()) Reject(json, "a 32-bit number");
  value = static_cast<float>(wide);
}

void ReadLeaf(const Json& json, double& value) {
  if (!json.is_number()) Reject(json, "a number");
  value = json.get<double>();
}

void ReadLeaf(const Json& json, std::string& value) {
  if (!json.is_string() && !json.is_null()) Reject(json, "a text");
  value = json.is_null() ? "" : json.get_ref<const std::string&>();
}

void ReadLeaf(const Json& json, DateTime& value) {
  const std::optional<DateTime> date = DateTime::ParseIso(FromJson<std::string>(json));
  if (!date) Reject(json, "a date");
  value = *date;
}

void ReadLeaf(const Json& json, Vec2& value) {
  ExpectObject(json);
  if (const Json* x = Member(json, "x")) ReadLeaf(*x, value.x);
  if (const Json* y = Member(json, "y")) ReadLeaf(*y, value.y);
}

void ReadKey(const std::string& text, std::string& key) { key = text; }

void ReadKey(const std::string& text, int& key) {
  const std::optional<int> number = Strings::Parse<int>(text);
  if (!number) Reject(text, "an integer key");
  key = *number;
}

Json EmptyObject() { return Json::object(); }

// Appends without the library's search for a duplicate: member names and map keys are distinct.
void Put(Json& object, std::string_view name, Json value) {
  auto& members = object.get_ref<Json::object_t&>();
  // The keys are const, so a vector left to grow by itself would copy every value, however deep.
  if (members.size() == members.capacity()) {
    constexpr size_t LeastRoom = 16;
    Json::object_t larger;
    larger.reserve(std::max(LeastRoom, members.size() * 2));
    for (auto& [key, member] : members) larger.emplace_back(key, std::move(member));
    members.swap(larger);
  }
  members.emplace_back(name, std::move(value));
}

const Json* Member(const Json& object, std::string_view name) {
  if (!object.is_object()) return nullptr;
  for (const auto& [key, value] : Members(object)) {
    if (key == name) return &value;
  }
  return nullptr;
}

const Json::array_t& Elements(const Json& array) {
  static const Json::array_t none;
  if (array.is_null()) return none;
  if (!array.is_array()) Reject(array, "an array");
  return array.get_ref<const Json::array_t&>();
}

const Json::object_t& Members(const Json& object) {
  static const Json::object_t none;
  if (object.is_null()) return none;
  ExpectObject(object);
  return object.get_ref<const Json::object_t&>();
}

void ExpectObject(const Json& json) {
  if (!json.is_object()) Reject(json, "an object");
}

}  // namespace json
}  // namespace engine
