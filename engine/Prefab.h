#pragma once
// Node trees described as JSON (panel layouts, art assemblies), built on demand. A description:
//   {"name": "Toast", "active": true,
//    "rect": {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1], "pos": [0, -40],
//             "size": [800, 120]}            or {"stretch": [left, bottom, right, top]},
//    "position": [x, y, z], "rotation": deg, "scale": [x, y],          (world nodes)
//    "image": {"color": "#RRGGBBAA", "shape": "rounded", "radius": 30, "shaded": false,
//              "texture": "config/art/panel", "type": "simple|sliced|filled", "fill": 1,
//              "method": "horizontal|vertical|radial", "origin": 0, "clockwise": true,
//              "border": [l, b, r, t], "gradient": ["#top", "#bottom"], "raycast": true},
//    "sprite": {... as image, plus "size": [w, h], "pivot": [x, y], "layer": 0, "order": 0},
//    "text": {"text": "70001", "size": 48, "align": "middle-center", "color": "#FFFFFF", "bold": false,
//             "wrap": false, "shrink": 20, "outline": 3, "font": "Noto Sans", "raycast": false},
//    "button": {"interactable": true, "pressed": "ui/art/x_pressed"}, "group": {"alpha": 1, "blocks": true, "interactable": true},
//    "layout": {"kind": "vertical|horizontal|grid", "spacing": 10 or [x, y], "padding": [l, r, t, b],
//               "align": "upper-center", "cell": [w, h], "columns": 0, "expand": false, "fit": false},
//    "scroll": {"content": "Viewport/Content", "horizontal": false, "vertical": true},
//    "box": {"size": [w, h], "offset": [x, y]}, "canvas": {"order": 0, "match": 0},
//    "children": [ ... ]}
// Unknown keys are ignored; values of the wrong type are logged and skipped; whole numbers out of their
// range (orders, layers, fill origin 0..3, columns) and grid cells under 1 are clamped with a warning.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Math.h"
#include "engine/Node.h"

namespace eng {

class Prefab {
 public:
  static std::unique_ptr<Node> Build(const nlohmann::json& description);
  // Registers a template named name that builds the description stored at a resource path.
  static bool RegisterResource(const std::string& name, const std::string& resourcePath);
  // "#RGB", "#RRGGBB" or "#RRGGBBAA"; white when unreadable.
  static Color ParseColor(const std::string& text);
};

}  // namespace eng
