#pragma once
// A tag to stop a group of tweens by: a number, a text or an object's identity.
#include <cstdint>
#include <string>
#include <utility>

namespace eng {

class TweenId {
 public:
  TweenId() = default;
  TweenId(int value) : kind_(Kind::Number), number_(value) {}
  TweenId(std::int64_t value) : kind_(Kind::Number), number_(value) {}
  TweenId(const char* text) : kind_(Kind::Text), text_(text ? text : "") {}
  TweenId(std::string text) : kind_(Kind::Text), text_(std::move(text)) {}
  TweenId(const void* identity)
      : kind_(Kind::Identity), number_(static_cast<std::int64_t>(reinterpret_cast<std::uintptr_t>(identity))) {}

  bool Empty() const { return kind_ == Kind::None; }
  bool operator==(const TweenId& o) const {
    return kind_ == o.kind_ && number_ == o.number_ && text_ == o.text_;
  }

 private:
  enum class Kind { None, Number, Text, Identity };
  Kind kind_ = Kind::None;
  std::int64_t number_ = 0;
  std::string text_;
};

}  // namespace eng
