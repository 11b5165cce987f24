/*
 * Runs a card that counts frames until its time is up or Close is called. Both ways go through
 * End, which removes the card and reports whether the time ran out.
 */
#include "services/adverts/interlude_card.h"

#include "engine/gui/label.h"
#include "engine/scene/world.h"

namespace tide {

void InterludeCard::Describe(TypeInfo<InterludeCard>& type) {
    type.Field("seconds", &InterludeCard::seconds)
        .Field("countdown", &InterludeCard::countdown)
        .Field("traveller", &InterludeCard::traveller)
        .Field("from", &InterludeCard::from)
        .Field("to", &InterludeCard::to);
    type.Method("Close", &InterludeCard::Close);
}

void InterludeCard::OnFrame() {
    if (++mFramesShown >= seconds * kFramesPerSecond) return End(true);
    ShowTimeLeft();
}

void InterludeCard::ShowTimeLeft() {
    // With 5 seconds the label starts at 5 and stays at 1 for the last second; OnFrame ends the
    // card before 0 would show.
    countdown->SetText(std::to_string(seconds - mFramesShown / kFramesPerSecond));
    traveller->SetLocalPosition(glm::mix(from, to, float(mFramesShown) / float(seconds * kFramesPerSecond)));
}

void InterludeCard::End(bool watchedOut) {
    Owner().Hide();
    Owner().Destroy();
    // Emptied before the call, so the callback runs at most once.
    if (const auto ended = std::exchange(onEnded, {})) ended(watchedOut);
}

}  // namespace tide
