// SPDX-License-Identifier: MIT
// Host overlay state. Sections: [layout] rectangles from the window size, [services] what the game
// asks for, [gate] the grown-ups' question, [input] presses, releases and keys, [time] toast expiry
// and the card's close lock.
#include "host_ui.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include "app/design_space.h"
#include "host_text.h"

namespace wardrova::desktop {
namespace {

using namespace host_text;

// Sizes in layout units.
constexpr float kMargin = 12.0f;
constexpr float kBadgeW = 160.0f, kBadgeH = 48.0f;
constexpr float kCardW = 560.0f, kCardH = 760.0f;
constexpr float kCloseSize = 64.0f;
constexpr float kDialogW = 600.0f, kDialogH = 320.0f;
constexpr float kButtonW = 200.0f, kButtonH = 70.0f;
// The gate: a box with the question over a 3 x 4 keypad (1-9, then delete, 0, OK), Cancel at the
// box's top right.
constexpr float kGateW = 640.0f, kGateH = 960.0f;
// Three keys and two gaps make the keypad 538 units wide, which leaves 51 on either side of the
// 640-unit box. Four rows from kKeypadTop end at 370 + 4 * 130 + 3 * 14 = 932, inside the box's
// height of 960.
constexpr float kKeyW = 170.0f, kKeyH = 130.0f, kKeyGap = 14.0f;
constexpr float kKeypadTop = 370.0f;
constexpr float kGateCancelSize = 110.0f;
// The corner's badge, bottom right of the main menu (where it has no button), and its box.
constexpr float kCornerBadgeSize = 72.0f;
constexpr float kCornerW = 680.0f, kCornerH = 900.0f;
constexpr float kCornerButtonW = 560.0f, kCornerButtonH = 84.0f, kCornerButtonGap = 16.0f;
// Steps of the hold ring's redraw.
constexpr double kHoldSteps = 12.0;
// Row and column of each key, in GateKey's order (Cancel is not on the keypad).
constexpr struct {
  // Indexed by the key's value, so the first entry is the digit 0, in the bottom row under the 8.
  // Cancel's value is one past the last entry, so it must be dealt with before this table is read.
  int row, column;
} kKeyCells[] = {{3, 1}, {0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1},
                 {1, 2}, {2, 0}, {2, 1}, {2, 2}, {3, 0}, {3, 2}};

// Takes a centre and a size; the rectangle returned starts at its top left corner.
UiRect centred(float cx, float cy, float w, float h) {
  return {cx - w / 2, cy - h / 2, w, h};
}

}  // namespace

// Needs the gate's buttons to follow one another in UiButton in GateKey's order. activate()
// subtracts Gate0 again to get the key back, so both enums have to change together.
UiButton gate_button(GateKey key) {
  return static_cast<UiButton>(static_cast<int>(UiButton::Gate0) + static_cast<int>(key));
}

// [layout] ----------------------------------------------------------------------------------------

void HostUi::set_pixel_ratio(float ratio) {
  // Zero and negative ratios are ignored and the last good one stays.
  if (ratio <= 0 || ratio == pixel_ratio_) return;
  pixel_ratio_ = ratio;
  changed();
}

// The centre is in window coordinates but the size is in layout units. Each side is scaled and
// then raised to min_target() on its own, so a small button grows evenly around its centre: with a
// minimum of 48, a box scaled to 60 x 30 becomes 60 x 48.
UiRect HostUi::target(float cx, float cy, float w, float h) const {
  const float u = unit();
  return centred(cx, cy, std::max(w * u, min_target()), std::max(h * u, min_target()));
}

void HostUi::set_view_size(int width, int height) {
  if (width == width_ && height == height_) return;
  width_ = width;
  height_ = height;
  changed();
}

// Window pixels per layout unit. The smaller of the two ratios is taken, so a box that fits the
// design size fits the window in both directions, whatever the window's shape.
float HostUi::unit() const {
  return std::min(static_cast<float>(width_) / kDesignWidth,
                  static_cast<float>(height_) / kDesignHeight);
}

// Top right, where neither the main menu nor the carousel has a button.
UiRect HostUi::more_button_rect() const {
  // The margin is measured from the window's right edge, so a badge raised to min_target() grows
  // to the left and down and stays inside.
  const float u = unit();
  const float w = std::max(kBadgeW * u, min_target()), h = std::max(kBadgeH * u, min_target());
  return {width_ - kMargin * u - w, kMargin * u, w, h};
}

UiRect HostUi::photo_badge_rect() const {
  if (!photo_rect_) return {};
  const UiRect r = *photo_rect_;
  // The badge is a square with the longest of the three lengths as its side. It keeps the left and
  // bottom edges of the given rectangle and grows up and to the right: 40 x 40 at (10, 500) with a
  // minimum of 48 becomes 48 x 48 at (10, 492). bar_cell() builds its grid from that same corner.
  const float side = std::max({r.w, r.h, min_target()});
  return {r.x, r.y + r.h - side, side, side};
}

// The percentage is the share of the height left above the banner: 90 in a window 1000 high puts
// the banner from 900 to 1000. At 100 there is no banner and the rectangle is empty.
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
  // The close button is anchored 16 units in from the card's top right corner, so growing to
  // min_target() extends it towards the card's middle and not over its edge.
  const float side = std::max(kCloseSize * u, min_target());
  return {card.x + card.w - side - 16.0f * u, card.y + 16.0f * u, side, side};
}

