/*
 * Provides the shared set-up for the hero tests. TestObject implements cCommandTarget by recording
 * each request it receives as a line of text. Every request except DrawCloud then pops the hero's
 * current command, so a queued object command is finished by its own dispatch. HeroTest resets the
 * walk grid, actor context and progress before each test, and points the error log at the
 * fixture's folder. Afterwards it resets them again, along with effects. Its helpers place a hero,
 * step Update in 25 ms ticks, list the queued kinds and read the log back.
 */
#pragma once
// Characters on an empty walk grid, with small test objects that record what the
// commands ask of them.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>

#include <string>
#include <vector>

#include "files/log.h"
#include "game/actors/actor_context.h"
#include "game/actors/hero.h"
#include "game/actors/walk_grid.h"
#include "game/kit/effects.h"
#include "game/progress/progress.h"
#include "tests/support/temp_folder.h"

// An object that records every call and ends the command it was called from.
class TestObject : public cCommandTarget {
public:
    // Holds every dispatched request in order, as text such as "use 0" or "key to Katrine". The
    // tests compare the whole vector.
    std::vector<std::string> calls;
    // Returned by every HitTest call whatever the argument, so a test chooses the hit result by
    // setting it.
    int hit = 0;

    void Draw() override {}
    void Update(int) override {}
    int HitTest(int32_t) override { return hit; }
    void Take(cHero& c) override { Done(c, "take"); }
    // The text carries the phase of the hero's current command. It is built before Done runs, so
    // the phase is read before the command is popped.
    void Use(cHero& c, int) override { Done(c, "use " + std::to_string(c.Current().phase)); }
    void Visit(cHero& c, int) override { Done(c, "visit"); }
    void HandOver(cHero& giver, cHero& client) override {
        // Clears the client's wish before logging. It is the giver, not the client, whose command
        // is popped.
        client.wished = nullptr;
        Done(giver, "hand over to " + std::string(client.name.data()));
    }
    void HandKey(cHero& giver, cHero& client) override {
        Done(giver, "key to " + std::string(client.name.data()));
    }
    void Repair(cHero& c, int) override { Done(c, "repair"); }
    // Only records the call; unlike the other requests it leaves the hero's queue untouched.
    void DrawCloud(cHero&, int x, int y, uint32_t outline) override {
        calls.push_back("cloud " + std::to_string(x) + "," + std::to_string(y) + " " +
                        std::to_string(outline));
    }

private:
    // Recording first and popping second lets an object command end within the single Update that
    // dispatched it. The queue tests rely on this when they expect an empty queue after one
    // Update.
    void Done(cHero& c, std::string what) {
        calls.push_back(std::move(what));
        c.PopCommand();
    }
};

class HeroTest : public ::testing::Test {
protected:
    TempFolder folder{"hero"};

    // Clears the global grid, actor and progress state so one test's walls or episode do not carry
    // into the next. It also closes any open log after moving it to the fixture folder.
    void SetUp() override {
        ResetWalkGrid();
        ResetActorContext();
        ResetProgress();
        errSetLogFolder(folder.path().c_str());
        errCloseLog();
    }
    // Also resets effects, which SetUp leaves alone, and detaches the log from the folder.
    void TearDown() override {
        ResetWalkGrid();
        ResetActorContext();
        ResetEffects();
        errCloseLog();
        errSetLogFolder(nullptr);
    }

    // Sets lastTarget to the truncated position as well, because a GoTo to lastTarget queues
    // nothing. For example, x 123.7 gives 123.
    static void Place(cHero& h, float x, float y) {
        h.x = x;
        h.y = y;
        h.lastTarget = {static_cast<int16_t>(x), static_cast<int16_t>(y)};
    }
    // 25 ms steps until the queue is empty; the number of steps, or -1 when it
    // did not empty within the limit.
    static int RunQueue(cHero& h, int limit = 4000) {
        for (int step = 1; step <= limit; ++step) {
            h.Update(25);
            // The count is checked after each Update, so a command that ends on its first Update
            // counts as 1 step, never 0.
            if (h.Queue().Count() == 0) return step;
        }
        return -1;
    }
    // Reads only the first Count entries, so records left past the end (kCmdFree after PopCommand)
    // are not listed.
    static std::vector<int32_t> KindsOf(const cHero& h) {
        std::vector<int32_t> kinds;
        for (int i = 0; i < h.Queue().Count(); ++i)
            kinds.push_back(h.Queue()[i].kind);
        return kinds;
    }
    // Closes the log before reading gerr.log whole. A missing file yields an empty string.
    std::string Log() const {
        errCloseLog();
        std::ifstream in(folder.path() / "gerr.log");
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};
