// SPDX-License-Identifier: MIT
// The dressing room extras as every host offers them (undo, start over, surprise me, saved looks
// and their portraits), over one session and one looks file in its data directory. The looks file
// is read on first use, so a run that never touches an extra never reads or writes it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/game_session.h"
#include "game/saved_looks.h"
#include "tarnix/image.h"

namespace driver {

enum class SaveOutcome {
  Saved,     // the look is stored and the file written
  Full,      // six looks already: the host asks which one to replace
  NotSaved,  // kept in memory, but the file could not be written (a full disk)
  NoRoom,    // no dressing room on show
};

// The extras a host or a script presses, by the names scripts and the page use.
enum class ExtraKind { Undo, StartOver, Surprise, SaveLook, ReplaceLook, OpenLook, DeleteLook };
// What an extra's number is: none, the surprise's seed, or a saved look.
enum class ExtraArgument { None, Seed, Look };
struct ExtraInfo {
  std::string_view name;
  ExtraKind kind;
  ExtraArgument argument;
};
inline constexpr std::array<ExtraInfo, 7> kExtras{{
    {"undo", ExtraKind::Undo, ExtraArgument::None},
    {"start-over", ExtraKind::StartOver, ExtraArgument::None},
    {"surprise", ExtraKind::Surprise, ExtraArgument::Seed},
    {"save-look", ExtraKind::SaveLook, ExtraArgument::None},
    {"replace-look", ExtraKind::ReplaceLook, ExtraArgument::Look},
    {"open-look", ExtraKind::OpenLook, ExtraArgument::Look},
    {"delete-look", ExtraKind::DeleteLook, ExtraArgument::Look},
}};
const ExtraInfo* extra_named(std::string_view name);

enum class ExtraResult {
  Done,
  Nothing,   // nothing to undo, no room, no such look
  Full,      // six looks saved: the host asks which one to replace
  NotSaved,  // kept in memory, but the file could not be written
};

class DressingExtras {
 public:
  // Portraits in the row of saved looks: 3 : 4 like the game.
  static constexpr int kPortraitWidth = 96;
  static constexpr int kPortraitHeight = 128;

  explicit DressingExtras(game::GameSession& session) : session_(session) {}

  // The princess of the dressing room on show, else 0.
  int princess() const;
  bool can_undo() const;
  bool undo();
  bool start_over();
  bool surprise(std::uint32_t seed);
  // Any extra: `n` is the seed of a surprise or the look (0-based) of a look's extra.
  ExtraResult run(ExtraKind kind, std::uint32_t n);

  // The saved looks of the princess on show (none outside a room).
  std::size_t look_count();
  SaveOutcome save_look();
  // Look `index` (0-based) of the princess on show: replaced by the current look, worn again, or
  // removed (after the host's question). False for a bad index or outside a room.
  SaveOutcome replace_look(std::size_t index);
  bool open_look(std::size_t index);
  bool delete_look(std::size_t index);
  // The saved looks' portraits, drawn by the renderer from the room without its controls.
  std::vector<tarnix::Image> portraits();
  // Changes whenever a look is saved, replaced or deleted.
  std::uint64_t looks_revision() const { return looks_revision_; }

  // The looks file, opened on first use (tests and hosts may open it earlier).
  extras::SavedLooks& store();
  // The web host keeps the file in the browser's storage: called with the file's text after each
  // write that reached the file.
  void set_on_written(std::function<void(const std::string&)> on_written) {
    on_written_ = std::move(on_written);
  }
  // The web host reads the stored text itself before the first use.
  void open_text(std::string_view text);

 private:
  SaveOutcome written(SaveOutcome ok);

  game::GameSession& session_;
  std::optional<extras::SavedLooks> store_;
  std::function<void(const std::string&)> on_written_;
  std::uint64_t looks_revision_ = 0;
};

}  // namespace driver
