// Princess 4's dressing room (girl in frills): top and skirt instead of a dress, coupled so that
// the full-length top 4 hides the skirt; hair is a face category.
#pragma once

#include "app/screen_factory.h"
#include "dressup/dressup_room.h"
#include "tarnix/scene.h"

class level4 : public dressup::DressupRoom {
 public:
  static level4* create();
  // A new scene holding a new level4; null when the room cannot be built.
  static tarnix::Scene* scene();

 protected:
  level4();
  template <typename T>
  friend T* create_screen();

  void put_on(dressup::Category c, int item) override;
  void place_layer(const dressup::layout::LayerPlace& lp, dressup::layout::View entering) override;
  void carry_over(dressup::Category c, dressup::layout::View entering) override;

 private:
  void choose_top(int k);
  void choose_skirt(int k);
  // Top 4 chosen last, not yet replaced by top 9 through a skirt.
  bool long_top_stands() const;
};
