// A small synthesiser on mono float buffers: oscillators, envelopes, filters, echo and reverb.
// Everything is deterministic (the noise source is seeded), so the same recipe gives the same sound.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace onestroke::synth {

// Mono samples in -1..1 at a fixed rate.
struct Buffer {
  int sampleRate = 44100;
  std::vector<float> samples;

  static Buffer OfSeconds(int sampleRate, double seconds);
  double Seconds() const { return static_cast<double>(samples.size()) / sampleRate; }
};

float MidiToHz(float midiNote);  // 69 = A4 = 440 Hz

// Seeded white noise in -1..1 (xorshift32).
class Noise {
 public:
  explicit Noise(uint32_t seed = 0x2545F491u) : _state(seed ? seed : 1u) {}
  float Next();

 private:
  uint32_t _state;
};

enum class Wave { Sine, Triangle, Saw, Square, Noise };

// One oscillator with its own phase; saw and square are band-limited (polyBLEP) so high notes stay clean.
class Oscillator {
 public:
  Oscillator(Wave wave, int sampleRate, uint32_t noiseSeed = 1u) : _wave(wave), _sampleRate(sampleRate), _noise(noiseSeed) {}
  // The next sample at `freqHz`, with `phaseOffset` (in cycles) added for phase modulation.
  float Next(float freqHz, float phaseOffset = 0.0f);

 private:
  Wave _wave;
  int _sampleRate;
  double _phase = 0.0;  // 0..1
  Noise _noise;
};

// Attack, decay to a sustain level, hold until the note is released, then release to exactly zero.
// The attack is a raised cosine and the decay and release are exponential, so nothing clicks.
struct Envelope {
  float attackSeconds = 0.005f;
  float decaySeconds = 0.2f;  // time constant of the fall towards the sustain level
  float sustainLevel = 0.0f;
  float releaseSeconds = 0.1f;

  // Gain at `t` seconds after the note starts, the note being released at `holdSeconds`.
  float At(float t, float holdSeconds) const;
  float LengthSeconds(float holdSeconds) const { return holdSeconds + releaseSeconds; }
};

// Resonant state-variable filter (trapezoidal form: stable at any cutoff).
class Filter {
 public:
  explicit Filter(int sampleRate) : _sampleRate(sampleRate) {}
  void Set(float cutoffHz, float q = 0.7071f);
  float Lowpass(float x);
  float Highpass(float x);

 private:
  void Step(float x);
  int _sampleRate;
  float _g = 0.0f, _k = 1.4142f, _a1 = 0.0f, _a2 = 0.0f, _a3 = 0.0f;
  float _ic1 = 0.0f, _ic2 = 0.0f;
  float _low = 0.0f, _band = 0.0f;
};

// Feedback echo with a darkening filter in the loop.
class Echo {
 public:
  Echo(int sampleRate, float delaySeconds, float feedback, float toneHz);
  float Process(float x);  // the echoes only (no dry signal)

 private:
  std::vector<float> _line;
  size_t _pos = 0;
  float _feedback;
  Filter _tone;
};

// Mono reverb of the Schroeder-Moorer kind: eight damped combs in parallel, then four all-passes.
class Reverb {
 public:
  Reverb(int sampleRate, float roomSize = 0.84f, float damping = 0.3f);
  float Process(float x);  // the reverberated signal only

 private:
  struct Comb {
    std::vector<float> line;
    size_t pos = 0;
    float store = 0.0f;
  };
  struct AllPass {
    std::vector<float> line;
    size_t pos = 0;
  };
  std::vector<Comb> _combs;
  std::vector<AllPass> _allPasses;
  float _feedback;
  float _damping;
};

// One layer of a patch: an oscillator at a multiple of the note's frequency.
struct Layer {
  Wave wave = Wave::Sine;
  float ratio = 1.0f;          // frequency multiple of the note
  float detuneCents = 0.0f;
  float gain = 1.0f;
  float decaySeconds = 0.0f;   // own exponential fade on top of the envelope; 0 = none
  float fmRatio = 0.0f;        // sine modulator at this multiple of the layer's frequency; 0 = none
  float fmIndex = 0.0f;        // modulation depth in cycles at the start
  float fmDecaySeconds = 1.0f; // time constant of the modulation depth
};

// A sound design for notes: layers, an amplitude envelope, a swept low-pass filter and a pitch glide.
struct Patch {
  std::vector<Layer> layers;
  Envelope amp;
  float cutoffStartHz = 20000.0f;  // low-pass cutoff when the note starts...
  float cutoffEndHz = 20000.0f;    // ...moving towards this one
  float cutoffSeconds = 0.3f;      // time constant of that move
  float resonance = 0.7071f;
  float glideSemitones = 0.0f;     // the note starts this far off its pitch (negative: from below)...
  float glideSeconds = 0.0f;       // ...and reaches it with this time constant
};

// Adds one note to `out`. With `wrap` the parts past the end continue at the start (seamless loops).
void AddNote(Buffer& out, double startSeconds, float freqHz, float holdSeconds, float gain, const Patch& patch,
             bool wrap = false);

// Replaces each sample x by dry * x + wet * effect(x), `effect` being a stateful `float(float)`.
// With `looped` the effect first runs over the whole buffer once, so that tails from the end reach
// the start as they do when the buffer plays in a loop.
template <class Effect>
void Apply(Buffer& buffer, Effect&& effect, float dry, float wet, bool looped) {
  if (looped)
    for (float x : buffer.samples) effect(x);
  for (float& x : buffer.samples) x = dry * x + wet * effect(x);
}

// Scales the buffer so that its loudest sample is `peak`.
void Normalize(Buffer& buffer, float peak);
// Cosine fade over the last `seconds` (one-shot sounds end on silence).
void FadeOut(Buffer& buffer, float seconds);
// Removes a constant offset with a gentle high-pass at `cutoffHz`.
void RemoveRumble(Buffer& buffer, float cutoffHz, bool looped);

}  // namespace onestroke::synth
