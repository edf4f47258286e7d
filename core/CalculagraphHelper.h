#pragma once
// Interval timers keyed by id, ticked once per frame with the game clock's delta. A component singleton
// (Instance() puts it in the scene). Main thread only.
//
// An item fires when its accumulated time reaches its interval, at most once per frame: a frame longer
// than the interval fires once and restarts from 0 (the surplus is dropped). Items removed while the
// list is being ticked (by an action) are taken out after the pass; they do not make the pass skip the
// item after them; items added by an action start counting from the next frame.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/SingleMono.h"

struct CalculagraphItem {
  std::string id;
  double interval_timer = 0;
  std::function<void()> interval_action;
  int64_t repeat_count = 1;  // firings left; negative: without end
  double duration = 0;
  bool pause = false;
  bool removed = false;  // taken out during a pass, erased after it
};

class CalculagraphHelper : public SingleMono<CalculagraphHelper> {
 public:
  CalculagraphHelper();
  ~CalculagraphHelper() override;

  // Fires once after Interval seconds. Ignored when an item with ID exists.
  void AddCalulagraph(std::string_view ID, double Interval, std::function<void()> EndAction);
  // Fires every Interval seconds, Repeat times (negative: without end; 0 acts as 1). Ignored when ID exists.
  void AddCalulagraph(std::string_view ID, int64_t Repeat, double Interval, std::function<void()> IntervalAction);
  void RemoveCalculapraph(std::string_view ID);
  void PauseCalculapraph(std::string_view ID, bool pause);

  bool Has(std::string_view ID) const;
  const CalculagraphItem* Find(std::string_view ID) const;

  // Per frame (the engine calls Update), with the frame's game-time delta in seconds.
  void Update(float dt) override { Tick(dt); }
  void Tick(double dt);
  void Clear();

 private:
  CalculagraphItem* FindLive(std::string_view ID) const;

  std::vector<std::unique_ptr<CalculagraphItem>> calculagraph_list;
  std::vector<std::string> remove_calculapraph_id_list;
  int ticking_ = 0;
};
