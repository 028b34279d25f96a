// The music loops: a few synthesised instruments on a beat grid. Notes that ring past the end of a loop
// wrap round to its start, and the room reverb runs over two passes of the loop so that its tail carries
// across the seam: each file ends exactly where it begins.
#include <cmath>
#include <initializer_list>
#include <vector>

#include "tools/audio_gen/clips.h"

namespace audio_gen {
namespace {

using Chord = std::vector<int>;  // MIDI notes

// The loop being written: a dry bus and a bus that goes through the reverb.
class Song {
 public:
  Song(float bpm, int bars)
      : beat_(60.0f / bpm), dry_(SampleOf(bars * 4 * 60.0f / bpm)), wet_(dry_.size(), 0) {}
  float beat() const { return beat_; }
  void Put(const Buffer& sound, float beats, float gain, float send = 0) {
    MixInto(dry_, sound, beats * beat_, gain, true);
    if (send > 0) MixInto(wet_, sound, beats * beat_, gain * send, true);
  }
  Buffer Finish(float reverbLevel, float drive) {
    Reverb room(1.3f, 0.45f);
    const size_t n = dry_.size();
    Buffer out(n, 0);
    for (size_t pass = 0; pass < 2; ++pass)  // the first pass only fills the reverb
      for (size_t i = 0; i < n; ++i) {
        const float r = room(wet_[i], 0.82f);
        if (pass == 1) out[i] = dry_[i] + r * reverbLevel;
      }
    Saturate(out, drive);
    Normalize(out, 0.6f);
    return out;
  }

