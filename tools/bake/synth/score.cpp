/*
 * Turns a track's line of words into timed notes. ReadScore walks the pattern once for each chord,
 * PitchesOf picks the pitch names that a word stands for, and Pitch turns each name into hertz.
 * The step count runs on from chord to chord, so each playing follows the last.
 */
#include "bake/synth/score.h"

#include <iterator>
#include <sstream>

#include "engine/base/log.h"

namespace tide {
namespace {

constexpr float kConcertA = 440;
constexpr float kStrumGap = 0.011f;  // Seconds from string to string.
constexpr float kSoft = 0.5f;

std::vector<std::string> Words(const std::string& text) {
    std::istringstream stream(text);
    std::vector<std::string> words(std::istream_iterator<std::string>(stream), {});
    std::erase(words, "|");
    return words;
}

float Pitch(std::string_view name, float transpose) {
    // A letter's position is its semitone above C, with spaces for the black keys. F#4 gives 5 + 1
    // = 6, three below A at 9, so about 370 Hz.
    constexpr std::string_view kScale = "C D EF G A B";
    const std::size_t letter = kScale.find(name.front());
    if (letter == kScale.npos || name.size() < 2 || name.size() > 3 || !std::isdigit(name.back())) {
        if (name != "x") Log::Error("'{}' is no pitch", name);
        return kConcertA;
    }
    const int semitone = int(letter) + (name[1] == '#') - (name[1] == 'b') + 12 * (name.back() - '4');
    return kConcertA * std::exp2((float(semitone - int(kScale.find('A'))) + transpose) / 12);
}

std::vector<std::string> PitchesOf(const std::string& word, const std::vector<std::string>& chord) {
    if (word == ".") return {};
    if (word == "*") return chord;
    if (word == "^") return {chord.rbegin(), chord.rend()};
    // The digit 1 picks the first pitch. Letters land at 16 or beyond, past a chord of ordinary
    // size, and so stay pitch names.
    const std::size_t pick = word.front() - '1';
    return {pick < chord.size() ? chord[pick] : word};
}

}  // namespace

std::vector<Note> ReadScore(const Track& track, float tempo) {
    const float step = track.step * 60 / tempo;
    std::vector<Note> notes;
    std::size_t firstSounding = 0;
    int steps = 0;
    for (const std::string& chord : track.chords.empty() ? std::vector<std::string>{""} : track.chords) {
        for (std::string word : Words(track.notes)) {
            const float time = step * float(steps++);
            if (word == "-") {
                // A hold lengthens every note of the last word. After a rest there are none, so
                // the silence just goes on.
                for (std::size_t i = firstSounding; i < notes.size(); ++i) notes[i].length += step;
                continue;
            }
            const bool soft = word.size() > 1 && word.ends_with('\'');
            if (soft) word.pop_back();
            firstSounding = notes.size();
            for (const std::string& pitch : PitchesOf(word, Words(chord))) {
                // The third string of a strum starts 0.022 seconds late.
                const float delay = kStrumGap * float(notes.size() - firstSounding);
                notes.push_back({time + delay, step, Pitch(pitch, track.transpose), soft ? kSoft : 1});
            }
        }
    }
    return notes;
}

}  // namespace tide