UiRect HostUi::dialog_rect() const {
  const float u = unit();
  return centred(width_ / 2.0f, height_ / 2.0f, kDialogW * u, kDialogH * u);
}

// Gives a rectangle only for the buttons the current dialog really has, and an empty one for the
// others. hit() can therefore try all three without looking at the dialog's kind.
UiRect HostUi::dialog_button_rect(UiButton button) const {
  const Dialog* top = dialog();
  if (top == nullptr) return {};
  const float u = unit();
  const UiRect box = dialog_rect();
  // The grown height is worked out before the centre, so the button's bottom edge stays 30 units
  // above the box's edge even when min_target() decides its size.
  const float h = std::max(kButtonH * u, min_target());
  const float cy = box.y + box.h - h / 2 - 30.0f * u;
  const float cx = box.x + box.w / 2;
  // Each centre is 120 units from the middle, which leaves 40 units between two buttons of 200. If
  // min_target() widens them, that gap shrinks, because the offset does not grow with them.
  const float offset = (kButtonW / 2 + 20.0f) * u;
  // True for every question, deletions included, and not only for the leave dialog.
  const bool leave = top->kind != Dialog::Kind::Message;  // a question: No and Yes
  switch (button) {
    case UiButton::DialogOk:
      return leave ? UiRect{} : target(cx, cy, kButtonW, kButtonH);
    case UiButton::DialogNo:
      return leave ? target(cx - offset, cy, kButtonW, kButtonH) : UiRect{};
    case UiButton::DialogYes:
      return leave ? target(cx + offset, cy, kButtonW, kButtonH) : UiRect{};
    default:
      return {};
  }
}

UiRect HostUi::corner_badge_rect() const {
  if (!corner_badge_) return {};
  const float u = unit();
  const float side = std::max(kCornerBadgeSize * u, min_target());
  return {width_ - kMargin * u - side, height_ - kMargin * u - side, side, side};
}

UiRect HostUi::corner_rect() const {
  const float u = unit();
  return centred(width_ / 2.0f, height_ / 2.0f, kCornerW * u, kCornerH * u);
}

UiRect HostUi::corner_button_rect(UiButton button) const {
  if (!corner_) return {};
  // Counted upwards from the box's lower edge; a button that does not belong to the corner gets -1
  // and an empty rectangle.
  const int from_bottom = button == UiButton::CornerClose    ? 0
                          : button == UiButton::CornerDelete ? 1
                          : button == UiButton::CornerGate   ? 2
                                                             : -1;
  if (from_bottom < 0) return {};
  const float u = unit();
  const UiRect box = corner_rect();
  const float h = std::max(kCornerButtonH * u, min_target());
  // The step between buttons uses the grown height h, so they keep their gap when min_target()
  // enlarges them. With u = 1 and h = 84 the centres are 66, 166 and 266 above the box's bottom
  // edge.
  const float cy = box.y + box.h - 24 * u - h / 2 - from_bottom * (h + kCornerButtonGap * u);
  return target(box.x + box.w / 2, cy, kCornerButtonW, kCornerButtonH);
}

UiRect HostUi::gate_rect() const {
  const float u = unit();
  return centred(width_ / 2.0f, height_ / 2.0f, kGateW * u, kGateH * u);
}

