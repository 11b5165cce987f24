#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/singleton.h"
#include "player/race_targets.h"

namespace tide {

inline constexpr int kNoFlag = -1;

// The race measures on the map, whatever the heights.
inline float GroundDistance(Vec3 a, Vec3 b) { return glm::length(Vec2(a.x - b.x, a.z - b.z)); }

// A flag to run to. It joins the FlagManager before its first frame.
class Flag : public Component {
public:
    void OnStart() override;
    // kNoFlag if the registry was full.
    int FlagIndex() const { return flagIndex; }

    bool CatchFlag = false;

private:
    int flagIndex = kNoFlag;
};

// The round's flags, and the points among which the opponents choose when they search.
class FlagManager : public Singleton<FlagManager>, public RaceTargets {
public:
    static constexpr int flagMaxNum = 4;

    static void Describe(TypeInfo<FlagManager>& type);

    void CreateFlag(float pos_x, float pos_y, float pos_z);
    // Gives the new flag's index, or kNoFlag when there is no room for it.
    int SetFlagData(Flag& flag);
    void SetFlagData(int index, Flag& flag);
    void ResetData();
    int FlagNowNum() const { return flagNowNum; }

    // These take kNoFlag too.
    Flag* GetFlagData(int index) const;
    Vec3 GetFlagPos(int index) const override;
    bool GetCatchFlag(int index) const;
    // Gives how many had been caught before.
    int SetCatchFlag(int index, bool flag);

    // These expect an index within the list.
    void InitializeCandidate(int num) { mCandidatePos.assign(num, Vec3{}); }
    void SetCandidatePos(int index, float pos_x, float pos_y, float pos_z) {
        mCandidatePos.at(index) = {pos_x, pos_y, pos_z};
    }
    Vec3 GetCandidatePos(int index) const override { return mCandidatePos.at(index); }
    int GetCandidatePosNum() const { return int(mCandidatePos.size()); }

    void InitializeSelectFlagNum(int num) { mSelectFlagNum.assign(num, 0); }
    void SetSelectFlagNum(int index, int num) { mSelectFlagNum.at(index) = num; }
    int GetSelectFlagNum(int index) const { return mSelectFlagNum.at(index); }
    int GetSelectFlagNumLength() const { return int(mSelectFlagNum.size()); }

    void InitializeFlagOpenFlg(int num) { mFlagOpenFlag.assign(num, false); }
    void SetFlagOpenFlg(int index, bool open) { mFlagOpenFlag.at(index) = open; }
    bool GetFlagOpenFlg(int index) const { return mFlagOpenFlag.at(index); }
    int GetFlagOpenFlgLength() const { return int(mFlagOpenFlag.size()); }

private:
    bool IsRegistered(int index) const { return index >= 0 && index < flagNowNum; }

    std::string FlagModel;  // A prefab.

    int flagNowNum = 0;
    std::array<Handle<Flag>, flagMaxNum> flagData;
    std::vector<Vec3> mCandidatePos;
    std::vector<int> mSelectFlagNum;  // The candidates that an OpenPoint opponent tries first.
    std::vector<bool> mFlagOpenFlag;  // By candidate.
};

}  // namespace tide
