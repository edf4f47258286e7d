#pragma once
// The notice that the level can no longer be finished from the board on screen: a card slides in
// under the top bar, and the helps that get out of it (undo, the extra tube, replay) glow. It
// follows the level controller's "dead_end" event; the buttons stay the screen's own.
#include <vector>

namespace eng {
class Node;
}  // namespace eng

class DeadEndNotice {
 public:
  static constexpr float SlideTime = 0.3f;

  // screen: the game screen's root; the helps are found under it by their node names.
  explicit DeadEndNotice(eng::Node* screen);
  void AddListener();
  void RemoveListener();
  void Show(bool on);
  bool Shown() const { return _shown; }

 private:
  void Build();
  void Glow(bool on);

  eng::Node* _screen = nullptr;
  eng::Node* _card = nullptr;
  std::vector<eng::Node*> _glows;
  bool _shown = false;
};
