// SPDX-License-Identifier: MIT
// What the desktop host shows over the game: the "More games" badge, the camera badge and the
// extras of the dressing rooms (undo, start over held one second, surprise me, the heart and the
// saved looks' portraits), toasts, dialogs, the house advertisement card, the grown-ups' gate and
// corner and the placeholder banner. While a dialog, the gate, the corner or the card is up, every
// press belongs to the host and the game sees none of it. Every host control is at least 48 x 48
// points.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "grownup_gate.h"
#include "host/driver/photo.h"
#include "host/driver/room_badges.h"
#include "host_timing.h"
#include "tarnix/image.h"

namespace wardrova::desktop {

// Window pixels, origin top left, y down: the game's frame is the window's drawable.
using UiRect = driver::PixelRect;

// The gate's keys are Gate0 + GateKey, in GateKey's order.
enum class UiButton {
  None,
  MoreGames,
  Photo,
  AdClose,
  DialogOk,
  DialogYes,
  DialogNo,
  Banner,
  Undo,
  StartOver,
  Surprise,
  SaveLook,
  Look,
  Gate0,
  Gate1,
  Gate2,
  Gate3,
  Gate4,
  Gate5,
  Gate6,
  Gate7,
  Gate8,
  Gate9,
  GateDelete,
  GateOk,
  GateCancel,
  Corner,
  CornerGate,
  CornerDelete,
  CornerClose
};
UiButton gate_button(GateKey key);

// What the host must do after an input the overlay handled. Share: a grown-up let the picture the
// game handed over leave. ToggleGate and DeleteEverything come from the grown-ups' corner. The
// look commands are about command_look().
enum class UiCommand {
  None,
  Quit,
  TakePhoto,
  Share,
  ToggleGate,
  DeleteEverything,
  Undo,
  StartOver,
  Surprise,
  SaveLook,
  OpenLook,
  ReplaceLook,
  DeleteLook,
};

// What waits behind the grown-ups' gate.
enum class GateFor { Share, Photo, MoreGames, Corner };

// The dressing room extras on show: each badge's box (none: not shown, in RoomBadge order), one
// box and picture per saved look, and whether there is anything to undo. `pictures_revision`
// changes whenever the pictures do.
struct ExtrasView {
  std::array<std::optional<UiRect>, driver::kRoomBadgeCount> badges{};
  std::vector<UiRect> portraits;
  std::vector<tarnix::Image> pictures;
  std::uint64_t pictures_revision = 0;
  bool can_undo = false;
};

struct Dialog {
  // Leave, DeleteAll and DeleteLook ask No or Yes; a message has OK.
  enum class Kind { Message, Leave, DeleteAll, DeleteLook };
  Kind kind = Kind::Message;
  std::string title;
  std::string text;
  std::size_t look = 0;  // DeleteLook: which look (0-based)
};

class HostUi {
 public:
  // The page's timings too (host/host_ui.json). Seconds a toast stays; seconds before the
  // advertisement can be closed.
  static constexpr double kToastSeconds = host_timing::kToastSeconds;
  static constexpr double kAdLockSeconds = host_timing::kHouseCardLockSeconds;
  // The corner's badge opens the gate once held this long.
  static constexpr double kCornerHoldSeconds = host_timing::kCornerHoldSeconds;

  // The smallest side of a host control, in points.
  static constexpr float kMinTargetPoints = host_timing::kMinTargetPoints;
  // Start over and deleting a look are held this long.
  static constexpr double kHoldSeconds = host_timing::kHoldSeconds;

  void set_view_size(int width, int height);
  // Drawable pixels per window point (2 on a HiDPI screen).
  void set_pixel_ratio(float ratio);
  int view_width() const { return width_; }
  int view_height() const { return height_; }
  // The game keeps `percent` of the height; the banner fills the rest at the bottom.
  void show_banner(int percent);

