/*
 * Wraps a step in a shared, unchanging body: a function to run against a Context, and the set of
 * things that it needs. A list folds its steps into one body of the same shape, so lists nest
 * freely. Needs are united while scripts are built, and can be read without running anything.
 */
#include "puzzles/script/script.h"

namespace tide::puzzles {

Needs Objects(const Paths& paths) {
    Needs needs;
    for (const Path& path : paths) needs.insert({.kind = Need::Kind::Object, .path = path.Text()});
    return needs;
}

Needs operator+(Needs some, const Needs& others) {
    some.insert(others.begin(), others.end());
    return some;
}

struct Script::Body {
    std::function<void(Context&)> action;
    Needs needs;
};

Script::Script() = default;
Script::Script(const Script&) = default;
Script& Script::operator=(const Script&) = default;
Script::~Script() = default;

Script::Script(std::function<void(Context&)> action, Needs needs)
    : mBody(std::make_shared<Body>(std::move(action), std::move(needs))) {}

Script::Script(std::initializer_list<Script> steps) : Script(std::vector<Script>(steps)) {}

Script::Script(std::vector<Script> steps) {
    // Empty steps are dropped, so a list of nothing but empty steps stays without a body and
    // IsEmpty holds for it too, however deeply such lists nest.
    std::erase_if(steps, [](const Script& step) { return step.IsEmpty(); });
    if (steps.empty()) return;
    Needs needs;
    for (const Script& step : steps) needs.merge(step.GetNeeds());
    const auto runAll = [steps](Context& context) {
        for (const Script& step : steps) step(context);
    };
    mBody = std::make_shared<Body>(runAll, std::move(needs));
}

void Script::operator()(Context& context) const {
    if (mBody) mBody->action(context);
}

Needs Script::GetNeeds() const { return mBody ? mBody->needs : Needs(); }

Condition::Condition(std::function<bool(Context&)> test, Needs needs)
    : mTest(std::move(test)), mNeeds(std::move(needs)) {}

// The second test is skipped when the first fails, which matters for tests with side effects, such
// as the frame count in AfterFrames. Its needs are listed either way.
Condition operator&&(const Condition& first, const Condition& second) {
    return Condition([=](Context& context) { return first(context) && second(context); },
                     first.GetNeeds() + second.GetNeeds());
}

Condition operator!(const Condition& condition) {
    return Condition([=](Context& context) { return !condition(context); }, condition.GetNeeds());
}

}  // namespace tide::puzzles
