/*
 * Queues synthetic mouse and keyboard messages, one vector per logic step, and sends them through
 * appWindowProc. Each gesture method appends entries, and Step delivers one entry per call, so a
 * click takes three steps. An empty entry from Pause is a step with no input.
 */
#include "app/autoplay/bot_hand.h"

#include "app/shell.h"
#include "base/key_codes.h"
#include "ui/wnd.h"

namespace {
// The key parameter of a release: previous state down, transition up, repeat count 1.
constexpr int32_t kKeyReleased = static_cast<int32_t>(0xC0000001u);
} // namespace

void cBotHand::Click(int x, int y) {
    const int32_t p = packPoint(x, y);
    queue_.push_back({{PlatMsg::MouseMove, 0, p}});
    queue_.push_back({{PlatMsg::LButtonDown, kMkLButton, p}});
    queue_.push_back({{PlatMsg::LButtonUp, 0, p}});
}

void cBotHand::ClickOn(const UIWnd& w) {
    Click(w.x + w.xs / 2, w.y + w.ys / 2);
}

void cBotHand::Move(int x, int y) {
    queue_.push_back({{PlatMsg::MouseMove, 0, packPoint(x, y)}});
}

void cBotHand::Key(uint32_t code) {
    queue_.push_back({{PlatMsg::KeyDown, code, 1}});
    queue_.push_back({{PlatMsg::KeyUp, code, kKeyReleased}});
}

void cBotHand::Type(std::string_view text) {
    for (const char c : text)
        queue_.push_back({{PlatMsg::Char, static_cast<uint8_t>(c), 1}});
}

void cBotHand::Pause(int steps) {
    for (int i = 0; i < steps; ++i)
        queue_.push_back({});
}

void cBotHand::Step() {
    if (queue_.empty()) return;
    // The entry is moved out and popped before any message is sent, so delivery works on its own
    // list.
    const std::vector<PlatMessage> due = std::move(queue_.front());
    queue_.pop_front();
    for (const PlatMessage& m : due)
        appWindowProc(m);
}
