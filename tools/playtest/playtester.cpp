/*
 * Runs lines of text as commands on a world. Run splits a line and Dispatch runs the first row in
 * the command tables whose usage fits; RunFile feeds a whole file through RunScript to Run, and a
 * command that runs another file comes back in by Include. Two stacks carry state between lines:
 * open blocks, whose top decides whether commands are passed over, and open files.
 */
#include "playtest/playtester.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/device/window.h"
#include "engine/render/world_painter.h"
#include "engine/scene/world.h"

namespace tide {
namespace {

std::vector<Command> CommandsNamed(std::string_view name) {
    std::vector<Command> named;
    for (const auto table : {TouchCommands(), MonkeyCommands(), PlayCommands(), GateCommands(), PlacingCommands(),
                             LookCommands(), PictureCommands(), SetUpCommands(), ScriptCommands()}) {
        std::ranges::copy_if(table, std::back_inserter(named), [&](const Command& row) { return row.name == name; });
    }
    return named;
}

}  // namespace

// A path wins over a name. The whole tree is counted, so that a name borne twice gives null and
// not whichever object came first.
SceneObject* FindObject(World& world, std::string_view pathOrName) {
    if (SceneObject* object = world.Find(pathOrName)) return object;
    SceneObject* named = nullptr;
    int count = 0;
    world.Root().ForEachInTree([&](SceneObject& object) {
        if (object.Name() != pathOrName) return;
        named = &object;
        ++count;
    });
    return count == 1 ? named : nullptr;
}

Playtester::Playtester(World& world, std::string directory) : mWorld(world), mDirectory(std::move(directory)) {}

// Defined here because unique_ptr needs the full types of Window and WorldPainter, which the
// header only declares.
Playtester::~Playtester() = default;

std::optional<Reply> Playtester::Run(std::string_view line) {
    const std::vector<std::string> words = SplitWords(line);
    if (words.empty()) return std::nullopt;
    return Dispatch(words, std::nullopt);
}

Reply Playtester::Look(std::span<const std::string> words) { return Dispatch(words, Command::Kind::Look); }

Reply Playtester::Dispatch(std::span<const std::string> words, std::optional<Command::Kind> onlyKind) {
    const std::string& name = words.front();
    const Arguments arguments(words.subspan(1));
    std::string usages;
    for (const Command& command : CommandsNamed(name)) {
        if (!arguments.Match(command.usage)) {
            usages += fmt::format("{}{} {}", usages.empty() ? "" : ", or ", name, command.usage);
            continue;
        }
        if (onlyKind && command.kind != onlyKind) return Reply::Failure("'{}' is no condition", name);
        if (command.kind == Command::Kind::SetUp && IsInWalkthrough()) {
            return Reply::Failure("'{}' is not allowed in a walkthrough", name);
        }
        // Block commands run even while skipping, so that a nested `if` and its `end` stay paired.
        // The checks above come first: a skipped line with a wrong usage still fails.
        if (IsSkipping() && command.kind != Command::Kind::Block) return {{{"skipped", true}}};
        return command.run(*this, arguments);
    }
    return usages.empty() ? Reply::Failure("there is no command '{}'", name) : Reply::Failure("usage: {}", usages);
}

Reply Playtester::RunScript(std::string_view text, std::string_view fileName, const Listener& listener) {
    std::istringstream lines{std::string(text)};
    int number = 0;
    // A file run from inside an open block starts above depth zero, so its end is compared with
    // this depth.
    const std::size_t blocksOutside = mBlocks.size();
    for (std::string line; std::getline(lines, line);) {
        ++number;
        const int errorsBefore = Log::ErrorCount();
        std::optional<Reply> reply = Run(line);
        if (!reply) continue;
        // An error logged while the command ran fails a command that succeeded; one that failed
        // keeps its own text.
        if (*reply && Log::ErrorCount() > errorsBefore) reply = Reply::Failure("the game logged an error");
        if (listener) listener(*reply);
        if (!*reply) return Reply::Failure("{}:{}: {}: {}", fileName, number, line, reply->Error());
    }
    return mBlocks.size() == blocksOutside ? Reply() : Reply::Failure("{}:{}: a block has no 'end'", fileName, number);
}

Reply Playtester::RunFile(const std::string& file, const Listener& listener) {
    std::error_code missing;
    // The canonical form gives a file one spelling, which the search in mOpenFiles relies on. If
    // the file does not exist the path is empty and the stream does not open.
    const std::filesystem::path path = std::filesystem::canonical(PathOf(file), missing);
    std::ifstream stream(path);
    if (!stream) return Reply::Failure("{}: cannot be read", file);
    std::ostringstream text;
    text << stream.rdbuf();

    if (std::ranges::count(mOpenFiles, path.string())) return Reply::Failure("{}: runs itself", file);
    // Pushed before the script runs, because Include and IsInWalkthrough read it; popped after, so
    // that a file may be run twice in turn but not from within itself.
    mOpenFiles.push_back(path);
    Reply reply = RunScript(text.str(), file, listener);
    mOpenFiles.pop_back();
    return reply;
}

Reply Playtester::Include(const std::string& file) {
    // Open files have absolute paths, and joining one to mDirectory drops mDirectory: `c.txt` run
    // from /a/b.txt is /a/c.txt.
    return RunFile(mOpenFiles.empty() ? file
                                      : (std::filesystem::path(mOpenFiles.back()).parent_path() / file).string());
}

bool Playtester::IsInWalkthrough() const {
    // One such file anywhere on the stack is enough, so a helper from elsewhere is bound by the
    // walkthrough that runs it.
    return std::ranges::any_of(mOpenFiles,
                               [](const std::string& file) { return file.find("/tests/walkthrough/") != file.npos; });
}

void Playtester::Step(int frames) {
    for (int i = 0; i < frames; ++i) mWorld.Step();
}

bool Playtester::StepUntil(const std::function<bool()>& condition, float seconds) {
    // Tested before the first step, so a condition that already holds costs no frame. Time is
    // counted in stepped frames, not by the clock.
    for (int frame = 0; !condition(); ++frame) {
        if (float(frame) >= seconds * kFramesPerSecond) return false;
        Step();
    }
    return true;
}

WorldPainter* Playtester::Painter(std::string& error, bool rehearsesAsTheGame) {
    if (!mWindow) mWindow = Window::OpenUnseen(error);
    if (mWindow && !mPainter) mPainter = WorldPainter::Create(mWorld, error);
    if (mPainter && rehearsesAsTheGame && WorldPainter::IsSoftware()) mPainter->RehearseOn(*mWindow);
    return mPainter.get();
}

std::string Playtester::PathOf(const std::string& file) const { return std::filesystem::path(mDirectory) / file; }

bool Playtester::CloseBlock() {
    if (mBlocks.empty()) return false;
    mBlocks.pop_back();
    return true;
}

}  // namespace tide
