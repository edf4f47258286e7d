/*
 * Owns the timers in a vector and finds them by a linear scan that passes over marked items.
 * Removal has two stages: an item is marked first and erased only when ticking_ is back at zero,
 * so the indexes and item pointers of a running pass stay valid. A marked id counts as absent at
 * once and can be added again before the erase.
 */
#include "core/CalculagraphHelper.h"

#include <algorithm>

CalculagraphHelper::CalculagraphHelper() = default;
CalculagraphHelper::~CalculagraphHelper() = default;

CalculagraphItem* CalculagraphHelper::FindLive(std::string_view ID) const {
  for (auto& item : calculagraph_list)
    if (!item->removed && item->id == ID) return item.get();
  return nullptr;
}

bool CalculagraphHelper::Has(std::string_view ID) const { return FindLive(ID) != nullptr; }
const CalculagraphItem* CalculagraphHelper::Find(std::string_view ID) const { return FindLive(ID); }

void CalculagraphHelper::AddCalulagraph(std::string_view ID, double Interval, std::function<void()> EndAction) {
  AddCalulagraph(ID, 1, Interval, std::move(EndAction));
}

void CalculagraphHelper::AddCalulagraph(std::string_view ID, int64_t Repeat, double Interval,
                                        std::function<void()> IntervalAction) {
  if (FindLive(ID)) return;
  auto item = std::make_unique<CalculagraphItem>();
  item->id = std::string(ID);
  item->interval_timer = Interval;
  item->interval_action = std::move(IntervalAction);
  item->repeat_count = Repeat;
  calculagraph_list.push_back(std::move(item));
}

void CalculagraphHelper::RemoveCalculapraph(std::string_view ID) {
  CalculagraphItem* item = FindLive(ID);
  if (!item) return;
  item->removed = true;
  if (ticking_ == 0)
    std::erase_if(calculagraph_list, [](const std::unique_ptr<CalculagraphItem>& i) { return i->removed; });
}

void CalculagraphHelper::PauseCalculapraph(std::string_view ID, bool pause) {
  if (CalculagraphItem* item = FindLive(ID)) item->pause = pause;
}

void CalculagraphHelper::Tick(double dt) {
  if (calculagraph_list.empty()) return;
  // The destructor ends the pass even when an action throws, and with nested ticks only the
  // outermost one erases.
  struct Pass {
    CalculagraphHelper& h;
    explicit Pass(CalculagraphHelper& x) : h(x) { ++h.ticking_; }
    ~Pass() {
      if (--h.ticking_ == 0)
        std::erase_if(h.calculagraph_list, [](const std::unique_ptr<CalculagraphItem>& i) { return i->removed; });
    }
  } pass(*this);
  // Only the items present when the pass starts: one added by an action starts counting next frame
  // (otherwise a one-shot re-adding itself would fire again and again within one frame).
  const size_t count = calculagraph_list.size();
  for (size_t i = 0; i < count; ++i) {
    // Indexed afresh each round, since an action that adds a timer may reallocate the vector; the
    // item itself does not move.
    CalculagraphItem* item = calculagraph_list[i].get();
    if (item->removed || item->pause) continue;
    item->duration += dt;
    if (item->interval_timer > item->duration) continue;
    item->duration = 0;
    // Counts down from positive values only: 3 ends at the third firing, a negative count never
    // reaches 0.
    if (item->repeat_count > 0) --item->repeat_count;
    if (item->interval_action) item->interval_action();  // a removal inside only marks the item
    if (item->repeat_count == 0) item->removed = true;
  }
}

void CalculagraphHelper::Clear() {
  for (auto& item : calculagraph_list) item->removed = true;
  // During a pass the marked items are left for the guard in Tick to erase.
  if (ticking_ == 0) calculagraph_list.clear();
}