UiRect HostUi::gate_entry_rect() const {
  if (!gate_for_) return {};
  const float u = unit();
  const UiRect box = gate_rect();
  // As wide as the keypad and lined up with it: 51 units in from the box, 538 wide. It ends at 270
  // + 84 = 354, which leaves 16 units above the first row of keys.
  return {box.x + (kGateW - 3 * kKeyW - 2 * kKeyGap) / 2 * u, box.y + 270 * u,
          (3 * kKeyW + 2 * kKeyGap) * u, 84 * u};
}

UiRect HostUi::gate_key_rect(GateKey key) const {
  if (!gate_for_) return {};
  const float u = unit();
  const UiRect box = gate_rect();
  // Must come before the table lookup, since Cancel has no cell in kKeyCells.
  if (key == GateKey::Cancel) {
    const float side = std::max(kGateCancelSize * u, min_target());
    return {box.x + box.w - side - 16 * u, box.y + 16 * u, side, side};
  }
  const auto cell = kKeyCells[static_cast<int>(key)];
  // The keypad's left edge: half of its 538 units to the left of the box's middle. For the key 5,
  // in row 1 and column 1, cx is 184 + 85 = 269 units from here, exactly the middle, and cy is 370
  // + 144 + 65 = 579 units below the box's top.
  const float left = box.x + box.w / 2 - (1.5f * kKeyW + kKeyGap) * u;
  const float cx = left + ((kKeyW + kKeyGap) * cell.column + kKeyW / 2) * u;
  const float cy = box.y + (kKeypadTop + (kKeyH + kKeyGap) * cell.row + kKeyH / 2) * u;
  return target(cx, cy, kKeyW, kKeyH);
}

// Where the room's boxes are smaller than a finger's target (a landscape window: the game is a
// narrow column between two wide bars), they take the left bar, clear of the game altogether (the
// rooms' menus reach into the right bar): a grid of four columns from the camera badge's corner,
// undo, start over and surprise beside the camera, the heart and the portraits in the rows above.
bool HostUi::extras_in_bars() const {
  const float t = min_target();
  // The game is taken as a 3:4 column in the middle of the window: at 1600 x 900 it is 675 wide
  // and each bar is 462.5.
  const float game_w = std::min(static_cast<float>(width_), height_ * 3.0f / 4.0f);
  const float bar = (width_ - game_w) / 2;
  const UiRect origin = bar_cell(0);
  // The grid is used only if it fits. Its four columns and three gaps must end inside the bar, and
  // slot 10, in the third row, must not start above the window. With t = 48 and the grid at x = 8,
  // the width test is 8 + 192 + 24 = 224 against the bar.
  if (origin.x + 4 * t + 3 * (t / 6) > bar || bar_cell(10).y < 0) return false;
  for (const std::optional<UiRect>& b : extras_.badges) {
    // One box that is too small moves all the extras, so badges and portraits are never split
    // between the room and the bar. Badges that are not set do not count.
    if (b && std::min(b->w, b->h) < t) return true;
  }
  for (const UiRect& p : extras_.portraits) {
    if (std::min(p.w, p.h) < t) return true;
  }
  return false;
}

// Cell `slot` of the left bar's grid, row by row from the bottom, four to a row; slot 0 is the
// camera badge's own.
UiRect HostUi::bar_cell(int slot) const {
  const float t = min_target();
  const float gap = t / 6;
  const UiRect camera = photo_badge_rect();
  // Without a camera badge the grid starts one gap from the left edge and ends 2% of the height
  // above the bottom.
  const float left = camera.w > 0 ? camera.x : gap;
  const float bottom = camera.h > 0 ? camera.y + camera.h : height_ - 0.02f * height_;
  const int column = slot % 4;
  const int row = slot / 4;
  // Rows go upwards, so a higher row has a smaller y. With t = 48 the step is 56: slot 5 is column
  // 1, row 1, which is 56 to the right of slot 0 and 56 above it.
  return {left + column * (t + gap), bottom - t - row * (t + gap), t, t};
}

UiRect HostUi::extras_badge_rect(driver::RoomBadge badge) const {
  const auto i = static_cast<std::size_t>(badge);
  if (!extras_.badges[i]) return {};
  if (!extras_in_bars()) return *extras_.badges[i];
  // Slot 0 belongs to the camera, so the badges start at 1. The portraits go on after the last
  // badge in portrait_rect(), and both must keep to this numbering or boxes would overlap.
  return bar_cell(1 + static_cast<int>(i));
}

