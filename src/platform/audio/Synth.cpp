// The synthesiser's building blocks.
#include "platform/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace onestroke::synth {

namespace {

// Renders notes into mono buffers sample by sample. AddNote runs an oscillator for each layer,
// optionally phase-modulated by a sine, then a swept low-pass and an envelope, and adds the result
// to what the buffer already holds. Echo, reverb and filters are processors that take one sample
// per call and suit Apply. They and the oscillators carry state from call to call, so samples must
// be fed in order and separate sounds need separate objects.
constexpr double kPi = std::numbers::pi;

// polyBLEP: the residual of a band-limited step, subtracted around each jump of saw and square.
float PolyBlep(double t, double dt) {
  // Just after a jump the residual climbs from -1 to 0 within one step. A saw at t = 0 is -1 and
  // becomes 0, the middle of its jump. With dt = 0 neither branch is taken, so nothing is divided
  // by zero.
  if (t < dt) {
    t /= dt;
    return static_cast<float>(t + t - t * t - 1.0);
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return static_cast<float>(t * t + t + t + 1.0);
  }
  return 0.0f;
}

}  // namespace

Buffer Buffer::OfSeconds(int sampleRate, double seconds) {
  Buffer buffer;
  buffer.sampleRate = sampleRate;
  buffer.samples.assign(static_cast<size_t>(std::lround(seconds * sampleRate)), 0.0f);
  return buffer;
}

// Twelve notes double the frequency: 81 gives 880 Hz.
float MidiToHz(float midiNote) { return 440.0f * std::pow(2.0f, (midiNote - 69.0f) / 12.0f); }

// A nonzero state never becomes zero here, and the constructor rules out a zero seed, which would
// stay zero forever.
float Noise::Next() {
  _state ^= _state << 13;
  _state ^= _state >> 17;
  _state ^= _state << 5;
  return static_cast<float>(_state) / 2147483648.0f - 1.0f;
}

float Oscillator::Next(float freqHz, float phaseOffset) {
  // Half a cycle per sample is the highest frequency the rate can carry; negative frequencies
  // stand still.
  const double dt = std::clamp(static_cast<double>(freqHz) / _sampleRate, 0.0, 0.5);
  double t = _phase + phaseOffset;
  // Also wraps negative offsets: -0.25 becomes 0.75.
  t -= std::floor(t);
  float value = 0.0f;
  switch (_wave) {
    case Wave::Sine:
      value = static_cast<float>(std::sin(2.0 * kPi * t));
      break;
    case Wave::Triangle:
      value = static_cast<float>(t < 0.5 ? 4.0 * t - 1.0 : 3.0 - 4.0 * t);
      break;
    case Wave::Saw:
      value = static_cast<float>(2.0 * t - 1.0) - PolyBlep(t, dt);
      break;
    case Wave::Square: {
      // The square falls at t = 0.5, so that edge is corrected with the phase shifted by half a
      // cycle and the opposite sign.
      double half = t + 0.5;
      half -= std::floor(half);
      value = (t < 0.5 ? 1.0f : -1.0f) + PolyBlep(t, dt) - PolyBlep(half, dt);
      break;
    }
    case Wave::Noise:
      value = _noise.Next();
      break;
  }
  // The offset is left out of the stored phase, so modulation does not add up into a pitch drift.
  _phase += dt;
  _phase -= std::floor(_phase);
  return value;
}

float Envelope::At(float t, float holdSeconds) const {
  if (t < 0.0f) return 0.0f;
  auto held = [&](float time) {
    // The minimum avoids a division by zero and keeps even an instant attack from clicking.
    const float attack = std::max(attackSeconds, 0.001f);
    if (time < attack) return 0.5f - 0.5f * std::cos(static_cast<float>(kPi) * time / attack);
    const float fall = decaySeconds > 0.0f ? std::exp(-(time - attack) / decaySeconds) : 0.0f;
    return sustainLevel + (1.0f - sustainLevel) * fall;
  };
  if (t < holdSeconds) return held(t);
  const float release = std::max(releaseSeconds, 0.001f);
  const float u = (t - holdSeconds) / release;
  if (u >= 1.0f) return 0.0f;
  // Exponential fall bent so that it reaches zero exactly at the end of the release.
  const float shape = (std::exp(-5.0f * u) - std::exp(-5.0f)) / (1.0f - std::exp(-5.0f));
  // The release starts from the level reached at `holdSeconds`, so a note let go during its attack
  // falls from there without a jump.
  return held(holdSeconds) * shape;
}

