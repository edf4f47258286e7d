#pragma once
// Pictures inside a text: a tag <quad index=N size=S width=W> in the text leaves a gap of W em
// spaces (W defaults to 1) where the picture tagObjects[N] is placed, scaled to the gap. Pictures
// without a tag are hidden (scale 0). A tag with a number that cannot be read places nothing.
#include <string>
#include <vector>

#include "engine/Node.h"

class TextTagHook : public eng::Component {
 public:
  std::vector<eng::Node*> tagObjects;

  struct Tag {
    int index = 0;
    float size = 0.f;
    float width = 1.f;
    size_t at = 0;  // byte offset of the gap in the shown text
  };
  // Splits a tagged text into the text shown and its tags; false when a number cannot be read.
  static bool Parse(const std::string& tagged, std::string& shown, std::vector<Tag>& tags);

  void LateUpdate(float dt) override;

 private:
  void Place(const std::string& tagged);
  std::string shown_;
};