 private:
  float beat_;
  Buffer dry_, wet_;
};

Buffer Kick(float punch = 1) {
  Buffer b = Silence(0.4f);
  Oscillator o;
  for (size_t i = 0; i < b.size(); ++i) {
    const float t = TimeOf(i);
    b[i] = o.Sine(48 + 110 * std::exp(-t / 0.03f)) * Hit(t, 0.001f, 0.16f * punch);
  }
  return b;
}

Buffer Snare(float tone = 185, float decay = 0.09f, uint32_t seed = 3) {
  Buffer b = Silence(0.3f);
  Noise noise(seed);
  StateVariable band(1900, 0.9f);
  Oscillator o;
  for (size_t i = 0; i < b.size(); ++i) {
    const float t = TimeOf(i);
    b[i] =
        band.Band(noise.White()) * Hit(t, 0.001f, decay) * 1.4f + o.Sine(tone) * Hit(t, 0.001f, 0.04f) * 0.6f;
  }
  return b;
}

Buffer Hat(float decay, uint32_t seed, float cutoff = 7000) {
  Buffer b = Silence(decay * 5);
  Noise noise(seed);
  OnePoleHighPass hp(cutoff);
  OnePoleHighPass hp2(cutoff);
  for (size_t i = 0; i < b.size(); ++i) b[i] = hp2(hp(noise.White())) * Hit(TimeOf(i), 0.0005f, decay);
  return b;
}

Buffer Bass(int note, float seconds, float bright = 1) {
  Buffer b = Silence(seconds + 0.1f);
  Oscillator saw, sub;
  StateVariable lp(400, 2.5f);
  const float hz = NoteHz(note);
  for (size_t i = 0; i < b.size(); ++i) {
    const float t = TimeOf(i);
    lp.Set(180 + 900 * bright * Hit(t, 0.002f, 0.08f), 2.5f);
    b[i] = (lp.Low(saw.Saw(hz)) * 0.7f + sub.Sine(hz) * 0.5f) * Gate(t, 0.004f, seconds - 0.004f, 0.03f);
  }
  return b;
}

// Three slightly detuned saws per note under a soft filter, slow to rise.
Buffer Pad(const Chord& chord, float seconds, float cutoff = 1300) {
  Buffer b = Silence(seconds + 1.0f);
  for (int note : chord) {
    const float hz = NoteHz(note);
    Oscillator o[3];
    for (int k = 0; k < 3; ++k) o[k].Reset(0.31f * k);
    OnePoleLowPass lp(cutoff), lp2(cutoff);
    for (size_t i = 0; i < b.size(); ++i) {
      const float t = TimeOf(i);
      const float v = o[0].Saw(hz * 0.996f) + o[1].Saw(hz) + o[2].Saw(hz * 1.004f);
      b[i] += lp2(lp(v)) * Gate(t, 0.35f, seconds - 0.35f, 0.3f) * 0.12f;
    }
  }
  return b;
}

Buffer Pluck(int note, float decay = 0.18f, float width = 0.3f) {
  Buffer b = Silence(decay * 5);
  Oscillator o;
  StateVariable lp(2000, 1.2f);
  const float hz = NoteHz(note);
  for (size_t i = 0; i < b.size(); ++i) {
    const float t = TimeOf(i);
    lp.Set(hz * 1.5f + 3000 * Hit(t, 0.001f, 0.05f), 1.2f);
    b[i] = lp.Low(o.Square(hz, width)) * Hit(t, 0.002f, decay) * 0.5f;
  }
  return b;
}

// A two-operator electric piano: the bell of the attack fades into a round tone.
Buffer Keys(const Chord& chord, float seconds) {
  Buffer b = Silence(seconds + 0.8f);
  for (int note : chord) {
    const float hz = NoteHz(note);
    Oscillator mod, car;
    float phase = 0;
    for (size_t i = 0; i < b.size(); ++i) {
      const float t = TimeOf(i);
      const float index = 1.8f * Hit(t, 0.001f, 0.25f) + 0.2f;
      phase += hz / kRate;
      const float v = std::sin(2 * kPi * phase + index * mod.Sine(hz * 2));
      b[i] += v * Gate(t, 0.003f, 0, 0.9f) * Gate(t, 0, seconds, 0.12f) * 0.22f;
    }
    (void)car;
  }
  return b;
}

Buffer Stab(const Chord& chord, float seconds) {
  Buffer b = Silence(seconds + 0.2f);
  for (int note : chord) {
    Oscillator a, c;
    StateVariable lp(2400, 1.5f);
    const float hz = NoteHz(note);
    for (size_t i = 0; i < b.size(); ++i) {
      const float t = TimeOf(i);
      lp.Set(900 + 2200 * Hit(t, 0.002f, 0.06f), 1.5f);
      b[i] += lp.Low(a.Saw(hz) + c.Saw(hz * 1.007f)) * Gate(t, 0.003f, seconds, 0.05f) * 0.18f;
    }
  }
  return b;
}

Buffer Shaker(uint32_t seed) {
  Buffer b = Silence(0.12f);
  Noise noise(seed);
  StateVariable band(6500, 1.2f);
  for (size_t i = 0; i < b.size(); ++i)
    b[i] = band.Band(noise.White()) * Gate(TimeOf(i), 0.015f, 0.01f, 0.02f);
  return b;
}

Chord Up(Chord c, int semitones) {
  for (int& n : c) n += semitones;
  return c;
}

// Action, 128 BPM in A minor: four on the floor, pulsing bass, and an arpeggio in the second half.
Buffer LevelOne() {
  Song s(128, 8);
  const int roots[8] = {45, 41, 48, 43, 45, 41, 43, 40};
  const Chord chords[8] = {{57, 60, 64}, {53, 57, 60}, {55, 60, 64}, {55, 59, 62},
                           {57, 60, 64}, {53, 57, 60}, {55, 59, 62}, {56, 59, 64}};
  const Buffer kick = Kick(), snare = Snare(), closed = Hat(0.02f, 5), open = Hat(0.09f, 6);
  for (int bar = 0; bar < 8; ++bar) {
    const float b0 = bar * 4.0f;
    for (int q = 0; q < 4; ++q) {
      s.Put(kick, b0 + q, 1.0f);
      s.Put(closed, b0 + q + 0.5f, q == 3 ? 0 : 0.35f);
      s.Put(closed, b0 + q + 0.25f, 0.12f);
      s.Put(closed, b0 + q + 0.75f, 0.12f);
    }
    s.Put(open, b0 + 3.5f, 0.3f);
    s.Put(snare, b0 + 1, 0.75f, 0.25f);
    s.Put(snare, b0 + 3, 0.75f, 0.25f);
    for (int e = 0; e < 8; ++e)
      s.Put(Bass(roots[bar] + (e % 4 == 2 ? 12 : 0), s.beat() * 0.42f), b0 + e * 0.5f, 0.7f);
    s.Put(Pad(chords[bar], s.beat() * 4), b0, 0.8f, 0.5f);
    if (bar >= 4)
      for (int x = 0; x < 16; ++x) {
        const Chord& c = chords[bar];
        s.Put(Pluck(c[x % 3] + 12 + (x % 6 >= 3 ? 12 : 0), 0.12f), b0 + x * 0.25f, 0.28f, 0.4f);
      }
  }
  return s.Finish(0.25f, 1.3f);
}

// Action, 140 BPM in E minor: broken beat, busy sixteenth bass, chord stabs and a lead in the second half.
Buffer LevelTwo() {
  Song s(140, 8);
  const int roots[8] = {40, 36, 38, 35, 40, 36, 38, 35};
  const Chord chords[8] = {{59, 64, 67}, {60, 64, 67}, {57, 62, 66}, {59, 62, 66},
                           {59, 64, 67}, {60, 64, 67}, {57, 62, 66}, {59, 63, 66}};
  const Buffer kick = Kick(0.8f), snare = Snare(200, 0.1f, 7), hat = Hat(0.018f, 8);
  const bool bassHits[16] = {1, 0, 1, 1, 0, 1, 1, 0, 1, 1, 0, 1, 1, 0, 1, 1};
  // E minor pentatonic answer, one note per eighth (0 = rest), over bars 5-8.
  const int lead[16] = {76, 0, 79, 0, 81, 83, 0, 81, 79, 0, 76, 0, 74, 0, 76, 0};
  for (int bar = 0; bar < 8; ++bar) {
    const float b0 = bar * 4.0f;
    for (float k : {0.0f, 0.75f, 2.5f}) s.Put(kick, b0 + k, 1.0f);
    if (bar % 2 == 1) s.Put(kick, b0 + 3.25f, 0.7f);
    s.Put(snare, b0 + 1, 0.8f, 0.3f);
    s.Put(snare, b0 + 3, 0.8f, 0.3f);
    for (int x = 0; x < 16; ++x) s.Put(hat, b0 + x * 0.25f, x % 4 == 2 ? 0.32f : 0.14f);
    for (int x = 0; x < 16; ++x)
      if (bassHits[x])
        s.Put(Bass(roots[bar] + (x == 14 ? 12 : 0), s.beat() * 0.2f, 1.3f), b0 + x * 0.25f, 0.65f);
    for (float st : {0.0f, 1.5f, 3.0f})
      s.Put(Stab(Up(chords[bar], 0), s.beat() * 0.35f), b0 + st, 0.55f, 0.35f);
    if (bar >= 4)
      for (int e = 0; e < 8; ++e) {
        const int note = lead[(bar % 2) * 8 + e];
        if (note) s.Put(Pluck(note, 0.22f, 0.5f), b0 + e * 0.5f, 0.38f, 0.5f);
      }
  }
  return s.Finish(0.22f, 1.4f);
}

// Calm, 104 BPM in C major: electric piano chords, soft pad and a lazy beat; a melody in the second half.
Buffer MenuOne() {
  Song s(104, 8);
  const Chord chords[4] = {{60, 64, 67, 71}, {57, 60, 64, 67}, {53, 57, 60, 64}, {55, 59, 62, 64}};
  const int roots[4] = {36, 33, 29, 31};
  const int melody[16] = {79, 76, 0, 74, 76, 0, 72, 0, 74, 0, 76, 79, 81, 0, 79, 0};
  const Buffer kick = Kick(0.7f), rim = Snare(420, 0.04f, 9);
  for (int bar = 0; bar < 8; ++bar) {
    const float b0 = bar * 4.0f;
    const int c = bar / 2;
    s.Put(kick, b0, 0.6f);
    s.Put(kick, b0 + 2.5f, 0.45f);
    s.Put(rim, b0 + 1, 0.3f, 0.4f);
    s.Put(rim, b0 + 3, 0.3f, 0.4f);
    for (int e = 0; e < 8; ++e) s.Put(Shaker(100 + e), b0 + e * 0.5f, e % 2 ? 0.18f : 0.1f);
    s.Put(Keys(chords[c], s.beat() * 1.4f), b0, 0.75f, 0.5f);
    s.Put(Keys(chords[c], s.beat() * 1.2f), b0 + 2.5f, 0.55f, 0.5f);
    s.Put(Bass(roots[c], s.beat() * 1.8f, 0.3f), b0, 0.6f);
    s.Put(Bass(roots[c] + 7, s.beat() * 1.5f, 0.3f), b0 + 2.5f, 0.45f);
    if (bar % 2 == 0) s.Put(Pad(Up(chords[c], -12), s.beat() * 8, 900), b0, 0.6f, 0.6f);
    if (bar >= 4)
      for (int e = 0; e < 4; ++e) {
        const int note = melody[(bar - 4) * 4 + e];
        if (note) s.Put(Pluck(note, 0.35f, 0.5f), b0 + e, 0.3f, 0.6f);
      }
  }
  return s.Finish(0.35f, 1.1f);
}

// Calm, 110 BPM in D minor: a rolling arpeggio over a pad, a shaker and a heartbeat kick.
Buffer MenuTwo() {
  Song s(110, 8);
  const Chord chords[4] = {{62, 65, 69, 72}, {58, 62, 65, 69}, {60, 65, 69, 72}, {60, 64, 67, 72}};
  const int roots[4] = {38, 34, 41, 36};
  const int order[8] = {0, 1, 2, 3, 2, 1, 2, 3};
  const Buffer kick = Kick(0.6f);
  for (int bar = 0; bar < 8; ++bar) {
    const float b0 = bar * 4.0f;
    const int c = bar / 2;
    s.Put(kick, b0, 0.5f);
    s.Put(kick, b0 + 0.5f, 0.25f);
    for (int e = 0; e < 8; ++e) s.Put(Shaker(200 + e), b0 + e * 0.5f + 0.25f, 0.12f);
    for (int e = 0; e < 8; ++e) s.Put(Pluck(chords[c][order[e]], 0.3f, 0.4f), b0 + e * 0.5f, 0.32f, 0.6f);
    if (bar % 2 == 0) {
      s.Put(Pad(Up(chords[c], -12), s.beat() * 8, 1100), b0, 0.7f, 0.6f);
      s.Put(Bass(roots[c], s.beat() * 7.5f, 0.2f), b0, 0.55f);
    }
    if (bar >= 4) s.Put(Pluck(chords[c][3] + 12, 0.5f, 0.5f), b0 + 3, 0.2f, 0.8f);
  }
  return s.Finish(0.4f, 1.1f);
}

}  // namespace

std::vector<Clip> MakeMusic() {
  std::vector<Clip> out;
  out.push_back({"music_menu_1.wav", MenuOne()});
  out.push_back({"music_menu_2.wav", MenuTwo()});
  out.push_back({"music_level_1.wav", LevelOne()});
  out.push_back({"music_level_2.wav", LevelTwo()});
  return out;
}

}  // namespace audio_gen
