/*
 * Small helpers for vectors, and a deep copy that goes through JSON. GetRandomElements is built
 * from Shuffle and Slice, and takes its list by value so that the caller's order stays as it was.
 */
#pragma once

#include "core/Prelude.h"

namespace ListExtension {

template <class T>
bool Contains(const std::vector<T>& list, const std::type_identity_t<T>& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

template <class T>
void Shuffle(std::vector<T>& list) {
  // Swaps a random one of the first n items into place n - 1, then leaves it there and goes on
  // with one fewer.
  for (int n = static_cast<int>(list.size()); n > 1; --n) std::swap(list[Random::Range(0, n)], list[n - 1]);
}

template <class T>
std::vector<T> Slice(const std::vector<T>& list, size_t from, size_t to = SIZE_MAX) {
  to = std::min(to, list.size());
  // Both ends are clamped, so a range beyond the list comes out short or empty: with 3 items, from
  // 2 to 9 gives one item and from 5 gives none.
  return {list.begin() + std::min(from, to), list.begin() + to};
}

template <class T>
std::vector<T> GetRandomElements(std::vector<T> list, size_t count) {
  Shuffle(list);
  return Slice(list, 0, count);
}

// Only grows.
template <class T>
void Resize(std::vector<T>& list, size_t size) {
  list.resize(std::max(size, list.size()));
}

}  // namespace ListExtension

namespace SystemExtension {

// Shares nothing with the source, not even the records that it holds by pointer.
template <class T>
T DeepClone(const T& source) {
  return FromJson<T>(ToJson(source));
}

}  // namespace SystemExtension