UiRect HostUi::portrait_rect(std::size_t index) const {
  if (index >= extras_.portraits.size()) return {};
  if (!extras_in_bars()) return extras_.portraits[index];
  return bar_cell(1 + static_cast<int>(driver::kRoomBadgeCount + index));
}

// A toast (the saved photo's path) never covers the camera badge or the extras' row.
float HostUi::toast_baseline() const {
  const UiRect banner = banner_rect();
  // Starts at the banner's top, or the window's bottom without one, and is raised to the top edge
  // of each badge that is higher. It asks extras_badge_rect() for the places, so it also follows
  // the badges when they move into the bar.
  float bottom = banner.h > 0 ? banner.y : static_cast<float>(height_);
  if (photo_rect_) bottom = std::min(bottom, photo_badge_rect().y);
  for (std::size_t i = 0; i < driver::kRoomBadgeCount; ++i) {
    const UiRect badge = extras_badge_rect(static_cast<driver::RoomBadge>(i));
    if (badge.h > 0) bottom = std::min(bottom, badge.y);
  }
  return bottom;
}

// [services] --------------------------------------------------------------------------------------

void HostUi::show_banner(int percent) {
  // 100 removes the banner. Values below 1 are raised to 1, which leaves nearly the whole window
  // to it.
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
  // The card cannot be closed at first; update() unlocks it kAdLockSeconds after ad_since_.
  ad_closable_ = false;
  changed();
}

// There is a single toast: a new one replaces the text, the small print and the end time of the
// one still showing.
void HostUi::show_toast(std::string text, double now, std::string small_print) {
  toast_ = std::move(text);
  toast_small_ = std::move(small_print);
  toast_until_ = now + kToastSeconds;
  changed();
}

void HostUi::show_message(std::string title, std::string text) {
  // Messages wait in line behind the dialogs already there, and answers go to the one at the
  // front.
  dialogs_.push_back({Dialog::Kind::Message, std::move(title), std::move(text)});
  changed();
}

void HostUi::ask_leave() {
  // The whole queue is searched, so pressing back repeatedly cannot stack up leave questions, even
  // while another dialog is in front.
  for (const Dialog& d : dialogs_) {
    if (d.kind == Dialog::Kind::Leave) return;
  }
  dialogs_.push_back({Dialog::Kind::Leave, std::string(kLeaveTitle), std::string(kLeaveText)});
  changed();
}

void HostUi::set_extras(ExtrasView view) {
  // pictures_revision stands in for the portraits' contents: a portrait redrawn in the same place
  // is noticed only if that number changes.
  const bool same = view.badges == extras_.badges && view.portraits == extras_.portraits &&
                    view.can_undo == extras_.can_undo &&
                    view.pictures_revision == extras_.pictures_revision;
  if (same) return;
  extras_ = std::move(view);
  // With no portraits left there is nothing to tap, so the choice of a look to replace ends as
  // well.
  if (extras_.portraits.empty()) choosing_replacement_ = false;
  changed();
}

void HostUi::ask_which_look_to_replace(double now) {
  // Only sets the mode and shows the hint. The next tap on a portrait then gives ReplaceLook
  // instead of OpenLook, and a press anywhere else ends the mode. The mode does not end with the
  // toast.
  choosing_replacement_ = true;
  show_toast(std::string(kChooseLookToReplace), now);
}

// True when there is nothing of the overlay to show. A new kind of overlay element has to be added
// here too, or it would count as nothing while it is up.
bool HostUi::empty() const {
  const bool no_extras = std::none_of(extras_.badges.begin(), extras_.badges.end(),
                                      [](const auto& b) { return b.has_value(); }) &&
                         extras_.portraits.empty();
  return !more_shown_ && !photo_rect_ && no_extras && !ad_since_ && !toast_ && dialogs_.empty() &&
         !gate_for_ && !corner_badge_ && !corner_ && banner_percent_ >= 100;
}

// [corner] ----------------------------------------------------------------------------------------

void HostUi::set_corner_badge(bool shown) {
  if (shown == corner_badge_) return;
  corner_badge_ = shown;
  // The badge under the finger is gone, so its hold must not run on and open the gate.
  if (!shown) corner_held_since_.reset();
  changed();
}

