// SPDX-License-Identifier: MIT
// The room fixture: pictures drawn once per process into a temporary directory (the catalogue's
// names plus every frame image the rooms name), a fresh engine per room.
#include "tests/support/room_fixture.h"

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

#include "dressup/catalogue/catalogue.h"
#include "dressup/room_panels.h"
#include "dressup/rooms.h"
#include "game/game_navigation.h"
#include "tarnix/director.h"
#include "tarnix/image.h"
#include "tarnix/scene.h"
#include "tests/support/rooms.h"

namespace test_support {
namespace {

// Every frame image of the six rooms.
const char* const kFrameImages[] = {
    "l1_bt.png", "l1_sideviewpanel1.png", "eyecolor.png", "lipstick.png", "eyelash.png",
    "eyebrow.png", "hair.png", "necklace.png", "eyeshadow.png", "earring.png", "l1_X.png",
    "l1_dress.png", "l1_shoues.png", "character.png", "l1_BG-BT.png", "l1_back.png", "l1_next.png",
    "l1_home.png", "l1_Speaker--ON.png", "l1_menu.png",
    // level2
    "l2_home.png", "l2_sound.png", "l2_menu.png", "l2_back.png", "l2_next.png", "l2_X.png",
    "l2_bt.png", "l2_newsidviewpanel.png", "l2_eyecolor.png", "l2_lipstick.png", "l2_eyeshadow.png",
    "l2_eyebrow.png", "l2_eyelash.png", "l2_earing.png", "l2_necklace.png", "l2_top.png",
    "l2_scurt.png", "l2_hair.png", "l2_shoues.png", "l2_bg.png",
    // level3
    "l3_home.png", "l3_sound.png", "l3_menu.png", "l3_back.png", "l3_next.png", "l3_X.png",
    "l3_half_bt.png", "l3_newsideview.png", "l3_eyecolor.png", "l3_lipstick.png",
    "l3_eyeshadow.png", "l3_eyebrow.png", "l3_eyelash.png", "l3_earing.png", "l3_necklace.png",
    "l3_hair.png", "l3_dress.png", "l3_shoues.png", "l3_character.png", "l3_bg.png",
    // level4
    "l4_home.png", "l4_sound.png", "l4_menu.png", "l4_back.png", "l4_next.png", "l4_X.png",
    "l4_bt.png", "l4_sideview.png", "l4_eyecolor.png", "l4_lipstick.png", "eyeglow_l4.png",
    "l4_eyebrow.png", "l4_eyelash.png", "l4_hair.png", "l4_earing.png", "l4_necklace.png",
    "l4_tshat.png", "l4_pent.png", "l4_shoues.png", "l4_character_button.png", "l4_bg.png",
    // level5
    "l5_home.png", "l5_sound.png", "l5_menu.png", "l5_back.png", "l5_next.png", "l5_X.png",
    "l5_bt.png", "l5_sideview.png", "l5_eyecolor.png", "l5_lipstick.png", "l5_eyeshadow.png",
    "l5_eyebrow.png", "l5_eyelash.png", "l5_earing.png", "l5_necklace.png", "l5_beslet.png",
    "l5_hair.png", "l5_dress.png", "l5_shoues.png", "l5_character.png", "l5_bg.png",
    // level6
    "l6_home.png", "l6_sound.png", "l6_menu.png", "l6_back.png", "l6_next.png", "l6_X.png",
    "l6_bt.png", "level6_sideview.png", "l6_eyecolor.png", "l6_lipstick.png", "l6_eyeshadow.png",
    "l6_eyebrow.png", "l6_eyelash.png", "l6_earing.png", "l6_necklace.png", "l6_tshirt.png",
    "l6_pent.png", "l6_hair.png", "l6_sawetar.png", "l6_shoues.png", "l6_character.png",
    "l6_bg.png"};

// Every byte is 200, the alpha byte included, so the picture is one flat, slightly translucent
// grey. A 50 × 50 picture takes 50 * 50 * 4 = 10000 bytes. If the encoder yields nothing, the
// result is an empty vector.
std::vector<std::uint8_t> picture(int w, int h) {
  tarnix::Image image{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w * h * 4), 200)};
  return tarnix::encode_png(image).value_or(std::vector<std::uint8_t>{});
}

