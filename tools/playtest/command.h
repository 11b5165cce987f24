#pragma once

#include <fmt/core.h>

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "playtest/json.h"

namespace tide {

class Playtester;

// What came of a command.
class [[nodiscard]] Reply {
public:
    Reply(Json::Members members = {}) : mMembers(std::move(members)) {}
    template <class... Args>
    static Reply Failure(fmt::format_string<Args...> format, Args&&... args) {
        Reply reply;
        reply.mError = fmt::format(format, std::forward<Args>(args)...);
        return reply;
    }

    explicit operator bool() const { return !mError; }
    const std::string& Error() const { return *mError; }
    Json ToJson() const;

private:
    Json::Members mMembers;
    std::optional<std::string> mError;
};

// A command's arguments, already checked against its usage.
class Arguments {
public:
    Arguments(std::span<const std::string> words) : mWords(words) {}

    int Count() const { return int(mWords.size()); }
    const std::string& Word(int index) const { return mWords[index]; }
    float Number(int index) const { return *ParseNumber(mWords[index]); }
    int Whole(int index) const { return int(std::clamp(Number(index), -1e9f, 1e9f)); }
    Vec2 Pair(int first) const { return {Number(first), Number(first + 1)}; }
    Vec3 Triple(int first) const { return {Pair(first), Number(first + 2)}; }
    std::span<const std::string> From(int first) const { return mWords.subspan(first); }

    // In a usage, lower-case words stand for themselves (with | between choices), PATH, FILE, SCENE, HANDLER and WORD
    // for any word, other capitals for numbers, and a final ... for more of the last.
    bool Match(std::string_view usage) const;

    static std::optional<float> ParseNumber(std::string_view word);

private:
    std::span<const std::string> mWords;
};

struct Command {
    enum class Kind {
        Play,   // Acts only through touches and time.
        Look,   // Changes nothing, so it can be a condition.
        SetUp,  // Reaches into the game; refused in a walkthrough.
        Block,  // Opens or closes a stretch of script, and so is seen even while that is skipped.
    };

    std::string_view name;
    std::string_view usage;  // A name may have several rows with different usages.
    Kind kind;
    Reply (*run)(Playtester&, const Arguments&);
};

std::span<const Command> TouchCommands();
std::span<const Command> PlayCommands();
std::span<const Command> GateCommands();
std::span<const Command> PlacingCommands();
std::span<const Command> MonkeyCommands();
std::span<const Command> LookCommands();
std::span<const Command> PictureCommands();
std::span<const Command> SetUpCommands();
std::span<const Command> ScriptCommands();

// Split at white space. Double quotes keep a text together, and # outside them starts a comment.
std::vector<std::string> SplitWords(std::string_view line);

}  // namespace tide
