#pragma once
// The picture in the middle of the main screen: a few tubes of the tube look in use holding balls of
// the ball set in use, one ball lifted and bobbing over its tube, as if a pour were about to start.
// Rebuilt whenever the player puts another tube look or ball set to use.
#include "engine/Node.h"

class MainShowcase {
 public:
  // Draws into `holder` (a UI node); does nothing without one.
  explicit MainShowcase(eng::Node* holder);
  ~MainShowcase();
  MainShowcase(const MainShowcase&) = delete;
  MainShowcase& operator=(const MainShowcase&) = delete;

  void Rebuild();

 private:
  eng::Node* _holder;
  eng::Node* _content = nullptr;
};
