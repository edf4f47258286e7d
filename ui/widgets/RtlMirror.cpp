/*
 * Turns a laid-out node tree into its mirror image for right-to-left languages. Mirror checks
 * Active(), flips the node's own layout order, then MirrorTree walks down through the children.
 * Each step toggles what it finds, so a second call on the same tree turns it back.
 */
#include "ui/widgets/RtlMirror.h"

#include "engine/Image.h"
#include "engine/LayoutGroup.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "ui/localization/LocalizationHelper.h"

namespace RtlMirror {
namespace {

eng::TextAlign Flip(eng::TextAlign a) {
  // Relies on the values running in rows of three, left to right: 3 becomes 5, 4 stays 4.
  const int i = static_cast<int>(a), column = i % 3;
  return static_cast<eng::TextAlign>(i - column + (2 - column));
}

void MirrorTree(eng::Node& n) {
  for (auto& child : n.Children()) {
    if (eng::RectTransform* r = child->Rect()) {
      const eng::Vec2 min = r->AnchorMin(), max = r->AnchorMax(), pivot = r->Pivot(), pos = r->AnchoredPosition();
      // The edges swap roles: anchors 0 to 0.25 become 0.75 to 1.
      r->SetAnchors({1.f - max.x, min.y}, {1.f - min.x, max.y});
      r->SetPivot({1.f - pivot.x, pivot.y});
      r->SetAnchoredPosition({-pos.x, pos.y});
    }
    // Arrows point the way the reader goes: a glyph is drawn flipped.
    if (child->Name() == "Glyph") {
      const eng::Vec3 s = child->LocalScale();
      child->SetLocalScale({-s.x, s.y, s.z});
    }
    if (auto* text = child->GetComponent<eng::Text>()) text->SetAlignment(Flip(text->Alignment()));
    if (auto* image = child->GetComponent<eng::Image>();
        image && image->Type() == eng::ImageType::Filled && image->GetFillMethod() == eng::FillMethod::Horizontal)
      image->SetFillOrigin(1 - image->FillOrigin());
    // The mirrored placement already puts a left-aligned block on the right.
    if (auto* layout = child->GetComponent<eng::LayoutGroup>()) layout->SetMirrored(!layout->Mirrored());
    MirrorTree(*child);
  }
}

}  // namespace

bool Active() { return LocalizationHelper::IsRightToLeft(); }

void Mirror(eng::Node* node) {
  if (node == nullptr || !Active()) return;
  // The node's own anchors, pivot and offset are left alone, so it keeps its place.
  if (auto* layout = node->GetComponent<eng::LayoutGroup>()) layout->SetMirrored(!layout->Mirrored());
  MirrorTree(*node);
}

float X(float x) { return Active() ? -x : x; }

}  // namespace RtlMirror
