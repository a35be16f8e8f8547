// SPDX-License-Identifier: MIT
// The dress-up pattern of every room, driven by each room's layout tables and catalogue.
// Every node is created during construction and none is removed while the room lives.
#pragma once

#include <span>
#include <vector>

#include "app/screen.h"
#include "dressup/catalogue/catalogue.h"
#include "dressup/category.h"
#include "dressup/node_snapshot.h"
#include "dressup/panel_layout.h"
#include "dressup/princesses.h"
#include "dressup/room_history.h"
#include "dressup/room_layout.h"
#include "dressup/room_nodes.h"
#include "tarnix/geometry.h"
#include "tarnix/menu.h"
#include "tarnix/scene.h"
#include "tarnix/sprite.h"

namespace dressup {

class DressupRoom : public Screen {
 public:
  // --- State ------------------------------------------------------------------------------------
  int level() const { return layout_.level; }
  const Catalogue& wardrobe() const { return *wardrobe_; }
  // 1 = half character view showing, 2 = full character view showing.
  int view_mode() const { return view_mode_; }
  // The window size read at construction, and the axis scale W / 768, H / 1024.
  tarnix::Size window_size() const { return {W, H}; }
  tarnix::Vec2 axis_scale() const { return {scaleX, scaleY}; }
  RoomNodes& nodes() { return nodes_; }
  const RoomNodes& nodes() const { return nodes_; }
  // Item last chosen by touch in `c`; 0 while nothing was chosen (or `c` keeps no index).
  int selected(Category c) const { return selected_[index_of(c)]; }
  // level2 and level4: 1 while the top chosen last stands, 0 after a skirt replaced a long top.
  int top_choice() const { return top_choice_; }
  // Last touch location, in the layer's space.
  tarnix::Vec2 touch_point() const { return touch_point_; }

  // A design point or a parking position, in window units.
  tarnix::Vec2 place(panels::Place p) const;
  // The sprite that shows category c in view v: its layer sprite, the character sprite for skin
  // colour, the background sprite for the background; null where the room has none.
  tarnix::Sprite* layer_sprite(Category c, layout::View v) const;
  // Puts on every thumbnail picture that has come since the room opened without it (the web's
  // packs bring a room's panels behind the room); a panel also does so as it opens.
  void fill_arrived_thumbnails();

  // --- This visit's changes (undo, start over, surprise, saved looks)
  // ------------------------------ The categories a touch tests, in the room's order: those with
  // thumbnails to choose from.
  std::span<const Category> touch_walk() const { return layout_.walk; }
  RoomHistory& history() { return history_; }
  const RoomHistory& history() const { return history_; }
  // Puts the room back as it opened, then runs `actions` through the paths a thumbnail's tap and
  // a view button take; nothing is recorded. Open panels close.
  void replay(const LookActions& actions);

  // --- Construction ----------------------------------------------------------------------------
  bool init() override;
  // Creates the whole wardrobe: half character, layer sprites, thumbnails, none thumbnails.
  void allsprite();

  // --- Category buttons and the close button ---------------------------------------------------
  void change_eye();
  void change_lipcolor();
  void change_eyelash();
  void change_eyebrow();
  void change_eyeshadow();
  void change_earring();
  void change_nackless();
  void change_hair();
  void change_char_color();
  void change_dress();
  void changetop();
  void changescurt();
  void change_sweter();
  void change_beslet();
  void change_shoues();
  void change_bg();
  void closepanel();

  // --- Views -----------------------------------------------------------------------------------
  void gohalfcharacter();
  void gofullcharacter();

  // --- Leaving, sound button, back key ---------------------------------------------------------
  void gomenu();
  void gohome();
  // The sound button of the hidden top menu: sound is switched on the main menu only.
  void playsound();
  void key_back_clicked() override;

  // --- Touches ---------------------------------------------------------------------------------
  void touches_began(const tarnix::TouchSet& touches) override;

