#pragma once

#include <string>

#include "engine/scene/system.h"

namespace tide {

// Copies the save folder into a new numbered one whenever a frame has changed the stage file.
class SaveKeeper : public System {
public:
    explicit SaveKeeper(std::string directory) : mDirectory(std::move(directory)) {}

    void BeginFrame() override;

private:
    std::string mDirectory;
    std::string mLastStageFile;
    int mCount = 0;
};

}  // namespace tide
