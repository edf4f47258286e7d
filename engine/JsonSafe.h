#pragma once
// JSON from outside the program (stored records, remote texts, override files, level files, skins,
// configuration) is parsed with a size and nesting bound and read with strict numeric conversions,
// so a hostile or damaged text takes the reader's error path instead of exhausting the stack or memory
// or wrapping a number. Foreign text never goes whole into a log line: cut it with ShortForLog.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace eng {

// Far above any real file (the deepest shipped text nests 4 levels).
inline constexpr int kJsonMaxDepth = 256;
// Remote texts, override files, stored records, configuration and skins.
inline constexpr std::size_t kJsonTextMaxBytes = std::size_t{4} << 20;
// Level, map and stage files (built-in or downloaded).
inline constexpr std::size_t kJsonFileMaxBytes = std::size_t{64} << 20;

// False with the reason when the text is longer than `maxBytes` or nests containers deeper than
// `maxDepth`. Linear, allocation free, and safe on any bytes.
bool CheckJsonBounds(std::string_view text, std::string& error, std::size_t maxBytes = kJsonTextMaxBytes,
                     int maxDepth = kJsonMaxDepth);

// A short, single-line form of foreign text for a log line: control characters become '?', and a
// text longer than `maxBytes` is cut (at a character boundary) and marked with its full length.
std::string ShortForLog(std::string_view text, std::size_t maxBytes = 80);

// The same for a parsed value.
template <class J>
std::string ShortJsonForLog(const J& j, std::size_t maxBytes = 80) {
  return ShortForLog(j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), maxBytes);
}

// Parses a whole text into `out` (nlohmann::json or nlohmann::ordered_json). False, `out` untouched and
// a short reason in `error` when the text breaks the bounds or is not JSON.
template <class J>
bool ParseJsonBounded(std::string_view text, J& out, std::string& error, std::size_t maxBytes = kJsonTextMaxBytes) {
  if (!CheckJsonBounds(text, error, maxBytes)) return false;
  try {
    out = J::parse(text.begin(), text.end());
    return true;
  } catch (const nlohmann::json::exception& e) {
    // A parse error quotes the last token read, which may be any length.
    error = ShortForLog(e.what(), 160);
    return false;
  }
}

// For the player's own stored records, where refusing the whole text would cost the player every
// member beside a damaged one: parses like ParseJsonBounded, but containers nested deeper than the
// bound are dropped instead of refusing the text (the member holding them then fails its type).
// `error` names what was dropped; false only for a text over the size bound or not JSON.
template <class J>
bool ParseJsonPruned(std::string_view text, J& out, std::string& error, std::size_t maxBytes = kJsonTextMaxBytes) {
  std::string depthError;
  if (text.size() > maxBytes || CheckJsonBounds(text, depthError, maxBytes))
    return ParseJsonBounded(text, out, error, maxBytes);
  // The parser keeps its own nesting on the heap; the callback stops the tree below the bound.
  using Event = typename J::parse_event_t;
  auto prune = [](int depth, Event event, J&) {
    return !((event == Event::object_start || event == Event::array_start) && depth >= kJsonMaxDepth);
  };
  try {
    out = J::parse(text.begin(), text.end(), prune);
    error = "values " + depthError + " were dropped";
    return true;
  } catch (const nlohmann::json::exception& e) {
    error = ShortForLog(e.what(), 160);
    return false;
  }
}

// ---- strict reads: false and `out` untouched when the value is not of the field's kind ----

// A whole number (an integer, or a float without a fraction) inside T's range. Booleans are not numbers.
template <class T, class J>
bool ReadWholeNumber(const J& j, T& out) {
  static_assert(std::is_integral_v<T> && !std::is_same_v<T, bool>);
  using L = std::numeric_limits<T>;
  if (j.is_number_unsigned()) {
    const auto u = j.template get<std::uint64_t>();
    if (u > static_cast<std::uint64_t>(L::max())) return false;
    out = static_cast<T>(u);
    return true;
  }
  if (j.is_number_integer()) {
    const auto s = j.template get<std::int64_t>();
    if constexpr (std::is_signed_v<T>) {
      if (s < static_cast<std::int64_t>(L::min()) || s > static_cast<std::int64_t>(L::max())) return false;
    } else {
      if (s < 0 || static_cast<std::uint64_t>(s) > static_cast<std::uint64_t>(L::max())) return false;
    }
    out = static_cast<T>(s);
    return true;
  }
  if (j.is_number_float()) {
    const double d = j.template get<double>();
    // 2^digits is exact in a double and one past T's maximum; -2^digits is T's minimum when signed.
    const double limit = std::ldexp(1.0, L::digits);
    const double low = std::is_signed_v<T> ? -limit : 0.0;
    if (!std::isfinite(d) || d != std::trunc(d) || d < low || d >= limit) return false;
    out = static_cast<T>(d);
    return true;
  }
  return false;
}