 protected:
  // A button's handler: one of the members above.
  using Handler = void (DressupRoom::*)();

  // Princess `row`'s room: her layout and catalogue, from her row of the registry.
  explicit DressupRoom(const Princess& row);

  // The frame before allsprite (levels 2-6 from the frame table; level1 has its own).
  virtual void build_frame();
  // Every image build_frame loads, so that construction can decode them all at once beforehand.
  virtual void frame_images(std::vector<const char*>& out) const;

  // Shared building blocks.
  tarnix::Sprite* add_sprite(const char* image, panels::Place at, int z);
  tarnix::MenuItemImage* make_item(const char* image, Handler handler);
  tarnix::Menu* add_one_item_menu(tarnix::MenuItemImage* item, panels::Place at, int z);
  // The top menu and the hidden top menu with the home, sound and menu buttons.
  void build_top_menus(const layout::TopMenus& t);
  // The half and full view buttons, both at (430, 980); only the full view button is offered.
  void build_view_buttons(const char* half_image, const char* full_image, int z);
  // The window centre, in window units.
  panels::Place window_centre() const;
  // Loads `image` through the texture cache and puts it on `sprite`; a failed load keeps the old
  // one.
  static void set_texture(tarnix::Sprite* sprite, const char* image);
  const CategoryCatalogue& entry(Category c) const;
  void open_category(Category c);

  // The handler that a category's button runs.
  static Handler category_handler(Category c);

 private:
  // One action through the room's own path, recorded in the history unless a replay runs.
  void run(const LookAction& a);
  // Puts item k of category c on (touch view), storing the selected index where c keeps one; a
  // coupled top or skirt follows the room's coupling.
  void put_on(Category c, int item);
  // Places an entering view's layer sprite (a coupled skirt follows the top).
  void place_layer(const layout::LayerPlace& lp, layout::View entering);
  // Re-textures c's sprite of the entering view from its selected index (the carry-over rule; a
  // coupled top follows the top choice).
  void carry_over(Category c, layout::View entering);
  void set_selected(Category c, int item) { selected_[index_of(c)] = item; }
  // The nodes the moves address (strip, panel, close button, button menus, category menus, none
  // thumbnails, thumbnail ranges), moved there.
  void move(std::span<const panels::Move> moves);
  // Every image allsprite loads.
  void wardrobe_images(std::vector<const char*>& out) const;
  void build_category_menus(const layout::Frame& frame);
  void make_thumbnails(Category c);
  void enter_view(layout::View v);
  void swap_view_buttons(layout::View entering);
  void park_leaving_view(const layout::ViewEntry& e, layout::View leaving);
  void park_thumbnails(const layout::ThumbnailPark& park);
  int thumbnail_hit(const CategoryCatalogue& cat) const;
  // A room may open before its thumbnails' pictures are there (the web's packs): a thumbnail is an
  // empty sprite until its picture comes or its panel opens.
  void fill_thumbnails(Category c);
  // The top/skirt coupling of level2 and level4 (layout::TopSkirtCoupling).
  const layout::TopSkirtCoupling* coupling_of(Category c) const;
  void choose_top(const layout::TopSkirtCoupling& tc, int k);
  void choose_skirt(const layout::TopSkirtCoupling& tc, int k);
  bool long_top_stands(const layout::TopSkirtCoupling& tc) const;
  void place_coupled_skirt(const layout::TopSkirtCoupling& tc);
  void carry_coupled_top(const layout::TopSkirtCoupling& tc);
  static void cannot_leave_for(const char* screen);

  const layout::RoomLayout& layout_;
  const Catalogue* wardrobe_;
  RoomNodes nodes_;
  int view_mode_ = 0;
  PerCategory<int> selected_{};
  int top_choice_ = 0;
  tarnix::Vec2 touch_point_;
  NodeSnapshot opening_;
  RoomHistory history_;
  bool replaying_ = false;
};

}  // namespace dressup
