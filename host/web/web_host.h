// SPDX-License-Identifier: MIT
// The game in a browser page: a game session with the page's presenter, sound and host services.
// Its session is the headless driver's harness, since the page also plays the driver's scripts
// (`wardrova.run`) and answers its dump. The page calls in for every input and lifecycle event, and
// for an animation frame only when the last one asked for it: a resting game costs the page
// nothing. One thread runs it all.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "host/driver/frame_pacer.h"
#include "host/driver/game_runner.h"
#include "web_audio_backend.h"
#include "web_gl_presenter.h"
#include "web_presenter.h"
#include "web_services.h"

namespace wardrova::web {

// Where the page puts the resource pack and the stored settings before the game starts.
inline constexpr const char* kResourceDir = "/resources";
inline constexpr const char* kDataDir = "/data/";

class WebHost {
 public:
  // With `gpu` the game is drawn through WebGL2 where the browser gives a context, else (and with
  // one log line where it gives none) in software.
  WebHost(int width, int height, bool gpu);
  ~WebHost();
  WebHost(const WebHost&) = delete;
  WebHost& operator=(const WebHost&) = delete;

  // One animation frame: the game's frame when one is due, the queued host callbacks, and the
  // settings file handed to the page when a flush changed it. Returns the milliseconds until the
  // next frame is wanted: 0 for the next animation frame, infinity to wait for input.
  double frame();
  // Input or a page event is about to reach the game (see FramePacer::before_input).
  void before_input();
  // The time until now is not game time (back from the background).
  void restart_clock();
  // The canvas has a new size in device pixels (rotation, a resized window): a new frame size and
  // the game's second surface initialisation.
  void resize(int width, int height);

  // The page's canvas gets the game's frames again (after a measurement without it).
  void attach_presenter();
  // The canvas's WebGL2 context was lost and is back: every GL object is made again (the game's
  // second surface initialisation) and the next frame is drawn whole.
  void context_restored();
  // The GPU draws the game ("gl"), or the software compositor ("cpu").
  const char* renderer_name() const;
  // The frame the GPU showed last read back, and the software frame of the same step (null
  // outside the GPU path).
  const WebGlPresenter* gl_presenter() const { return gl_presenter_.get(); }

  // What the page plays: frames, input, lifecycle and the queries.
  game::GameSession& session() { return *runner_; }
  // The same game as the scripts and the dump see it.
  driver::GameRunner& runner() { return *runner_; }
  WebServices& services() { return services_; }
  WebAudioBackend& audio() { return *audio_; }

 private:
  void store_settings_if_changed();
  void open_saved_looks();

  std::unique_ptr<driver::GameRunner> runner_;
  WebServices services_;
  tarnix::Presenter& presenter();

  WebPresenter pixel_presenter_;
  std::unique_ptr<WebGlPresenter> gl_presenter_;  // null: frames go to the canvas as pixels
  driver::FramePacer pacer_;
  WebAudioBackend* audio_ = nullptr;  // owned by the engine's audio
  std::uint64_t flushes_stored_ = 0;  // the settings flushes the page has been given
  std::string stored_settings_;
};

}  // namespace wardrova::web