  // --- Services -------------------------------------------------------------------------------
  void set_more_button(bool shown);
  // The camera badge where the game's frame has it (a dressing room on show), or none.
  void set_photo_badge(std::optional<UiRect> rect);
  // On the home screen the badge's note comes as a pop-up dialog, elsewhere as a toast.
  void set_home_popup(bool on) { home_popup_ = on; }
  bool home_popup() const { return home_popup_; }
  void show_house_ad(double now);
  // `small_print` goes under the text in a smaller font (a file's path for the desktop user).
  void show_toast(std::string text, double now, std::string small_print = {});
  void show_message(std::string title, std::string text);
  // The "Leave Wardrova?" dialog; asking again while it is up changes nothing.
  void ask_leave();
  void set_extras(ExtrasView view);
  const ExtrasView& extras() const { return extras_; }
  // Six looks are saved: the next tap on a portrait replaces that look; any other press cancels.
  void ask_which_look_to_replace(double now);
  bool choosing_replacement() const { return choosing_replacement_; }

  // The grown-ups' gate before anything leaves the game (on unless switched off); while it is off
  // ask_gate() lets everything through at once.
  void set_gate(bool on) { gate_on_ = on; }
  bool gate_on() const { return gate_on_; }
  void seed_gate(std::uint64_t seed) { gate_ = GrownUpGate(seed); }
  // Asks the question for `what` (one at a time: a second ask while it is up changes nothing).
  // The answer comes as the command of the release that passes it: TakePhoto or Share (More
  // games shows its note itself); a wrong answer or Cancel ends the question with no command.
  // With the gate off, the command for `what` at once.
  UiCommand ask_gate(GateFor what, double now);
  const GrownUpGate* gate() const { return gate_for_ ? &gate_ : nullptr; }

  // The grown-ups' corner: its badge shows on the main menu; held for a second it asks the gate,
  // and a right answer sets corner_requested() for the host to fill the corner with what the game
  // keeps (show_corner). The corner stays up until closed.
  void set_corner_badge(bool shown);
  bool corner_badge_shown() const { return corner_badge_; }
  bool corner_requested() const { return corner_requested_; }
  void show_corner(std::vector<std::string> lines);
  void close_corner();
  bool corner_shown() const { return corner_.has_value(); }
  const std::vector<std::string>& corner_lines() const { return corner_ ? *corner_ : no_lines_; }
  // How far the badge's hold has come, 0 to 1 (0 when not held).
  double corner_hold(double now) const;

  // --- Input ----------------------------------------------------------------------------------
  // True when the host takes this press (and the rest of that pointer's gesture). A hold is timed
  // from `now`.
  bool press(float x, float y, double now);
  bool press(float x, float y) { return press(x, y, 0.0); }
  // The release of a pointer the host took: a button acts when pressed and released on it.
  UiCommand release(float x, float y, double now);
  // True when the host used the back key (a dialog or the card was up).
  bool back_key(double now);
  // Enter: OK / Yes of the dialog on top, or closing the card once it may be closed.
  UiCommand confirm_key(double now);
  // The photo key: a photo (behind the gate) while the camera badge shows and nothing covers the
  // game.
  UiCommand photo_key(double now);

  // --- Time -----------------------------------------------------------------------------------
  // Ends an expired toast, unlocks the card's close button and times a hold; true when the picture
  // changed.
  bool update(double now);
  // The command a hold completed (start over), once; None otherwise.
  UiCommand take_command();
  // The look the last look command is about (0-based).
  std::size_t command_look() const { return command_look_; }
  // 0..1 while start over or a portrait is held, else 0.
  float hold_progress() const { return hold_progress_; }
  UiButton held_button() const { return hold_since_ ? pressed_ : UiButton::None; }
  // The portrait pressed last (0-based).
  std::size_t pressed_look() const { return pressed_look_; }
  // The next time update() has work (infinity when none).
  double next_deadline() const;

