// SPDX-License-Identifier: MIT
// The director: view and design resolution, the running scene, scene changes, the frame loop
// (timers, actions, transitions, pool, drawing) and input dispatch to the running scene.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "tarnix/geometry.h"
#include "tarnix/touch.h"

namespace tarnix {

class Scene;
class Layer;
class TransitionScene;
class Scheduler;
class ActionManager;

enum class ResolutionPolicy { ExactFit };

class Director {
 public:
  Director();
  ~Director();
  Director(const Director&) = delete;
  Director& operator=(const Director&) = delete;

  // --- View -------------------------------------------------------------------------------------
  // The host's drawing surface, in device pixels. The first call creates the view.
  void set_frame_size(Size frame_pixels);
  bool has_view() const { return has_view_; }
  Size frame_size() const { return frame_size_; }
  // Exact fit: the design space fills the frame, each axis scaled frame/design on its own.
  void set_design_resolution(Size design, ResolutionPolicy policy);
  // The design size when one is set, else the frame size.
  Size window_size() const;
  // Design space -> frame pixels (origin bottom left).
  Affine design_to_frame() const;
  // View coordinates (frame pixels, origin top left, y down) -> world (design) coordinates, origin
  // bottom left ("GL" coordinates, as a GPU engine calls them; no GPU is involved).
  Vec2 convert_to_gl(Vec2 view) const;
  Vec2 convert_to_ui(Vec2 world) const;

  void set_projection_2d() { projection_2d_ = true; }
  bool projection_2d() const { return projection_2d_; }
  void set_display_stats(bool on) { display_stats_ = on; }
  bool display_stats() const { return display_stats_; }
  void set_animation_interval(double seconds) { animation_interval_ = seconds; }
  double animation_interval() const { return animation_interval_; }
  // While stopped, frames do nothing (no timers, actions, transitions or drawing).
  void stop_animation() { animating_ = false; }
  void start_animation() { animating_ = true; }
  bool animating() const { return animating_; }
  // Resets the renderer's drawing defaults after the drawing context was recreated (a GPU
  // engine's GL defaults; here the software renderer's) and redraws.
  void set_gl_default_values();

  // --- Scenes -----------------------------------------------------------------------------------
  void run_with_scene(Scene* scene);
  // Applied at the start of the next frame; a replace requested during a transition waits for its
  // end. The replaced scene is released (and destroyed unless something else holds it).
  void replace_scene(Scene* scene);
  // Exits and releases the running and pending scenes (the engine context calls it on teardown,
  // while the scheduler and action manager still exist).
  void end();
  // The scene being shown (a transition while one runs).
  Scene* running_scene() const { return running_; }
  TransitionScene* transition() const;
  bool in_transition() const { return transition() != nullptr; }

  // --- Frame loop -------------------------------------------------------------------------------
  // One frame of dt seconds: pending scene change, timers, actions, transition, pool drain, draw.
  void main_loop(float dt);
  // Frame-loop seconds elapsed while animating.
  double time() const { return time_; }
  std::uint64_t frame_count() const { return frames_; }
  // Seconds until the frame loop next has work, so that a host may sleep until then or until
  // input: 0 while a scene change is pending, a transition runs, an action moves a running node,
  // input or the back key arrived since the last frame, or something drawn changed; else the time
  // left on the nearest timer of a running node; infinity when nothing is pending (or while
  // stopped). A frame given in the meantime changes nothing but the timers' clocks.
  double next_tick_in() const;

  Scheduler& scheduler() { return *scheduler_; }
  ActionManager& action_manager() { return *actions_; }

  // --- Input from the host (dropped while a transition runs) ----------------------------------
  void handle_touches(TouchPhase phase, const TouchSet& touches);
  void handle_back_key();

 private:
  void apply_pending_scene();
  void set_running(Scene* scene);
  void finish_transition();
  void start_transition(TransitionScene* transition);
  void cancel_claims();
  // True when a menu took the touch (claimed at its start, or tracking it since).
  bool route_to_menu(TouchPhase phase, const Touch& touch);
  void deliver_to_layers(TouchPhase phase, const TouchSet& touches);

  bool has_view_ = false;
  Size frame_size_;
  Size design_size_;
  bool has_design_ = false;
  bool projection_2d_ = false;
  bool display_stats_ = true;
  double animation_interval_ = 1.0 / 60.0;
  bool animating_ = true;
  double time_ = 0.0;
  bool input_since_frame_ = false;
  std::uint64_t frames_ = 0;
  Scene* running_ = nullptr;  // retained
  Scene* pending_ = nullptr;  // retained
  std::unique_ptr<Scheduler> scheduler_;
  std::unique_ptr<ActionManager> actions_;
  // Menus that claimed a touch, by touch id, so moved/ended go to the same menu.
  struct Claim;
  std::unique_ptr<std::vector<Claim>> claims_;
};

}  // namespace tarnix
