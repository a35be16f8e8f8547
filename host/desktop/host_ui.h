// SPDX-License-Identifier: MIT
// What the desktop host shows over the game: the "More games" badge, the camera badge of the
// dressing rooms, toasts, message and leave dialogs, the house advertisement card and the
// placeholder banner. While a dialog or the card is up, every press belongs to the host and the
// game sees none of it.
#pragma once

#include <cstdint>
#include <deque>
#include <limits>
#include <optional>
#include <string>

#include "host/driver/photo.h"

namespace wardrova::desktop {

// Window pixels, origin top left, y down: the game's frame is the window's drawable.
using UiRect = driver::PixelRect;

enum class UiButton { None, MoreGames, Photo, AdClose, DialogOk, DialogYes, DialogNo, Banner };

// What the host must do after an input the overlay handled.
enum class UiCommand { None, Quit, TakePhoto };

struct Dialog {
  enum class Kind { Message, Leave };
  Kind kind = Kind::Message;
  std::string title;
  std::string text;
};

class HostUi {
 public:
  // Seconds a toast stays; seconds before the advertisement can be closed.
  static constexpr double kToastSeconds = 3.5;
  static constexpr double kAdLockSeconds = 1.0;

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

  // --- Input ----------------------------------------------------------------------------------
  // True when the host takes this press (and the rest of that pointer's gesture).
  bool press(float x, float y);
  // The release of a pointer the host took: a button acts when pressed and released on it.
  UiCommand release(float x, float y, double now);
  // True when the host used the back key (a dialog or the card was up).
  bool back_key(double now);
  // Enter: OK / Yes of the dialog on top, or closing the card once it may be closed.
  UiCommand confirm_key(double now);
  // The photo key: a photo while the camera badge shows and nothing covers the game.
  UiCommand photo_key() const;

  // --- Time -----------------------------------------------------------------------------------
  // Ends an expired toast and unlocks the card's close button; true when the picture changed.
  bool update(double now);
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
  // The bottom of the area the toast sits above (the banner's or the camera badge's top, or the
  // window's bottom).
  float toast_baseline() const;

 private:
  // The button under (x, y) among those active now, topmost first.
  UiButton hit(float x, float y) const;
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
};

}  // namespace wardrova::desktop