  // --- State for drawing ----------------------------------------------------------------------
  // Changes with every change of what is shown.
  std::uint64_t revision() const { return revision_; }
  bool empty() const;
  bool more_button_shown() const { return more_shown_; }
  bool photo_badge_shown() const { return photo_rect_.has_value(); }
  bool ad_shown() const { return ad_since_.has_value(); }
  bool ad_closable() const { return ad_closable_; }
  const Dialog* dialog() const { return dialogs_.empty() ? nullptr : &dialogs_.front(); }
  const std::string* toast() const { return toast_ ? &*toast_ : nullptr; }
  const std::string& toast_small_print() const { return toast_small_; }
  int banner_percent() const { return banner_percent_; }

  // --- Layout (window pixels) -----------------------------------------------------------------
  // One layout unit: a design pixel of the 768 x 1024 frame, kept square.
  float unit() const;
  UiRect more_button_rect() const;
  // Empty while the camera badge is not shown; grown from its bottom left corner to the smallest
  // target size where the game's corner is smaller.
  UiRect photo_badge_rect() const;
  UiRect banner_rect() const;
  UiRect ad_card_rect() const;
  UiRect ad_close_rect() const;
  UiRect dialog_rect() const;
  UiRect dialog_button_rect(UiButton button) const;
  UiRect corner_badge_rect() const;
  UiRect corner_rect() const;
  // The corner's buttons (CornerGate, CornerDelete, CornerClose); empty while it is not up.
  UiRect corner_button_rect(UiButton button) const;
  UiRect gate_rect() const;
  // Empty while the gate is not up.
  UiRect gate_key_rect(GateKey key) const;
  // Where the typed digits show.
  UiRect gate_entry_rect() const;
  // The smallest side of a host control in window pixels.
  float min_target() const { return kMinTargetPoints * pixel_ratio_; }
  // A badge of the extras, or look `index`'s portrait; empty while not shown.
  UiRect extras_badge_rect(driver::RoomBadge badge) const;
  UiRect portrait_rect(std::size_t index) const;
  // The bottom of the area the toast sits above (the banner's or the camera badge's top, or the
  // window's bottom).
  float toast_baseline() const;

 private:
  // The button under (x, y) among those active now, topmost first (a portrait's index in `look`).
  UiButton hit(float x, float y, std::size_t* look = nullptr) const;
  UiButton hit_extras(float x, float y, std::size_t* look) const;
  bool extras_in_bars() const;
  UiRect bar_cell(int slot) const;
  void end_hold(double now);
  UiCommand activate(UiButton button, double now);
  UiCommand gate_key(GateKey key, double now);
  UiCommand passed(GateFor what, double now);
  void coming_soon(double now);
  // A button of `w` x `h` layout units centred on (cx, cy), grown to the smallest target size.
  UiRect target(float cx, float cy, float w, float h) const;
  bool modal() const {
    return !dialogs_.empty() || ad_since_.has_value() || gate_for_.has_value() ||
           corner_.has_value();
  }
  void changed() { ++revision_; }

  int width_ = 0;
  int height_ = 0;
  float pixel_ratio_ = 1.0f;
  int banner_percent_ = 100;
  bool more_shown_ = false;
  std::optional<UiRect> photo_rect_;
  bool home_popup_ = false;
  std::optional<double> ad_since_;
  bool ad_closable_ = false;
  std::optional<std::string> toast_;
  std::string toast_small_;
  double toast_until_ = 0.0;
  bool gate_on_ = true;
  GrownUpGate gate_{0x5eed};
  std::optional<GateFor> gate_for_;
  bool corner_badge_ = false;
  std::optional<double> corner_held_since_;
  bool corner_requested_ = false;
  std::optional<std::vector<std::string>> corner_;
  std::vector<std::string> no_lines_;
  std::deque<Dialog> dialogs_;
  UiButton pressed_ = UiButton::None;
  std::uint64_t revision_ = 0;
  ExtrasView extras_;
  std::size_t pressed_look_ = 0;
  std::size_t command_look_ = 0;
  bool choosing_replacement_ = false;
  std::optional<double> hold_since_;
  float hold_progress_ = 0.0f;
  UiCommand pending_ = UiCommand::None;
};

}  // namespace wardrova::desktop
