// Joystick buttons and axes become key messages on their edges.
#include <gtest/gtest.h>

#include <vector>

#include "app/joystick.h"

namespace {

// answers is indexed by device number, so Read fails for a device switched off here; the default
// state is centred at 32767 on both axes, within the 0 to 65535 range that Caps reports.
class FakeSource : public JoystickSource {
public:
    int devices = 1;
    bool answers[2] = {true, true};
    PlatJoyState state{32767, 32767, 0, 0};
    int DeviceCount() override { return devices; }
    bool Read(int d, PlatJoyState* out) override {
        if (!answers[d]) return false;
        *out = state;
        return true;
    }
    PlatJoyCaps Caps(int) override { return {0, 65535}; }
};

struct Key {
    PlatMsg kind;
    uint32_t code;
    bool operator==(const Key&) const = default;
};
std::vector<Key> g_keys;
// The sink checks that every message carries 15 as its second parameter.
void sink(const PlatMessage& m) {
    EXPECT_EQ(m.second, 15);
    g_keys.push_back({m.kind, m.first});
}

class Joystick : public ::testing::Test {
protected:
    FakeSource src;
    cJoystick joy;
    void SetUp() override {
        g_keys.clear();
        ASSERT_EQ(joy.Init(&src, sink), 1);
    }
    std::vector<Key> poll() {
        g_keys.clear();
        joy.Poll();
        return g_keys;
    }
};

// Init returns 0 when there are no devices or none answers, leaving Device at -1; otherwise it
// returns 1 and picks the lowest device whose Read succeeds.
TEST(JoystickInit, ChoosesTheFirstDeviceThatAnswers) {
    FakeSource src;
    cJoystick joy;
    src.devices = 0;
    EXPECT_EQ(joy.Init(&src, sink), 0);
    src.devices = 2;
    src.answers[0] = false;
    EXPECT_EQ(joy.Init(&src, sink), 1);
    EXPECT_EQ(joy.Device(), 1);
    src.answers[1] = false;
    EXPECT_EQ(joy.Init(&src, sink), 0);
    EXPECT_EQ(joy.Device(), -1);
    joy.Poll(); // switched off: nothing happens
}

// Buttons are compared with the previous poll, and changed bits produce messages in bit order, ups
// and downs mixed: bits 0, 1, 2 and 3 give codes 0x0A, 0x0B, 0x0E and 0x0F.
TEST_F(Joystick, ButtonsSendDownAndUpOnlyOnChanges) {
    EXPECT_TRUE(poll().empty());
    src.state.buttons = 1 | 8;
    EXPECT_EQ(poll(), (std::vector<Key>{{PlatMsg::KeyDown, 0x0A}, {PlatMsg::KeyDown, 0x0F}}));
    EXPECT_TRUE(poll().empty());
    src.state.buttons = 2 | 8;
    EXPECT_EQ(poll(), (std::vector<Key>{{PlatMsg::KeyUp, 0x0A}, {PlatMsg::KeyDown, 0x0B}}));
    src.state.buttons = 4;
    EXPECT_EQ(poll(),
              (std::vector<Key>{
                  {PlatMsg::KeyUp, 0x0B}, {PlatMsg::KeyDown, 0x0E}, {PlatMsg::KeyUp, 0x0F}}));
}

// Right, left, up and down give codes 0x3A, 0x3B, 0x3C and 0x3D. A jump across the centre releases
// the old direction before pressing the new one. The dead zone is not symmetric: 31 above the
// centre is centred, but 1 below counts as up.
TEST_F(Joystick, AxesCrossTheCentreWithOneUpAndOneDown) {
    src.state.x = 65535; // right
    EXPECT_EQ(poll(), (std::vector<Key>{{PlatMsg::KeyDown, 0x3A}}));
    src.state.x = 0; // straight to the left: release right, press left
    EXPECT_EQ(poll(), (std::vector<Key>{{PlatMsg::KeyUp, 0x3A}, {PlatMsg::KeyDown, 0x3B}}));
    src.state.x = 32767 + 20; // back to the dead zone around the centre
    EXPECT_EQ(poll(), (std::vector<Key>{{PlatMsg::KeyUp, 0x3B}}));
    src.state.y = 0; // up
    EXPECT_EQ(poll(), (std::vector<Key>{{PlatMsg::KeyDown, 0x3C}}));
    src.state.y = 65535;
    EXPECT_EQ(poll(), (std::vector<Key>{{PlatMsg::KeyUp, 0x3C}, {PlatMsg::KeyDown, 0x3D}}));
    src.state.y = 32767 + 31; // less than 32 above the centre: centred
    EXPECT_EQ(poll(), (std::vector<Key>{{PlatMsg::KeyUp, 0x3D}}));
    src.state.y = 32767 - 1; // just below it already counts as up (arithmetic shift)
    EXPECT_EQ(poll(), (std::vector<Key>{{PlatMsg::KeyDown, 0x3C}}));
    src.state.y = 32767;
    EXPECT_EQ(poll(), (std::vector<Key>{{PlatMsg::KeyUp, 0x3C}}));
}

} // namespace
