#pragma once
// A quick scan of JSON text for nesting deeper than a limit, run before parsing: a document
// nested far deeper than any the game writes is damaged or hostile, and printing, copying or
// writing it back would recurse that deep and overflow the stack.
#include <string_view>

namespace engine {

inline bool JsonNestsDeeperThan(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"')
            inString = true;
        else if (c == '[' || c == '{') {
            if (++depth > maxDepth) return true;
        } else if (c == ']' || c == '}')
            --depth;
    }
    return false;
}

}  // namespace engine
