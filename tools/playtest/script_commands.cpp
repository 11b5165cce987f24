/*
 * Gives scripts their conditions, waits, blocks and nested files. Judge runs a looking command and
 * compares one field of its answer; `expect` judges once, `wait` judges again after every frame,
 * and `if` and `unless` use the verdict to open a block on the tester. A condition that cannot be
 * judged is a third outcome beside true and false, and counts as neither.
 */
#include "playtest/playtester.h"

namespace tide {
namespace {

constexpr float kDefaultPatience = 30;  // Seconds.

std::optional<bool> Compare(const Json& actual, std::string_view relation, const std::string& expected) {
    if (relation == "has" || relation == "lacks") {
        // For a list: `has` holds if at least one item's text equals the value, and `lacks` holds
        // if none does.
        return std::ranges::count(actual.Items(), expected, &Json::Text) > 0 ? relation == "has" : relation == "lacks";
    }
    const std::optional<float> left = Arguments::ParseNumber(actual.Text()), right = Arguments::ParseNumber(expected);
    // Compared as numbers when both sides parse, so 1 equals 1.0; otherwise the texts must match
    // exactly.
    const bool equal = left && right ? *left == *right : actual.Text() == expected;
    if (relation == "==" || relation == "!=") return equal == (relation == "==");
    // Text has no order here, so `<` on a word is no verdict rather than false.
    if (!left || !right) return std::nullopt;
    if (relation == "<") return *left < *right;
    if (relation == ">") return *left > *right;
    if (relation == "<=") return *left <= *right;
    if (relation == ">=") return *left >= *right;
    return std::nullopt;
}

struct Verdict {
    std::optional<bool> holds;  // Empty when there is nothing to judge.
    std::string found;
};

// A condition is a command that looks, a field of its answer, a relation and a value: `gimmick 3 4 value == 1`.
Verdict Judge(Playtester& tester, std::span<const std::string> words) {
    // In `gimmick 3 4 value == 1` the test is `value == 1` and the command `gimmick 3 4`. The
    // usages ask for at least four words, which leaves one or more for the command.
    const std::span<const std::string> test = words.last(3);
    const Reply reply = tester.Look(words.first(words.size() - 3));
    if (!reply) return {std::nullopt, reply.Error()};
    const Json answer = reply.ToJson();
    const Json* actual = answer.Find(test[0]);
    if (!actual) return {std::nullopt, fmt::format("the answer has no field '{}'", test[0])};
    return {Compare(*actual, test[1], test[2]), fmt::format("{} is {}", test[0], actual->Write())};
}

Reply Expect(Playtester& tester, const Arguments& arguments) {
    const Verdict verdict = Judge(tester, arguments.From(0));
    return verdict.holds == true ? Reply() : Reply::Failure("{}", verdict.found);
}

template <bool timed>
Reply WaitFor(Playtester& tester, const Arguments& arguments) {
    const float seconds = timed ? arguments.Number(0) : kDefaultPatience;
    Verdict verdict;
    // From(timed) starts at word 1 when the seconds come first, else at 0. The verdict is kept
    // outside, so that a timeout reports what the last frame showed.
    const auto holds = [&] { return (verdict = Judge(tester, arguments.From(timed))).holds == true; };
    return tester.StepUntil(holds, seconds) ? Reply() : Reply::Failure("after {} s {}", seconds, verdict.found);
}

template <bool wanted>
Reply OpenBlock(Playtester& tester, const Arguments& arguments) {
    const Verdict verdict = tester.IsSkipping() ? Verdict{!wanted} : Judge(tester, arguments.From(0));
    // Opened even when there is no verdict; an empty one equals neither true nor false, so neither
    // `if` nor `unless` enters.
    tester.OpenBlock(verdict.holds == wanted);
    return verdict.holds ? Reply() : Reply::Failure("{}", verdict.found);
}

Reply CloseBlock(Playtester& tester, const Arguments&) {
    return tester.CloseBlock() ? Reply() : Reply::Failure("no block is open");
}

Reply RunOther(Playtester& tester, const Arguments& arguments) { return tester.Include(arguments.Word(0)); }

// The timed `wait` stands before the plain one because Dispatch takes the first row that fits.
constexpr Command kCommands[] = {
    {"run", "FILE", Command::Kind::Play, RunOther},
    {"expect", "WORD WORD WORD WORD...", Command::Kind::Play, Expect},
    {"wait", "SECONDS WORD WORD WORD WORD...", Command::Kind::Play, WaitFor<true>},
    {"wait", "WORD WORD WORD WORD...", Command::Kind::Play, WaitFor<false>},
    {"if", "WORD WORD WORD WORD...", Command::Kind::Block, OpenBlock<true>},
    {"unless", "WORD WORD WORD WORD...", Command::Kind::Block, OpenBlock<false>},
    {"end", "", Command::Kind::Block, CloseBlock},
};

}  // namespace

std::span<const Command> ScriptCommands() { return kCommands; }

}  // namespace tide
