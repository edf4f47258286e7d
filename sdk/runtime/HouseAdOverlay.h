#pragma once
// What a house ad looks like on screen: a full-screen card above every panel with a countdown,
// and a skip button once the countdown has run out. It follows the ad service: shown while an ad
// plays, removed when it ends. The script presses "HouseAd/SkipBtn" like any other button.
namespace eng {
class Node;
class Text;
class Button;
}  // namespace eng

namespace zelko {

class AdService;

class HouseAdOverlay {
 public:
  static constexpr int kSortOrder = 10000;  // above every game canvas
  explicit HouseAdOverlay(AdService& ads) : ads_(ads) {}
  void Show();
  void Hide();
  // Per frame: refreshes the countdown and reveals the skip button.
  void Refresh();
  bool Visible() const { return root_ != nullptr; }

 private:
  AdService& ads_;
  eng::Node* root_ = nullptr;
  eng::Text* countdown_ = nullptr;
  eng::Node* skip_ = nullptr;
};

}  // namespace zelko