class PictureDir {
 public:
  // Gathers the names into two sets first and writes afterwards, so a picture that several items
  // or rooms share is encoded into the directory once per set. mkdtemp replaces the X's inside the
  // string's own buffer, which is why the pattern is a mutable string. If it fails, path_ stays
  // empty and no picture is written.
  PictureDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "rooms-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) return;
    path_ = pattern;
    std::set<std::string> squares(std::begin(kFrameImages), std::end(kFrameImages));
    std::set<std::string> strips;
    squares.insert(dressup::kNoneThumbnail);
    for (int level : kLevels) {
      const dressup::Catalogue& cat = dressup::catalogue(level);
      strips.insert({cat.half_character, cat.full_character, cat.background});
      for (const dressup::CategoryCatalogue& c : cat.categories) {
        for (const char* t : c.thumbnails) squares.insert(t);
        // A null name means there is no texture for that view. It must be skipped, since building
        // a std::string from a null pointer is undefined. The item loop below does the same.
        for (const char* name : {c.initial_half, c.initial_full}) {
          if (name != nullptr) strips.insert(name);
        }
        for (const dressup::Item& item : c.items) {
          for (const char* name : {item.half, item.full}) {
            if (name != nullptr) strips.insert(name);
          }
        }
      }
    }
    // Each size is encoded once and its bytes reused for every name. The strips go second, so a
    // name found in both sets ends up as the 20 × 1200 strip: opening the stream again truncates
    // the square.
    write_all(squares, picture(50, 50));
    write_all(strips, picture(20, 1200));
  }
  // The empty check matches the constructor's early return. The error_code overload reports a
  // failed removal without throwing a filesystem error out of the destructor.
  ~PictureDir() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  const std::string& path() const { return path_; }

 private:
  void write_all(const std::set<std::string>& names, const std::vector<std::uint8_t>& bytes) {
    for (const std::string& name : names) {
      std::ofstream out(path_ + "/" + name, std::ios::binary);
      out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
    }
  }
  std::string path_;
};

}  // namespace

// The function-local static draws the pictures on the first call and removes them at process exit,
// so the returned reference holds for the whole test run.
const std::string& room_picture_dir() {
  static const PictureDir dir;
  return dir.path();
}

RoomFixture::~RoomFixture() = default;

// Call this before build_room, step or the log helpers, which all go through engine_. A second
// call within a test throws away the previous engine, and rooms obtained from it should not be
// used again.
void RoomFixture::start_engine(float w, float h, bool design) {
  // Destroys the old engine before the new one is constructed. The assignment alone would build
  // the new engine while the old one was still alive.
  engine_.reset();
  engine_ = std::make_unique<tarnix::Engine>();
  engine_->log().set_sink(nullptr);
  use_game_navigation();
  engine_->files().set_resource_dir(room_picture_dir());
  engine_->director().set_frame_size({w, h});
  if (design) {
    engine_->director().set_design_resolution({768.0f, 1024.0f},
                                              tarnix::ResolutionPolicy::ExactFit);
  }
}

// Uses EXPECT rather than ASSERT because the fatal macros only compile in functions returning
// void. A failure is therefore recorded and the test runs on, so callers must check for null
// before using the room.
dressup::DressupRoom* RoomFixture::build_room(int level) {
  tarnix::Scene* scene = princess_scene(level);
  EXPECT_NE(scene, nullptr) << "level" << level;
  if (scene == nullptr) return nullptr;
  engine_->director().run_with_scene(scene);
  dressup::DressupRoom* room = nullptr;
  // Only the scene's direct children are searched, and the last dressing room among them wins.
  for (tarnix::Node* child : scene->children()) {
    if (auto* r = dynamic_cast<dressup::DressupRoom*>(child)) room = r;
  }
  EXPECT_NE(room, nullptr) << "level" << level << "'s scene holds no dressing room";
  return room;
}

void RoomFixture::step(float dt) {
  engine_->director().main_loop(dt);
}

// Steps whole frames at the default 1/60 s, rounded to the nearest: wait(0.5) gives 30 + 0.5, cut
// to 30 steps. The added half also absorbs a product that lands just under a whole number.
// Anything below half a frame steps nothing.
void RoomFixture::wait(float seconds) {
  for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) step();
}

// Counts entries equal to the whole line, not those merely containing it. The lines are held in a
// local because log_lines() returns a new vector on each call, and begin and end must come from
// the same one.
int RoomFixture::log_count(std::string_view line) const {
  const std::vector<std::string> lines = log_lines();
  return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

}  // namespace test_support
