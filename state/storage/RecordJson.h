#pragma once
// The JSON form of records, stored and configuration alike. A record lists its members once, in
// declaration order:
//
//   struct LocalSetting {
//     bool Sound = false;
//     ...
//     template <class S, class V> static void Fields(S& self, V&& visit) { visit("Sound", self.Sound); ... }
//   };
//
// Writing gives one member per field in that order. Reading skips members it does not know, leaves
// fields whose member is missing at their zero value, and reads null as an empty text or list. A member
// of the wrong type (or a date-time that does not read) keeps its zero value and is logged: one odd
// member does not cost the player the rest of the record.
//
// Configuration records (remote texts, theme tables, the services configuration) are read by the same
// visitor through ReadFields, whose caller decides what a member that does not fit costs.
//
// Value forms: bool, integers and floats as numbers, std::string as a string, std::vector as an array,
// DateTime as "MM/dd/yyyy HH:mm:ss", a nested record (anything with Fields) as an object. Other types
// go through nlohmann's to_json/from_json.
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "core/DateTime.h"
#include "engine/JsonSafe.h"

namespace record_json {

using Json = nlohmann::ordered_json;

struct Probe {
  template <class T>
  void operator()(const char*, T&) {}
};
template <class T>
concept HasFields = requires(T& t) { T::Fields(t, Probe{}); };

using eng::IsStringMap;
using eng::IsVector;

// Receives a line for every member that could not be read (the storage layer logs it).
void ReportMember(const char* name, const std::string& why);

template <class T>
Json ToJson(const T& value);

template <class T>
Json ToValue(const T& v) {
  if constexpr (std::is_same_v<T, bool>) {
    return Json(v);
  } else if constexpr (std::is_integral_v<T> || std::is_floating_point_v<T> || std::is_same_v<T, std::string>) {
    return Json(v);
  } else if constexpr (std::is_enum_v<T>) {
    return Json(static_cast<std::underlying_type_t<T>>(v));
  } else if constexpr (std::is_same_v<T, DateTime>) {
    return Json(v.ToString());
  } else if constexpr (IsVector<T>::value) {
    Json a = Json::array();
    for (const auto& e : v) a.push_back(ToValue(e));
    return a;
  } else if constexpr (IsStringMap<T>::value) {
    Json o = Json::object();
    for (const auto& [k, e] : v) o[k] = ToValue(e);
    return o;
  } else if constexpr (HasFields<T>) {
    return ToJson(v);
  } else {
    return Json(v);
  }
}

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T, class J>
bool FromJson(const J& j, T& out);

// Reads one value; false (and `out` untouched) when the JSON value does not fit the type.
template <class T, class J>
bool FromValue(const J& j, T& out) {
  if constexpr (std::is_same_v<T, bool>) {
    if (!j.is_boolean()) return false;
    out = j.template get<bool>();
    return true;
  } else if constexpr (std::is_integral_v<T>) {
    return eng::ReadWholeNumber(j, out);
  } else if constexpr (std::is_floating_point_v<T>) {
    return eng::ReadRealNumber(j, out);
  } else if constexpr (std::is_enum_v<T>) {
    std::underlying_type_t<T> raw{};
    if (!FromValue(j, raw)) return false;
    out = static_cast<T>(raw);
    return true;
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (j.is_null()) {
      out.clear();
      return true;
    }
    if (!j.is_string()) return false;
    out = j.template get<std::string>();
    return true;
  } else if constexpr (std::is_same_v<T, DateTime>) {
    if (!j.is_string()) return false;
    auto dt = DateTime::Parse(j.template get_ref<const std::string&>());
    if (!dt) return false;
    out = *dt;
    return true;
  } else if constexpr (IsVector<T>::value) {
    if (j.is_null()) {
      out.clear();
      return true;
    }
    return eng::ReadJsonList(j, out, [](const J& e, auto& item) { return FromValue(e, item); });
  } else if constexpr (IsStringMap<T>::value) {
    if (j.is_null()) {
      out.clear();
      return true;
    }
    return eng::ReadJsonMap(j, out, [](const J& e, auto& item) { return FromValue(e, item); });
  } else if constexpr (IsOptional<T>::value) {
    if (j.is_null()) {
      out.reset();
      return true;
    }
    typename T::value_type v{};
    if (!FromValue(j, v)) return false;
    out = std::move(v);
    return true;
  } else if constexpr (HasFields<T>) {
    if (!j.is_object()) return false;
    T rec{};
    FromJson(j, rec);
    out = std::move(rec);
    return true;
  } else {
    try {
      out = j.template get<T>();
      return true;
    } catch (const nlohmann::json::exception&) {
      return false;
    }
  }
}

template <class T>
Json ToJson(const T& value) {
  Json o = Json::object();
  T::Fields(value, [&o](const char* name, const auto& field) { o[name] = ToValue(field); });
  return o;
}

// Fills `out` from the object `j` by T::Fields: a missing member keeps its field's value, and so does
// a null one when `nullKeeps`; a member that does not fit its field keeps the field's value and is
// handed to `onBad(name, value)`. False only when `j` is not an object.
template <class T, class J, class OnBad>
bool ReadFields(const J& j, T& out, OnBad&& onBad, bool nullKeeps = false) {
  if (!j.is_object()) return false;
  T::Fields(out, [&](const char* name, auto& field) {
    auto it = j.find(name);
    if (it == j.end() || (nullKeeps && it->is_null())) return;
    if (!FromValue(*it, field)) onBad(name, *it);
  });
  return true;
}

// A stored record: an odd member is logged and keeps its zero value.
template <class T, class J>
bool FromJson(const J& j, T& out) {
  return ReadFields(j, out, [](const char* name, const J& value) {
    ReportMember(name, "has a value of another type: " + eng::ShortJsonForLog(value));
  });
}

}  // namespace record_json
