/*
 * Hands jobs to a BackgroundWriter and checks which of them run, on which thread, and that its
 * destructor finishes the work.
 */
#include "engine/device/background_writer.h"

#include <gmock/gmock.h>

#include <future>
#include <thread>
#include <vector>

namespace tide {
namespace {

TEST(BackgroundWriterTest, TheCallerWaitsForNothingAndOfTheWorkThatWaitsOnlyTheNewestIsDone) {
    // Declared before the writer, so that they outlive it and any job that still refers to them.
    std::promise<void> begun, disk;
    std::vector<int> done;
    std::thread::id worker;
    BackgroundWriter writer;
    writer.Give([&, ready = disk.get_future().share()] {
        worker = std::this_thread::get_id();
        begun.set_value();
        ready.wait();  // As a slow disk would.
        done.push_back(1);
    });
    // The first job must be running before the next two are given; were it still waiting, a newer
    // one could take its place.
    begun.get_future().wait();
    writer.Give([&] { done.push_back(2); });
    // Takes the place of job 2, which has not begun.
    writer.Give([&] { done.push_back(3); });
    disk.set_value();
    writer.Wait();
    // The list has no lock; it may be read here only because Wait has returned.
    EXPECT_THAT(done, testing::ElementsAre(1, 3));
    EXPECT_NE(worker, std::this_thread::get_id());

    writer.Give([&] { done.push_back(4); });  // Once idle, it starts again.
    writer.Wait();
    EXPECT_EQ(done.back(), 4);
}

TEST(BackgroundWriterTest, WhatIsGivenIsDoneBeforeTheWriterGoes) {
    bool written = false;
    {
        BackgroundWriter writer;
        writer.Give([&] {
            // Long enough for the block to end first if the destructor did not wait.
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            written = true;
        });
    }
    EXPECT_TRUE(written);
}

}  // namespace
}  // namespace tide
