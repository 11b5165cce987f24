/*
 * Sets up the game world from command-line options and drives it with script files or, if there
 * are none, with lines from standard input. Play enters the save folder, creates and seeds the
 * world and loads the first scene before a Playtester takes over. Replies are printed as lines of
 * JSON. Wrong options end the program with code 2, apart from the failure code of a run.
 */
#include <cstdio>
#include <iostream>

#include "app/tidebound.h"
#include "engine/device/machine.h"
#include "engine/device/working_directory.h"
#include "engine/scene/world.h"
#include "playtest/playtester.h"
#include "playtest/save_keeper.h"

namespace tide {
namespace {

constexpr const char* kUsage =
    "usage: tidebound-playtest [--saves DIR] [--lang en|jp] [--seed N] [--size WxH] [--adverts ready|offline] "
    "[--gates check|skip] [--assets FOLDER] "
    "[--keep-saves DIR] [SCRIPT...]";

struct Options {
    DeviceProfile device;
    std::string saves;
    std::string keptSaves;
    std::vector<std::string> assetRoots{ProgramDirectory() + "test-assets"};
    unsigned long long seed = 1;
    bool checksGates = false;
    std::vector<std::string> scripts;

    bool Set(std::string_view option, const std::string& value) {
        char excess = 0;
        // The %c catches whatever follows the number: "42" fills one field and is accepted, "42x"
        // fills two and is refused.
        if (option == "--seed") return std::sscanf(value.c_str(), "%llu%c", &seed, &excess) == 1;
        if (option == "--size") return SetScreenSize(device, value);
        if (option == "--saves") {
            saves = value;
        } else if (option == "--keep-saves") {
            keptSaves = value;
        } else if (option == "--assets") {
            // New roots go to the front, and the default stays last, so back() is the default each
            // time. After "--assets a --assets b" the order is test-assets/b, test-assets/a,
            // test-assets.
            assetRoots.insert(assetRoots.begin(), fmt::format("{}/{}", assetRoots.back(), value));
        } else if (option == "--lang" && (value == "en" || value == "jp")) {
            device.language = value == "jp" ? Language::Japanese : Language::English;
        } else if (option == "--adverts" && (value == "ready" || value == "offline")) {
            device.isOnline = value == "ready";
        } else if (option == "--gates" && (value == "check" || value == "skip")) {
            checksGates = value == "check";
        } else {
            return false;
        }
        return true;
    }
};

std::optional<Options> ParseOptions(const std::vector<std::string>& words) {
    Options options;
    for (std::size_t i = 0; i < words.size(); ++i) {
        // An option takes the next word as its value, whatever that looks like. One at the very
        // end has no value and fails the whole parse.
        if (!words[i].starts_with("--")) {
            options.scripts.push_back(words[i]);
        } else if (++i == words.size() || !options.Set(words[i - 1], words[i])) {
            return std::nullopt;
        }
    }
    return options;
}

// The endl flushes each reply, so a program that talks through a pipe can wait for an answer
// before it sends the next command.
void Answer(const Reply& reply) { std::cout << reply.ToJson().Write() << std::endl; }

int Play(const Options& options) {
    // Declared before the world, so it is destroyed after it. Other paths given by the user go
    // through FromPrevious, as the working directory has changed by then.
    const ScopedWorkingDirectory saves(options.saves);
    if (!saves.IsEntered()) return EXIT_FAILURE;
    const std::unique_ptr<World> world = CreateGameWorld(options.device, options.assetRoots);
    if (!options.keptSaves.empty()) world->AddSystem<SaveKeeper>(saves.FromPrevious(options.keptSaves));
    world->GetRandom().Seed(options.seed);
    world->LoadSceneNow(kFirstScene);
    Playtester tester(*world, saves.FromPrevious("."));
    tester.checksGates = options.checksGates;

    if (options.scripts.empty()) {
        for (std::string line; std::getline(std::cin, line);) {
            // A failed command is answered like any other and does not end the session.
            if (const std::optional<Reply> reply = tester.Run(line)) Answer(*reply);
        }
        return EXIT_SUCCESS;
    }
    // With scripts, an error logged during set-up ends the run before the first one starts.
    if (Log::ErrorCount() > 0) return EXIT_FAILURE;
    // The scripts share one world, so each begins where the one before left off, and the first
    // failure stops the rest.
    for (const std::string& script : options.scripts) {
        const Reply reply = tester.RunFile(script, Answer);
        if (reply) continue;
        std::cerr << reply.Error() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace tide

int main(int argc, char** argv) {
    const std::optional<tide::Options> options = tide::ParseOptions({argv + 1, argv + argc});
    if (options) return tide::Play(*options);
    std::cerr << tide::kUsage << '\n';
    return 2;
}
