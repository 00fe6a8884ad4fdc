/*
 * Splits text into characters that each carry the size, weight and colour in force at that point.
 * Tags change these through one stack for each property, so different kinds need not nest
 * properly. What is not recognised as a tag stays in the text as ordinary characters.
 */
#include "engine/gfx/text/Markup.h"

#include <bit>
#include <charconv>

#include "engine/system/Strings.h"
#include "engine/view/Attributes.h"

namespace engine {
namespace {

constexpr int LargestSize = 1000;

// The character at the front, and its length in bytes. The lettering has no U+FFFD, so a bad byte shows as
// '?'.
std::pair<char32_t, size_t> Decode(std::string_view text) {
  std::string_view rest = text;
  const char32_t code = Strings::TakeCharacter(rest);
  return {code == Strings::Replacement ? U'?' : code, text.size() - rest.size()};
}

// The values of the open tags of one kind, above the text's own.
template <class T>
class TagStack {
 public:
  explicit TagStack(T base) : values_{base} {}

  const T& Top() const { return values_.back(); }
  bool Open(T value) {
    values_.push_back(value);
    return true;
  }
  bool Close() {
    // The text's own value at the bottom stays, so a surplus closing tag changes nothing, yet
    // still counts as a tag and is hidden.
    if (values_.size() > 1) values_.pop_back();
    return true;
  }

 private:
  std::vector<T> values_;
};

struct OpenTags {
  TagStack<std::optional<Color>> colors;
  TagStack<float> sizes;
  TagStack<FontWeight> weights;

  // False when it is no tag of ours.
  bool Apply(std::string_view tag) {
    if (tag == "/color") return colors.Close();
    if (tag == "/size") return sizes.Close();
    if (tag == "/b") return weights.Close();
    if (tag == "b") return weights.Open(FontWeight::Heavy);

    // Without '=' the search gives npos, and adding 1 wraps to 0: the value is then the whole tag,
    // which the prefix tests below turn down.
    std::string_view value = tag.substr(tag.find('=') + 1);
    if (value.size() >= 2 && value.front() == '"') value = value.substr(1, value.size() - 2);
    if (tag.starts_with("color=")) {
      const std::optional<Color> color = ParseColor(value);
      return color && colors.Open(color);
    }
    int size = 0;
    // Leaves 0 when there is no number or it overflows, so the tag is refused. Text after the
    // digits is ignored: "20px" gives 20.
    std::from_chars(value.data(), value.data() + value.size(), size);
    return tag.starts_with("size=") && size > 0 && sizes.Open(std::min(size, LargestSize));
  }
};

}  // namespace

std::vector<StyledCharacter> ParseMarkup(std::string_view text, const TextStyle& style) {
  OpenTags tags{TagStack<std::optional<Color>>(std::nullopt), TagStack(style.fontSize),
                TagStack(style.weight)};
  std::vector<StyledCharacter> characters;
  // Enough for any text, as a character takes at least one byte.
  characters.reserve(text.size());
  for (size_t at = 0; at < text.size();) {
    const size_t end = style.hasMarkup && text[at] == '<' ? text.find('>', at) : std::string_view::npos;
    // When the tag is refused, only its '<' is taken as a character and reading goes on right
    // behind it, so "<i>" shows as three characters.
    if (end != std::string_view::npos && tags.Apply(text.substr(at + 1, end - at - 1))) {
      at = end + 1;
      continue;
    }
    const auto [code, length] = Decode(text.substr(at));
    // The position and length are in bytes of the original text, tags included.
    characters.push_back({code, at, length, tags.sizes.Top(), tags.weights.Top(), tags.colors.Top()});
    at += length;
  }
  return characters;
}

}  // namespace engine
