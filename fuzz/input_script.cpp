// The timed input script of headless runs.
#include "app/InputScript.hpp"
#include "fuzz/FuzzSupport.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzz_support::Silence silence;
    app::InputScriptResult script = app::parseInputScript(std::string(fuzz_support::text(data, size)));
    // A refused script must carry no steps, so a caller cannot run half of one; an accepted script
    // may be empty.
    fuzz_support::expect(script.ok() || script.steps.empty());
    return 0;
}
