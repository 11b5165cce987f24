/*
 * Builds an asset path from the entry name, page and system language, and puts the text found
 * there into the object's label. The paging methods first settle the current page within range,
 * then load it.
 */
#include "core/screen/auto_text_setter.h"

#include "engine/device/device.h"
#include "engine/gui/label.h"
#include "engine/scene/world.h"

namespace tide {

void AutoTextSetter::Describe(TypeInfo<AutoTextSetter>& type) {
    type.Field("textFileName", &AutoTextSetter::textFileName)
        .Field("pageNum", &AutoTextSetter::pageNum)
        .Field("isLoop", &AutoTextSetter::isLoop);
    type.Method("NextPage", &AutoTextSetter::NextPage).Method("PrevPage", &AutoTextSetter::PrevPage);
}

void AutoTextSetter::LoadText(int page) {
    Label* label = Owner().Get<Label>();  // A canvas text is one too.
    if (!label || textFileName.empty()) return;
    // Only a text of several pages gets a number: "talk" with three pages starts at "talk_0", with
    // one page it is just "talk".
    label->SetText(GetLocalizedText(pageNum > 1 ? fmt::format("{}_{}", textFileName, page) : textFileName));
}

void AutoTextSetter::SetLoadTextName(std::string_view name) {
    textFileName = name;
    LoadText(0);
}

void AutoTextSetter::NextPage() {
    // On the last of three pages the counter reaches 3, then becomes 0 when looping or 2
    // otherwise.
    if (++mCurrentPage >= pageNum) mCurrentPage = isLoop ? 0 : pageNum - 1;
    LoadText(mCurrentPage);
}

void AutoTextSetter::PrevPage() {
    if (--mCurrentPage < 0) mCurrentPage = isLoop ? pageNum - 1 : 0;
    LoadText(mCurrentPage);
}

std::string AutoTextSetter::GetText(std::string_view path) {
    if (const std::string* text = World::Current().GetAssets().Text(path)) return *text;
    Log::Error("Missing:{}", path);
    return {};
}

std::string AutoTextSetter::GetLocalizedText(std::string_view name) {
    const bool isJapanese = World::Current().GetSystem<Device>().IsJapanese();
    // Any language but Japanese reads the English folder.
    return GetText(fmt::format("{}{}{}", RootPath, isJapanese ? "jp/" : "en/", name));
}

}  // namespace tide
