#pragma once
// The pour budgets of a bomb level: the per-level guide table, the table by colours and tube
// capacity, and the shrinking budget granted on each continue.
#include <string>
#include <vector>

struct BoomGuideStep {
  int Level = 0;
  int Step = 0;
};

struct BoomStep {
  int Color = 0;    // number of colours
  int Section = 0;  // tube capacity
  int Step = 0;
};

class BoomStepData {
 public:
  // guide_step: "level-pours,..."; step: "colours-capacity-pours,...". Malformed entries are
  // skipped and logged.
  BoomStepData(const std::string& guide_step, const std::string& step);

  // Starts the grants of the level over (a replay).
  void Reset() { _playTimes = 0; }
  // The next grant: the full budget twice, then 5 pours less per grant down to a floor.
  int GetPlaySteps();
  // Looks the level's budget up, makes it the full budget and returns the first grant.
  int GetDefaultStep(int level, int colors, int sections);

  std::vector<BoomGuideStep> GuideSteps;
  std::vector<BoomStep> BoomSteps;
  int CurrentStep = 0;

  int MaxStep() const { return _maxStep; }
  int PlayTimes() const { return _playTimes; }

 private:
  int _maxStep = 0;
  int _playTimes = 0;
};
