#pragma once
// Numbers put into captions that come from layout or translation data. A caption is
// text, never a printf format: only "%d" takes the next number and "%%" gives one "%";
// every other "%" sequence ("%s", "%n", ...) stays as written.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

std::string CaptionWithNumbers(std::string_view pattern, std::initializer_list<int32_t> numbers);