void HostUi::show_corner(std::vector<std::string> lines) {
  // Answers the request that passed() left, so the corner is not asked for a second time.
  corner_requested_ = false;
  corner_ = std::move(lines);
  changed();
}

void HostUi::close_corner() {
  corner_.reset();
  changed();
}

// The filled share of the hold ring, from 0 to 1, and 0 when the badge is not held.
double HostUi::corner_hold(double now) const {
  if (!corner_held_since_) return 0.0;
  return std::clamp((now - *corner_held_since_) / kCornerHoldSeconds, 0.0, 1.0);
}

// [gate] ------------------------------------------------------------------------------------------

UiCommand HostUi::ask_gate(GateFor what, double now) {
  // With the gate off the request goes through at once, and the caller gets the same command a
  // right answer would have given.
  if (!gate_on_) return passed(what, now);
  // One question at a time: a second request while the gate is up is dropped, and the first keeps
  // its number, its entry and its purpose.
  if (gate_for_) return UiCommand::None;
  gate_.ask();
  gate_for_ = what;
  changed();
  return UiCommand::None;
}

// Needs an open gate, because gate_for_ is read as soon as the answer is final.
UiCommand HostUi::gate_key(GateKey key, double now) {
  const GateOutcome outcome = gate_.press(key);
  changed();
  if (outcome == GateOutcome::Asking) return UiCommand::None;
  const GateFor what = *gate_for_;
  // The gate closes on a right and on a wrong answer, and before passed() runs, so whatever
  // passed() shows does not come up beneath an open gate.
  gate_for_.reset();
  return outcome == GateOutcome::Passed ? passed(what, now) : UiCommand::None;
}

// Share and photo are returned as commands for the caller to carry out, while the other two are
// dealt with here. The corner is left as a flag because its gate can be asked from update(), which
// does not pass on the result of ask_gate().
UiCommand HostUi::passed(GateFor what, double now) {
  switch (what) {
    case GateFor::Share:
      return UiCommand::Share;
    case GateFor::Photo:
      return UiCommand::TakePhoto;
    case GateFor::MoreGames:
      coming_soon(now);
      break;
    case GateFor::Corner:
      corner_requested_ = true;
      break;
  }
  return UiCommand::None;
}

void HostUi::coming_soon(double now) {
  // With the home-screen pop-up flag set the news is a dialog to be closed with OK; otherwise it
  // is a toast that goes by itself.
  if (home_popup_) {
    show_message(std::string(kMoreGamesTitle), std::string(kComingSoon));
  } else {
    show_toast(std::string(kComingSoon), now);
  }
}

// [input] -----------------------------------------------------------------------------------------

UiButton HostUi::hit_extras(float x, float y, std::size_t* look) const {
  // In the order of driver::RoomBadge, whose values index this array.
  constexpr UiButton kBadgeButtons[] = {UiButton::Undo, UiButton::StartOver, UiButton::Surprise,
                                        UiButton::SaveLook};
  for (std::size_t i = 0; i < driver::kRoomBadgeCount; ++i) {
    if (extras_badge_rect(static_cast<driver::RoomBadge>(i)).contains(x, y)) {
      return kBadgeButtons[i];
    }
  }
  for (std::size_t i = 0; i < extras_.portraits.size(); ++i) {
    if (!portrait_rect(i).contains(x, y)) continue;
    // Written only when a portrait is hit; for any other result the caller's value stays as it
    // was.
    if (look != nullptr) *look = i;
    return UiButton::Look;
  }
  return UiButton::None;
}

