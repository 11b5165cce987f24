#pragma once

#include "core/singleton.h"

namespace tide {

class CharacterModelManager;
class FlagManager;

// Starts the race's opponents, which are the characters from index 1 on, and chooses where each of them runs.
class NPCAIManager : public Singleton<NPCAIManager> {
public:
    void OnCreate() override;
    void OnFrame() override;

    void NPCStart();
    Routine NPCStartWait(int index);
    // Aims anew those whose flag has been taken.
    void NPCNextTarget();
    // With nothing to choose, the opponent keeps its target.
    void NPCSetTarget(int index);
    void NPCSetTargetPoint(int index);
    void NPCAccele();
    void NPCCheckCollision() {}

private:
    Handle<CharacterModelManager> charaManager;
    Handle<FlagManager> flagManager;
};

}  // namespace tide
