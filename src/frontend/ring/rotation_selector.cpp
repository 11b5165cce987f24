/*
 * Shows and hides the rings with their shared buttons, and passes the selected stage on to another
 * object. StageOpen goes through HandOver, which asks SelectedStage for the stage, shows an entry
 * of transitionObject, sends it the callMessage of the same number and then puts the rings away.
 * StageGo takes a stage number instead of a selection and loads its scene directly, as the buttons
 * of OnImmediateGui do. A request that cannot be met is logged through Refuse and leaves the
 * screen as it was.
 */
#include "frontend/ring/rotation_selector.h"

#include "core/game/game.h"
#include "engine/device/device.h"
#include "engine/gui/gui.h"
#include "frontend/ring/rotation_gui.h"
#include "frontend/sounds.h"
#include "frontend/stage_entry.h"

namespace tide {
namespace {

// What follows the operation's name in a log line.
struct Refusal {
    std::string_view japanese, english;
};

constexpr Refusal kNoRings{",対象:rotationGUI,配列が0です", ",Target:rotationGUI,Array is 0"};
constexpr Refusal kEmptyRing{",対象:rotationGUI,中身がありません",
                             ",Target:rotationGUI,of something, the state of containing nothing inside"};
constexpr std::string_view kNoStageJapanese = ",対象:selectNum,存在しない番号です";
constexpr std::string_view kNoReceiversJapanese = ",対象:transitionObject及びcallMessage,配列が0です";
constexpr Refusal kEmptyReceiver{
    ",対象:transitionObject及びcallMessage,中身がありません",
    ",Target:transitionObject or callMessage,of something, the state of containing nothing inside"};

// A free function has no component to ask for the device, so it goes through the current world.
void Refuse(std::string_view operation, const Refusal& refusal) {
    const bool isJapanese = World::Current().GetSystem<Device>().IsJapanese();
    Log::Error("RotationSelector.{}{}", operation, isJapanese ? refusal.japanese : refusal.english);
}

// From the top left of a screen of kJumpScreen. Prefabs/Menu/Route draws the way between them.
struct JumpButton {
    std::string_view label;
    Vec2 corner;
    int stage;
};
constexpr Vec2 kJumpScreen{960, 540}, kJumpSize{130, 32};
// The label is not the stage number: 1 to 4 lead to stages 0 to 3, while 5 to 9 lead to the stage
// of the same number. Stage 4 has no button.
constexpr JumpButton kJumpButtons[] = {
    {"1", {140, 50}, 0},  {"2", {300, 50}, 1},  {"3", {460, 50}, 2},  {"4", {620, 50}, 3}, {"5", {140, 150}, 5},
    {"6", {300, 150}, 6}, {"7", {460, 150}, 7}, {"8", {620, 150}, 8}, {"9", {780, 50}, 9},
};

}  // namespace

// The two forms of StageOpen log different names and English texts, which they pass in here; the
// Japanese texts are shared.
struct RotationSelector::StageOpenRefusals {
    std::string_view operation;
    std::string_view noStageEnglish, noReceiversEnglish;
};

void RotationSelector::Describe(TypeInfo<RotationSelector>& type) {
    using T = RotationSelector;
    type.Field("rotationGUI", &T::rotationGUI);
    type.Field("transitionObject", &T::transitionObject).Field("callMessage", &T::callMessage);
    type.Field("backButton", &T::backButton).Field("enterButton", &T::enterButton).Field("Title", &T::Title);
    // A name stands for one method, so the forms that take a number have names of their own.
    type.Method("Open", [](T& self) { self.Open(); }).Method("OpenNum", [](T& self, int num) { self.Open(num); });
    type.Method("Close", [](T& self) { self.Close(); }).Method("CloseNum", [](T& self, int num) { self.Close(num); });
    type.Method("StageOpen", [](T& self) { self.StageOpen(); });
    type.Method("StageOpenNum", [](T& self, int num) { self.StageOpen(num); });
    type.Method("StageGo", &T::StageGo);
}

void RotationSelector::OnImmediateGui() {
    // Width and height scale separately: at 1920 by 1080 both double, and button 1 lies at 280,
    // 100 with a size of 260 by 64.
    const Vec2 scale = GetSystem<Device>().ScreenSize() / kJumpScreen;
    for (const JumpButton& button : kJumpButtons) {
        const Vec2 corner = button.corner * scale, size = kJumpSize * scale;
        if (!GetSystem<Gui>().ImmediateButton({corner.x, corner.y, size.x, size.y}, button.label)) continue;
        PlayDecideSound();
        StageGo(button.stage);
    }
}

void RotationSelector::StageOpen() {
    HandOver(0, {"StageOpen()", ",Target:selectNum,of something, the state of containing nothing inside",
                 ",Target:transitionObject or callMessage,of something,Array is 0"});
}

void RotationSelector::StageOpen(int num) {
    HandOver(num, {"StageOpen(int num)", ",Target:selectNum,the state of containing nothing inside",
                   "Target:transitionObject or callMessage,of something,Array is 0"});
}

// The stage belongs to the Standard cup, whichever ring is showing.
void RotationSelector::StageGo(int num) {
    StageEntry::PrepareSoloGame();
    Game::Need().StartStage(num);
    Game::Need().LoadNextScene(StageEntry::SceneName(Mission::CupType::Standard, num));
}

void RotationSelector::ShowRing(int num, bool shown, std::string_view operation) {
    // Both checks come before any change, so a refused call touches neither ring nor buttons.
    if (!CheckRings(operation)) return;
    if (num < 0 || num >= std::ssize(rotationGUI)) return Refuse(operation, kEmptyRing);
    // Set before the ring is activated, because RotationGUI::OnStart hides a ring that lacks the
    // flag. Otherwise a ring shown for the first time would vanish again.
    if (shown) rotationGUI[num]->openFlag = true;
    rotationGUI[num]->Owner().SetActive(shown);
    ShowButtons(shown);
}

void RotationSelector::ShowButtons(bool shown) {
    for (const auto& object : {backButton, Title, enterButton}) object->SetActive(shown);
}

bool RotationSelector::CheckRings(std::string_view operation) const {
    // One unset entry is enough to fail, even when the ring asked for is set. An empty list has no
    // gap and is reported as kNoRings.
    const bool hasGap = std::ranges::count(rotationGUI, Handle<RotationGUI>()) > 0;
    if (!rotationGUI.empty() && !hasGap) return true;
    Refuse(operation, hasGap ? kEmptyRing : kNoRings);
    return false;
}

// Of the last ring that is shown.
int RotationSelector::SelectedStage() const {
    // Called for its log line alone. The search goes on regardless and can still find a ring that
    // stands before the first gap.
    CheckRings("DecisionRotationGui(out int selectNum, out RotationGUI selectGui)");
    int stage = -1;
    for (const auto& ring : rotationGUI) {
        if (!ring) break;
        // A later visible ring replaces an earlier one's answer, even with -1. That is also the
        // answer while a released page glides, so a stage cannot be opened then.
        if (ring->Owner().IsActive()) stage = ring->GetMissionNum();
    }
    return stage;
}

void RotationSelector::HandOver(int num, const StageOpenRefusals& refusals) {
    const int stage = SelectedStage();
    // An object and a message form a pair by position, and what the longer list has over is
    // ignored: three objects with two messages make two receivers.
    const auto receivers = std::min(std::ssize(transitionObject), std::ssize(callMessage));
    if (stage < 0) return Refuse(refusals.operation, {kNoStageJapanese, refusals.noStageEnglish});
    if (receivers == 0) return Refuse(refusals.operation, {kNoReceiversJapanese, refusals.noReceiversEnglish});
    // The range is tested first, since the lookups after it are valid only for a number below
    // receivers.
    if (num < 0 || num >= receivers || !transitionObject[num] || callMessage[num].empty()) {
        return Refuse(refusals.operation, kEmptyReceiver);
    }
    transitionObject[num]->Show();
    // The stage travels as the message's argument, so the receiver's method has to take a number.
    transitionObject[num]->Send(callMessage[num], stage);
    // Afterwards, and all of them: the course page opens the first cup's ring, whichever the stage came from.
    for (const auto& ring : rotationGUI) {
        // Unset entries are skipped here, as SelectedStage may have succeeded in spite of one.
        if (ring) ring->Owner().Hide();
    }
    ShowButtons(false);
}

}  // namespace tide
