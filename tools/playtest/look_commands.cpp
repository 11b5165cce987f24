/*
 * Reports on the running world as JSON members, for scripts to read or to use as conditions. The
 * functions look up an object, the game state or the character, and either fail with a message or
 * return what they found. Parts that depend on a component are added only where it exists, so a
 * reader must expect some keys to be absent.
 */
#include "core/game/game.h"
#include "engine/animation/animator.h"
#include "engine/gui/button.h"
#include "engine/gui/gui.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "player/player2.h"
#include "playtest/pilot.h"
#include "playtest/playtester.h"

namespace tide {
namespace {

Reply State(Playtester& tester, const Arguments&) {
    World& world = tester.GetWorld();
    // Json can be made from a bool, an int or a double, and a wider integer would be ambiguous
    // among them. The cast settles on double.
    Json::Members state{{"frame", double(world.Frame())},
                        {"scene", world.SceneName()},
                        {"timeScale", world.TimeScale()},
                        {"errors", Log::ErrorCount()}};
    // A scene without a Game still gets a reply, but one without stage, diveMode, items and
    // selected. The character's members below work the same way.
    if (const Game* game = world.FindByType<Game>()) {
        Json items = Json::List();
        for (int slot = 0; slot < kItemSlotCount; ++slot) items.Append(game->ItemNumberGet(slot));
        state.insert(state.end(), {{"stage", game->StageNo},
                                   {"diveMode", game->DiveMode},
                                   {"items", items},
                                   {"selected", game->touchItemNumber}});
    }
    if (const Player2* player = FindPlayer(world)) {
        // The point's name is given only while the check state is not No. Otherwise the key is
        // still there, with an empty text.
        const bool seesPoint = player->CheckState() != Player2::checkState::No;
        state.insert(state.end(), {{"position", player->Owner().Position()},
                                   {"yaw", player->Owner().Euler().y},
                                   {"checkState", player->CheckState()},
                                   {"point", seesPoint ? player->ObjectName() : ""}});
    }
    return state;
}

Reply Gimmick(Playtester& tester, const Arguments& arguments) {
    const Game* game = tester.GetWorld().FindByType<Game>();
    if (!game) return Reply::Failure("there is no game state in this scene");
    // From the outside in, the braces make the Reply, its list of members and one pair of key and
    // value.
    return {{{"value", game->ItemGimicGet(arguments.Whole(0), arguments.Whole(1))}}};
}

Reply Object(Playtester& tester, const Arguments& arguments) {
    const SceneObject* object = FindObject(tester.GetWorld(), arguments.Word(0));
    if (!object) return Reply::Failure("there is no object {}", arguments.Word(0));
    Json::Members facts{{"active", object->IsActive()},       {"activeSelf", object->IsActiveSelf()},
                        {"position", object->Position()},     {"localPosition", object->LocalPosition()},
                        {"localEuler", object->LocalEuler()}, {"tag", object->Tag()},
                        {"layer", object->GetLayer()}};
    // These keys show what the object carries: one with no Label has no "text" at all, which
    // differs from a Label whose text is empty.
    if (const Sprite* sprite = object->Get<Sprite>()) facts.emplace_back("sprite", sprite->SpriteName());
    if (const Label* label = object->Get<Label>()) facts.emplace_back("text", label->Text());
    if (const Animator* animator = object->Get<Animator>())
        facts.emplace_back("animatorState", animator->CurrentState());
    return facts;
}

Reply Tree(Playtester& tester, const Arguments& arguments) {
    SceneObject* top = FindObject(tester.GetWorld(), arguments.Count() ? arguments.Word(0) : "/");
    if (!top) return Reply::Failure("there is no object {}", arguments.Word(0));
    Json paths = Json::List();
    top->ForEachInTree([&](const SceneObject& object) {
        // The top object is left out of its own list, so an object without children gives an empty
        // one.
        if (&object != top) paths.Append(object.Path());
    });
    return {{{"paths", paths}}};
}

Reply Buttons(Playtester& tester, const Arguments&) {
    Json buttons = Json::List();
    for (const Button* button : tester.GetWorld().GetSystem<Gui>().PressableButtons()) {
        const Rect rect = button->ScreenRect();
        // The rectangle is a plain list in the order x, y, width, height. By Json::Find the first
        // button's width is at "buttons.0.rect.2".
        buttons.Append(Json::Object({{"path", button->Owner().Path()},
                                     {"handler", button->handler},
                                     {"rect", Json::List({rect.x, rect.y, rect.width, rect.height})}}));
    }
    return {{{"buttons", buttons}}};
}

// The tree command has two rows because a usage cannot mark an argument as optional: the word
// count must fit, and even a repeated pattern needs one word.
constexpr Command kCommands[] = {
    {"state", "", Command::Kind::Look, State},       {"gimmick", "G I", Command::Kind::Look, Gimmick},
    {"object", "PATH", Command::Kind::Look, Object}, {"tree", "", Command::Kind::Look, Tree},
    {"tree", "PATH", Command::Kind::Look, Tree},     {"buttons", "", Command::Kind::Look, Buttons},
};

}  // namespace

std::span<const Command> LookCommands() { return kCommands; }

}  // namespace tide
