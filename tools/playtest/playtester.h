#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "playtest/command.h"
#include "playtest/marks.h"

namespace tide {

class Reach;
class SceneObject;
class Window;
class World;
class WorldPainter;

// By its path, or by a name that only one object bears. Null if there is none.
SceneObject* FindObject(World& world, std::string_view pathOrName);

// Plays a world by text commands (docs/playtest.md). The world must outlive it.
class Playtester {
public:
    using Listener = std::function<void(const Reply&)>;

    // Files that commands name are taken from `directory`.
    explicit Playtester(World& world, std::string directory = ".");
    ~Playtester();

    // Nothing for a line that holds no command.
    std::optional<Reply> Run(std::string_view line);
    // Stops at the first failed command or logged error; the failure names the file and the line.
    Reply RunScript(std::string_view text, std::string_view fileName, const Listener& listener = {});
    // A file in tests/walkthrough is played as a walkthrough: commands that set things up are refused.
    Reply RunFile(const std::string& file, const Listener& listener = {});

    // Whether claims about what can be reached are checked, or passed over.
    bool checksGates = false;

    // For the commands.
    Reply Include(const std::string& file);
    World& GetWorld() const { return mWorld; }
    void Step(int frames = 1);
    // False if it has not come true in time.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, float seconds);
    // Runs a command that only looks.
    Reply Look(std::span<const std::string> words);
    // Made on first use. Null, with the reason in `error`, where there is no OpenGL. It draws on one context, unless
    // it is to rehearse the first frames of scenes on others as the game does on a software renderer.
    WorldPainter* Painter(std::string& error, bool rehearsesAsTheGame = false);
    std::string PathOf(const std::string& file) const;

    // A block's commands are passed over unless it is entered.
    void OpenBlock(bool enter) { mBlocks.push_back(enter && !IsSkipping()); }
    bool CloseBlock();
    bool IsSkipping() const { return !mBlocks.empty() && !mBlocks.back(); }

    struct Sweep {
        std::shared_ptr<const Reach> reach;
        std::int64_t frame = 0;
        Vec3 start{};
    } lastSweep;
    bool thumbIsDown = false;
    std::optional<View> freeCamera;
    std::vector<Mark> marks;  // For the next picture.

private:
    bool IsInWalkthrough() const;
    Reply Dispatch(std::span<const std::string> words, std::optional<Command::Kind> onlyKind);

    World& mWorld;
    std::string mDirectory;
    std::unique_ptr<Window> mWindow;
    std::unique_ptr<WorldPainter> mPainter;
    std::vector<bool> mBlocks;
    std::vector<std::string> mOpenFiles;  // Each run by the one before.
};

}  // namespace tide
