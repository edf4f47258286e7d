#pragma once
// A text whose content is a localization key: it shows the key's text in the current language each
// time it is refreshed (panels refresh their texts when shown). Templates give the key as the text's
// "key" field.
#include <string>

#include "engine/Node.h"

namespace eng {
class Text;
}

class LocalizedText : public eng::Component {
 public:
  LocalizedText() = default;
  explicit LocalizedText(std::string key) : key_(std::move(key)) {}

  const std::string& Key() const { return key_; }
  void SetKey(std::string key);
  // Puts the key's text into the node's Text.
  void Refresh();

  // The text of a key in the current language.
  static std::string Lookup(const std::string& key);

  void Awake() override { Refresh(); }

 private:
  std::string key_;
};
