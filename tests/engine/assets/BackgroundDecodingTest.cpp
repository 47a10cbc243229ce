/*
 * Checks that work runs in the background while its finish callbacks run on the polling side, in
 * the order the work was asked for. Failures in either half are reported without holding up later
 * tasks. The last two tests destroy the owner while work is still under way and expect no callback
 * afterwards.
 */
#include "engine/assets/AssetManager.hpp"
#include "engine/assets/ImageDecoder.hpp"
#include "engine/core/BackgroundTasks.hpp"
#include "engine/system/ImageEncoder.hpp"
#include "tests/support/ErrorCapture.hpp"
#include "tests/support/PollUntil.hpp"
#include "tests/support/TestPaths.hpp"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// The callers tell pictures apart by width, so the single fill colour carries no meaning.
std::string png(int w, int h) {
    Bitmap b(w, h);
    b.fill(0x336699FF);
    return *ImageEncoder::encodePng(b);
}

TEST(ImageDecoder, ResultsComeBackOnPollInTheOrderAskedAndNeverInsideTheCall) {
    BackgroundTasks tasks;
    std::vector<std::string> got;
    auto width = [&](ImageCodec::Decoded d) {
        got.push_back(d.ok() ? std::to_string(d.bitmap->width()) : "refused");
    };
    // A large picture first: the small ones behind it wait for it.
    ImageDecoder::decodeMemory(&tasks, png(1200, 900), width);
    ImageDecoder::decodeMemory(&tasks, "not a picture", width);
    ImageDecoder::decodeMemory(&tasks, png(3, 2), [&](ImageCodec::Decoded d) {
        width(std::move(d));
        // Asking from a finish works; the answer comes in a later poll.
        ImageDecoder::decodeMemory(&tasks, png(5, 5), width);
    });
    EXPECT_TRUE(got.empty());
    // Only three are pending here, because the 5 x 5 request is not made until the finish of the 3
    // x 2 one runs.
    EXPECT_EQ(tasks.pending(), 3u);
    ASSERT_TRUE(testing_support::pollUntil([&] { return got.size() == 4; }, [&] { tasks.poll(); }));
    EXPECT_EQ(got, (std::vector<std::string>{"1200", "refused", "3", "5"}));
    EXPECT_EQ(tasks.pending(), 0u);
    // Without background tasks: at once.
    ImageDecoder::decodeMemory(nullptr, png(7, 1), width);
    EXPECT_EQ(got.back(), "7");
}

TEST(BackgroundTasks, WhatFailsIsReportedAndTheRestStillFinish) {
    testing_support::ErrorCapture errors;
    BackgroundTasks tasks;
    std::vector<int> finished;
    // The first task fails in its finish and the second in its work. Their reports still come in
    // task order, which the indexes below rely on.
    tasks.run<int>([] { return 1; }, [](int) { throw std::runtime_error("finish failed"); });
    tasks.run<int>([]() -> int { throw std::runtime_error("work failed"); },
                   [&](int v) { finished.push_back(v); });
    tasks.run<int>([] { return 3; }, [&](int v) { finished.push_back(v); });
    tasks.finishAll();
    EXPECT_EQ(finished, std::vector<int>{3});
    ASSERT_EQ(errors.reports.size(), 2u);
    EXPECT_NE(errors.reports[0].find("finish failed"), std::string::npos);
    EXPECT_NE(errors.reports[1].find("work failed"), std::string::npos);
}

TEST(BackgroundTasks, GoingAwayWithWorkOnItsWayIsSafe) {
    int finished = 0;
    {
        BackgroundTasks tasks;
        // The counter is declared outside the block, so a callback that ran during or after the
        // destruction would show up in it.
        for (int i = 0; i < 5; ++i)
            ImageDecoder::decodeMemory(&tasks, png(800, 800), [&](ImageCodec::Decoded) { ++finished; });
    }
    EXPECT_EQ(finished, 0); // nothing is finished after the tasks are gone
}

TEST(AssetManager, GoingAwayWhileFilesAreDecodedIsSafe) {
    testing_support::TempDir dir;
    Bitmap b(600, 600);
    b.fill(0xFF0000FF);
    for (int i = 0; i < 6; ++i)
        ASSERT_EQ(ImageCodec::savePng(b, (dir.path() / (std::to_string(i) + ".png")).string()), "");
    bool done = false;
    {
        AssetManager assets(1);
        assets.enqueue(dir.path().string());
        // Progress 1 would mean the whole queue is loaded. The manager goes away after a single
        // advance, before that point is reached.
        assets.loadQueue([&](double p) { done = p == 1; });
        assets.advanceTime(0);
    }
    EXPECT_FALSE(done);
}

} // namespace
