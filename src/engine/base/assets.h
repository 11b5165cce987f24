#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/data.h"
#include "engine/base/string_map.h"

namespace tide {

// The files under assets/, by paths such as "Data/AppInfo". All is cached, so code may ask every frame.
class Assets {
public:
    // Where two roots hold one path, the earlier wins.
    explicit Assets(std::vector<std::string> roots) : mRoots(std::move(roots)) {}

    // The YAML file `path` + ".yaml". A missing or broken file logs one error and reads as null.
    const Data& Load(std::string_view path);
    // Reads and parses those of the YAML files that are not loaded yet side by side, so that Load finds them. Each is
    // named once.
    void LoadAhead(std::span<const std::string> paths);
    bool Has(std::string_view path);
    // Stands in for the YAML file at `path`, so that a test can keep its scene beside its checks.
    void Provide(std::string_view path, std::string_view yaml);
    // Forgets the YAML files that no one has loaded in the last `rounds` rounds, a round ending at each call, so that
    // those of scenes long left do not pile up; one that is loaded again is read again. Data taken from them stays
    // valid, but references to what Load returned do not. Files that were provided, or could not be read, are kept.
    void ForgetUnused(int rounds);

    // "Text/en/talk_00" is the entry talk_00 of any YAML file in Text/en. Null if there is none; nothing is logged.
    const std::string* Text(std::string_view path);

    // The place on disk of a file given with its extension.
    std::optional<std::string> Locate(std::string_view file) const;
    std::optional<std::string> ReadFile(std::string_view file) const;
    // The paths, sorted and without the extension, of the files directly in `folder` that end in `extension`.
    std::vector<std::string> List(std::string_view folder, std::string_view extension = ".yaml") const;

private:
    struct Document {
        Data data;
        int lastRound = 0;
        bool isProvided = false;
    };

    std::vector<std::string> mRoots;
    StringMap<Document> mDocuments;
    int mRound = 0;
    StringMap<StringMap<std::string>> mTextFolders;
};

}  // namespace tide
