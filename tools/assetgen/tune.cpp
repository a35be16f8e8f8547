// SPDX-License-Identifier: MIT
// Notes are (beat, length, MIDI key, gain, voice) rows rendered additively into a buffer whose
// length is the loop; a sample past the end lands at the start. Peaks are scaled to 0.7.
#include "tools/assetgen/tune.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <span>

#include "tools/assetgen/canvas.h"

namespace assetgen {
namespace {

enum class Voice { Pluck, Bell, Pad, Bass };

struct Note {
  double beat;
  double length;  // beats
  int key;        // MIDI key, 69 = A 440 Hz
  double gain;
  Voice voice;
};

double frequency(int key) {
  return 440.0 * std::pow(2.0, (key - 69) / 12.0);
}

// Amplitude envelope at time t (seconds) of a note lasting `length` seconds.
double envelope(Voice v, double t, double length) {
  switch (v) {
    case Voice::Pluck:
      return std::min(1.0, t / 0.01) * std::exp(-t * 3.0);
    case Voice::Bell:
      return std::min(1.0, t / 0.005) * std::exp(-t * 1.6);
    case Voice::Bass:
      return std::min(1.0, t / 0.02) * std::exp(-t * 1.2);
    case Voice::Pad: {
      const double attack = std::min(1.0, t / 0.6);
      const double release = t > length ? std::exp(-(t - length) * 2.5) : 1.0;
      return attack * release;
    }
  }
  return 0.0;
}

double wave(Voice v, double phase) {
  switch (v) {
    case Voice::Pluck:  // a soft triangle-like tone
      return std::sin(phase) + 0.3 * std::sin(2 * phase) + 0.1 * std::sin(3 * phase);
    case Voice::Bell:
      return std::sin(phase) + 0.4 * std::sin(2.76 * phase) + 0.2 * std::sin(5.4 * phase);
    case Voice::Pad:  // two slightly detuned partials
      return std::sin(phase) + std::sin(phase * 1.003) + 0.3 * std::sin(2 * phase);
    case Voice::Bass:
      return std::sin(phase) + 0.2 * std::sin(2 * phase);
  }
  return 0.0;
}

// How long a note rings after its nominal end, in seconds.
double tail(Voice v) {
  return v == Voice::Pad ? 2.0 : 2.5;
}

std::vector<float> render(std::span<const Note> notes, double bpm, double beats) {
  const double beat_seconds = 60.0 / bpm;
  const std::size_t n = static_cast<std::size_t>(std::lround(beats * beat_seconds * kSampleRate));
  std::vector<double> mix(n, 0.0);
  for (const Note& note : notes) {
    const double start = note.beat * beat_seconds, length = note.length * beat_seconds;
    const double w = 2 * M_PI * frequency(note.key) / kSampleRate;
    const std::size_t first = static_cast<std::size_t>(std::lround(start * kSampleRate));
    const std::size_t count = static_cast<std::size_t>((length + tail(note.voice)) * kSampleRate);
    for (std::size_t i = 0; i < count; ++i) {
      const double t = static_cast<double>(i) / kSampleRate;
      mix[(first + i) % n] += note.gain * envelope(note.voice, t, length) * wave(note.voice, w * i);
    }
  }
  double peak = 1e-9;
  for (double s : mix) peak = std::max(peak, std::abs(s));
  std::vector<float> out(n);
  for (std::size_t i = 0; i < n; ++i) out[i] = static_cast<float>(mix[i] * 0.7 / peak);
  return out;
}

// Chord roots and thirds and fifths as MIDI keys, one chord per bar.
struct Chord {
  int keys[4];
};

// Calm: C, Am, F, G twice at 96 bpm; a bass note per bar, eighth-note arpeggios, a simple tune.
std::vector<Note> calm_notes() {
  constexpr Chord kChords[] = {
      {{48, 60, 64, 67}}, {{45, 57, 60, 64}}, {{41, 57, 60, 65}}, {{43, 55, 59, 62}}};
  constexpr int kMelody[32] = {76, 74, 72, 74, 76, 76, 79, 76, 72, 71, 69, 71, 72, 74, 72, 0,
                               77, 76, 74, 72, 74, 76, 72, 69, 71, 72, 74, 79, 76, 74, 72, 0};
  std::vector<Note> notes;
  for (int bar = 0; bar < 8; ++bar) {
    const Chord& c = kChords[bar % 4];
    notes.push_back({bar * 4.0, 4.0, c.keys[0], 0.5, Voice::Bass});
    for (int e = 0; e < 8; ++e)
      notes.push_back({bar * 4.0 + e * 0.5, 0.5, c.keys[1 + (e % 3)], 0.18, Voice::Pluck});
    for (int q = 0; q < 4; ++q) {
      const int key = kMelody[(bar * 4 + q) % 32];
      if (key != 0) notes.push_back({bar * 4.0 + q, 1.0, key, 0.3, Voice::Bell});
    }
  }
  return notes;
}

// Gentle: slow pads on Fmaj7, Cmaj7, Am7, Bbmaj7 at 72 bpm with a few soft bells.
std::vector<Note> gentle_notes() {
  constexpr Chord kChords[] = {
      {{53, 57, 60, 64}}, {{48, 52, 55, 59}}, {{45, 48, 52, 55}}, {{46, 50, 53, 57}}};
  constexpr int kBells[8] = {72, 69, 67, 64, 72, 76, 74, 69};
  std::vector<Note> notes;
  for (int bar = 0; bar < 4; ++bar) {
    for (int key : kChords[bar].keys) notes.push_back({bar * 4.0, 3.6, key, 0.12, Voice::Pad});
    for (int b = 0; b < 2; ++b)
      notes.push_back({bar * 4.0 + b * 2 + 1, 1.0, kBells[bar * 2 + b], 0.16, Voice::Bell});
  }
  return notes;
}

// A short wooden click: a falling tone and a touch of noise, 70 ms.
std::vector<float> click() {
  const std::size_t n = kSampleRate * 70 / 1000;
  std::vector<float> out(n);
  Random rnd(seed_of("other button.mp3"));
  double phase = 0.0;
  for (std::size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    phase += 2 * M_PI * (1800.0 - 9000.0 * t) / kSampleRate;
    const double tone = std::sin(phase) * std::exp(-t * 70.0);
    const double noise = rnd.uniform(-1, 1) * std::exp(-t * 400.0);
    out[i] = static_cast<float>(0.7 * tone + 0.25 * noise);
  }
  return out;
}

}  // namespace

std::vector<float> synthesise(Tune tune) {
  switch (tune) {
    case Tune::Calm: {
      const std::vector<Note> notes = calm_notes();
      return render(notes, 96.0, 32.0);
    }
    case Tune::Gentle: {
      const std::vector<Note> notes = gentle_notes();
      return render(notes, 72.0, 16.0);
    }
    case Tune::Click:
      return click();
    case Tune::None:
      break;
  }
  assert(false && "tune: every sound names its tune");
  return {};
}

}  // namespace assetgen
