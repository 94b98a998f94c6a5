// Reads TfmMain's running score, a private field, without a hook in the
// program: an explicit template instantiation may name a private member
// (access is not checked there), and the instantiation hands the member
// pointer out. A renamed or retyped field fails to compile here.
#pragma once

#include <cstdint>

#include "fMain.h"

namespace testing_support {

namespace score_probe {

struct TTag {
    using TPointer = std::int32_t TfmMain::*;
    friend TPointer Member(TTag);
};

template <TTag::TPointer P>
struct TExpose {
    friend TTag::TPointer Member(TTag) { return P; }
};

template struct TExpose<&TfmMain::FScore>;

}  // namespace score_probe

inline std::int32_t ScoreOf(const TfmMain& form) { return form.*Member(score_probe::TTag{}); }

}  // namespace testing_support
