#pragma once
// A character's command queue: up to kCommandCapacity commands, the first being
// the one in progress. Only the character (cHero) edits its queue; everyone else
// reads it through the queries below and changes it through cHero's named
// operations, so the queue's order and its bounds are kept in one place.
#include <array>
#include <cstddef>
#include <cstdint>

class cCommandTarget;
class cHero;

inline constexpr int kCommandCapacity = 100;
// A query's phase that matches every phase.
inline constexpr uint32_t kAnyPhase = ~0u;

// Command kinds (stored codes).
enum eCommandKind : int32_t {
    kCmdFree = -1,
    kCmdGoTo = 0,
    kCmdGoToFacing = 1,
    kCmdTakeItem = 2,
    kCmdHandOver = 3,
    kCmdHandKey = 4,
    kCmdUseObject = 5,
    kCmdRepair = 6,
    kCmdWaitAfter = 7,
    kCmdWait = 8,
    kCmdVisit = 9,
    kCmdPassage = 10,
    kCmdLeave = 11,
};

struct sPoint16 {
    int16_t x = 0;
    int16_t y = 0;
    friend bool operator==(const sPoint16&, const sPoint16&) = default;
};

struct sCommand {
    uint32_t phase = 0; // the command's own state counter
    uint32_t param = 0; // ms for the waits
    int32_t kind = kCmdFree;
    std::array<sPoint16, 4> points{}; // [0] is the walk target; a passage uses all four
    cCommandTarget* object = nullptr;
    cHero* other = nullptr;
};

class cCommandQueue {
public:
    // --- Size --------------------------------------------------------------------
    int Count() const { return count_; }
    bool Empty() const { return count_ == 0; }
    bool Full() const { return count_ >= kCommandCapacity; }
    // Places left before the queue is full.
    int Room() const { return kCommandCapacity - count_; }

    // --- Reading ------------------------------------------------------------------
    // The command at a place, 0 being the one in progress; i must lie below
    // kCommandCapacity, and places from Count() on hold free commands.
    const sCommand& operator[](int i) const { return items_[static_cast<std::size_t>(i)]; }
    const sCommand* begin() const { return items_.data(); }
    const sCommand* end() const { return items_.data() + count_; }
    // The command in progress; a free command when the queue is empty.
    const sCommand& Front() const { return items_[0]; }
    sCommand& Front() { return items_[0]; }
    // The last command queued, none when the queue is empty.
    const sCommand* Last() const;

    // --- Queries --------------------------------------------------------------------
    // A command of the kind for the object anywhere in the queue (with the phase, unless
    // it is kAnyPhase).
    bool Has(int kind, const cCommandTarget* object, uint32_t phase = kAnyPhase) const;
    // The same, behind the command in progress only.
    bool HasBehind(int kind, const cCommandTarget* object, uint32_t phase = kAnyPhase) const;
    // How many commands of the kind for the object are queued.
    int CountOf(int kind, const cCommandTarget* object) const;
    // A hand-over to the client is queued.
    bool HandsOverTo(const cHero& client) const;
    // A command of the kind anywhere in the queue.
    bool HasKind(int kind) const { return KindAmongFirst(kind, Count()); }
    // A command of the kind among the first n (fewer when the queue is shorter).
    bool KindAmongFirst(int kind, int n) const;

    // --- Edits (the character's own) ------------------------------------------------
    // Adds a command at the end; false (nothing changed) when the queue is full.
    bool Append(const sCommand& command);
    // Puts a command before the one in progress; false (nothing changed) when full.
    bool PushFront(const sCommand& command);
    // Drops the command in progress; nothing on an empty queue.
    void PopFront();
    // Drops the last command; nothing on an empty queue.
    void DropLast();
    // Drops everything behind the command in progress.
    void KeepFront();
    // The command at a place, to change in place; i must lie below Count().
    sCommand& At(int i) { return items_[static_cast<std::size_t>(i)]; }
    void Clear();

private:
    std::array<sCommand, kCommandCapacity> items_{};
    uint16_t count_ = 0;
};
