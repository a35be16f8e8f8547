// SPDX-License-Identifier: MIT
// Undo, start over and surprise me end where the same items tapped by hand end: after each, the
// room's nodes in the dump equal those of a fresh visit in which a player opened each category's
// panel, tapped the thumbnail, closed the panel and pressed the view buttons.
#include "game/room_extras.h"

#include <cstdint>
#include <string>
#include <vector>

#include "dressup/dressup_room.h"
#include "dressup/princesses.h"
#include "front_fixture.h"
#include "host/driver/dump.h"
#include "tarnix/menu.h"

namespace front_test {
namespace {

using dressup::Category;
using dressup::DressupRoom;
using enum dressup::Category;

// A step by hand: a thumbnail (1-based) of a category, or a view button (category unset).
struct Tap {
  Category c = EyeColour;
  int thumbnail = 0;  // 0: the view button on offer
};
constexpr Tap kView{};

class RoomExtrasTest : public FrontTest {
 protected:
  DressupRoom& room() { return *dynamic_cast<DressupRoom*>(runner_->screen()); }
  DressupRoom& enter(int level) {
    to_room(level);
    auto* r = dynamic_cast<DressupRoom*>(runner_->screen());
    EXPECT_NE(r, nullptr);
    return *r;
  }

  void tap_node(const tarnix::Node& node) {
    runner_->tap(centre(node));
    runner_->frames(1);
  }

  // The category's panel opened by its button, the thumbnail tapped, the panel closed again.
  void tap_thumbnail(Category c, int k) {
    dressup::RoomNodes& n = room().nodes();
    const tarnix::MenuItemImage* button = n.category_buttons[dressup::index_of(c)];
    ASSERT_NE(button, nullptr) << dressup::category_name(c);
    ASSERT_TRUE(on_screen(*button)) << dressup::category_name(c) << " button not in this view";
    tap_node(*button);
    const std::vector<tarnix::Sprite*>& group = n.thumbnails[dressup::index_of(c)];
    ASSERT_LE(static_cast<std::size_t>(k), group.size());
    ASSERT_TRUE(on_screen(*group[static_cast<std::size_t>(k - 1)]))
        << dressup::category_name(c) << " thumbnail " << k << " not shown";
    tap_node(*group[static_cast<std::size_t>(k - 1)]);
    tap_node(*n.close_button->children().front());
  }

  void tap_view_button() {
    dressup::RoomNodes& n = room().nodes();
    const tarnix::Menu* button = room().view_mode() == 1 ? n.full_view_button : n.half_view_button;
    tap_node(*button->children().front());
  }

  void tap_by_hand(const std::vector<Tap>& taps) {
    for (const Tap& t : taps) {
      if (t.thumbnail == 0) {
        tap_view_button();
      } else {
        tap_thumbnail(t.c, t.thumbnail);
      }
      if (HasFatalFailure()) return;
    }
  }

  // Hand taps for a look's steps (items back to the thumbnails that offer them).
  std::vector<Tap> taps_for(const extras::Look& look) {
    std::vector<Tap> out;
    for (const extras::LookStep& s : look) {
      if (s.what == extras::kViewStep) {
        out.push_back(kView);
        continue;
      }
      for (std::size_t i = 0; i < dressup::kCategoryCount; ++i) {
        if (dressup::kCategoryNames[i] != s.what) continue;
        const Category c = static_cast<Category>(i);
        const dressup::CategoryCatalogue& cat = *room().wardrobe().find(c);
        for (int k = 1; k <= cat.tested; ++k) {
          if (cat.item_for_thumbnail(k) == s.value) out.push_back({c, k});
        }
      }
    }
    return out;
  }

  nlohmann::ordered_json nodes() {
    runner_->frames(1);
    return driver::dump_state(*runner_)["nodes"];
  }