// Any number (integer or float) that fits T; a double beyond float's range is refused for a float.
template <class T, class J>
bool ReadRealNumber(const J& j, T& out) {
  static_assert(std::is_floating_point_v<T>);
  if (!j.is_number()) return false;
  const double d = j.template get<double>();
  if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<T>::max())) return false;
  out = static_cast<T>(d);
  return true;
}

bool ReadInt(const nlohmann::json& j, int& out);
bool ReadLong(const nlohmann::json& j, long long& out);
bool ReadDouble(const nlohmann::json& j, double& out);

// The container kinds the strict readers (and the record readers built on them) take apart.
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsStringMap : std::false_type {};
template <class T, class C, class A>
struct IsStringMap<std::map<std::string, T, C, A>> : std::true_type {};

namespace json_safe_detail {
template <class T>
inline constexpr bool kStrictKind = std::is_arithmetic_v<T> || std::is_same_v<T, std::string> ||
                                    IsVector<T>::value || IsStringMap<T>::value;
}  // namespace json_safe_detail

// A list or a text-keyed map whose items `readItem(json, item)` reads; false (and `out` untouched) when
// the value is of another kind or any item does not read.
template <class T, class J, class F>
bool ReadJsonList(const J& j, T& out, F&& readItem) {
  if (!j.is_array()) return false;
  T items;
  items.reserve(j.size());
  for (const auto& e : j) {
    typename T::value_type item{};
    if (!readItem(e, item)) return false;
    items.push_back(std::move(item));
  }
  out = std::move(items);
  return true;
}
template <class T, class J, class F>
bool ReadJsonMap(const J& j, T& out, F&& readItem) {
  if (!j.is_object()) return false;
  T items;
  for (auto it = j.begin(); it != j.end(); ++it) {
    typename T::mapped_type item{};
    if (!readItem(it.value(), item)) return false;
    items.emplace(it.key(), std::move(item));
  }
  out = std::move(items);
  return true;
}

// Booleans, whole and real numbers, strings, and lists and text-keyed maps of them, read strictly.
// Other types (records with their own from_json) go through nlohmann and answer false on its errors.
template <class T, class J>
bool ReadJson(const J& j, T& out) {
  using namespace json_safe_detail;
  if constexpr (std::is_same_v<T, bool>) {
    if (!j.is_boolean()) return false;
    out = j.template get<bool>();
    return true;
  } else if constexpr (std::is_integral_v<T>) {
    return ReadWholeNumber(j, out);
  } else if constexpr (std::is_floating_point_v<T>) {
    return ReadRealNumber(j, out);
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!j.is_string()) return false;
    out = j.template get<std::string>();
    return true;
  } else if constexpr (IsVector<T>::value) {
    return ReadJsonList(j, out, [](const J& e, auto& item) { return ReadJson(e, item); });
  } else if constexpr (IsStringMap<T>::value) {
    return ReadJsonMap(j, out, [](const J& e, auto& item) { return ReadJson(e, item); });
  } else {
    try {
      out = j.template get<T>();
      return true;
    } catch (const nlohmann::json::exception&) {
      return false;
    }
  }
}

// Like j.get<T>(), but strict as ReadJson: throws nlohmann's type_error when the value does not fit,
// so readers built on exceptions keep their error path.
template <class T, class J>
T GetJsonStrict(const J& j) {
  if constexpr (json_safe_detail::kStrictKind<T>) {
    T v{};
    if (!ReadJson(j, v))
      throw nlohmann::json::type_error::create(302, std::string("value does not fit its field: ") + ShortJsonForLog(j),
                                               &j);
    return v;
  } else {
    return j.template get<T>();
  }
}

// A member that is absent or null keeps the field's value; any other value must fit the field
// (GetJsonStrict) or the read throws.
template <class T, class J>
void ReadMember(const J& j, const char* name, T& field) {
  auto it = j.find(name);
  if (it != j.end() && !it->is_null()) field = GetJsonStrict<T>(*it);
}

}  // namespace eng
