#pragma once

#include <string>
#include <vector>

#include "core/data/service_settings.h"

namespace tide {

class Data;
class Sprite;

// A scene gives only the name, that of a link in Data/Services.
struct URLNameTable {
    std::string name;
    URLNameLocalize URLName;
};
void Read(const Data& data, URLNameTable& value, SceneObject* owner);

// A row of tiles with pictures of our other games, which move on each time their screen opens.
class OwnCompanyAdsCirculation : public Component {
public:
    static void Describe(TypeInfo<OwnCompanyAdsCirculation>& type);

    // Shows the next pictures, and saves where the rotation stands.
    void Change();
    // Opens the link of the picture that the tile shows.
    void PressAdButton(int num);
    void PressAdButton0() { PressAdButton(0); }
    void PressAdButton1() { PressAdButton(1); }

private:
    bool HasEveryEntry() const;
    int EntryOnTile(int tile) const { return (mFirstShown + tile) % totalAdsCount; }

    std::vector<Handle<Sprite>> ads;
    int totalAdsCount = 6;
    std::vector<std::string> m_SpriteName_Android;  // Without the language suffix.
    std::vector<URLNameTable> m_URLNameTable_Android;

    int mFirstShown = 0;
};

}  // namespace tide
