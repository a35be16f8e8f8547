// SPDX-License-Identifier: MIT
// Host overlay state. Sections: [layout] rectangles from the window size, [services] what the game
// asks for, [input] presses, releases and keys, [time] toast expiry and the card's close lock.
#include "host_ui.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include "app/design_space.h"

namespace wardrova::desktop {
namespace {

constexpr std::string_view kComingSoon = "More games are coming soon!";

// Sizes in layout units.
constexpr float kMargin = 12.0f;
constexpr float kBadgeW = 160.0f, kBadgeH = 48.0f;
constexpr float kCardW = 560.0f, kCardH = 760.0f;
constexpr float kCloseSize = 64.0f;
constexpr float kDialogW = 600.0f, kDialogH = 320.0f;
constexpr float kButtonW = 200.0f, kButtonH = 70.0f;

UiRect centred(float cx, float cy, float w, float h) {
  return {cx - w / 2, cy - h / 2, w, h};
}

}  // namespace

// [layout] ----------------------------------------------------------------------------------------

void HostUi::set_view_size(int width, int height) {
  if (width == width_ && height == height_) return;
  width_ = width;
  height_ = height;
  changed();
}

float HostUi::unit() const {
  return std::min(static_cast<float>(width_) / kDesignWidth,
                  static_cast<float>(height_) / kDesignHeight);
}

UiRect HostUi::more_button_rect() const {
  const float u = unit();
  return {width_ - (kMargin + kBadgeW) * u, kMargin * u, kBadgeW * u, kBadgeH * u};
}

UiRect HostUi::banner_rect() const {
  if (banner_percent_ >= 100) return {};
  const float top = static_cast<float>(height_) * static_cast<float>(banner_percent_) / 100.0f;
  return {0, top, static_cast<float>(width_), static_cast<float>(height_) - top};
}

UiRect HostUi::ad_card_rect() const {
  const float u = unit();
  return centred(width_ / 2.0f, height_ / 2.0f, kCardW * u, kCardH * u);
}

UiRect HostUi::ad_close_rect() const {
  const float u = unit();
  const UiRect card = ad_card_rect();
  return {card.x + card.w - (kCloseSize + 16.0f) * u, card.y + 16.0f * u, kCloseSize * u,
          kCloseSize * u};
}

UiRect HostUi::dialog_rect() const {
  const float u = unit();
  return centred(width_ / 2.0f, height_ / 2.0f, kDialogW * u, kDialogH * u);
}

UiRect HostUi::dialog_button_rect(UiButton button) const {
  const Dialog* top = dialog();
  if (top == nullptr) return {};
  const float u = unit();
  const UiRect box = dialog_rect();
  const float cy = box.y + box.h - (kButtonH / 2 + 30.0f) * u;
  const float cx = box.x + box.w / 2;
  const float offset = (kButtonW / 2 + 20.0f) * u;
  const bool leave = top->kind != Dialog::Kind::Message;
  switch (button) {
    case UiButton::DialogOk:
      return leave ? UiRect{} : centred(cx, cy, kButtonW * u, kButtonH * u);
    case UiButton::DialogNo:
      return leave ? centred(cx - offset, cy, kButtonW * u, kButtonH * u) : UiRect{};
    case UiButton::DialogYes:
      return leave ? centred(cx + offset, cy, kButtonW * u, kButtonH * u) : UiRect{};
    default:
      return {};
  }
}

UiRect HostUi::extras_badge_rect(driver::RoomBadge badge) const {
  return extras_.badges[static_cast<std::size_t>(badge)].value_or(UiRect{});
}

UiRect HostUi::portrait_rect(std::size_t index) const {
  return index < extras_.portraits.size() ? extras_.portraits[index] : UiRect{};
}

// A toast (the saved photo's path) never covers the camera badge or the extras' row.
float HostUi::toast_baseline() const {
  const UiRect banner = banner_rect();
  float bottom = banner.h > 0 ? banner.y : static_cast<float>(height_);
  if (photo_rect_) bottom = std::min(bottom, photo_rect_->y);
  for (const std::optional<UiRect>& badge : extras_.badges) {
    if (badge) bottom = std::min(bottom, badge->y);
  }
  return bottom;
}

// [services] --------------------------------------------------------------------------------------

void HostUi::show_banner(int percent) {
  banner_percent_ = std::clamp(percent, 1, 100);
  changed();
}

void HostUi::set_more_button(bool shown) {
  if (shown == more_shown_) return;
  more_shown_ = shown;
  changed();
}

void HostUi::set_photo_badge(std::optional<UiRect> rect) {
  if (rect == photo_rect_) return;
  photo_rect_ = rect;
  changed();
}

void HostUi::show_house_ad(double now) {
  if (ad_since_) return;  // one card at a time; a second request while it is up adds nothing
  ad_since_ = now;
  ad_closable_ = false;
  changed();
}

void HostUi::show_toast(std::string text, double now) {
  toast_ = std::move(text);
  toast_until_ = now + kToastSeconds;
  changed();
}

void HostUi::show_message(std::string title, std::string text) {
  dialogs_.push_back({Dialog::Kind::Message, std::move(title), std::move(text)});
  changed();
}

void HostUi::ask_leave() {
  for (const Dialog& d : dialogs_) {
    if (d.kind == Dialog::Kind::Leave) return;
  }
  dialogs_.push_back({Dialog::Kind::Leave, "Leave Wardrova?", "Your outfits will not be kept."});
  changed();
}

void HostUi::set_extras(ExtrasView view) {
  const bool same = view.badges == extras_.badges && view.portraits == extras_.portraits &&
                    view.can_undo == extras_.can_undo &&
                    view.pictures_revision == extras_.pictures_revision;
  if (same) return;
  extras_ = std::move(view);
  if (extras_.portraits.empty()) choosing_replacement_ = false;
  changed();
}

void HostUi::ask_which_look_to_replace(double now) {
  choosing_replacement_ = true;
  show_toast("Six looks are saved. Tap the one to replace.", now);
}

bool HostUi::empty() const {
  const bool no_extras = std::none_of(extras_.badges.begin(), extras_.badges.end(),
                                      [](const auto& b) { return b.has_value(); }) &&
                         extras_.portraits.empty();
  return !more_shown_ && !photo_rect_ && no_extras && !ad_since_ && !toast_ && dialogs_.empty() &&
         banner_percent_ >= 100;
}

// [input] -----------------------------------------------------------------------------------------

UiButton HostUi::hit_extras(float x, float y, std::size_t* look) const {
  constexpr UiButton kBadgeButtons[] = {UiButton::Undo, UiButton::StartOver, UiButton::Surprise,
                                        UiButton::SaveLook};
  for (std::size_t i = 0; i < driver::kRoomBadgeCount; ++i) {
    if (extras_.badges[i] && extras_.badges[i]->contains(x, y)) return kBadgeButtons[i];
  }
  for (std::size_t i = 0; i < extras_.portraits.size(); ++i) {
    if (!extras_.portraits[i].contains(x, y)) continue;
    if (look != nullptr) *look = i;
    return UiButton::Look;
  }
  return UiButton::None;
}

UiButton HostUi::hit(float x, float y, std::size_t* look) const {
  if (!dialogs_.empty()) {
    for (UiButton b : {UiButton::DialogOk, UiButton::DialogNo, UiButton::DialogYes}) {
      if (dialog_button_rect(b).contains(x, y)) return b;
    }
    return UiButton::None;
  }
  if (ad_since_) {
    return ad_closable_ && ad_close_rect().contains(x, y) ? UiButton::AdClose : UiButton::None;
  }
  if (more_shown_ && more_button_rect().contains(x, y)) return UiButton::MoreGames;
  if (photo_badge_rect().contains(x, y)) return UiButton::Photo;
  if (const UiButton extra = hit_extras(x, y, look); extra != UiButton::None) return extra;
  if (banner_rect().contains(x, y)) return UiButton::Banner;
  return UiButton::None;
}

// Start over and a portrait are held: the hold is timed from the press.
bool HostUi::press(float x, float y, double now) {
  pressed_ = hit(x, y, &pressed_look_);
  if (choosing_replacement_ && pressed_ != UiButton::Look) {
    choosing_replacement_ = false;
    changed();
  }
  if (pressed_ == UiButton::StartOver || pressed_ == UiButton::Look) {
    hold_since_ = now;
    hold_progress_ = 0.0f;
    changed();
  }
  return modal() || pressed_ != UiButton::None;
}

UiCommand HostUi::release(float x, float y, double now) {
  const UiButton pressed = pressed_;
  const std::size_t look = pressed_look_;
  pressed_ = UiButton::None;
  end_hold(now);
  std::size_t released_look = 0;
  if (pressed == UiButton::None || hit(x, y, &released_look) != pressed) return UiCommand::None;
  if (pressed == UiButton::Look && released_look != look) return UiCommand::None;
  return activate(pressed, now);
}

void HostUi::end_hold(double) {
  if (!hold_since_) return;
  hold_since_.reset();
  hold_progress_ = 0.0f;
  changed();
}

UiCommand HostUi::activate(UiButton button, double now) {
  switch (button) {
    case UiButton::DialogYes: {
      const Dialog asked = dialogs_.front();
      dialogs_.pop_front();
      changed();
      if (asked.kind != Dialog::Kind::DeleteLook) return UiCommand::Quit;
      command_look_ = asked.look;
      return UiCommand::DeleteLook;
    }
    case UiButton::DialogOk:
    case UiButton::DialogNo:
      dialogs_.pop_front();
      changed();
      break;
    case UiButton::AdClose:
      ad_since_.reset();
      ad_closable_ = false;
      changed();
      break;
    case UiButton::MoreGames:
      if (home_popup_) {
        show_message("More games", std::string(kComingSoon));
      } else {
        show_toast(std::string(kComingSoon), now);
      }
      break;
    case UiButton::Photo:
      return UiCommand::TakePhoto;
    case UiButton::Undo:
      return extras_.can_undo ? UiCommand::Undo : UiCommand::None;
    case UiButton::Surprise:
      return UiCommand::Surprise;
    case UiButton::SaveLook:
      return UiCommand::SaveLook;
    case UiButton::Look:
      command_look_ = pressed_look_;
      if (!choosing_replacement_) return UiCommand::OpenLook;
      choosing_replacement_ = false;
      changed();
      return UiCommand::ReplaceLook;
    // Start over acts only when held for kHoldSeconds (update).
    case UiButton::StartOver:
    case UiButton::Banner:
    case UiButton::None:
      break;
  }
  return UiCommand::None;
}

bool HostUi::back_key(double now) {
  update(now);
  if (choosing_replacement_) {
    choosing_replacement_ = false;
    changed();
    return true;
  }
  if (!dialogs_.empty()) {
    activate(dialog()->kind == Dialog::Kind::Leave ? UiButton::DialogNo : UiButton::DialogOk, now);
    return true;
  }
  if (ad_since_) {
    if (ad_closable_) activate(UiButton::AdClose, now);
    return true;
  }
  return false;
}

UiCommand HostUi::confirm_key(double now) {
  update(now);
  if (!dialogs_.empty())
    return activate(
        dialog()->kind == Dialog::Kind::Leave ? UiButton::DialogYes : UiButton::DialogOk, now);
  if (ad_since_ && ad_closable_) return activate(UiButton::AdClose, now);
  return UiCommand::None;
}

UiCommand HostUi::photo_key() const {
  return photo_rect_ && !modal() ? UiCommand::TakePhoto : UiCommand::None;
}

// [time] ------------------------------------------------------------------------------------------

bool HostUi::update(double now) {
  bool change = false;
  if (toast_ && now >= toast_until_) {
    toast_.reset();
    change = true;
  }
  if (ad_since_ && !ad_closable_ && now >= *ad_since_ + kAdLockSeconds) {
    ad_closable_ = true;
    change = true;
  }
  if (hold_since_) {
    const double held = now - *hold_since_;
    hold_progress_ = static_cast<float>(std::clamp(held / kHoldSeconds, 0.0, 1.0));
    change = true;
    if (held >= kHoldSeconds) {
      // Held long enough: start over acts now; a portrait asks before its look is deleted.
      if (pressed_ == UiButton::StartOver) pending_ = UiCommand::StartOver;
      if (pressed_ == UiButton::Look) {
        dialogs_.push_back({Dialog::Kind::DeleteLook, "Delete this look?",
                            "It cannot be brought back.", pressed_look_});
      }
      pressed_ = UiButton::None;
      hold_since_.reset();
      hold_progress_ = 0.0f;
    }
  }
  if (change) changed();
  return change;
}

UiCommand HostUi::take_command() {
  return std::exchange(pending_, UiCommand::None);
}

double HostUi::next_deadline() const {
  double next = std::numeric_limits<double>::infinity();
  if (toast_) next = std::min(next, toast_until_);
  if (ad_since_ && !ad_closable_) next = std::min(next, *ad_since_ + kAdLockSeconds);
  // The ring fills in thirtieths of the hold.
  if (hold_since_) {
    const double step = kHoldSeconds / 30.0;
    next = std::min(next, *hold_since_ + step * (std::floor(hold_progress_ * 30.0) + 1.0));
  }
  return next;
}

}  // namespace wardrova::desktop
