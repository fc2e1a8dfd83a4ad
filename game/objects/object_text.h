#pragma once
// Copies into the objects' fixed text fields, cut to fit and always
// zero-terminated; names compared without regard to case.
#include <array>
#include <cstddef>
#include <cstring>

inline void CopyObjectText(char* out, std::size_t capacity, const char* text) {
    if (capacity == 0) return;
    const char* from = text ? text : "";
    const std::size_t n = strnlen(from, capacity - 1);
    std::memcpy(out, from, n);
    out[n] = '\0';
}
template <std::size_t N> void CopyObjectText(char (&out)[N], const char* text) {
    CopyObjectText(out, N, text);
}
template <std::size_t N> void CopyObjectText(std::array<char, N>& out, const char* text) {
    CopyObjectText(out.data(), N, text);
}

// ASCII case-insensitive equality of two zero-terminated names (null counts as "").
bool SameName(const char* a, const char* b);
template <std::size_t N> bool SameName(const std::array<char, N>& a, const char* b) {
    return SameName(a.data(), b);
}
