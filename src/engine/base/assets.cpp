/*
 * Finds files under several roots and keeps the parsed YAML by path. Load, LoadAhead and Provide
 * fill the same map of documents, and ForgetUnused thins it by age, counted in rounds that it
 * starts itself. A reference from Load must not be kept past a ForgetUnused that drops its
 * document. Text copies strings out of whole folders into a map of its own, which ForgetUnused
 * leaves alone.
 */
#include "engine/base/assets.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/base/jobs.h"
#include "engine/base/log.h"

namespace tide {
namespace {

std::string YamlFile(std::string_view path) { return std::string(path) + ".yaml"; }

}  // namespace

const Data& Assets::Load(std::string_view path) {
    if (const auto known = mDocuments.find(path); known != mDocuments.end()) {
        known->second.lastRound = mRound;
        return known->second.data;
    }
    const std::string file = YamlFile(path);
    const std::optional<std::string> text = ReadFile(file);
    if (!text) Log::Error("{}: no such file", file);
    // A missing file is stored as empty data, so the error is logged once and later calls find the
    // entry.
    return (mDocuments[std::string(path)] = {text ? Data::Parse(*text, file) : Data(), mRound}).data;
}

void Assets::LoadAhead(std::span<const std::string> paths) {
    std::vector<std::string> fresh;
    std::ranges::copy_if(paths, std::back_inserter(fresh),
                         [&](const std::string& path) { return !mDocuments.contains(path); });
    std::vector<std::optional<Data>> parsed(fresh.size());
    Jobs jobs;
    for (std::size_t i = 0; i < fresh.size(); ++i) {
        jobs.Add([&, i] {
            const std::string file = YamlFile(fresh[i]);
            // Each job writes only its own slot, and the shared map is filled after Run, so no
            // lock is needed.
            if (const std::optional<std::string> text = ReadFile(file)) parsed[i] = Data::Parse(*text, file);
        });
    }
    jobs.Run();
    // A missing one is left to Load, which tells of it.
    for (std::size_t i = 0; i < fresh.size(); ++i) {
        if (parsed[i]) mDocuments[fresh[i]] = {std::move(*parsed[i]), mRound};
    }
}

bool Assets::Has(std::string_view path) {
    const auto known = mDocuments.find(path);
    // Empty data left by a failed Load does not count, and the disk is asked again.
    return (known != mDocuments.end() && known->second.data) || Locate(YamlFile(path));
}

void Assets::Provide(std::string_view path, std::string_view yaml) {
    mDocuments[std::string(path)] = {Data::Parse(yaml, YamlFile(path)), mRound, true};
}

void Assets::ForgetUnused(int rounds) {
    ++mRound;
    std::erase_if(mDocuments, [&](const auto& entry) {
        const Document& document = entry.second;
        // With `rounds` at 2, a document last loaded in round 3 stays in round 5 and goes in round
        // 6. Provided ones stay, as there may be no file to read them from again, and so do empty
        // ones, which keeps a missing file from being reported anew.
        return mRound - document.lastRound > rounds && !document.isProvided && document.data;
    });
}

const std::string* Assets::Text(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return nullptr;
    const std::string_view folderPath = path.substr(0, slash);
    auto folder = mTextFolders.find(folderPath);
    if (folder == mTextFolders.end()) {
        folder = mTextFolders.try_emplace(std::string(folderPath)).first;
        for (const std::string& file : List(folderPath)) {
            for (const auto& [key, value] : Load(file).Entries()) {
                if (!value.IsScalar()) value.Error(fmt::format("'{}' is not a text", key));
                // The first file to hold a key keeps it, and List is sorted, so the outcome does
                // not depend on the disk's order.
                if (!folder->second.try_emplace(key, value.Text()).second) {
                    value.Error(fmt::format("another file already holds the text '{}'", key));
                }
            }
        }
    }
    const auto text = folder->second.find(path.substr(slash + 1));
    return text == folder->second.end() ? nullptr : &text->second;
}

std::optional<std::string> Assets::Locate(std::string_view file) const {
    // The first root that has the file wins, so an earlier one can override a later one.
    for (const std::string& root : mRoots) {
        std::string place = fmt::format("{}/{}", root, file);
        if (std::error_code ignored; std::filesystem::is_regular_file(place, ignored)) return place;
    }
    return std::nullopt;
}

std::optional<std::string> Assets::ReadFile(std::string_view file) const {
    const std::optional<std::string> place = Locate(file);
    if (!place) return std::nullopt;
    std::ifstream stream(*place, std::ios::binary);
    if (!stream) return std::nullopt;
    std::ostringstream content;
    content << stream.rdbuf();
    return std::move(content).str();
}

std::vector<std::string> Assets::List(std::string_view folder, std::string_view extension) const {
    std::set<std::string> paths;
    for (const std::string& root : mRoots) {
        std::error_code absent;
        // With the error code, a root that lacks the folder gives no entries instead of throwing.
        for (const auto& entry : std::filesystem::directory_iterator(fmt::format("{}/{}", root, folder), absent)) {
            if (entry.path().extension() != extension) continue;
            paths.insert(fmt::format("{}/{}", folder, entry.path().stem().string()));
        }
    }
    return {paths.begin(), paths.end()};
}

}  // namespace tide
