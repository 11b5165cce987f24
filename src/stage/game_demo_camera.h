#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace tide {

class CameraBase : public Component {
public:
    static void Describe(TypeInfo<CameraBase>& type);

    virtual void SetActive(bool active);
    bool IsUnderWaterCamera() const { return m_IsUnderWaterCamera; }

private:
    bool m_IsUnderWaterCamera = false;
};

// The stage's one scripted camera. It opens the stage with a demo of a single frame, and is hidden from then on but
// for the puzzles' camera scenes, which are states of the Animator beside it.
class GameDemoCamera : public CameraBase {
public:
    enum class DemoType { StageDemo, GameStart, MiniTutorial, Spaces };

    struct MoveData {
        static void Describe(TypeInfo<MoveData>& type);
        Vec3 StartPos{}, StartAngle{};
    };
    struct DemoMoveData {
        static void Describe(TypeInfo<DemoMoveData>& type);
        std::vector<GameDemoCamera::MoveData> MoveData;
    };

    static constexpr int kNoDemo = -1;

    static void Describe(TypeInfo<GameDemoCamera>& type);
    void OnCreate() override;
    void OnFrame() override;

    void CameraDemoStart(DemoType type);
    void CameraDemoEnd(DemoType type, bool skipFlag);
    // The running DemoType, or kNoDemo.
    int NowDemoType() const { return mNowDemoType; }

private:
    void TakeStartPose();

    std::vector<DemoMoveData> DemoMoveDataList;  // By DemoType.
    bool mDemoFlag = false;
    int mNowDemoType = kNoDemo;
};

}  // namespace tide
