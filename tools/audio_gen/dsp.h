#pragma once
// Small building blocks for synthesised sounds: noise, oscillators, envelopes, filters and a reverb.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace audio_gen {

constexpr int kRate = 22050;
constexpr float kPi = 3.14159265358979f;

using Buffer = std::vector<float>;

inline Buffer Silence(float seconds) { return Buffer(static_cast<size_t>(seconds * kRate), 0.0f); }
inline float TimeOf(size_t i) { return static_cast<float>(i) / kRate; }
inline size_t SampleOf(float seconds) { return static_cast<size_t>(std::max(0.0f, seconds) * kRate); }
inline float NoteHz(int midi) { return 440.0f * std::pow(2.0f, (midi - 69) / 12.0f); }

// Fixed seeds, so the generator writes the same files every time.
class Noise {
 public:
  explicit Noise(uint32_t seed) : s_(seed ? seed : 1) {}
  float White() {
    s_ ^= s_ << 13;
    s_ ^= s_ >> 17;
    s_ ^= s_ << 5;
    return static_cast<float>(s_) / 2147483648.0f - 1.0f;
  }

 private:
  uint32_t s_;
};

class OnePoleLowPass {
 public:
  explicit OnePoleLowPass(float hz) { SetCutoff(hz); }
  void SetCutoff(float hz) { a_ = 1.0f - std::exp(-2.0f * kPi * std::min(hz, kRate * 0.45f) / kRate); }
  float operator()(float x) { return y_ += a_ * (x - y_); }

 private:
  float a_ = 0, y_ = 0;
};

class OnePoleHighPass {
 public:
  explicit OnePoleHighPass(float hz) : lp_(hz) {}
  float operator()(float x) { return x - lp_(x); }

 private:
  OnePoleLowPass lp_;
};

// Chamberlin state-variable filter: low, band and high outputs of one resonant stage.
class StateVariable {
 public:
  StateVariable(float hz, float q) { Set(hz, q); }
  void Set(float hz, float q) {
    f_ = 2.0f * std::sin(kPi * std::min(hz, kRate * 0.2f) / kRate);
    damp_ = 1.0f / std::max(q, 0.5f);
  }
  void Run(float x) {
    low_ += f_ * band_;
    high_ = x - low_ - damp_ * band_;
    band_ += f_ * high_;
  }
  float Low(float x) { return Run(x), low_; }
  float Band(float x) { return Run(x), band_; }
  float High(float x) { return Run(x), high_; }

 private:
  float f_ = 0, damp_ = 1, low_ = 0, band_ = 0, high_ = 0;
};

// Oscillators driven by a phase in cycles; the saw and square use polyBLEP against aliasing.
class Oscillator {
 public:
  float Sine(float hz) { return std::sin(2 * kPi * Advance(hz)); }
  float Triangle(float hz) {
    const float p = Advance(hz);
    return 4.0f * std::abs(p - 0.5f) - 1.0f;
  }
  float Saw(float hz) {
    const float dt = hz / kRate;
    const float p = Advance(hz);
    return 2.0f * p - 1.0f - Blep(p, dt);
  }
  float Square(float hz, float width = 0.5f) {
    const float dt = hz / kRate;
    const float p = Advance(hz);
    float v = p < width ? 1.0f : -1.0f;
    v += Blep(p, dt);
    v -= Blep(std::fmod(p + 1.0f - width, 1.0f), dt);
    return v;
  }
  void Reset(float phase = 0) { phase_ = phase; }

 private:
  float Advance(float hz) {
    const float p = phase_;
    phase_ += hz / kRate;
    phase_ -= std::floor(phase_);
    return p;
  }
  static float Blep(float p, float dt) {
    if (p < dt) {
      p /= dt;
      return p + p - p * p - 1.0f;
    }
    if (p > 1.0f - dt) {
      p = (p - 1.0f) / dt;
      return p * p + p + p + 1.0f;
    }
    return 0;
  }
  float phase_ = 0;
};

// Linear attack, then an exponential fall with time constant `decay` (seconds).
inline float Hit(float t, float attack, float decay) {
  if (t < 0) return 0;
  if (t < attack) return t / attack;
  return std::exp(-(t - attack) / decay);
}

// Attack, hold at full for `hold`, then an exponential release.
inline float Gate(float t, float attack, float hold, float release) {
  if (t < 0) return 0;
  if (t < attack) return t / attack;
  if (t < attack + hold) return 1;
  return std::exp(-(t - attack - hold) / release);
}

// Mixes `src` into `dst` from `at` seconds; with `wrap` what runs past the end comes round to the start
// (music loops), otherwise it is cut.
inline void MixInto(Buffer& dst, const Buffer& src, float at, float gain = 1, bool wrap = false) {
  const size_t start = SampleOf(at);
  for (size_t i = 0; i < src.size(); ++i) {
    size_t j = start + i;
    if (j >= dst.size()) {
      if (!wrap) break;
      j %= dst.size();
    }
    dst[j] += src[i] * gain;
  }
}

inline void Normalize(Buffer& b, float peak) {
  float m = 0;
  for (float v : b) m = std::max(m, std::abs(v));
  if (m > 0)
    for (float& v : b) v *= peak / m;
}

inline void Saturate(Buffer& b, float drive) {
  for (float& v : b) v = std::tanh(v * drive) / std::tanh(drive);
}

// Short fades so a clip neither starts nor ends with a click.
inline void FadeEdges(Buffer& b, float in, float out) {
  const size_t ni = SampleOf(in), no = SampleOf(out);
  for (size_t i = 0; i < ni && i < b.size(); ++i) b[i] *= static_cast<float>(i) / ni;
  for (size_t i = 0; i < no && i < b.size(); ++i) b[b.size() - 1 - i] *= static_cast<float>(i) / no;
}

// A small room: four parallel damped combs into two allpasses (the classic Schroeder shape).
class Reverb {
 public:
  explicit Reverb(float size = 1.0f, float damping = 0.3f) {
    const int combs[4] = {1116, 1188, 1277, 1356};
    const int alls[2] = {556, 341};
    for (int i = 0; i < 4; ++i) combs_[i].line.assign(static_cast<size_t>(combs[i] * size * 0.5f) + 1, 0.0f);
    for (int i = 0; i < 2; ++i) alls_[i].line.assign(static_cast<size_t>(alls[i] * 0.5f) + 1, 0.0f);
    damping_ = damping;
  }
  float operator()(float x, float feedback = 0.78f) {
    float out = 0;
    for (Line& c : combs_) {
      float y = c.line[c.at];
      c.filter = y * (1 - damping_) + c.filter * damping_;
      c.line[c.at] = x + c.filter * feedback;
      c.at = (c.at + 1) % c.line.size();
      out += y;
    }
    out *= 0.25f;
    for (Line& a : alls_) {
      float y = a.line[a.at];
      a.line[a.at] = out + y * 0.5f;
      a.at = (a.at + 1) % a.line.size();
      out = y - out;
    }
    return out;
  }

 private:
  struct Line {
    std::vector<float> line;
    size_t at = 0;
    float filter = 0;
  };
  Line combs_[4];
  Line alls_[2];
  float damping_;
};

}  // namespace audio_gen
