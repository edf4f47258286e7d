#pragma once
// One page of a pager. The hooks do nothing here; page kinds (the theme pages) override them.
#include "engine/Node.h"

class UIPageItem : public eng::Component {
 public:
  virtual void OnSelect() {}
  virtual void UnSelect() {}
  // A press on the page that is already the current one.
  virtual void JoinClick() {}
};
