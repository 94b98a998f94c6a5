// Arbitrary bytes as the window's form description: the reader either
// builds the window or throws EFormError and leaves nothing behind. Any
// other exception, a crash, a hang or a leak is a finding.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <string_view>

#include "fMain.h"

using namespace platform;

namespace {

// The real window class, read from the given text instead of its resource.
class TFuzzedForm final : public TfmMain {
public:
    TFuzzedForm() : TfmMain(nullptr) {}

    void Read(std::string_view text) {
        try {
            ReadFormText(ClassName, text, "fuzzed form");
        } catch (const EFormError&) {
            // Nothing half-built: no component and no field left over.
            if (ComponentCount() != 0 || nbMain || acClick || laRankText) {
                std::fprintf(stderr, "a failed read left %d components behind\n", ComponentCount());
                std::abort();
            }
        }
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TFuzzedForm form;
    form.Read(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
