// SPDX-License-Identifier: MIT
// What a visit of a dressing room changed, as steps the room can replay from how it opened: items
// put on and views switched. A replay of `actions()` from the opening gives the room as it is now.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "dressup/category.h"

namespace dressup {

// One change through the room's own paths: an item put on as its thumbnail's tap does, or a view
// entered as its button does (value 1 = half view, 2 = full view).
struct LookAction {
  enum class Kind : std::uint8_t { PutOn, View };
  Kind kind = Kind::PutOn;
  Category category = Category::EyeColour;  // PutOn only
  int value = 0;                            // PutOn: the item (1-based); View: 1 or 2
  bool operator==(const LookAction&) const = default;
};
using LookActions = std::vector<LookAction>;

// The steps of one visit. The oldest steps beyond kMaxUndo fold into a base that can no longer be
// undone; a step that restarts (start over, surprise, a saved look) replays from the opening.
// Nothing is dropped from a replay: a panel opened leaves its traces, so the room after a replay
// is the room after the same taps.
class RoomHistory {
 public:
  static constexpr std::size_t kMaxUndo = 50;

  // A step made of the actions of one tap; nothing when `actions` is empty and not a restart.
  void record(LookActions actions, bool restart = false);
  std::size_t undoable() const { return steps_.size(); }
  // Takes back the last step; false when there is none.
  bool undo();
  // Every action from the opening (or the last restart) to now, in order.
  LookActions actions() const;

 private:
  struct Step {
    bool restart = false;
    LookActions actions;
  };
  LookActions base_;
  std::vector<Step> steps_;
};

// `actions` without a PutOn that a later PutOn of the same category replaces before any view
// switch. The top and the skirt are kept whole: each choice of one depends on the other.
LookActions compact(const LookActions& actions);

}  // namespace dressup
