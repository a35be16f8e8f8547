// SPDX-License-Identifier: MIT
// Every extra logs one "extras:" line, so a dump shows what a script or a player did.
#include "host/driver/dressing_extras.h"

#include "app/outside_names.h"
#include "game/room_extras.h"
#include "tarnix/log.h"

namespace driver {
namespace {

std::string of_princess(int princess) {
  return "princess " + std::to_string(princess);
}

// NoRoom leaves the switch by its break and becomes Nothing, so a caller of run() cannot tell a
// missing room from a look index that replace_look() refused.
ExtraResult result_of(SaveOutcome outcome) {
  switch (outcome) {
    case SaveOutcome::Saved:
      return ExtraResult::Done;
    case SaveOutcome::Full:
      return ExtraResult::Full;
    case SaveOutcome::NotSaved:
      return ExtraResult::NotSaved;
    case SaveOutcome::NoRoom:
      break;
  }
  return ExtraResult::Nothing;
}

ExtraResult done_if(bool done) {
  return done ? ExtraResult::Done : ExtraResult::Nothing;
}

}  // namespace

// The match is exact and case-sensitive. The pointer goes into the constant kExtras table, so it
// stays valid for the whole run; an unknown name gives null, which the caller must check.
const ExtraInfo* extra_named(std::string_view name) {
  for (const ExtraInfo& e : kExtras) {
    if (e.name == name) return &e;
  }
  return nullptr;
}

// Undo, StartOver and SaveLook ignore `n`. For the look extras it is the 0-based index, while the
// log counts from 1: `n` = 2 is logged as look 3.
ExtraResult DressingExtras::run(ExtraKind kind, std::uint32_t n) {
  switch (kind) {
    case ExtraKind::Undo:
      return done_if(undo());
    case ExtraKind::StartOver:
      return done_if(start_over());
    case ExtraKind::Surprise:
      return done_if(surprise(n));
    case ExtraKind::SaveLook:
      return result_of(save_look());
    case ExtraKind::ReplaceLook:
      return result_of(replace_look(n));
    case ExtraKind::OpenLook:
      return done_if(open_look(n));
    case ExtraKind::DeleteLook:
      return done_if(delete_look(n));
  }
  return ExtraResult::Nothing;
}

int DressingExtras::princess() const {
  return extras::room_princess(session_.screen());
}

bool DressingExtras::can_undo() const {
  return extras::undoable(session_.screen()) > 0;
}

bool DressingExtras::undo() {
  const bool done = extras::undo(session_.screen());
  tarnix::log(done ? "extras: undo" : "extras: nothing to undo");
  return done;
}

bool DressingExtras::start_over() {
  const bool done = extras::start_over(session_.screen());
  if (done) tarnix::log("extras: start over");
  return done;
}

bool DressingExtras::surprise(std::uint32_t seed) {
  const bool done = extras::surprise(session_.screen(), seed);
  if (done) tarnix::logf("extras: surprise %u", seed);
  return done;
}

// The path is built only when the store is first needed. After open_text() the store is already
// set, so this returns it without opening the file.
extras::SavedLooks& DressingExtras::store() {
  if (!store_) {
    store_.emplace();
    store_->open(session_.engine().files().writable_path() +
                 std::string(outside_names::kSavedLooksFile));
  }
  return *store_;
}

// emplace() destroys a store that is already open, along with its looks in memory, and any
// reference taken from store() or its looks dangles afterwards.
void DressingExtras::open_text(std::string_view text) {
  store_.emplace();
  store_->open_text(
      session_.engine().files().writable_path() + std::string(outside_names::kSavedLooksFile),
      text);
}

std::size_t DressingExtras::look_count() {
  return store().looks(princess()).size();
}

// Call this after the store has changed. The revision goes up even when the write failed, because
// the looks in memory differ by then and portraits drawn earlier are out of date. Only a
// successful write reaches the callback, with the store's whole text.
SaveOutcome DressingExtras::written(SaveOutcome ok) {
  ++looks_revision_;
  if (!store().last_write_ok()) {
    tarnix::log("extras: the look could not be saved on this device");
    return SaveOutcome::NotSaved;
  }
  if (on_written_) on_written_(store().text());
  return ok;
}

SaveOutcome DressingExtras::save_look() {
  const int n = princess();
  const std::optional<extras::Look> look = extras::current_look(session_.screen());
  // Checked before the first store() call, so a press outside a room does not open the looks file.
  if (n == 0 || !look) return SaveOutcome::NoRoom;
  if (store().full(n)) {
    tarnix::log("extras: " + of_princess(n) + " has 6 saved looks; one must be replaced");
    return SaveOutcome::Full;
  }
  store().add(n, *look);
  // The count is taken after add(), so it includes the new look: with two stored before, the log
  // says look 3.
  tarnix::log("extras: saved look " + std::to_string(store().looks(n).size()) + " of " +
              of_princess(n));
  return written(SaveOutcome::Saved);
}

SaveOutcome DressingExtras::replace_look(std::size_t index) {
  const int n = princess();
  const std::optional<extras::Look> look = extras::current_look(session_.screen());
  if (n == 0 || !look || !store().replace(n, index, *look)) return SaveOutcome::NoRoom;
  tarnix::log("extras: replaced look " + std::to_string(index + 1) + " of " + of_princess(n));
  return written(SaveOutcome::Saved);
}

bool DressingExtras::open_look(std::size_t index) {
  const int n = princess();
  // A reference into the store, not a copy: nothing may add, replace or remove looks while it is
  // in use. Wearing a look changes neither the store nor the revision.
  const std::vector<extras::Look>& looks = store().looks(n);
  if (index >= looks.size()) return false;
  if (!extras::wear(session_.screen(), looks[index])) {
    tarnix::log("extras: look " + std::to_string(index + 1) + " of " + of_princess(n) +
                " does not fit the room; left as it is");
    return false;
  }
  tarnix::log("extras: wearing look " + std::to_string(index + 1) + " of " + of_princess(n));
  return true;
}

bool DressingExtras::delete_look(std::size_t index) {
  const int n = princess();
  if (n == 0 || !store().remove(n, index)) return false;
  tarnix::log("extras: deleted look " + std::to_string(index + 1) + " of " + of_princess(n));
  return written(SaveOutcome::Saved) == SaveOutcome::Saved;
}

std::vector<tarnix::Image> DressingExtras::portraits() {
  std::vector<tarnix::Image> out;
  for (const extras::Look& look : store().looks(princess())) {
    std::optional<tarnix::Image> drawn =
        extras::draw_look(session_.screen(), look, kPortraitWidth, kPortraitHeight);
    // A look that cannot be drawn still gets an empty image, so portrait i always belongs to look
    // i, the index that open_look(), replace_look() and delete_look() take.
    out.push_back(drawn ? std::move(*drawn) : tarnix::Image{});
  }
  return out;
}

}  // namespace driver
