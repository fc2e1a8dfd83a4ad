// Input scripts given with --script: any text parses or is refused, never crashes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/input_script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<ScriptEvent> events;
    std::string error;
    appParseScript(std::string_view(reinterpret_cast<const char*>(data), size), &events, &error);
    return 0;
}
