// Walking records by their lists of members.

#include "devtools/Reflection.h"
#include "devtools/Tool.h"

namespace devtools {
namespace {

// A number above 0, exact in base ten: `units` with the point `places` from the right.
struct Decimal {
  int64_t units = 0;
  int places = 0;

  // Halves go up. One with fewer places stays as it is.
  Decimal Rounded(int wanted) const {
    if (places <= wanted) return *this;
    const int64_t divisor = std::llround(std::pow(10, places - wanted));
    return {(units + divisor / 2) / divisor, wanted};
  }
};

struct ProductDetail {
  std::string DtlId, Id;
  Decimal Number, Price, Amount;
  MEMBERS(ProductDetail, DtlId, Id, Number, Price, Amount);
};

struct ProductComment {
  std::string DtlId, Id, Comment;
  MEMBERS(ProductComment, DtlId, Id, Comment);
};

struct Product2 {
  std::string Id, Name;
  std::vector<ProductDetail> Detail;
  std::vector<ProductComment> Comment;
  MEMBERS(Product2, Id, Name, Detail, Comment);
};

struct Student2 {
  std::string Name;
  int Age = 0;
  MEMBERS(Student2, Name, Age);
};

struct User {
  int UserId = 0;
  std::string Username, Password;
  std::vector<Student2> student;
  MEMBERS(User, UserId, Username, Password, student);
};

template <class T>
std::string ToText(const T& value) {
  if constexpr (std::is_same_v<T, Decimal>) {
    std::string digits = fmt::format("{:0{}}", value.units, value.places + 1);
    return digits.insert(digits.size() - value.places, ".");
  } else if constexpr (json::List<T>) {
    return fmt::format("{} entries", value.size());
  } else {
    return fmt::to_string(value);
  }
}

// The member of that name and type.
template <class T, class Record>
T MemberOf(const Record& record, std::string_view wanted) {
  T found{};
  VisitMembers(record, [&]<class Member>(const std::string& name, const Member& member) {
    if constexpr (std::is_same_v<Member, T>) {
      if (name == wanted) found = member;
    }
  });
  return found;
}

namespace ReflectTest {

// Money to two places, other decimals to four.
void RoundMembers(auto& entry) {
  VisitMembers(entry, []<class Member>(const std::string& member, Member& value) {
    const std::string name = Strings::Lower(member);
    Log::Info("子级属性名称：{}，类型：{}，值：{}", name, NameOfType(value), ToText(value));
    if constexpr (std::is_same_v<Member, Decimal>) {
      value = value.Rounded(Strings::Contains(name, "price") || Strings::Contains(name, "amount") ? 2 : 4);
    }
  });
}

void FromatDitits(auto& model) {
  VisitMembers(model, []<class Member>(const std::string& name, Member& value) {
    Log::Info("属性名称：{}，类型：{}，值：{}", name, NameOfType(value), ToText(value));
    if constexpr (json::List<Member>) {
      for (auto& entry : value) RoundMembers(entry);
    }
  });
}

void Test() {
  Product2 product{"111",
                   "Test1",
                   {{"1", "111", {123568, 4}, {5689, 3}, {702978352, 7}},
                    {"2", "111", {1235, 2}, {5689, 3}, {702978352, 7}},
                    {"3", "111", {12358, 3}, {5689, 3}, {70304662, 6}}}};
  FromatDitits(product);
  Log::Info("----------------------------");
  for (const ProductDetail& entry : product.Detail) {
    Log::Info("Number值为：{}，Price值为：{}，Amount值为：{}", ToText(entry.Number), ToText(entry.Price),
              ToText(entry.Amount));
  }
}

}  // namespace ReflectTest

namespace ReflectTest2 {

template <class Record>
void PrintPropertyValue(const std::vector<Record>& list) {
  const Record blank;
  VisitMembers(blank, [](const std::string& name, const auto& value) {
    Log::Info("PropertyName:{},type:{}", name, NameOfType(value));
  });
  for (const Record& record : list) {
    Log::Info("{}", MemberOf<std::string>(record, "Username"));
    for (const Student2& student : MemberOf<std::vector<Student2>>(record, "student")) {
      Log::Info("Name:{},Age:{}", MemberOf<std::string>(student, "Name"), MemberOf<int>(student, "Age"));
    }
  }
}

void Test() {
  PrintPropertyValue<User>(
      {{0, "heron", "sample-one", {{"Ada"}, {"Ben"}}}, {0, "otter", "sample-two", {{"Cleo"}, {"Dev"}}}});
}

}  // namespace ReflectTest2
}  // namespace

Tools ReflectionExperiments() { return {DEV_TOOL(ReflectTest::Test), DEV_TOOL(ReflectTest2::Test)}; }

}  // namespace devtools