  // The room's nodes after a fresh visit of `level` tapped by hand.
  nlohmann::ordered_json by_hand(int level, const std::vector<Tap>& taps) {
    enter(level);
    tap_by_hand(taps);
    return nodes();
  }
};

// "" when the two node lists are equal, else the differing fields (at most a few).
std::string node_diff(const nlohmann::ordered_json& got, const nlohmann::ordered_json& want) {
  if (got.size() != want.size()) {
    return std::to_string(got.size()) + " nodes, by hand " + std::to_string(want.size());
  }
  std::string out;
  int shown = 0;
  for (std::size_t i = 0; i < got.size() && shown < 6; ++i) {
    for (const auto& [key, value] : want[i].items()) {
      if (got[i][key] == value) continue;
      out += "node " + std::to_string(i) + " (" + want[i]["image"].dump() + ") " + key + ": " +
             got[i][key].dump() + ", by hand " + value.dump() + "\n";
      ++shown;
    }
  }
  return out;
}

// Taps alternating between two thumbnails of a category, `count` of them.
std::vector<Tap> alternating(Category c, int count) {
  std::vector<Tap> out;
  for (int i = 0; i < count; ++i) out.push_back({c, 1 + i % 2});
  return out;
}

std::vector<Tap> first(const std::vector<Tap>& taps, std::size_t n) {
  return {taps.begin(), taps.begin() + static_cast<std::ptrdiff_t>(n)};
}

struct UndoCase {
  const char* name;
  int level;
  std::vector<Tap> taps;
  int undos;
  int undone;  // how many of the undos took something back
};

std::vector<UndoCase> undo_cases() {
  const std::vector<Tap> mixed = {{Lipstick, 2}, {Lipstick, 3}, {Earring, 1}};
  const std::vector<Tap> across = {{Lipstick, 2}, kView, {Shoes, 2}};
  std::vector<Tap> fifty_one = alternating(EyeColour, 50);
  fifty_one.insert(fifty_one.begin(), Tap{Lipstick, 3});
  return {
      {"NothingToUndo", 1, {}, 1, 0},
      {"OneStep", 1, {{Lipstick, 2}}, 1, 1},
      {"TwoSteps", 3, mixed, 2, 2},
      {"FiftySteps", 2, alternating(Hair, 50), 50, 50},
      {"FiftyOneStepsTakeBackFifty", 1, fifty_one, 51, 50},
      {"AcrossAViewSwitch", 1, across, 2, 2},
      {"AViewSwitchItself", 5, across, 1, 1},
      {"CoupledTopAndSkirt", 2, {kView, {Top, 2}, {Skirt, 1}, {Top, 1}}, 2, 2},
  };
}

TEST_F(RoomExtrasTest, UndoEndsWhereTheRemainingTapsByHandEnd) {
  for (const UndoCase& u : undo_cases()) {
    SCOPED_TRACE(u.name);
    // Level2's hair is a full-view category: its taps go after a view switch.
    std::vector<Tap> taps = u.taps;
    if (u.level == 2 && !taps.empty() && taps.front().c == Hair) taps.insert(taps.begin(), kView);
    enter(u.level);
    tap_by_hand(taps);
    ASSERT_FALSE(HasFatalFailure());
    int undone = 0;
    for (int i = 0; i < u.undos; ++i) undone += extras::undo(runner_->screen()) ? 1 : 0;
    EXPECT_EQ(undone, u.undone);
    const nlohmann::ordered_json after_undo = nodes();
    const std::size_t kept = taps.size() - static_cast<std::size_t>(u.undone);
    EXPECT_EQ(node_diff(after_undo, by_hand(u.level, first(taps, kept))), "");
  }
}

TEST_F(RoomExtrasTest, StartOverIsTheRoomAsItOpenedAndCanBeUndone) {
  for (int level : {1, 4}) {
    SCOPED_TRACE(level);
    const std::vector<Tap> taps = {{Lipstick, 2}, kView, {Top, 3}, {Skirt, 2}};
    const std::vector<Tap> level_taps =
        level == 1 ? std::vector<Tap>{{Lipstick, 2}, kView, {Dress, 3}} : taps;
    enter(level);
    tap_by_hand(level_taps);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(extras::start_over(runner_->screen()));
    EXPECT_EQ(room().view_mode(), 1);
    const nlohmann::ordered_json after_start_over = nodes();
    EXPECT_TRUE(extras::undo(runner_->screen()));
    const nlohmann::ordered_json after_undo = nodes();
    EXPECT_EQ(node_diff(after_start_over, by_hand(level, {})), "");
    EXPECT_EQ(node_diff(after_undo, by_hand(level, level_taps)), "");
  }
}

// Every category of the room shows one of its thumbnails' items, and the look is the one the
// same taps by hand give; the same seed gives the same look.
TEST_F(RoomExtrasTest, SurpriseFillsEveryCategoryAsTapsByHandDo) {
  for (int level = 1; level <= dressup::kPrincessCount; ++level) {
    for (std::uint32_t seed : {1u, 724u}) {
      SCOPED_TRACE("level" + std::to_string(level) + " seed " + std::to_string(seed));
      DressupRoom& r = enter(level);
      ASSERT_TRUE(extras::surprise(runner_->screen(), seed));
      EXPECT_EQ(r.view_mode(), 1);
      const extras::Look look = *extras::current_look(runner_->screen());
      int chosen = 0;
      for (Category c : r.touch_walk()) {
        const dressup::CategoryCatalogue& cat = *r.wardrobe().find(c);
        if (!cat.has_selected_index) continue;
        const int k = r.selected(c);
        EXPECT_TRUE(k >= 1 && k < cat.item_count() + (cat.none_thumbnail == 0 ? 1 : 0))
            << dressup::category_name(c) << " item " << k;
        ++chosen;
      }
      EXPECT_GT(chosen, 8);
      const nlohmann::ordered_json surprised = nodes();
      const std::vector<Tap> taps = taps_for(look);
      EXPECT_EQ(node_diff(surprised, by_hand(level, taps)), "");
      enter(level);
      extras::surprise(runner_->screen(), seed);
      EXPECT_EQ(*extras::current_look(runner_->screen()), look);
    }
  }
}

// Level2 and level4: a skirt chosen over a long top brings back the short top (top choice 0), else
// the chosen top shows; some seed of the twelve reaches the short top.
TEST_F(RoomExtrasTest, SurpriseKeepsTheTopAndSkirtCoupling) {
  for (int level : {2, 4}) {
    int short_tops = 0;
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
      DressupRoom& r = enter(level);
      extras::surprise(runner_->screen(), seed);
      const tarnix::Sprite* skirt = r.layer_sprite(Skirt, dressup::layout::View::Full);
      const tarnix::Sprite* top = r.layer_sprite(Top, dressup::layout::View::Full);
      const int t = r.selected(Top);
      const dressup::CategoryCatalogue& tops = *r.wardrobe().find(Top);
      // The top's own full-length picture shows only while it was the last of the two chosen.
      if (r.top_choice() == 0) {
        ++short_tops;
        EXPECT_NE(top->image_name(), tops.item(t).full) << "level" << level << " seed " << seed;
        EXPECT_TRUE(skirt->visible());
      } else {
        EXPECT_EQ(top->image_name(), tops.item(t).full) << "level" << level << " seed " << seed;
      }
    }
    EXPECT_GT(short_tops, 0) << "no seed chose a skirt over a long top in level" << level;
  }
}

}  // namespace
}  // namespace front_test