UiButton HostUi::hit(float x, float y, std::size_t* look) const {
  // The layers are tried from the top: gate, dialog, corner, card, then the badges. Each open
  // layer returns None for a miss instead of falling through, so nothing beneath it can be
  // pressed.
  if (gate_for_) {
    for (int k = 0; k < kGateKeyCount; ++k) {
      const auto key = static_cast<GateKey>(k);
      if (gate_key_rect(key).contains(x, y)) return gate_button(key);
    }
    return UiButton::None;
  }
  if (!dialogs_.empty()) {
    for (UiButton b : {UiButton::DialogOk, UiButton::DialogNo, UiButton::DialogYes}) {
      if (dialog_button_rect(b).contains(x, y)) return b;
    }
    return UiButton::None;
  }
  if (corner_) {
    for (UiButton b : {UiButton::CornerGate, UiButton::CornerDelete, UiButton::CornerClose}) {
      if (corner_button_rect(b).contains(x, y)) return b;
    }
    return UiButton::None;
  }
  if (ad_since_) {
    // While the card is locked its close button does not react, yet the card still blocks
    // everything below it.
    return ad_closable_ && ad_close_rect().contains(x, y) ? UiButton::AdClose : UiButton::None;
  }
  if (more_shown_ && more_button_rect().contains(x, y)) return UiButton::MoreGames;
  if (corner_badge_rect().contains(x, y)) return UiButton::Corner;
  if (photo_badge_rect().contains(x, y)) return UiButton::Photo;
  // Tried before the banner, so an extra that overlaps it wins.
  if (const UiButton extra = hit_extras(x, y, look); extra != UiButton::None) return extra;
  if (banner_rect().contains(x, y)) return UiButton::Banner;
  return UiButton::None;
}

// Start over, a portrait and the corner's badge are held: the hold is timed from the press.
bool HostUi::press(float x, float y, double now) {
  // The button is only remembered here; it acts in release(), or in update() when it is held long
  // enough.
  pressed_ = hit(x, y, &pressed_look_);
  if (choosing_replacement_ && pressed_ != UiButton::Look) {
    choosing_replacement_ = false;
    changed();
  }
  if (pressed_ == UiButton::Corner) {
    corner_held_since_ = now;
    changed();
  }
  if (pressed_ == UiButton::StartOver || pressed_ == UiButton::Look) {
    hold_since_ = now;
    hold_progress_ = 0.0f;
    changed();
  }
  // A press beside the buttons of a modal box counts as taken too, though it does nothing.
  return modal() || pressed_ != UiButton::None;
}

