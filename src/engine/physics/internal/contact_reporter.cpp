/*
 * Gathers the pairs of colliders that touch in a step and, once the step is over, compares them
 * with the last step's pairs to tell listeners what began, goes on or ended. Note files pairs
 * under their two serials in sorted order, which lets Report look them up by binary search. Report
 * must run once after every step, as it also moves the lists on.
 */
#include "engine/physics/internal/contact_reporter.h"

#include "engine/physics/body.h"
#include "engine/physics/internal/piece.h"
#include "engine/scene/scene_object.h"

namespace tide {
namespace {

constexpr float kTouchingDistance = 0.02f;

// Those on the collider's object, and on its body's.
template <class Visitor>
void ForEachListener(const Collider& collider, Visitor visit) {
    const auto visitRunning = [&](Component& component) {
        if (component.IsRunning()) visit(component);
    };
    collider.Owner().ForEachComponent(visitRunning);
    const Body* body = collider.Owner().GetInAncestors<Body>();
    if (body && &body->Owner() != &collider.Owner()) body->Owner().ForEachComponent(visitRunning);
}

}  // namespace

void ContactReporter::Note(const Piece& first, const Piece& second, Vec3 point, Vec3 normal, float distance) {
    // The lower serial goes first, so a pair has one key whichever way round it comes: (7, 3) is
    // filed as (3, 7), with the normal turned to match.
    if (first.Serial() > second.Serial()) return Note(second, first, point, -normal, distance);
    if (distance > kTouchingDistance) return;
    const std::pair serials(first.Serial(), second.Serial());
    const auto place = std::ranges::lower_bound(mNow, serials, {}, &Touch::serials);
    // A pair keeps the first point noted; its later points in the step are dropped.
    if (place != mNow.end() && place->serials == serials) return;
    mNow.insert(place, {serials, first.GetCollider(), second.GetCollider(), point, normal});
}

void ContactReporter::Report() {
    const auto holds = [](const std::vector<Touch>& touches, const Touch& touch) {
        return std::ranges::binary_search(touches, touch.serials, {}, &Touch::serials);
    };
    for (const Touch& touch : mBefore) {
        if (!holds(mNow, touch)) Tell(touch, Phase::End);
    }
    for (const Touch& touch : mNow) Tell(touch, holds(mBefore, touch) ? Phase::Stay : Phase::Begin);
    mBefore.swap(mNow);
    mNow.clear();
}

void ContactReporter::Tell(const Touch& touch, Phase phase) {
    const Collider *first = touch.first.Get(), *second = touch.second.Get();
    // If either collider is gone, neither side is told, not even of the end.
    if (!first || !second) return;
    const bool trigger = first->IsTrigger() || second->IsTrigger();
    const auto tell = [&](const Collider& own, const Contact& contact) {
        ForEachListener(own, [&](Component& listener) {
            switch (phase) {
                case Phase::Begin:
                    return trigger ? listener.OnTriggerEnter(contact.other) : listener.OnContactBegin(contact);
                case Phase::Stay: return trigger ? void() : listener.OnContactStay(contact);
                case Phase::End:
                    return trigger ? listener.OnTriggerExit(contact.other) : listener.OnContactEnd(contact);
            }
        });
    };
    tell(*first, {second->Owner(), touch.point, touch.normal});
    // With the sign turned here, each listener gets a normal that points at its own collider.
    tell(*second, {first->Owner(), touch.point, -touch.normal});
}

}  // namespace tide
