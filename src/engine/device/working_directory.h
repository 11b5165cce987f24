#pragma once

#include <string>

namespace tide {

// Makes another folder the working directory, where a desktop keeps its saves, for as long as this lives.
class ScopedWorkingDirectory {
public:
    // The folder is created if need be. With none given it is a fresh temporary one, removed again afterwards.
    explicit ScopedWorkingDirectory(std::string path = {});
    ~ScopedWorkingDirectory();
    ScopedWorkingDirectory(const ScopedWorkingDirectory&) = delete;
    ScopedWorkingDirectory& operator=(const ScopedWorkingDirectory&) = delete;

    // False, with an error logged, if the folder could not be made or entered.
    bool IsEntered() const { return mEntered; }
    // A path as it would have been understood before.
    std::string FromPrevious(const std::string& path) const;

private:
    std::string mPrevious;
    std::string mTemporary;
    bool mEntered = false;
};

}  // namespace tide
