/*
 * Reads the shared instruments once, then mixes and writes every sound of each recipe file in the
 * folder.
 */
#include <fstream>

#include "bake/synth/mix.h"
#include "engine/base/assets.h"
#include "engine/base/log.h"
#include "engine/scene/scope.h"

// tidebound-synth RECIPES OUT: plays each recipe of the folder into a WAV file.
int main(int argc, char** argv) {
    using namespace tide;
    if (argc != 3) {
        Log::Error("usage: tidebound-synth RECIPES OUT");
        return 2;
    }
    Assets files({argv[1]});
    Scope instruments;
    instruments.DefineAll(files.Load("instruments")["let"]);
    for (const std::string& path : files.List(".")) {
        // A new scope for each file keeps its definitions out of the next, while the instruments
        // stay in reach.
        Scope scope(&instruments);
        scope.DefineAll(files.Load(path)["let"]);
        for (const Recipe& recipe : ReadAs<std::vector<Recipe>>(scope.Substitute(files.Load(path)["sounds"]))) {
            const std::string file = fmt::format("{}/{}.wav", argv[2], recipe.name);
            if (!(std::ofstream(file, std::ios::binary) << Wave(Mix(recipe)))) Log::Error("Cannot write {}", file);
        }
    }
    // A failed write or an unreadable note is only logged, so the other sounds are still made, and
    // the exit code tells.
    return Log::ErrorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
