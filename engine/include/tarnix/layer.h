// SPDX-License-Identifier: MIT
// A full-window node that can receive touches (as sets) and the back key.
// Its position places its bottom-left corner; scale and rotation act about its anchor point.
#pragma once

#include "tarnix/node.h"
#include "tarnix/touch.h"

namespace tarnix {

class Layer : public Node {
 public:
  static Layer* create();
  const char* kind() const override { return "layer"; }
  bool ignores_anchor_for_position() const override { return true; }

  // Sets the content size to the window size. Screens override it and call it first.
  virtual bool init();

  void set_touch_enabled(bool enabled) { touch_enabled_ = enabled; }
  bool touch_enabled() const { return touch_enabled_; }
  // Disabling stops back-key delivery at once.
  void set_keypad_enabled(bool enabled) { keypad_enabled_ = enabled; }
  bool keypad_enabled() const { return keypad_enabled_; }

  // Receive the touches no menu swallowed (never an empty set).
  virtual void touches_began(const TouchSet& touches) { (void)touches; }
  virtual void touches_moved(const TouchSet& touches) { (void)touches; }
  virtual void touches_ended(const TouchSet& touches) { (void)touches; }
  virtual void touches_cancelled(const TouchSet& touches) { (void)touches; }
  virtual void key_back_clicked() {}

 protected:
  Layer();

 private:
  bool touch_enabled_ = false;
  bool keypad_enabled_ = false;
};

}  // namespace tarnix
