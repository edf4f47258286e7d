#pragma once
// Small animations the result and offer panels share.
#include <functional>
#include <string>

namespace eng {
class Image;
class Node;
class Text;
}  // namespace eng

namespace PanelAnim {

// A box or button popping in: alpha 0 and scale 0.3, grows to 1.2 in 0.25 s while fading in over
// 0.15 s, settles to 1 in 0.17 s. PopInNow starts at once; PopIn leaves the node as it is for
// `delay` and runs `done` when it has settled.
void PopInNow(eng::Node& node);
void PopIn(eng::Node& node, float delay, std::function<void()> done = nullptr);
// Hides a node by scale (it keeps its place and its button).
void HideByScale(eng::Node& node);
// The result title: the ribbon fills 0 -> 1 in 0.2 s, then the text swells to 1.5 and back in 0.1 s each.
void TitleIntro(eng::Image* ribbon, eng::Node* text);
// Counts a number text from `from` to `to` in `seconds`.
void CountUp(eng::Text& text, int from, int to, float seconds, std::function<void()> done = nullptr);
// Stops every animation of a node and of its children.
void StopAll(eng::Node& node);

}  // namespace PanelAnim
