// SPDX-License-Identifier: MIT
// What the desktop host shows over the game: the "More games" badge, the camera badge and the
// extras of the dressing rooms (undo, start over held one second, surprise me, the heart and the
// saved looks' portraits), toasts, dialogs, the house advertisement card and the placeholder
// banner. While a dialog or the card is up, every press belongs to the host and the
// game sees none of it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <limits>
#include <optional>
#include <string>

#include "host/driver/photo.h"
#include "host/driver/room_badges.h"
#include "tarnix/image.h"

namespace wardrova::desktop {

// Window pixels, origin top left, y down: the game's frame is the window's drawable.
using UiRect = driver::PixelRect;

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
};

// What the host must do after an input the overlay handled. The look commands are about
// command_look().
enum class UiCommand {
  None,
  Quit,
  TakePhoto,
  Undo,
  StartOver,
  Surprise,
  SaveLook,
  OpenLook,
  ReplaceLook,
  DeleteLook,
};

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
  // Leave and DeleteLook ask Yes or No; a message has OK.
  enum class Kind { Message, Leave, DeleteLook };
  Kind kind = Kind::Message;
  std::string title;
  std::string text;
  std::size_t look = 0;  // DeleteLook: which look (0-based)
};

class HostUi {
 public:
  // Seconds a toast stays; seconds before the advertisement can be closed.
  static constexpr double kToastSeconds = 3.5;
  static constexpr double kAdLockSeconds = 1.0;
  // Start over and deleting a look are held this long.
  static constexpr double kHoldSeconds = 1.0;

  void set_view_size(int width, int height);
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
  void show_toast(std::string text, double now);
  void show_message(std::string title, std::string text);
  // The "Leave Wardrova?" dialog; asking again while it is up changes nothing.
  void ask_leave();
  void set_extras(ExtrasView view);
  const ExtrasView& extras() const { return extras_; }
  // Six looks are saved: the next tap on a portrait replaces that look; any other press cancels.
  void ask_which_look_to_replace(double now);
  bool choosing_replacement() const { return choosing_replacement_; }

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
  // The photo key: a photo while the camera badge shows and nothing covers the game.
  UiCommand photo_key() const;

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
  int banner_percent() const { return banner_percent_; }

  // --- Layout (window pixels) -----------------------------------------------------------------
  // One layout unit: a design pixel of the 768 x 1024 frame, kept square.
  float unit() const;
  UiRect more_button_rect() const;
  // Empty while the camera badge is not shown.
  UiRect photo_badge_rect() const { return photo_rect_.value_or(UiRect{}); }
  UiRect banner_rect() const;
  UiRect ad_card_rect() const;
  UiRect ad_close_rect() const;
  UiRect dialog_rect() const;
  UiRect dialog_button_rect(UiButton button) const;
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
  void end_hold(double now);
  UiCommand activate(UiButton button, double now);
  bool modal() const { return !dialogs_.empty() || ad_since_.has_value(); }
  void changed() { ++revision_; }

  int width_ = 0;
  int height_ = 0;
  int banner_percent_ = 100;
  bool more_shown_ = false;
  std::optional<UiRect> photo_rect_;
  bool home_popup_ = false;
  std::optional<double> ad_since_;
  bool ad_closable_ = false;
  std::optional<std::string> toast_;
  double toast_until_ = 0.0;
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
