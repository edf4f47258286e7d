#include "Recipes.h"

#include <cmath>
#include <cstdint>

namespace soundgen {

namespace {

constexpr int kRate = 22050;

double Note(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

Buffer Silence(double seconds) { return Buffer(static_cast<size_t>(seconds * kRate), 0.f); }

// A soft bell: fundamental with a quiet octave and twelfth.
Tone Bell(double start, int midi, double length, double decay, double gain) {
  Tone t;
  t.start = start;
  t.freq = Note(midi);
  t.length = length;
  t.decay = decay;
  t.gain = gain;
  t.partials = {{1.0, 1.0}, {2.0, 0.25}, {3.0, 0.08}};
  return t;
}

// A ball touching down: a short falling knock with a little glassy noise.
Buffer Ball() {
  Buffer b = Silence(0.18);
  Tone knock;
  knock.freq = 720.0;
  knock.freqEnd = 430.0;
  knock.length = 0.16;
  knock.attack = 0.002;
  knock.decay = 32.0;
  knock.partials = {{1.0, 1.0}, {2.7, 0.2}};
  AddTone(b, kRate, knock);
  AddNoise(b, kRate, 0.0, 0.03, 120.0, 0.25, 3000.0, 7u);
  return b;
}

Buffer ButtonClick() {
  Buffer b = Silence(0.07);
  Tone t;
  t.freq = 1500.0;
  t.freqEnd = 1100.0;
  t.length = 0.06;
  t.attack = 0.001;
  t.decay = 70.0;
  AddTone(b, kRate, t);
  AddNoise(b, kRate, 0.0, 0.015, 250.0, 0.2, 5000.0, 11u);
  return b;
}

// Level won: a rising major arpeggio ending on a held chord.
Buffer Success() {
  Buffer b = Silence(1.3);
  const int notes[] = {72, 76, 79, 84};
  for (int i = 0; i < 4; ++i) AddTone(b, kRate, Bell(i * 0.11, notes[i], 1.3 - i * 0.11, i == 3 ? 3.0 : 5.0, 1.0));
  AddTone(b, kRate, Bell(0.33, 88, 0.95, 3.5, 0.35));
  return b;
}

Buffer Coin() {
  Buffer b = Silence(0.4);
  AddTone(b, kRate, Bell(0.0, 83, 0.12, 18.0, 0.9));
  AddTone(b, kRate, Bell(0.07, 88, 0.33, 9.0, 1.0));
  return b;
}

Buffer WheelTick() {
  Buffer b = Silence(0.04);
  Tone t;
  t.freq = 2400.0;
  t.length = 0.035;
  t.attack = 0.0005;
  t.decay = 140.0;
  AddTone(b, kRate, t);
  return b;
}

Buffer TubeComplete() {
  Buffer b = Silence(0.7);
  AddTone(b, kRate, Bell(0.0, 79, 0.6, 6.0, 0.8));
  AddTone(b, kRate, Bell(0.08, 86, 0.62, 5.0, 0.7));
  AddTone(b, kRate, Bell(0.16, 91, 0.54, 6.0, 0.4));
  return b;
}

// 64 s of calm music: four chords per phrase at 90 beats a minute, a soft pad, a bass note per bar
// and a sparse pentatonic melody. Every note is added round the loop, so the end flows into the
// start without a seam.
Buffer Music() {
  constexpr double kBeat = 60.0 / 90.0;
  constexpr double kBar = 4.0 * kBeat;
  constexpr int kBars = 24;
  Buffer b = Silence(kBar * kBars);
  const int chords[4][3] = {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}};  // C Am F G
  const int roots[4] = {48, 45, 41, 43};
  const int scale[] = {72, 74, 76, 79, 81, 84};
  uint32_t seed = 20240601u;
  for (int bar = 0; bar < kBars; ++bar) {
    const int c = bar % 4;
    const double at = bar * kBar;
    for (int note : chords[c]) {
      Tone pad;
      pad.start = at;
      pad.freq = Note(note);
      pad.length = kBar * 1.5;
      pad.attack = 0.6;
      pad.decay = 0.9;
      pad.gain = 0.16;
      pad.partials = {{1.0, 1.0}, {2.0, 0.12}};
      AddTone(b, kRate, pad, true);
    }
    Tone bass = Bell(at, roots[c], kBar, 1.4, 0.35);
    bass.partials = {{1.0, 1.0}, {2.0, 0.3}};
    AddTone(b, kRate, bass, true);
    for (int eighth = 0; eighth < 8; ++eighth) {
      seed = seed * 1664525u + 1013904223u;
      if ((seed >> 28) < 7) continue;  // about half the eighths stay silent
      const int note = scale[(seed >> 8) % 6];
      AddTone(b, kRate, Bell(at + eighth * kBeat / 2.0, note, 1.6, 2.6, 0.28), true);
    }
  }
  return b;
}

Sound Make(const char* name, Buffer samples, bool loop = false, float quality = 0.2f) {
  Level(samples, kLoudnessDb, kPeakDb, loop);
  return Sound{name, kRate, loop, quality, std::move(samples)};
}

}  // namespace

std::vector<Sound> AllSounds() {
  std::vector<Sound> out;
  out.push_back(Make("ball", Ball()));
  out.push_back(Make("btnclk", ButtonClick()));
  out.push_back(Make("success", Success()));
  out.push_back(Make("coin", Coin()));
  out.push_back(Make("wheel_tick", WheelTick()));
  out.push_back(Make("tube_complete", TubeComplete()));
  // The music is the one long file: the lowest quality keeps it small.
  out.push_back(Make("bgm", Music(), true, -0.1f));
  return out;
}

}  // namespace soundgen
