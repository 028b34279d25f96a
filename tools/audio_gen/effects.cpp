// The one-shot sounds. Every shot is a noise crack, a filtered noise body and a falling low thump, with a
// short room tail; the weapons differ in weight and length.
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "tools/audio_gen/clips.h"

namespace audio_gen {
namespace {

// One weapon's shot in numbers. The table in MakeEffects fills it by position, so swapping two
// float fields here silently swaps their values there.
struct ShotShape {
  float length;      // seconds; shots are removed after 1 s
  // The decay fields are time constants in seconds: a layer falls to about 37% in each such span
  // after its attack.
  float crackDecay;  // the supersonic snap
  float bodyCutoff;  // brightness of the blast
  float bodyDecay;
  float thumpFrom, thumpTo, thumpDecay;  // the low punch
  float tail;                            // room reverb level
  // Must not be zero, since Saturate divides by tanh(drive); a larger value flattens peaks and
  // lifts quiet parts.
  float drive;                           // saturation of the blast
  uint32_t seed;
};

// Builds three layers sample by sample from one noise stream and a sine, then saturates, adds
// room, shapes the end, levels and fades. Saturation comes before the reverb, so the tail carries
// the distorted blast; levelling follows the steps that can raise the peak.
Buffer Shot(const ShotShape& s) {
  Buffer b = Silence(s.length);
  Noise noise(s.seed);
  OnePoleHighPass crackHp(1800);
  StateVariable body(s.bodyCutoff, 0.8f);
  OnePoleLowPass bodySoft(s.bodyCutoff * 1.5f);
  Oscillator thump;
  for (size_t i = 0; i < b.size(); ++i) {
    const float t = TimeOf(i);
    const float n = noise.White();
    const float crack = crackHp(n) * Hit(t, 0.0004f, s.crackDecay);
    const float blast = bodySoft(body.Low(n)) * Hit(t, 0.0015f, s.bodyDecay) * 1.6f;
    // Falls towards thumpTo with a 25 ms constant: a sweep from 170 to 65 Hz reads 65 + 105 *
    // 0.37, about 104 Hz, after 25 ms.
    const float sweep = s.thumpTo + (s.thumpFrom - s.thumpTo) * std::exp(-t / 0.025f);
    const float punch = thump.Sine(sweep) * Hit(t, 0.001f, s.thumpDecay) * 0.9f;
    b[i] = crack * 0.8f + blast + punch;
  }
  Saturate(b, s.drive);
  Reverb room(0.8f, 0.4f);
  for (float& v : b) v = v + room(v, 0.7f) * s.tail;
  // With zero attack Gate returns 1 from the first sample and never divides by it. After 60% of
  // the length the rest spans 0.4 / 0.12 = 3.3 time constants, leaving about 4% for the final
  // fade.
  for (size_t i = 0; i < b.size(); ++i) b[i] *= Gate(TimeOf(i), 0, s.length * 0.6f, s.length * 0.12f);
  Normalize(b, 0.9f);
  // No fade in, which would blunt the crack; the last sample is multiplied by zero.
  FadeEdges(b, 0, 0.02f);
  return b;
}

// A metallic click: a noise tick through a resonant band plus two short inharmonic rings.
Buffer Click(float hz, float ring, uint32_t seed) {
  // Seven time constants, by which the ring is down to about 0.1%; the floor keeps room for the
  // tick when ring is tiny. A ring of 0.02 gives 0.14 s.
  Buffer b = Silence(std::max(0.03f, ring * 7));
  Noise noise(seed);
  StateVariable band(hz, 6);
  Oscillator a, c;
  for (size_t i = 0; i < b.size(); ++i) {
    const float t = TimeOf(i);
    const float tick = band.Band(noise.White()) * Hit(t, 0.0002f, 0.004f);
    // 2.71 is no whole multiple, which makes the pair sound metallic. The upper tone must stay
    // under half the sample rate, 11025 Hz, so hz has to stay below about 4068 or that tone folds
    // back.
    const float metal = (a.Sine(hz * 1.0f) + 0.6f * c.Sine(hz * 2.71f)) * Hit(t, 0.0005f, ring) * 0.25f;
    b[i] = tick * 1.5f + metal;
  }
  FadeEdges(b, 0, 0.01f);
  return b;
}

// Rubbing metal or cloth: band-limited noise swelling and falling over `length`.
Buffer Slide(float hz, float length, uint32_t seed) {
  Buffer b = Silence(length);
  Noise noise(seed);
  StateVariable band(hz, 1.5f);
  for (size_t i = 0; i < b.size(); ++i) {
    // A fraction of the length, not seconds, so the half sine starts at zero and ends close to it,
    // and no edge fade is needed.
    const float t = TimeOf(i) / length;
    b[i] = band.Band(noise.White()) * std::sin(kPi * t) * 0.5f;
  }
  return b;
}

// A short low knock (a magazine seating, a body falling).
Buffer Thud(float from, float to, float decay, float length, uint32_t seed, float noiseCutoff = 600) {
  Buffer b = Silence(length);
  Noise noise(seed);
  OnePoleLowPass lp(noiseCutoff);
  Oscillator o;
  for (size_t i = 0; i < b.size(); ++i) {
    const float t = TimeOf(i);
    const float hz = to + (from - to) * std::exp(-t / 0.02f);
    b[i] = (o.Sine(hz) * 0.8f + lp(noise.White()) * 1.5f) * Hit(t, 0.001f, decay);
  }
  FadeEdges(b, 0, 0.01f);
  return b;
}

// The steps of a reload, each a few of the sounds above; a weapon's reload is its own list of steps.
enum class Step { Catch, MagOut, MagIn, Seat, BoltBack, BoltHome, CoverOpen, Belt, CoverShut };
struct ReloadStep {
  // Seconds from the start of the clip. Sounds are added at this time, so list order affects only
  // the seeds.
  float at;
  Step step;
};

// Lays each step into one silent clip and levels the sum, so the gains below set the balance
// between sounds and not the final loudness. The weight must not be zero.
Buffer Reload(std::initializer_list<ReloadStep> steps, float length, float weight, uint32_t seed) {
  Buffer b = Silence(length);
  const float low = 1.0f / weight;  // heavier weapons ring lower
  for (const ReloadStep& s : steps) {
    // Gives each step its own noise even when a kind repeats. The belt uses seed to seed + 6, so a
    // smaller stride would share seeds with the next step.
    seed += 7;
    switch (s.step) {
      case Step::Catch:
        MixInto(b, Click(3200 * low, 0.02f, seed), s.at, 0.8f);
        break;
      case Step::MagOut:
        MixInto(b, Slide(1400 * low, 0.22f, seed), s.at, 0.6f);
        break;
      case Step::MagIn:
        MixInto(b, Slide(1100 * low, 0.18f, seed), s.at, 0.5f);
        break;
      case Step::Seat:
        MixInto(b, Thud(260 * low, 140 * low, 0.03f, 0.12f, seed), s.at);
        MixInto(b, Click(2600 * low, 0.03f, seed + 1), s.at, 1.0f);
        break;
      case Step::BoltBack:
        MixInto(b, Click(2200 * low, 0.025f, seed), s.at, 0.8f);
        MixInto(b, Slide(2000 * low, 0.08f, seed + 1), s.at + 0.02f, 0.5f);
        break;
      case Step::BoltHome:
        MixInto(b, Click(1900 * low, 0.04f, seed), s.at, 1.1f);
        MixInto(b, Thud(220 * low, 120 * low, 0.02f, 0.08f, seed + 1), s.at, 0.6f);
        break;
      case Step::CoverOpen:
        MixInto(b, Click(1500 * low, 0.05f, seed), s.at, 0.9f);
        // The slide here, the belt and the closing cover use fixed pitches, so weight leaves them
        // unchanged.
        MixInto(b, Slide(800, 0.12f, seed + 1), s.at + 0.01f, 0.4f);
        break;
      case Step::Belt:  // the links of a belt laid into the feed tray
        // Seven ticks 35 ms apart cover 0.21 s, stepping through 3600, 3750 and 3900 Hz. Each
        // lasts 0.07 s, so neighbours overlap.
        for (int k = 0; k < 7; ++k)
          MixInto(b, Click(3600 + 150 * (k % 3), 0.01f, seed + k), s.at + 0.035f * k, 0.35f);
        break;
      case Step::CoverShut:
        MixInto(b, Thud(200, 100, 0.04f, 0.15f, seed), s.at, 0.9f);
        MixInto(b, Click(1300, 0.05f, seed + 1), s.at, 1.1f);
        break;
    }
  }
  Normalize(b, 0.85f);
  // Sounds that run past the end are cut, and this fade softens the edge: the colt's last click
  // starts at 0.85 and lasts 0.28 s in a 1 s clip.
  FadeEdges(b, 0.002f, 0.05f);
  return b;
}

// Lays a slap over the knock from Thud, whose 0.3 s also sets the clip's length. Here a larger
// weight raises the starting pitch, 110 * 1.2 = 132 Hz against 88 at 0.8, unlike in Reload, where
// it lowers pitches.
Buffer BulletHit(float weight, uint32_t seed) {
  Buffer b = Thud(110 * weight, 55, 0.05f, 0.3f, seed, 900);
  Noise noise(seed + 1);
  StateVariable slap(1800, 1.2f);
  for (size_t i = 0; i < b.size(); ++i)
    b[i] += slap.Band(noise.White()) * Hit(TimeOf(i), 0.0005f, 0.008f) * 1.2f;
  Normalize(b, 0.8f);
  FadeEdges(b, 0, 0.03f);
  return b;
}

// A short pained "uh": a falling pulse train shaped by three vowel formants.
Buffer Grunt(float pitch, float length, uint32_t seed) {
  Buffer b = Silence(length);
  Oscillator voice;
  Noise breath(seed);
  StateVariable f1(650, 8), f2(1100, 10), f3(2450, 12);
  for (size_t i = 0; i < b.size(); ++i) {
    const float t = TimeOf(i);
    // Glides down by a quarter over the length, 115 to about 86 Hz, with a 2% wobble six times a
    // second.
    const float hz = pitch * (1.0f - 0.25f * t / length) * (1 + 0.02f * std::sin(2 * kPi * 6 * t));
    const float src = voice.Saw(hz) + breath.White() * 0.15f;
    const float v = f1.Band(src) + 0.6f * f2.Band(src) + 0.25f * f3.Band(src);
    b[i] = v * Gate(t, 0.02f, length * 0.35f, length * 0.2f);
  }
  Normalize(b, 1);
  return b;
}

// A crunch with a bright ring on top: the reward for a head shot.
Buffer HeadshotKill(float f, uint32_t seed) {
  Buffer b = Silence(0.9f);
  MixInto(b, BulletHit(1.4f, seed), 0, 0.9f);
  Buffer ding = Silence(0.85f);
  Oscillator p1, p2, p3, p4;
  for (size_t i = 0; i < ding.size(); ++i) {
    const float t = TimeOf(i);
    // Higher partials die sooner, as in a struck bell. The 5.4 ratio needs f below about 2041 Hz
    // to stay under 11025; 1568 gives 8467.
    ding[i] = p1.Sine(f) * Hit(t, 0.002f, 0.35f) + 0.5f * p2.Sine(f * 2.76f) * Hit(t, 0.002f, 0.18f) +
              0.3f * p3.Sine(f * 5.4f) * Hit(t, 0.001f, 0.08f) +
              0.2f * p4.Sine(f * 0.5f) * Hit(t, 0.003f, 0.25f);
  }
  MixInto(b, ding, 0.02f, 0.45f);
  Normalize(b, 0.85f);
  FadeEdges(b, 0, 0.05f);
  return b;
}

// A head shot that drops the enemy: the crunch, a cut-off groan and the body landing.
Buffer KillWithGrunt() {
  // The crunch starts at 0, the groan runs from 0.05 to 0.47 and the fall from 0.5 to 0.85, so 0.9
  // s holds them uncut.
  Buffer b = Silence(0.9f);
  MixInto(b, HeadshotKill(1319, 31), 0, 0.8f);  // E6, a shade lower than the first
  MixInto(b, Grunt(115, 0.42f, 32), 0.05f, 0.5f);
  MixInto(b, Thud(90, 45, 0.09f, 0.35f, 33, 400), 0.5f, 0.8f);  // the body hits the floor
  Normalize(b, 0.85f);
  FadeEdges(b, 0, 0.05f);
  return b;
}

Buffer ButtonClick() {
  Buffer b = Silence(0.09f);
  Oscillator o;
  Noise noise(51);
  OnePoleHighPass hp(3000);
  for (size_t i = 0; i < b.size(); ++i) {
    const float t = TimeOf(i);
    b[i] = o.Sine(1750 - 600 * t / 0.09f) * Hit(t, 0.001f, 0.012f) +
           hp(noise.White()) * Hit(t, 0.0002f, 0.0015f);
  }
  Normalize(b, 0.7f);
  FadeEdges(b, 0, 0.01f);
  return b;
}

// A plucked bell-like tone for the interface jingles.
Buffer Chime(float hz, float decay, float length) {
  Buffer b = Silence(length);
  Oscillator a, c, d;
  for (size_t i = 0; i < b.size(); ++i) {
    const float t = TimeOf(i);
    // The second tone has its own decay on top of the shared one, so its time constant is 1 / (2.5
    // + 1) = 0.29 of decay. The 3.01 ratio beats against the triangle's third harmonic.
    b[i] = (a.Triangle(hz) * 0.6f + c.Sine(hz * 2) * 0.3f * Hit(t, 0.001f, decay * 0.4f) +
            d.Sine(hz * 3.01f) * 0.1f) *
           Hit(t, 0.003f, decay);
  }
  return b;
}

Buffer Upgrade() {
  Buffer b = Silence(0.8f);
  const int notes[] = {72, 76, 79, 84};  // C E G C rising
  // The last note gets the long decay; starting at 0.21 and lasting 0.6 s, it overruns the 0.8 s
  // clip by 10 ms, which MixInto drops.
  for (int k = 0; k < 4; ++k) MixInto(b, Chime(NoteHz(notes[k]), k == 3 ? 0.22f : 0.09f, 0.6f), 0.07f * k);
  Noise noise(61);
  OnePoleHighPass hp(5000);
  // Hit returns 0 for negative times, so the noise stays silent until the top note starts at 0.21.
  for (size_t i = 0; i < b.size(); ++i)  // a little sparkle over the top note
    b[i] += hp(noise.White()) * Hit(TimeOf(i) - 0.21f, 0.02f, 0.12f) * 0.08f;
  Normalize(b, 0.75f);
  FadeEdges(b, 0.001f, 0.05f);
  return b;
}

Buffer Buy() {
  Buffer b = Silence(0.75f);
  Noise noise(71);
  StateVariable cha(4200, 1.5f);
  // Stops after four time constants of the 20 ms decay, when about 2% is left. The bound must stay
  // within the clip, as b is indexed directly.
  for (size_t i = 0; i < SampleOf(0.08f); ++i)
    b[i] += cha.Band(noise.White()) * Hit(TimeOf(i), 0.002f, 0.02f);
  MixInto(b, Chime(NoteHz(88), 0.12f, 0.4f), 0.06f, 0.7f);  // E7: the first coin
  MixInto(b, Chime(NoteHz(93), 0.25f, 0.6f), 0.13f, 0.8f);  // A7: the second rings on
  Normalize(b, 0.75f);
  FadeEdges(b, 0.001f, 0.05f);
  return b;
}

Buffer Equip() {
  Buffer b = Silence(0.4f);
  MixInto(b, Slide(900, 0.1f, 81), 0, 0.8f);  // out of the holster
  MixInto(b, Click(2400, 0.02f, 82), 0.11f, 0.9f);
  MixInto(b, Click(1800, 0.035f, 83), 0.21f, 1.0f);
  MixInto(b, Thud(200, 120, 0.02f, 0.08f, 84), 0.21f, 0.4f);
  Normalize(b, 0.8f);
  FadeEdges(b, 0.002f, 0.03f);
  return b;
}

}  // namespace

std::vector<Clip> MakeEffects() {
  using S = Step;
  std::vector<Clip> out;
  //                                      len  crack  cutoff decay  from  to  thumpD tail drive seed
  out.push_back({"shot_colt.wav", Shot({0.55f, 0.005f, 3200, 0.035f, 170, 65, 0.04f, 0.30f, 1.5f, 1})});
  out.push_back({"shot_mp5.wav", Shot({0.35f, 0.004f, 3600, 0.025f, 200, 80, 0.025f, 0.20f, 1.4f, 2})});
  out.push_back({"shot_m4a4.wav", Shot({0.5f, 0.005f, 2900, 0.045f, 150, 55, 0.045f, 0.30f, 2.0f, 3})});
  out.push_back({"shot_deagle.wav", Shot({0.85f, 0.007f, 2300, 0.075f, 125, 45, 0.09f, 0.40f, 2.5f, 4})});
  out.push_back({"shot_awp.wav", Shot({1.0f, 0.008f, 2000, 0.11f, 105, 35, 0.15f, 0.55f, 3.0f, 5})});
  out.push_back({"shot_m249.wav", Shot({0.45f, 0.005f, 2400, 0.05f, 125, 45, 0.05f, 0.25f, 2.2f, 6})});
  out.push_back({"shot_ak_47_gold.wav", Shot({0.55f, 0.006f, 2500, 0.055f, 135, 50, 0.05f, 0.30f, 2.4f, 7})});

  out.push_back(
      {"reload_colt.wav",
       Reload(
           {{0.04f, S::Catch}, {0.08f, S::MagOut}, {0.40f, S::MagIn}, {0.55f, S::Seat}, {0.85f, S::BoltHome}},
           1.0f, 0.9f, 100)});
  out.push_back({"reload_deagle.wav", Reload({{0.04f, S::Catch},
                                              {0.08f, S::MagOut},
                                              {0.45f, S::MagIn},
                                              {0.62f, S::Seat},
                                              {0.90f, S::BoltBack},
                                              {1.02f, S::BoltHome}},
                                             1.2f, 1.1f, 110)});
  out.push_back({"reload_mp5.wav", Reload({{0.05f, S::BoltBack},
                                           {0.25f, S::Catch},
                                           {0.30f, S::MagOut},
                                           {0.65f, S::MagIn},
                                           {0.82f, S::Seat},
                                           {1.10f, S::BoltHome}},
                                          1.3f, 1.0f, 120)});
  out.push_back({"reload_m4a4.wav", Reload({{0.04f, S::Catch},
                                            {0.09f, S::MagOut},
                                            {0.45f, S::MagIn},
                                            {0.62f, S::Seat},
                                            {0.95f, S::BoltBack},
                                            {1.12f, S::BoltHome}},
                                           1.4f, 1.0f, 130)});
  out.push_back({"reload_ak_47_gold.wav", Reload({{0.05f, S::Catch},
                                                  {0.10f, S::MagOut},
                                                  {0.50f, S::MagIn},
                                                  {0.70f, S::Seat},
                                                  {1.00f, S::BoltBack},
                                                  {1.20f, S::BoltHome}},
                                                 1.5f, 1.2f, 140)});
  // The bolt moves back twice here; the rising seed makes the two differ in noise.
  out.push_back({"reload_awp.wav", Reload({{0.05f, S::BoltBack},
                                           {0.30f, S::Catch},
                                           {0.35f, S::MagOut},
                                           {0.75f, S::MagIn},
                                           {0.92f, S::Seat},
                                           {1.25f, S::BoltBack},
                                           {1.45f, S::BoltHome}},
                                          1.7f, 1.3f, 150)});
  // The belt's ticks run from 1.30 to about 1.58, so they are over before the cover shuts at 1.65.
  out.push_back({"reload_m249.wav", Reload({{0.05f, S::BoltBack},
                                            {0.30f, S::CoverOpen},
                                            {0.55f, S::MagOut},
                                            {0.90f, S::MagIn},
                                            {1.05f, S::Seat},
                                            {1.30f, S::Belt},
                                            {1.65f, S::CoverShut},
                                            {1.95f, S::BoltHome}},
                                           2.2f, 1.3f, 160)});

  out.push_back({"hit_1.wav", BulletHit(1.0f, 21)});
  out.push_back({"hit_2.wav", BulletHit(0.8f, 22)});
  out.push_back({"hit_3.wav", BulletHit(1.2f, 23)});
  out.push_back({"headshot_kill_1.wav", HeadshotKill(1568, 41)});
  out.push_back({"headshot_kill_2.wav", KillWithGrunt()});
  out.push_back({"ui_button_click.wav", ButtonClick()});
  out.push_back({"ui_upgrade_weapon.wav", Upgrade()});
  out.push_back({"ui_buy_new_weapon.wav", Buy()});
  out.push_back({"ui_equip_weapon.wav", Equip()});
  return out;
}

}  // namespace audio_gen