// The tangent grows without bound towards half the sample rate, so the cutoff stops at 45 % of it,
// 19845 Hz at 44100. The filter's memory is left alone, which lets AddNote move the cutoff in
// mid-note.
void Filter::Set(float cutoffHz, float q) {
  const float nyquistSafe = 0.45f * static_cast<float>(_sampleRate);
  const float fc = std::clamp(cutoffHz, 10.0f, nyquistSafe);
  _g = std::tan(static_cast<float>(kPi) * fc / static_cast<float>(_sampleRate));
  _k = 1.0f / std::max(q, 0.1f);
  _a1 = 1.0f / (1.0f + _g * (_g + _k));
  _a2 = _g * _a1;
  _a3 = _g * _a2;
}

// Advances the filter by one sample, so each input sample may go through either Lowpass or
// Highpass, not both.
void Filter::Step(float x) {
  const float v3 = x - _ic2;
  const float v1 = _a1 * _ic1 + _a2 * v3;
  const float v2 = _ic2 + _a2 * _ic1 + _a3 * v3;
  _ic1 = 2.0f * v1 - _ic1;
  _ic2 = 2.0f * v2 - _ic2;
  _band = v1;
  _low = v2;
}

float Filter::Lowpass(float x) {
  Step(x);
  return _low;
}

float Filter::Highpass(float x) {
  Step(x);
  return x - _k * _band - _low;
}

Echo::Echo(int sampleRate, float delaySeconds, float feedback, float toneHz)
    : _line(std::max<size_t>(1, static_cast<size_t>(delaySeconds * sampleRate))), _feedback(feedback), _tone(sampleRate) {
  _tone.Set(toneHz);
}

float Echo::Process(float x) {
  const float delayed = _line[_pos];
  // The slot is read before it is overwritten, which makes the delay the full length of the line.
  // The low-pass sits in the loop, so each repeat is duller than the one before.
  _line[_pos] = x + _feedback * _tone.Lowpass(delayed);
  _pos = (_pos + 1) % _line.size();
  return delayed;
}

