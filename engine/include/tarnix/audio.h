// SPDX-License-Identifier: MIT
// Background music and sound effects behind one backend interface. The value set for a volume is
// what is read back; the backend treats anything at or above 1.0 as full volume.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tarnix/bounded_record.h"

namespace tarnix {

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  // Replaces whatever music plays; starts from the beginning.
  virtual void play_music(const std::string& path, bool loop) = 0;
  virtual void stop_music() = 0;
  virtual bool music_playing() const = 0;
  // 0..1; the engine clamps what the game sets (10.0 means full volume).
  virtual void set_music_volume(float volume) = 0;
  virtual void set_effects_volume(float volume) = 0;
  // Starts an effect with the id chosen by the engine.
  virtual void play_effect(std::uint32_t id, const std::string& path) = 0;
  virtual void stop_effect(std::uint32_t id) = 0;
  virtual void stop_all_effects() = 0;
  // Called every frame and while the frame loop is stopped (music plays on in the background).
  virtual void advance(double seconds) { (void)seconds; }
};

// Headless backend: plays nothing, keeps what a real one would have done (the most recent effects:
// a game played for hours starts effects without end).
class NullAudioBackend : public AudioBackend {
 public:
  static constexpr std::size_t kEffectsKept = 1000;
  struct Effect {
    std::uint32_t id;
    std::string file;
    bool playing;
  };
  void play_music(const std::string& path, bool loop) override;
  void stop_music() override;
  bool music_playing() const override { return playing_; }
  void set_music_volume(float volume) override { music_volume_ = volume; }
  void set_effects_volume(float volume) override { effects_volume_ = volume; }
  void play_effect(std::uint32_t id, const std::string& path) override;
  void stop_effect(std::uint32_t id) override;
  void stop_all_effects() override;
  void advance(double seconds) override;

  const std::string& music() const { return music_; }
  bool looping() const { return loop_; }
  double position() const { return position_; }
  const std::deque<Effect>& effects() const { return effects_.entries(); }
  // The volumes the backend plays at (0..1).
  float music_volume() const { return music_volume_; }
  float effects_volume() const { return effects_volume_; }

 private:
  std::string music_;
  bool playing_ = false;
  bool loop_ = false;
  double position_ = 0.0;
  float music_volume_ = 1.0f;
  float effects_volume_ = 1.0f;
  BoundedRecord<Effect> effects_{kEffectsKept};
};

class FileSystem;

class AudioEngine {
 public:
  explicit AudioEngine(const FileSystem& files);
  ~AudioEngine();
  void set_backend(std::unique_ptr<AudioBackend> backend);
  AudioBackend& backend() { return *backend_; }

  // `file` is a resource name; a missing file is a log line, not a crash.
  void play_background_music(std::string_view file, bool loop);
  void stop_background_music();
  // Music asked for while its file was not there, and neither stopped nor replaced since, starts
  // once the file is (a host that fetches sounds while the game runs); true when it did.
  bool start_arrived_music();
  bool is_background_music_playing() const;
  // The file last started ("" if none).
  const std::string& background_music() const { return music_; }
  void set_background_music_volume(float volume);
  float background_music_volume() const { return music_volume_; }
  void set_effects_volume(float volume);
  float effects_volume() const { return effects_volume_; }
  // Returns a non-zero id.
  std::uint32_t play_effect(std::string_view file);
  void stop_effect(std::uint32_t id);
  void stop_all_effects();
  void advance(double seconds);

 private:
  std::optional<std::string> sound_path(std::string_view file) const;

  const FileSystem& files_;
  std::unique_ptr<AudioBackend> backend_;
  std::string music_;
  std::string awaited_music_;  // "" when no music waits for its file
  bool awaited_loop_ = false;
  float music_volume_ = 1.0f;
  float effects_volume_ = 1.0f;
  std::uint32_t next_effect_id_ = 1;
};

}  // namespace tarnix
