#pragma once
// Key codes and packed mouse positions, as the shell routes them to the windows.
//
// Keys travel as virtual-key codes (the platform layer translates its own key codes
// into these); mouse buttons travel as key codes too (1 left, 2 right, 4 middle) with
// the packed position as parameter. A position is packed in 32 bits: x in the low and
// y in the high 16 bits, both signed. No SDL here: every module and test may use it.
#include <cstdint>

enum : uint32_t {
    kVkMouseLeft = 1,
    kVkMouseRight = 2,
    kVkMouseMiddle = 4,
    kVkBackspace = 8,
    kVkTab = 9,
    kVkEnter = 13,
    kVkShift = 16,
    kVkControl = 17,
    kVkAlt = 18,
    kVkPause = 19,
    kVkCapsLock = 20,
    kVkEscape = 27,
    kVkSpace = 32,
    kVkPageUp = 33,
    kVkPageDown = 34,
    kVkEnd = 35,
    kVkHome = 36,
    kVkLeft = 37,
    kVkUp = 38,
    kVkRight = 39,
    kVkDown = 40,
    kVkInsert = 45,
    kVkDelete = 46,
    kVkF1 = 112, // F2 to F12 follow: kVkF1 + 1 ... kVkF1 + 11, see vkFunction
    kVkF12 = 123,
};

// The code of a letter key is its upper-case letter, of a digit key the digit.
constexpr uint32_t vkLetter(char letter) {
    return (letter >= 'a' && letter <= 'z') ? static_cast<uint32_t>(letter - 'a' + 'A')
                                            : static_cast<uint32_t>(letter);
}
constexpr uint32_t vkDigit(int digit) {
    return static_cast<uint32_t>('0' + digit);
}
// Function key n (1 to 12).
constexpr uint32_t vkFunction(int n) {
    return kVkF1 + static_cast<uint32_t>(n - 1);
}

// Button-state flags of mouse-move messages (and of the button messages).
inline constexpr uint32_t kMkLButton = 0x01;
inline constexpr uint32_t kMkRButton = 0x02;
inline constexpr uint32_t kMkShift = 0x04;
inline constexpr uint32_t kMkControl = 0x08;
inline constexpr uint32_t kMkMButton = 0x10;

// Packed positions: x in the low, y in the high 16 bits, both signed.
constexpr int32_t packPoint(int x, int y) {
    return static_cast<int32_t>((static_cast<uint32_t>(static_cast<uint16_t>(y)) << 16) |
                                static_cast<uint16_t>(x));
}
constexpr int pointX(int32_t packed) {
    return static_cast<int16_t>(static_cast<uint32_t>(packed) & 0xFFFFu);
}
constexpr int pointY(int32_t packed) {
    return static_cast<int16_t>((static_cast<uint32_t>(packed) >> 16) & 0xFFFFu);
}