Reverb::Reverb(int sampleRate, float roomSize, float damping) : _feedback(roomSize), _damping(damping) {
  // Mutually prime delay lengths (in samples at 44.1 kHz) keep the echoes from piling up on one pitch.
  static const int kCombs[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
  static const int kAllPasses[] = {556, 441, 341, 225};
  const double scale = sampleRate / 44100.0;
  // At 32000 Hz the first comb gets 809 + 1 samples; the extra one keeps a line from being empty.
  for (int length : kCombs) _combs.push_back({std::vector<float>(static_cast<size_t>(length * scale) + 1), 0, 0.0f});
  for (int length : kAllPasses) _allPasses.push_back({std::vector<float>(static_cast<size_t>(length * scale) + 1), 0});
}

float Reverb::Process(float x) {
  // Offsets the build-up in the combs. At the default room size each raises a steady input 1 / (1
  // - 0.84) = 6.25 times, eight make 50, and 0.015 brings that to 0.75.
  const float input = 0.015f * x;
  float sum = 0.0f;
  for (auto& comb : _combs) {
    const float out = comb.line[comb.pos];
    // A one-pole low-pass in the loop: more damping makes high frequencies die away sooner.
    comb.store = out * (1.0f - _damping) + comb.store * _damping;
    comb.line[comb.pos] = input + comb.store * _feedback;
    comb.pos = (comb.pos + 1) % comb.line.size();
    sum += out;
  }
  for (auto& pass : _allPasses) {
    const float delayed = pass.line[pass.pos];
    pass.line[pass.pos] = sum + delayed * 0.5f;
    pass.pos = (pass.pos + 1) % pass.line.size();
    sum = delayed - sum;
  }
  return sum;
}

void AddNote(Buffer& out, double startSeconds, float freqHz, float holdSeconds, float gain, const Patch& patch,
             bool wrap) {
  const int rate = out.sampleRate;
  const size_t total = out.samples.size();
  if (total == 0) return;
  const auto length = static_cast<size_t>(patch.amp.LengthSeconds(holdSeconds) * rate);
  const auto start = static_cast<long long>(std::llround(startSeconds * rate));

  std::vector<Oscillator> carriers;
  std::vector<Oscillator> modulators;
  // Taken from the pitch, so the same note gets the same noise, while each layer has its own seed.
  uint32_t seed = static_cast<uint32_t>(freqHz * 1000.0f) + 17u;
  for (const auto& layer : patch.layers) {
    carriers.emplace_back(layer.wave, rate, seed++);
    modulators.emplace_back(Wave::Sine, rate);
  }
  Filter filter(rate);
  // Cutoffs the filter could not reach anyway skip it: the default 20000 Hz is unfiltered at 44100
  // but filtered at 48000, where the limit is 21600.
  const bool filtered = patch.cutoffStartHz < 0.45f * rate || patch.cutoffEndHz < 0.45f * rate;

  for (size_t i = 0; i < length; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(rate);
    const float env = patch.amp.At(t, holdSeconds);
    // A glide of -12 starts an octave low and is about 4.4 semitones low after one time constant.
    const float glide =
        patch.glideSeconds > 0.0f ? patch.glideSemitones * std::exp(-t / patch.glideSeconds) : 0.0f;
    const float pitch = freqHz * std::pow(2.0f, glide / 12.0f);
    float sample = 0.0f;
    for (size_t l = 0; l < patch.layers.size(); ++l) {
      const Layer& layer = patch.layers[l];
      const float f = pitch * layer.ratio * std::pow(2.0f, layer.detuneCents / 1200.0f);
      float phaseOffset = 0.0f;
      if (layer.fmRatio > 0.0f) {
        const float depth = layer.fmIndex * std::exp(-t / std::max(layer.fmDecaySeconds, 0.001f));
        phaseOffset = depth * modulators[l].Next(f * layer.fmRatio);
      }
      float v = layer.gain * carriers[l].Next(f, phaseOffset);
      if (layer.decaySeconds > 0.0f) v *= std::exp(-t / layer.decaySeconds);
      sample += v;
    }
    if (filtered) {
      // Recomputing the cutoff every 16 samples saves work. The first pass must set it, since a
      // new filter's coefficients are zero.
      if (i % 16 == 0) {
        const float cutoff = patch.cutoffEndHz + (patch.cutoffStartHz - patch.cutoffEndHz) *
                                                     std::exp(-t / std::max(patch.cutoffSeconds, 0.001f));
        filter.Set(cutoff, patch.resonance);
      }
      sample = filter.Lowpass(sample);
    }
    long long index = start + static_cast<long long>(i);
    if (wrap) {
      index %= static_cast<long long>(total);
      // The remainder keeps the sign: -3 in a buffer of 100 becomes 97.
      if (index < 0) index += static_cast<long long>(total);
    } else if (index < 0 || index >= static_cast<long long>(total)) {
      // Skipped only after the oscillators have moved on, so a note that begins before the buffer
      // enters it at the right phase.
      continue;
    }
    out.samples[static_cast<size_t>(index)] += gain * env * sample;
  }
}

void Normalize(Buffer& buffer, float peak) {
  float loudest = 0.0f;
  for (float x : buffer.samples) loudest = std::max(loudest, std::abs(x));
  // A silent or empty buffer has no peak to scale by.
  if (loudest <= 0.0f) return;
  const float scale = peak / loudest;
  for (float& x : buffer.samples) x *= scale;
}

void FadeOut(Buffer& buffer, float seconds) {
  const size_t n = buffer.samples.size();
  const size_t fade = std::min(n, static_cast<size_t>(seconds * buffer.sampleRate));
  for (size_t i = 0; i < fade; ++i) {
    // Counting from 1 makes the last factor exactly the end of the cosine: four samples get about
    // 0.85, 0.5, 0.15 and 0.
    const float u = static_cast<float>(i + 1) / static_cast<float>(fade);
    buffer.samples[n - fade + i] *= 0.5f + 0.5f * std::cos(static_cast<float>(kPi) * u);
  }
}

void RemoveRumble(Buffer& buffer, float cutoffHz, bool looped) {
  Filter highpass(buffer.sampleRate);
  highpass.Set(cutoffHz);
  // Dry 0 and wet 1 replace the signal. For a loop the filter is first run through once, so it
  // enters the start in the state the end leaves.
  Apply(buffer, [&](float x) { return highpass.Highpass(x); }, 0.0f, 1.0f, looped);
}

}  // namespace onestroke::synth
