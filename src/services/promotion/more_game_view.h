#pragma once

#include <string>

#include "engine/scene/component.h"

namespace tide {

// One promotion tile, on an object with a sprite. It changes its picture once, when the shared banner timer is half
// way. Positions 0 to 8 are games, wrapping round the six there are, and 9 leads to the list of them all.
class MoreGameView : public Component {
public:
    static void Describe(TypeInfo<MoreGameView>& type);
    void OnStart() override { MoveTo(int(targetNum)); }
    void OnFrame() override;

    void OpenURL();

private:
    void MoveTo(int position);
    // "ad22": the name of both the picture and the link.
    std::string Product() const;

    float targetNum = 0;                  // The starting position.
    std::string targetURL = "moreGames";  // The link, in Data/Services, that the list's address begins with.

    int arrayNum = 0;
    bool bannerChangeflag = false;
};

// A button that opens the store's list of our apps.
class URLManager : public Component {
public:
    static void Describe(TypeInfo<URLManager>& type);
    void TouchMoreGames();
};

}  // namespace tide