UiCommand HostUi::release(float x, float y, double now) {
  // Copied and cleared first, so every way out of this function leaves no button pressed. If
  // update() has already acted on a long hold, pressed_ is None and letting go does nothing more.
  const UiButton pressed = pressed_;
  const std::size_t look = pressed_look_;
  pressed_ = UiButton::None;
  end_hold(now);
  if (corner_held_since_) {
    // Let go before the second is over: nothing.
    corner_held_since_.reset();
    changed();
    return UiCommand::None;
  }
  std::size_t released_look = 0;
  // The finger must come up on the button it went down on; sliding off cancels the press.
  if (pressed == UiButton::None || hit(x, y, &released_look) != pressed) return UiCommand::None;
  // All portraits share the one button value, so the index must match as well, or a slide from one
  // look to the next would open the wrong one.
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
  if (button >= UiButton::Gate0 && button <= UiButton::GateCancel)
    return gate_key(
        static_cast<GateKey>(static_cast<int>(button) - static_cast<int>(UiButton::Gate0)), now);
  switch (button) {
    case UiButton::DialogYes: {
      // Copied before the pop destroys it, since the kind and the look are still needed.
      const Dialog asked = dialogs_.front();
      dialogs_.pop_front();
      changed();
      if (asked.kind == Dialog::Kind::DeleteAll) return UiCommand::DeleteEverything;
      // Message dialogs have no Yes and both deletions are told apart here, so what remains is the
      // leave question.
      if (asked.kind != Dialog::Kind::DeleteLook) return UiCommand::Quit;
      command_look_ = asked.look;
      return UiCommand::DeleteLook;
    }
    case UiButton::CornerGate:
      return UiCommand::ToggleGate;
    case UiButton::CornerDelete:
      dialogs_.push_back(
          {Dialog::Kind::DeleteAll, std::string(kDeleteTitle), std::string(kDeleteText)});
      changed();
      break;
    case UiButton::CornerClose:
      close_corner();
      break;
    case UiButton::DialogOk:
    case UiButton::DialogNo:
      // Needs a dialog in the queue; hit(), back_key() and confirm_key() check that before they
      // come here.
      dialogs_.pop_front();
      changed();
      break;
    case UiButton::AdClose:
      ad_since_.reset();
      ad_closable_ = false;
      changed();
      break;
    case UiButton::MoreGames:
      return ask_gate(GateFor::MoreGames, now);
    case UiButton::Photo:
      return ask_gate(GateFor::Photo, now);
    case UiButton::Undo:
      return extras_.can_undo ? UiCommand::Undo : UiCommand::None;
    case UiButton::Surprise:
      return UiCommand::Surprise;
    case UiButton::SaveLook:
      return UiCommand::SaveLook;
    case UiButton::Look:
      // pressed_look_ outlives the press, because release() clears only pressed_. The index is
      // kept in command_look_ for whoever carries out the command.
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
  // Brings the timers up to date first, so a card whose lock has just run out closes on this very
  // key press.
  update(now);
  // Closes one layer per press, from the top down. True means the key was used up, false that
  // nothing was open to close.
  if (gate_for_) {
    gate_key(GateKey::Cancel, now);
    return true;
  }
  if (choosing_replacement_) {
    choosing_replacement_ = false;
    changed();
    return true;
  }
  if (!dialogs_.empty()) {
    activate(dialog()->kind == Dialog::Kind::Message ? UiButton::DialogOk : UiButton::DialogNo,
             now);
    return true;
  }
  if (corner_) {
    close_corner();
    return true;
  }
  if (ad_since_) {
    // While the card is locked the key is swallowed without closing it.
    if (ad_closable_) activate(UiButton::AdClose, now);
    return true;
  }
  return false;
}

UiCommand HostUi::confirm_key(double now) {
  update(now);
  if (gate_for_) return gate_key(GateKey::Ok, now);
  // Closes a message, but answers Yes to a question, whether it is about leaving or deleting.
  if (!dialogs_.empty())
    return activate(
        dialog()->kind == Dialog::Kind::Message ? UiButton::DialogOk : UiButton::DialogYes, now);
  if (ad_since_ && ad_closable_) return activate(UiButton::AdClose, now);
  return UiCommand::None;
}

UiCommand HostUi::photo_key(double now) {
  // The key follows the badge: it works only where the badge is shown and no modal box is up, and
  // it goes through the same gate.
  return photo_rect_ && !modal() ? ask_gate(GateFor::Photo, now) : UiCommand::None;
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
  if (corner_held_since_) {
    // Reported on every call while the badge is held, so the ring is drawn again as it fills.
    change = true;  // the ring fills
    if (now >= *corner_held_since_ + kCornerHoldSeconds) {
      // The hold and the press are both cleared before the gate opens, so lifting the finger
      // afterwards neither cancels anything nor taps a key that has appeared beneath it.
      corner_held_since_.reset();
      pressed_ = UiButton::None;
      ask_gate(GateFor::Corner, now);
    }
  }
  if (hold_since_) {
    const double held = now - *hold_since_;
    // Clamped because a late call may find more time gone than the hold needs.
    hold_progress_ = static_cast<float>(std::clamp(held / kHoldSeconds, 0.0, 1.0));
    change = true;
    if (held >= kHoldSeconds) {
      // Held long enough: start over acts now; a portrait asks before its look is deleted.
      if (pressed_ == UiButton::StartOver) pending_ = UiCommand::StartOver;
      if (pressed_ == UiButton::Look) {
        // The dialog carries its own copy of the index, since a later press can change
        // pressed_look_ before the question is answered.
        dialogs_.push_back({Dialog::Kind::DeleteLook, std::string(kDeleteLookTitle),
                            std::string(kDeleteLookText), pressed_look_});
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
  // Hands the command out once; the next call gets None until another hold completes.
  return std::exchange(pending_, UiCommand::None);
}

// The earliest time at which update() has something to do, or infinity when no timer runs, so a
// caller can sleep until then.
double HostUi::next_deadline() const {
  double next = std::numeric_limits<double>::infinity();
  if (toast_) next = std::min(next, toast_until_);
  if (ad_since_ && !ad_closable_) next = std::min(next, *ad_since_ + kAdLockSeconds);
  if (corner_held_since_)
    next = std::min(next, *corner_held_since_ + kCornerHoldSeconds / kHoldSteps);
  // The ring fills in thirtieths of the hold.
  if (hold_since_) {
    const double step = kHoldSeconds / 30.0;
    // The next step after the one last shown: at a progress of 0.5 the floor is 15, so the
    // deadline is 16 thirtieths into the hold. Adding 1 keeps it ahead of the progress already
    // drawn.
    next = std::min(next, *hold_since_ + step * (std::floor(hold_progress_ * 30.0) + 1.0));
  }
  return next;
}

}  // namespace wardrova::desktop
