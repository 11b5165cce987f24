#pragma once

#include <string>
#include <vector>

namespace tide {

class Playtester;

// Takes a scene where a player would see it. In a stage the character runs a circle at the start, at each warp point
// and at check points all over the area, with its own camera and the HUD. Any other scene plays as it is, over and
// over.
class Tour {
public:
    static constexpr int kFrames = 600;

    // The scene must be running.
    explicit Tour(Playtester& tester);
    ~Tour();

    // Sets up that frame of the tour, which the caller then steps.
    void Prepare(int frame);
    // The character's place and yaw, for a designer to go and look.
    std::string Whereabouts() const;

private:
    void GoTo(const std::string& stop);

    Playtester& mTester;
    std::string mScene;
    std::vector<std::string> mStops;  // Each a command.
};

}  // namespace tide
