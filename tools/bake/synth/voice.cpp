#include "bake/synth/voice.h"

#include <functional>
#include <numeric>

namespace tide {
namespace {

constexpr float kVibratoHz = 5.2f, kVibratoOnset = 0.35f;
constexpr float kHighestPitch = 0.42f * kSampleRate;

// Gives the next sample at a pitch.
using Oscillator = std::function<float(float hz)>;

Oscillator Sine() {
    return [phase = 0.0](float hz) mutable {
        phase += 2 * kPi * hz / kSampleRate;
        return hz < kHighestPitch ? float(std::sin(phase)) : 0;
    };
}

// White noise through a state-variable band-pass, about as loud at any pitch and width.
Oscillator Noise(float sharpness, Random& random) {
    return [sharpness, &random, band = 0.0f, low = 0.0f](float hz) mutable {
        const float g = std::tan(kPi * std::min(hz, kHighestPitch) / kSampleRate);
        const float out = (band + g * (random.Float(-1, 1) - low)) / (1 + g * (g + 1 / sharpness));
        low += 2 * g * out;
        band = 2 * out - band;
        return out / std::sqrt(g * sharpness);
    };
}

// A plucked string: a burst of noise that goes round a delay line and loses its treble on each round.
Oscillator String(float hz, float sharpness, Random& random) {
    const float period = kSampleRate / hz - 0.5f;  // The averaging below delays by half a sample.
    Samples line(std::size_t(period - 0.1f));
    float smooth = 0;
    for (int round = 0; round < 2; ++round) {
        for (float& sample : line) sample = smooth = Lerp(smooth, random.Float(-1, 1), sharpness);
    }
    const float mean = std::reduce(line.begin(), line.end()) / float(line.size());
    for (float& sample : line) sample = (sample - mean) / std::sqrt(sharpness);

    // An all-pass filter supplies the fraction of a sample that puts it in tune.
    const float fraction = period - float(line.size()), tuning = (1 - fraction) / (1 + fraction);
    return [line, tuning, at = std::size_t(0), previous = 0.0f, held = 0.0f](float) mutable {
        const float out = line[at], dulled = (out + std::exchange(previous, out)) / 2;
        line[at] = tuning * dulled + held;
        held = dulled - tuning * line[at];
        at = (at + 1) % line.size();
        return out;
    };
}

float Swell(float position, std::uint64_t seed) {
    const auto level = [&](float knot) { return Random(seed + std::uint64_t(knot)).Float(); };
    const float knot = std::floor(position);
    return Lerp(level(knot), level(knot + 1), SmoothStep(0, 1, position - knot));
}

}  // namespace

Samples Sound(const Strand& strand, const Note& note, Random& random) {
    const float hz = (strand.hz > 0 ? strand.hz : note.hz) * strand.ratio;
    Oscillator next = strand.source == Strand::Source::Sine    ? Sine()
                      : strand.source == Strand::Source::Noise ? Noise(strand.sharpness, random)
                                                               : String(hz, strand.sharpness, random);
    const auto seed = std::uint64_t(random.Int(0, 1 << 30));
    const float end = note.length + strand.release;

    Samples samples(std::size_t(end * kSampleRate));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float t = float(i) / kSampleRate;
        float level = strand.gain * note.force * SmoothStep(0, strand.attack, t) * SmoothStep(end, note.length, t);
        if (strand.decay > 0) level *= std::pow(0.1f, std::max(0.0f, t - strand.attack) / strand.decay);
        if (strand.flutter > 0) level *= 1 - strand.flutterDepth * Swell(t * strand.flutter, seed);
        const float wobble = strand.vibrato * SmoothStep(0, kVibratoOnset, t) * std::sin(2 * kPi * kVibratoHz * t);
        samples[i] = level * next(hz * std::pow(strand.glideTo, 1 - std::exp(-t / strand.glide)) * (1 + wobble));
    }
    return samples;
}

}  // namespace tide
