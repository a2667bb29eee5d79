// Recipes of the game's sounds. Soft attacks, warm low-passed timbres and a little room reverb keep
// them gentle: they play hundreds of times per session. Effects peak well below full scale so that
// the notes of a fast stroke, a pop and the music can overlap in the mixer without clipping.
#include "widgets/sound/SoundRecipes.h"

#include <algorithm>
#include <array>

#include "platform/audio/AudioBackend.h"

namespace onestroke::sounds {

namespace {

using synth::Buffer;
using synth::Envelope;
using synth::Layer;
using synth::Patch;
using synth::Wave;

// Made at the output's own rate: nothing is resampled while playing.
constexpr int kEffectRate = kMixRateHz;
constexpr int kMusicRate = kMixRateHz;

// C major pentatonic from C5 upwards: any run of them sounds consonant.
constexpr std::array<int, kConnectNoteCount> kConnectNotes = {72, 74, 76, 79, 81, 84, 86, 88};

// A soft mallet: a sine with a short, quickly fading overtone and a touch of FM at the strike.
Patch MalletPatch(float decaySeconds) {
  return {
      .layers = {{.wave = Wave::Sine, .gain = 1.0f, .fmRatio = 1.0f, .fmIndex = 0.25f, .fmDecaySeconds = 0.03f},
                 {.wave = Wave::Sine, .ratio = 4.0f, .gain = 0.16f, .decaySeconds = 0.05f},
                 {.wave = Wave::Sine, .ratio = 2.0f, .gain = 0.10f, .decaySeconds = 0.15f},
                 {.wave = Wave::Triangle, .gain = 0.12f}},
      .amp = {.attackSeconds = 0.003f, .decaySeconds = decaySeconds, .sustainLevel = 0.0f, .releaseSeconds = 0.12f},
      .cutoffStartHz = 6000.0f,
      .cutoffEndHz = 2500.0f,
      .cutoffSeconds = 0.1f,
  };
}

// A bell: a sine phase-modulated at an inharmonic ratio whose depth fades, under a soft octave below.
Patch BellPatch() {
  return {
      .layers = {{.wave = Wave::Sine, .gain = 1.0f, .fmRatio = 3.5f, .fmIndex = 0.2f, .fmDecaySeconds = 0.25f},
                 {.wave = Wave::Sine, .ratio = 0.5f, .gain = 0.2f, .decaySeconds = 0.5f}},
      .amp = {.attackSeconds = 0.002f, .decaySeconds = 0.55f, .sustainLevel = 0.0f, .releaseSeconds = 0.3f},
      .cutoffStartHz = 6000.0f,
      .cutoffEndHz = 3000.0f,
      .cutoffSeconds = 0.2f,
  };
}

// A warm pad: two detuned saws and a sine, low-passed.
Patch PadPatch(float cutoffStartHz, float cutoffEndHz, Envelope amp) {
  return {
      .layers = {{.wave = Wave::Saw, .detuneCents = -7.0f, .gain = 0.45f},
                 {.wave = Wave::Saw, .detuneCents = 7.0f, .gain = 0.45f},
                 {.wave = Wave::Sine, .gain = 0.7f}},
      .amp = amp,
      .cutoffStartHz = cutoffStartHz,
      .cutoffEndHz = cutoffEndHz,
      .cutoffSeconds = 0.8f,
      .resonance = 0.8f,
  };
}

void AddReverb(Buffer& buffer, float wet, bool looped, float roomSize = 0.84f) {
  synth::Reverb reverb(buffer.sampleRate, roomSize, 0.35f);
  synth::Apply(buffer, [&](float x) { return reverb.Process(x); }, 1.0f, wet, looped);
}

// Effects end on silence and peak at `peak`.
Buffer Finish(Buffer buffer, float peak, float fadeSeconds) {
  synth::RemoveRumble(buffer, 40.0f, false);
  synth::FadeOut(buffer, fadeSeconds);
  synth::Normalize(buffer, peak);
  return buffer;
}

// A bubble: a sine that slides up into its pitch and fades in a few tens of milliseconds.
Buffer TouchPop() {
  Buffer out = Buffer::OfSeconds(kEffectRate, 0.16);
  const Patch patch{
      .layers = {{.wave = Wave::Sine, .gain = 1.0f},
                 {.wave = Wave::Sine, .ratio = 2.0f, .gain = 0.2f, .decaySeconds = 0.02f},
                 {.wave = Wave::Noise, .gain = 0.08f, .decaySeconds = 0.004f}},
      .amp = {.attackSeconds = 0.002f, .decaySeconds = 0.04f, .sustainLevel = 0.0f, .releaseSeconds = 0.04f},
      .cutoffStartHz = 4000.0f,
      .cutoffEndHz = 1500.0f,
      .cutoffSeconds = 0.03f,
      .glideSemitones = -7.0f,
      .glideSeconds = 0.012f,
  };
  synth::AddNote(out, 0.0, synth::MidiToHz(76), 0.1f, 1.0f, patch);
  return Finish(std::move(out), 0.42f, 0.02f);
}

// One mallet note of the pentatonic run, bending up a semitone into pitch.
Buffer ConnectNote(int index) {
  Buffer out = Buffer::OfSeconds(kEffectRate, 0.8);
  Patch patch = MalletPatch(0.18f);
  patch.glideSemitones = -1.0f;
  patch.glideSeconds = 0.02f;
  synth::AddNote(out, 0.0, synth::MidiToHz(static_cast<float>(kConnectNotes[static_cast<size_t>(index)])), 0.45f, 1.0f,
                 patch);
  AddReverb(out, 0.25f, false);
  // Higher notes sound louder at the same level: ease them down a little.
  return Finish(std::move(out), 0.45f - 0.015f * static_cast<float>(index), 0.08f);
}

// A major ninth chord strummed upwards over a low root, with a bell on top.
Buffer WinChord() {
  Buffer out = Buffer::OfSeconds(kEffectRate, 3.0);
  const Patch pad = PadPatch(2600.0f, 900.0f,
                             Envelope{.attackSeconds = 0.02f, .decaySeconds = 0.9f, .sustainLevel = 0.35f, .releaseSeconds = 1.0f});
  const std::array<int, 6> chord = {48, 60, 67, 71, 74, 76};  // C3 C4 G4 B4 D5 E5
  for (size_t i = 0; i < chord.size(); ++i)
    synth::AddNote(out, 0.045 * static_cast<double>(i), synth::MidiToHz(static_cast<float>(chord[i])), 1.4f,
                   i == 0 ? 0.5f : 0.3f, pad);
  synth::AddNote(out, 0.28, synth::MidiToHz(84), 1.0f, 0.25f, BellPatch());
  AddReverb(out, 0.35f, false);
  return Finish(std::move(out), 0.55f, 0.4f);
}

// A short tick: a high sine and a breath of noise, both gone within a few milliseconds.
Buffer ButtonClick() {
  Buffer out = Buffer::OfSeconds(kEffectRate, 0.06);
  const Patch patch{
      .layers = {{.wave = Wave::Sine, .gain = 0.7f, .decaySeconds = 0.012f},
                 {.wave = Wave::Noise, .gain = 0.5f, .decaySeconds = 0.004f}},
      .amp = {.attackSeconds = 0.001f, .decaySeconds = 0.02f, .sustainLevel = 0.0f, .releaseSeconds = 0.015f},
      .cutoffStartHz = 5000.0f,
      .cutoffEndHz = 2500.0f,
      .cutoffSeconds = 0.01f,
      .glideSemitones = 3.0f,
      .glideSeconds = 0.005f,
  };
  synth::AddNote(out, 0.0, 1400.0f, 0.03f, 1.0f, patch);
  return Finish(std::move(out), 0.35f, 0.01f);
}

// Two soft low notes falling a minor third, slightly drooping: "not this way", without scolding.
Buffer Blocked() {
  Buffer out = Buffer::OfSeconds(kEffectRate, 0.5);
  const Patch patch{
      .layers = {{.wave = Wave::Triangle, .gain = 0.8f}, {.wave = Wave::Sine, .gain = 0.6f}},
      .amp = {.attackSeconds = 0.006f, .decaySeconds = 0.09f, .sustainLevel = 0.0f, .releaseSeconds = 0.08f},
      .cutoffStartHz = 1400.0f,
      .cutoffEndHz = 600.0f,
      .cutoffSeconds = 0.06f,
      .glideSemitones = 0.6f,
      .glideSeconds = 0.04f,
  };
  synth::AddNote(out, 0.0, synth::MidiToHz(64), 0.12f, 1.0f, patch);
  synth::AddNote(out, 0.14, synth::MidiToHz(61), 0.16f, 0.9f, patch);
  AddReverb(out, 0.15f, false, 0.7f);
  return Finish(std::move(out), 0.4f, 0.05f);
}

// Two bell notes rising a fifth.
Buffer HintChime() {
  Buffer out = Buffer::OfSeconds(kEffectRate, 1.8);
  const Patch bell = BellPatch();
  synth::AddNote(out, 0.0, synth::MidiToHz(79), 0.9f, 0.8f, bell);
  synth::AddNote(out, 0.13, synth::MidiToHz(86), 0.9f, 0.7f, bell);
  AddReverb(out, 0.3f, false);
  return Finish(std::move(out), 0.45f, 0.25f);
}

// Design note: the music is 16 bars at 96 beats per minute (40 s), eight chords of two bars each.
// Every note is added with wrap-around and the echo and reverb run over the loop twice, so the last
// chord's release and the effect tails continue at the start: the file loops without a seam.
Buffer MusicLoop() {
  constexpr double kBar = 2.5;
  constexpr double kEighth = kBar / 8.0;
  struct Chord {
    int bass;
    std::array<int, 4> tones;
  };
  // Fmaj9 Em7 Dm9 Cmaj7 Fmaj9 G6 Am7 Gsus4, with close voicings around middle C.
  const std::array<Chord, 8> chords = {{
      {41, {57, 60, 64, 67}},
      {40, {55, 59, 62, 64}},
      {38, {53, 57, 60, 64}},
      {36, {55, 59, 60, 64}},
      {41, {57, 60, 64, 67}},
      {43, {55, 59, 62, 64}},
      {45, {55, 60, 64, 67}},
      {43, {55, 60, 62, 67}},
  }};
  const double length = kBar * 2.0 * static_cast<double>(chords.size());

  Buffer harmony = Buffer::OfSeconds(kMusicRate, length);
  Buffer arpeggio = Buffer::OfSeconds(kMusicRate, length);
  const Patch pad = PadPatch(900.0f, 700.0f,
                             Envelope{.attackSeconds = 1.2f, .decaySeconds = 1.5f, .sustainLevel = 0.8f, .releaseSeconds = 1.8f});
  const Patch bass{
      .layers = {{.wave = Wave::Sine, .gain = 1.0f}, {.wave = Wave::Triangle, .gain = 0.3f}},
      .amp = {.attackSeconds = 0.3f, .decaySeconds = 1.0f, .sustainLevel = 0.7f, .releaseSeconds = 0.8f},
      .cutoffStartHz = 400.0f,
      .cutoffEndHz = 400.0f,
  };
  Patch pluck = MalletPatch(0.3f);
  pluck.amp.releaseSeconds = 0.25f;

  // Up and back down the chord an octave above the pad, resting on the last eighth of every other bar.
  constexpr std::array<int, 8> kPattern = {0, 1, 2, 3, 4, 3, 2, 1};
  synth::Noise humanize(0x5EEDu);
  for (size_t c = 0; c < chords.size(); ++c) {
    const double start = kBar * 2.0 * static_cast<double>(c);
    const Chord& chord = chords[c];
    for (int tone : chord.tones) synth::AddNote(harmony, start, synth::MidiToHz(static_cast<float>(tone)), 4.6f, 0.25f, pad, true);
    synth::AddNote(harmony, start, synth::MidiToHz(static_cast<float>(chord.bass)), 4.4f, 0.5f, bass, true);
    for (int step = 0; step < 16; ++step) {
      if (step == 15) continue;
      const int degree = kPattern[static_cast<size_t>(step % 8)];
      const int note = degree < 4 ? chord.tones[static_cast<size_t>(degree)] + 12 : chord.tones[0] + 24;
      const float velocity = (step % 4 == 0 ? 0.34f : 0.24f) * (1.0f + 0.15f * humanize.Next());
      synth::AddNote(arpeggio, start + kEighth * step, synth::MidiToHz(static_cast<float>(note)), 0.3f, velocity, pluck,
                     true);
    }
  }
  synth::Echo echo(kMusicRate, static_cast<float>(kEighth * 1.5), 0.35f, 2200.0f);
  synth::Apply(arpeggio, [&](float x) { return echo.Process(x); }, 1.0f, 0.4f, true);

  Buffer mix = Buffer::OfSeconds(kMusicRate, length);
  for (size_t i = 0; i < mix.samples.size(); ++i) mix.samples[i] = harmony.samples[i] + arpeggio.samples[i];
  AddReverb(mix, 0.45f, true, 0.88f);
  synth::RemoveRumble(mix, 30.0f, true);
  synth::Normalize(mix, 0.22f);  // under the effects
  return mix;
}

}  // namespace

std::string ConnectNoteName(int step) {
  return "connect_" + std::to_string(std::clamp(step, 0, kConnectNoteCount - 1) + 1);
}

const std::vector<SoundRecipe>& GameSoundRecipes() {
  static const std::vector<SoundRecipe> recipes = [] {
    std::vector<SoundRecipe> list = {
        {kTouchPop, false, TouchPop},
        {kButtonClick, false, ButtonClick},
        {kWinChord, false, WinChord},
        {kBlocked, false, Blocked},
        {kHintChime, false, HintChime},
    };
    for (int i = 0; i < kConnectNoteCount; ++i) list.push_back({ConnectNoteName(i), false, [i] { return ConnectNote(i); }});
    list.push_back({kMusicLoop, true, MusicLoop});
    return list;
  }();
  return recipes;
}

}  // namespace onestroke::sounds
