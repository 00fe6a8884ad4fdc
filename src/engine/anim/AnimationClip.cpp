/*
 * Builds a clip from the view element that describes it and works out the value of a track at a
 * given time. From goes through the child elements: a Track becomes one track for each pair of
 * animated property and target, and an Event is collected and later sorted by time. The clip's
 * length comes last, as it depends on both. ValueAt and the Animator search by time, so they rely
 * on the order that is checked or made here.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

#include "engine/base/Error.h"
#include "engine/system/Strings.h"
#include "engine/view/Element.h"

namespace engine {
namespace {

using Property = AnimationClip::Property;

// The key is the attribute's name in a view file; Tint is written as "color".
constexpr std::pair<std::string_view, Property> PropertyNames[] = {
    {"offset", Property::Offset}, {"scale", Property::Scale}, {"rotation", Property::Rotation},
    {"alpha", Property::Alpha},   {"color", Property::Tint},  {"active", Property::Active},
};

std::optional<Color> ParseValue(Property property, const std::vector<std::string>& words) {
  if (property == Property::Tint) return ParseColor(Strings::Join(words, " "));
  if (words.empty() || words.size() > 2) return std::nullopt;
  // With a single word, front and back are the same, so "2" gives {2, 2}, an even scale, and "1 2"
  // gives {1, 2}. Properties with one number use the first.
  const auto x = Strings::Parse<float>(words.front()), y = Strings::Parse<float>(words.back());
  return x && y ? std::optional(Color{*x, *y}) : std::nullopt;
}

// "time: value [ease]"; a lone value holds throughout.
std::optional<AnimationClip::Key> ParseKey(Property property, std::string_view text) {
  const size_t colon = text.find(':');
  const std::optional<float> time = colon == text.npos ? 0.f : Strings::Parse<float>(text.substr(0, colon));
  // Without a colon, npos + 1 wraps round to 0 and the whole text is taken. "0.5: 1 2 OutQuad"
  // gives the time 0.5, the value {1, 2} and the ease OutQuad, which is removed before the value
  // is parsed.
  std::vector<std::string> words = Strings::Words(text.substr(colon + 1));
  const std::optional<Ease> ease = words.empty() ? std::nullopt : ParseEase(words.back());
  if (ease) words.pop_back();
  const std::optional<Color> value = ParseValue(property, words);
  if (!time || !value) return std::nullopt;
  return AnimationClip::Key{*time, *value, ease.value_or(Ease::InOutSine)};
}

void ReadTracks(const Attributes& attributes, std::vector<AnimationClip::Track>& tracks) {
  const float delay = attributes.GetFloat("delay", 0);
  for (const auto& [name, property] : PropertyNames) {
    if (!attributes.Has(name)) continue;
    std::vector<AnimationClip::Key> keys;
    for (const std::string& text : Strings::Split(attributes.GetString(name), ',')) {
      const std::optional<AnimationClip::Key> key = ParseKey(property, text);
      // The times already stored include the delay, so it is added to the new one before
      // comparing. Equal times are allowed and make the value jump. Reject must not return, as the
      // key is used right after.
      if (!key || (!keys.empty() && key->time + delay < keys.back().time)) {
        attributes.Reject(name, "keys \"time: value [ease], ...\" in the order of their times");
      }
      keys.emplace_back(*key).time += delay;
    }
    for (const std::string& target : Strings::Words(attributes.GetString("on", "."))) {
      tracks.push_back({target, property, keys});
    }
  }
}

}  // namespace

Color AnimationClip::Track::ValueAt(float time) const {
  // Finds the first key later than the time, so among keys at the same time the last one counts.
  // The track must have at least one key.
  const auto after = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (after == keys.begin()) return after->value;
  const Key& before = *(after - 1);
  // Active is not blended; it changes when its key is reached.
  if (after == keys.end() || property == Property::Active) return before.value;
  // The time is at or past the key before and short of the key after, so the divisor is above
  // zero. Halfway from 0 to 10 with a linear ease gives 5.
  return Lerp(before.value, after->value,
              Eased(after->ease, (time - before.time) / (after->time - before.time)));
}

AnimationClip AnimationClip::From(const Element& element) {
  AnimationClip clip;
  for (const Element& child : element.children) {
    const Attributes attributes = child.ReadAttributes();
    if (child.tag == "Track") {
      ReadTracks(attributes, clip.tracks);
    } else if (child.tag == "Event") {
      clip.events.push_back({attributes.GetFloat("at", 0), attributes.GetString("name"), *child.source});
    } else {
      throw Error("{}: expected Track or Event in a clip, but found {}", *child.source, child.tag);
    }
    attributes.RejectUnread();
  }
  // Stable, so events at the same time are raised in the order they were written.
  std::ranges::stable_sort(clip.events, {}, &Event::time);

  const Attributes attributes = element.ReadAttributes();
  clip.name = attributes.GetString("name", "Idle");
  clip.source = *element.source;
  clip.loops = attributes.GetBool("loop", false);
  clip.isDefault = attributes.GetBool("default", false);
  clip.next = attributes.GetString("next");
  clip.length = attributes.GetFloat("length", 0);
  attributes.RejectUnread();
  // The written length is only a minimum: a later key or event extends it.
  for (const Track& track : clip.tracks) clip.length = std::max(clip.length, track.keys.back().time);
  if (!clip.events.empty()) clip.length = std::max(clip.length, clip.events.back().time);
  // Animator::Advance goes on with the time left over after the end. A looping clip of no length
  // would use up none of it and never finish.
  if (clip.length <= 0 && (clip.loops || !clip.next.empty())) attributes.Reject("length", "more than 0");
  return clip;
}

}  // namespace engine
