// SPDX-License-Identifier: MIT
// The web packs hold what the game really loads: the real game, played in-process on the real
// resources, reads only the splash's files on the splash, only splash and front files on the front
// screens, adds only room N's opening pack as her room opens, and, as each panel is opened and
// every thumbnail on it touched, only that panel's own pack (or the room's rest when it has none).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/process_state.h"
#include "dressup/catalogue/catalogue.h"
#include "dressup/princesses.h"
#include "host/driver/game_runner.h"
#include "pack_list.h"
#include "pack_names.h"
#include "tools/assetgen/frame_table.h"
#include "tools/assetgen/pack_membership.h"

namespace resources_test {
namespace {

using driver::GameRunner;

constexpr tarnix::Vec2 kPlay{398.0f, 236.0f}, kStart{110.0f, 195.0f};
constexpr tarnix::Vec2 kNextCard{650.0f, 150.0f}, kCard{384.0f, 512.0f};
constexpr double kTransition = 0.6;  // every screen change and panel slide is over by then

class PackLoadsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sound_On_Off = 1;
    ScalePixels = 100.0f;
    packs_ = packs_by_name();
    ASSERT_FALSE(packs_.empty()) << WARDROVA_PACK_LIST;
  }

  void TearDown() override {
    runner_.reset();
    if (!partial_dir_.empty()) std::filesystem::remove_all(partial_dir_);
  }

  void launch(const std::string& resource_dir) {
    driver::RunnerOptions options;
    options.resource_dir = resource_dir;
    runner_ = std::make_unique<GameRunner>(std::move(options));
    runner_->launch();
    runner_->step();
  }

  // A resource directory holding only the files of `packs`, as the page's holds while the others
  // are on their way; add_packs brings more.
  void launch_with_packs(const std::set<std::string>& packs) {
    std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(test.begin(), test.end(), '/', '-');
    partial_dir_ =
        (std::filesystem::path(::testing::TempDir()) / ("wardrova-packs-" + test)).string();
    std::filesystem::remove_all(partial_dir_);
    std::filesystem::create_directories(partial_dir_);
    add_packs(packs);
    launch(partial_dir_);
    runner_->engine().texture_cache().pictures_come_later(true);  // as the web host says
  }

  // Brings the files of `packs` not yet in.
  void add_packs(const std::set<std::string>& packs) const {
    for (const auto& [name, pack] : packs_) {
      const std::string link = partial_dir_ + "/" + name;
      if (packs.contains(pack) && !std::filesystem::is_symlink(link))
        std::filesystem::create_symlink(pack_path(name), link);
    }
  }

  // Splash, main menu, carousel.
  void to_carousel() {
    runner_->tap(kPlay);
    runner_->tap(kStart);
    runner_->wait(kTransition);
    ASSERT_EQ(runner_->screen_name(), "levelselection");
  }

  void to_room(int level) {
    to_carousel();
    for (int i = 1; i < level; ++i) runner_->tap(kNextCard);
    runner_->tap(kCard);
    runner_->wait(kTransition);
    ASSERT_EQ(runner_->screen_name(), "level" + std::to_string(level));
  }

  // The node showing `image` when it is shown inside the window, else null.
  const tarnix::Node* shown(std::string_view image) const {
    const tarnix::Node* node = runner_->node_with_image(image);
    for (const tarnix::Node* n = node; n != nullptr; n = n->parent())
      if (!n->visible()) return nullptr;
    if (!node ||
        !GameRunner::world_box(*node).intersects(tarnix::Rect{{0.0f, 0.0f}, {768.0f, 1024.0f}}))
      return nullptr;
    return node;
  }

  // Taps the node showing `image` if it is shown; false when it is not.
  bool tap_shown(std::string_view image) {
    const tarnix::Node* node = shown(image);
    if (!node) return false;
    const tarnix::Rect box = GameRunner::world_box(*node);
    runner_->tap({box.min_x() + box.size.width / 2.0f, box.min_y() + box.size.height / 2.0f});
    runner_->wait(kTransition);
    return true;
  }

  // The pack the page waits for before it opens room `level`'s panel of `c`: the panel's own
  // when the list has one, else the room's rest.
  std::string panel_pack(int level, dressup::Category c) const {
    const std::string own = "room" + std::to_string(level) + "-" + assetgen::panel_pack_part(c);
    for (const auto& [name, pack] : packs_)
      if (pack == own) return own;
    return "room" + std::to_string(level) + "-rest";
  }

