// Variants of a test form's text, made from a good one.
#pragma once

#include <stdexcept>
#include <string>

namespace testing_support {

// The text with the first `from` replaced by `to`; a fixture that has
// no `from` is a fault of the test, not a pass.
inline std::string Replace(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    if (at == std::string::npos) throw std::logic_error("fixture lacks " + from);
    return text.replace(at, from.size(), to);
}

}  // namespace testing_support
