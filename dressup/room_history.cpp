// SPDX-License-Identifier: MIT
// The history of a visit: at most kMaxUndo steps over a base of everything older.
#include "dressup/room_history.h"

#include <utility>

namespace dressup {
namespace {

void append(LookActions& to, const LookActions& more) {
  to.insert(to.end(), more.begin(), more.end());
}

bool coupled(Category c) {
  return c == Category::Top || c == Category::Skirt;
}

}  // namespace

void RoomHistory::record(LookActions actions, bool restart) {
  if (actions.empty() && !restart) return;
  steps_.push_back({restart, std::move(actions)});
  if (steps_.size() <= kMaxUndo) return;
  Step& oldest = steps_.front();
  if (oldest.restart) base_.clear();
  append(base_, oldest.actions);
  steps_.erase(steps_.begin());
}

bool RoomHistory::undo() {
  if (steps_.empty()) return false;
  steps_.pop_back();
  return true;
}

LookActions RoomHistory::actions() const {
  LookActions out = base_;
  for (const Step& s : steps_) {
    if (s.restart) out.clear();
    append(out, s.actions);
  }
  return out;
}

// A non-coupled PutOn sets only its own category's index and picture, so a later one of the same
// category in the same view leaves no trace of it.
LookActions compact(const LookActions& actions) {
  LookActions out;
  for (std::size_t i = 0; i < actions.size(); ++i) {
    const LookAction& a = actions[i];
    bool replaced = false;
    if (a.kind == LookAction::Kind::PutOn && !coupled(a.category)) {
      for (std::size_t j = i + 1; j < actions.size(); ++j) {
        if (actions[j].kind == LookAction::Kind::View) break;
        if (actions[j].category == a.category) {
          replaced = true;
          break;
        }
      }
    }
    if (!replaced) out.push_back(a);
  }
  return out;
}

}  // namespace dressup