  // Every category button of room `level` the current view shows: its panel's pack comes in, the
  // panel opens, each thumbnail it shows is touched, it closes; meanwhile the game reads nothing
  // beyond `base` and that pack. The categories whose panel showed thumbnails.
  std::set<dressup::Category> open_every_panel(int level, const std::set<std::string>& base) {
    const dressup::Catalogue& room = dressup::catalogue(level);
    std::set<dressup::Category> opened;
    for (const assetgen::FrameAsset& f : assetgen::kFrameAssets) {
      if (f.level != level || f.kind != assetgen::FrameKind::CategoryButton) continue;
      if (!shown(f.name)) continue;
      const std::string pack = panel_pack(level, f.category);
      add_packs({pack});
      const std::map<std::string, std::vector<std::string>> before = reads_by_pack();
      tap_shown(f.name);
      if (const dressup::CategoryCatalogue* cat = room.find(f.category))
        for (const char* thumbnail : cat->thumbnails)
          if (tap_shown(thumbnail)) opened.insert(f.category);
      tap_shown(close_button(level));
      for (const auto& [read_pack, names] : reads_by_pack()) {
        const auto earlier = before.find(read_pack);
        const bool more = earlier == before.end() || names != earlier->second;
        if (more && !base.contains(read_pack) && read_pack != pack)
          ADD_FAILURE() << f.name << "'s panel read \"" << names.back() << "\" of " << read_pack;
      }
    }
    return opened;
  }

  static std::string close_button(int level) { return "l" + std::to_string(level) + "_X.png"; }
  static std::string full_view_button(int level) {
    return "l" + std::to_string(level) + "_next.png";
  }
  static std::string half_view_button(int level) {
    return "l" + std::to_string(level) + "_back.png";
  }

  // Each listed file read from disk so far, by pack.
  std::map<std::string, std::vector<std::string>> reads_by_pack() const {
    std::map<std::string, std::vector<std::string>> reads;
    for (const auto& [name, pack] : packs_)
      if (runner_->engine().texture_cache().read_count(name) > 0) reads[pack].push_back(name);
    return reads;
  }

  // Asked-for files that are in no pack show as failed reads.
  std::vector<std::string> failed_reads() const {
    std::vector<std::string> out;
    for (const std::string& line : runner_->engine().log().lines())
      if (line.starts_with("texture: cannot")) out.push_back(line);
    return out;
  }

  // Fails for each file read so far that is in none of `allowed`.
  void expect_reads_only(const std::set<std::string>& allowed) const {
    for (const auto& [pack, names] : reads_by_pack())
      if (!allowed.contains(pack))
        for (const std::string& name : names)
          ADD_FAILURE() << "read \"" << name << "\" of " << pack;
  }

  std::map<std::string, std::string> packs_;
  std::unique_ptr<GameRunner> runner_;
  std::string partial_dir_;
};

TEST_F(PackLoadsTest, SplashReadsOnlyItsOwnPack) {
  launch(pack_dir());
  runner_->wait(kTransition);
  EXPECT_EQ(reads_by_pack()["splash"].size(), std::size(assetgen::kSplashPictures));
  expect_reads_only({"splash"});
  EXPECT_EQ(failed_reads(), std::vector<std::string>{});
}

TEST_F(PackLoadsTest, FrontScreensReadOnlySplashAndFrontFiles) {
  launch(pack_dir());
  to_carousel();
  for (int card = 2; card <= dressup::kPrincessCount; ++card) runner_->tap(kNextCard);
  std::map<std::string, std::vector<std::string>> reads = reads_by_pack();
  EXPECT_GE(reads["front"].size(), 15u);
  expect_reads_only({"splash", "front"});
  EXPECT_EQ(failed_reads(), std::vector<std::string>{});
}

// Princess GetParam()'s room.
class RoomPackLoadsTest : public PackLoadsTest, public ::testing::WithParamInterface<int> {};

// The room opens with only the splash, front and its opening pack in, both views show without a
// missing picture; then each panel's pack comes as it opens, and every panel shows its thumbnails
// and dresses her from that pack alone.
TEST_P(RoomPackLoadsTest, RoomOpensOnItsOpeningPackAndEachPanelOnItsOwnPack) {
  const int level = GetParam();
  const std::string own = "room" + std::to_string(level);
  launch_with_packs({"splash", "front", own});
  ASSERT_NO_FATAL_FAILURE(to_room(level));
  EXPECT_GE(reads_by_pack()[own].size(), 20u);
  ASSERT_TRUE(tap_shown(full_view_button(level)));
  ASSERT_TRUE(tap_shown(half_view_button(level)));
  expect_reads_only({"splash", "front", own});
  EXPECT_EQ(failed_reads(), std::vector<std::string>{});

  const std::set<std::string> base{"splash", "front", own};
  std::set<dressup::Category> opened = open_every_panel(level, base);
  ASSERT_TRUE(tap_shown(full_view_button(level)));
  opened.merge(open_every_panel(level, base));
  EXPECT_EQ(opened.size(), dressup::catalogue(level).categories.size());

  std::size_t behind = 0;  // the files read from the room's packs after its opening one
  for (const auto& [pack, names] : reads_by_pack())
    if (pack.starts_with(own + "-")) behind += names.size();
  EXPECT_GE(behind, 60u);
  std::set<std::string> allowed = base;
  for (const auto& [name, pack] : packs_)
    if (pack.starts_with(own + "-")) allowed.insert(pack);
  expect_reads_only(allowed);
  EXPECT_EQ(failed_reads(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Rooms, RoomPackLoadsTest, ::testing::Range(1, 7),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return "level" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace resources_test
