#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace tide {

// Fills its object's text, in the system language, from assets/Text. A text of several pages is the entries
// name_0, name_1 and so on.
class AutoTextSetter : public Component {
public:
    static constexpr std::string_view RootPath = "Text/";

    static void Describe(TypeInfo<AutoTextSetter>& type);
    void OnCreate() override { LoadText(0); }

    // It leaves the current page as it is.
    void LoadText(int page);
    void SetLoadTextName(std::string_view name);
    void NextPage();
    void PrevPage();
    int CurrentPage() const { return mCurrentPage; }
    int PageNum() const { return pageNum; }
    bool IsLasPage() const { return pageNum == mCurrentPage + 1; }

    // "Text/en/talk_00". A missing one is logged and reads as empty.
    static std::string GetText(std::string_view path);
    // "talk_00", from the system language's folder.
    static std::string GetLocalizedText(std::string_view name);

    std::string textFileName;

private:
    int pageNum = 1;
    bool isLoop = false;
    int mCurrentPage = 0;
};

}  // namespace tide
