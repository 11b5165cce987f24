#pragma once

#include <string>

#include "engine/scene/component.h"

namespace tide {

// The controller of a short film: it fades in, plays a sound as music, and goes on to the next scene when time is up.
class DemoManager : public Component {
public:
    static void Describe(TypeInfo<DemoManager>& type);

    void OnStart() override;
    // The timed step.
    virtual void Call();

protected:
    DemoManager(std::string_view music, float seconds, std::string_view nextScene)
        : nextSceneName(nextScene), mMusic(music), mSeconds(seconds) {}

private:
    std::string nextSceneName;
    std::string_view mMusic;
    float mSeconds;
};

// The storm.
class TitleDemoManager : public DemoManager {
public:
    TitleDemoManager() : DemoManager("SE_Storm", 7, "StartDemo") {}
    static void Describe(TypeInfo<TitleDemoManager>& type);
};

// The morning after.
class StartDemoManager : public DemoManager {
public:
    StartDemoManager() : DemoManager("SE_Ocean", 9, "Standard00") {}
    static void Describe(TypeInfo<StartDemoManager>& type);
};

// The boat leaves the island.
class EndingDemoManager : public DemoManager {
public:
    EndingDemoManager() : DemoManager("SE_Ocean", 15, "BeachMenu") {}
    static void Describe(TypeInfo<EndingDemoManager>& type);

    void OnStart() override;
    void Call() override;
};

}  // namespace tide
