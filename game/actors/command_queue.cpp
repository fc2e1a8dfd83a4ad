// The command queue's queries and edits. Edits reset the places they free, so no
// stale command lingers past the end.
#include "game/actors/command_queue.h"

#include <algorithm>

namespace {

// Kind and object must both be equal; the phase counts only when a real phase is asked for.
bool matches(const sCommand& c, int kind, const cCommandTarget* object, uint32_t phase) {
    return c.kind == kind && c.object == object && (phase == kAnyPhase || c.phase == phase);
}

} // namespace

// The last command sits at count_ - 1; an empty queue has none.
const sCommand* cCommandQueue::Last() const {
    return count_ > 0 ? &items_[count_ - 1U] : nullptr;
}

bool cCommandQueue::Has(int kind, const cCommandTarget* object, uint32_t phase) const {
    return std::any_of(begin(), end(),
                       [&](const sCommand& c) { return matches(c, kind, object, phase); });
}

bool cCommandQueue::HasBehind(int kind, const cCommandTarget* object, uint32_t phase) const {
    // Place 0 is skipped; the count_ > 1 test keeps begin() + 1 inside the range.
    return count_ > 1 && std::any_of(begin() + 1, end(), [&](const sCommand& c) {
               return matches(c, kind, object, phase);
           });
}

// Ignores the phase, unlike Has.
int cCommandQueue::CountOf(int kind, const cCommandTarget* object) const {
    return static_cast<int>(std::count_if(
        begin(), end(), [&](const sCommand& c) { return c.kind == kind && c.object == object; }));
}

bool cCommandQueue::HandsOverTo(const cHero& client) const {
    // Matches on the client alone, whatever object the hand-over names.
    return std::any_of(begin(), end(), [&](const sCommand& c) {
        return c.kind == kCmdHandOver && c.other == &client;
    });
}

bool cCommandQueue::KindAmongFirst(int kind, int n) const {
    // A negative n gives an empty range and false; n = 5 on three commands checks all three.
    const sCommand* stop = begin() + std::clamp(n, 0, Count());
    return std::any_of(begin(), stop, [&](const sCommand& c) { return c.kind == kind; });
}

bool cCommandQueue::Append(const sCommand& command) {
    if (Full()) return false;
    items_[count_] = command;
    ++count_;
    return true;
}

bool cCommandQueue::PushFront(const sCommand& command) {
    if (Full()) return false;
    // Moves places 0 to count_ - 1 up by one, copying from the back so no command is overwritten
    // before it moves; the Full test leaves room for count_ + 1.
    std::copy_backward(items_.begin(), items_.begin() + count_, items_.begin() + count_ + 1);
    items_[0] = command;
    ++count_;
    return true;
}

void cCommandQueue::PopFront() {
    if (count_ == 0) return;
    std::copy(items_.begin() + 1, items_.begin() + count_, items_.begin());
    --count_;
    // The freed last place becomes a free command, so Front() on an empty queue reads kCmdFree.
    items_[count_] = sCommand{};
}

void cCommandQueue::DropLast() {
    if (count_ == 0) return;
    --count_;
    items_[count_] = sCommand{};
}

void cCommandQueue::KeepFront() {
    // Goes through DropLast so each freed place is reset too.
    while (count_ > 1)
        DropLast();
}

void cCommandQueue::Clear() {
    while (count_ > 0)
        DropLast();
}
