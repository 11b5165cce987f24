#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace tide::puzzles {

class Paths;

// Where an object is, from the scene's roots. Paths are put together while the tables are built, never during play.
class Path {
public:
    Path() = default;
    explicit Path(std::string_view text);

    Path operator/(std::string_view child) const;
    // A sibling whose name is longer: `stone + "null"`.
    Path operator+(std::string_view suffix) const;
    // In a row of like objects, `#` stands for the number.
    Path Nth(int number) const;
    Paths Range(int first, int last) const;

    const std::string& Text() const { return mText; }
    std::string_view Name() const;
    bool IsRooted() const { return mText.starts_with('/'); }

private:
    std::string mText;
};

// A check point that is known by its name alone, wherever the scene puts it.
inline Path Anywhere(std::string_view name) { return Path(name); }

// One path, or a braced list of paths and ranges.
class Paths {
public:
    Paths() = default;
    Paths(Path path);
    Paths(std::initializer_list<Paths> lists);

    auto begin() const { return mPaths.begin(); }
    auto end() const { return mPaths.end(); }
    int Count() const { return int(mPaths.size()); }
    const Path& operator[](int index) const { return mPaths[index]; }

private:
    friend class Path;

    std::vector<Path> mPaths;
};

}  // namespace tide::puzzles
