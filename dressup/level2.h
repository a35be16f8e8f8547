// Princess 2's dressing room (citrus-hued fashion): top and skirt instead of a dress, coupled so
// that a full-length top hides the skirt; no skin colour category.
#pragma once

#include "app/screen_factory.h"
#include "dressup/dressup_room.h"
#include "tarnix/scene.h"

class level2 : public dressup::DressupRoom {
 public:
  static level2* create();
  // A new scene holding a new level2; null when the room cannot be built.
  static tarnix::Scene* scene();

 protected:
  level2();
  template <typename T>
  friend T* create_screen();

  void put_on(dressup::Category c, int item) override;
  void place_layer(const dressup::layout::LayerPlace& lp, dressup::layout::View entering) override;
  void carry_over(dressup::Category c, dressup::layout::View entering) override;

 private:
  void choose_top(int k);
  void choose_skirt(int k);
  // A full-length top (1-3) chosen last, not yet replaced by top 4 through a skirt.
  bool long_top_stands() const;
};
