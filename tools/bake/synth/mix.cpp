/*
 * Turns a recipe into samples, and samples into the bytes of a WAV file. Mix adds up every strand
 * of every note, then puts echoes on each channel, and sets the loudness last, so that the level
 * it measures includes the echoes and nothing can rise above the ceiling afterwards. One random
 * generator serves all notes in turn, so a change in their order changes what each of them draws.
 */
#include "bake/synth/mix.h"

namespace tide {
namespace {

constexpr float kCeiling = 0.89f;  // One decibel spare, for the encoder's overshoot.

void Place(std::vector<Samples>& channels, const Samples& sound, float start, const Track& track, bool loop) {
    // Pan -1 gives 0 degrees, left only; 0 gives 45, about 0.71 on both sides; 1 gives 90, right
    // only. The squares of the two gains add up to 1, which keeps the power even. A single channel
    // ignores the pan.
    const float angle = (track.pan + 1) * 45;
    for (std::size_t side = 0; side < channels.size(); ++side) {
        Samples& channel = channels[side];
        const float gain = track.gain * (channels.size() == 1 ? 1 : side ? SinDegrees(angle) : CosDegrees(angle));
        std::size_t at = std::size_t(std::max(0.0f, start) * kSampleRate);
        // In a loop the tail wraps round to the start; otherwise it is cut at the end.
        for (std::size_t i = 0; i < sound.size() && (loop || at < channel.size()); ++i) {
            channel[at++ % channel.size()] += sound[i] * gain;
        }
    }
}

// Damped echoes of unrelated lengths, smeared by all-pass filters.
void Reverberate(Samples& channel, float amount, std::size_t spread, bool loop) {
    constexpr float kFeedback = 0.8f, kDamping = 0.35f, kSmear = 0.6f;
    struct Line {
        Samples delay;
        float dulled = 0;
    };
    std::vector<Line> echoes, smears;
    // The spread makes the second channel's delays a little longer, so that the two sides echo
    // differently.
    for (const std::size_t length : {1201, 1327, 1459, 1583, 1709, 1847}) echoes.push_back({Samples(length + spread)});
    for (const std::size_t length : {211, 353, 547}) smears.push_back({Samples(length + spread)});

    // A loop goes round twice, so that its start holds the echo of its end.
    const Samples dry = channel;
    for (std::size_t i = 0; i < dry.size() * (loop ? 2 : 1); ++i) {
        const float in = dry[i % dry.size()];
        float wet = 0;
        for (Line& echo : echoes) {
            // The slot still holds what was written one full delay ago, so it must be read before
            // it is overwritten.
            float& slot = echo.delay[i % echo.delay.size()];
            wet += slot / float(echoes.size());
            echo.dulled = Lerp(slot, echo.dulled, kDamping);
            slot = in + echo.dulled * kFeedback;
        }
        for (Line& smear : smears) {
            float& slot = smear.delay[i % smear.delay.size()];
            // An all-pass step changes the timing of each frequency but not its strength, which
            // blurs the separate echoes.
            const float out = slot - kSmear * wet;
            slot = wet + kSmear * out;
            wet = out;
        }
        channel[i % dry.size()] = in + wet * amount;
    }
}

// Without the deep bass, which ears and a phone's speaker both make little of.
float LoudestLevel(const std::vector<Samples>& channels) {
    constexpr std::size_t kWindow = kSampleRate / 5;
    constexpr float kBassCut = 2 * kPi * 150 / kSampleRate;
    // A running total: entry i is the energy of the first i samples, so the difference of two
    // entries gives a window's energy without adding it up again.
    std::vector<double> energy(channels[0].size() + 1);
    for (const Samples& channel : channels) {
        float bass = 0;
        double sum = 0;
        for (std::size_t i = 0; i < channel.size(); ++i) {
            bass = Lerp(bass, channel[i], kBassCut);
            energy[i + 1] += sum += (channel[i] - bass) * (channel[i] - bass) / double(channels.size());
        }
    }
    double most = 0;
    for (std::size_t i = 0; i < energy.size(); ++i) most = std::max(most, energy[i] - energy[i - std::min(i, kWindow)]);
    // The division is by a whole window even if the sound is shorter: a steady 0.1 seconds
    // measures 0.71 of its level, and is turned up more for it.
    return float(std::sqrt(most / kWindow));
}

void Master(std::vector<Samples>& channels, const Recipe& recipe) {
    constexpr float kFadeOutShare = 0.15f;
    // A loudness of -17 aims at a level of about 0.14. The lower bound keeps silence from dividing
    // by zero.
    const float gain = std::pow(10.0f, recipe.loudness / 20) / std::max(LoudestLevel(channels), 1e-9f);
    for (Samples& channel : channels) {
        for (std::size_t i = 0; i < channel.size(); ++i) {
            // The edges run backwards: 1 up to 85% of the length, then down to 0 at the end. A
            // loop is not faded, as that would leave a gap at its seam.
            const float fade = recipe.loop ? 1 : SmoothStep(1, 1 - kFadeOutShare, float(i) / float(channel.size()));
            channel[i] = kCeiling * std::tanh(channel[i] * gain * fade / kCeiling);
        }
    }
}

}  // namespace

std::vector<Samples> Mix(const Recipe& recipe) {
    const float beat = 60 / recipe.tempo;
    // The extra sample keeps a channel from being empty, which the modulo in Place needs. At tempo
    // 120, 8 beats make 176401 samples.
    std::vector<Samples> channels(recipe.stereo ? 2 : 1, Samples(std::size_t(recipe.beats * beat * kSampleRate) + 1));
    Random random;
    for (const Track& track : recipe.tracks) {
        for (const float at : track.at) {
            for (Note note : ReadScore(track, recipe.tempo)) {
                const float start = at * beat + note.start + random.Float(0, recipe.looseness);
                if (recipe.looseness > 0) note.force *= random.Float(0.85f, 1);
                for (const Strand& strand : track.instrument) {
                    Place(channels, Sound(strand, note, random), start, track, recipe.loop);
                }
            }
        }
    }
    constexpr std::size_t kStereoSpread = 29;
    for (std::size_t side = 0; side < channels.size(); ++side) {
        Reverberate(channels[side], recipe.reverb, side * kStereoSpread, recipe.loop);
    }
    Master(channels, recipe);
    return channels;
}

std::string Wave(const std::vector<Samples>& channels) {
    const auto bytes = [](std::size_t value, int count) {
        // Lowest byte first: 44100, which is AC44 in hex, becomes 44 AC 00 00.
        std::string little;
        for (int i = 0; i < count; ++i) little += char(value >> 8 * i);
        return little;
    };
    std::string data;
    for (std::size_t i = 0; i < channels[0].size(); ++i) {
        // A negative sample wraps round in the unsigned type, and its low two bytes are then the
        // signed 16-bit form: -1 gives FF FF.
        for (const Samples& channel : channels) data += bytes(std::size_t(std::lround(channel[i] * 32767)), 2);
    }
    const std::size_t frameSize = 2 * channels.size();
    const std::string body = "WAVEfmt " + bytes(16, 4) + bytes(1, 2) + bytes(channels.size(), 2) +
                             bytes(kSampleRate, 4) + bytes(kSampleRate * frameSize, 4) + bytes(frameSize, 2) +
                             bytes(16, 2) + "data" + bytes(data.size(), 4) + data;
    return "RIFF" + bytes(body.size(), 4) + body;
}

}  // namespace tide
