// The local store's file: opened (falling back to the previous copy when it is refused), read,
// changed and written again, then opened once more.
#include "engine/system/KeyValueStore.hpp"
#include "fuzz/FuzzSupport.hpp"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

const fs::path& folder() {
    static const fs::path dir = [] {
        std::string pattern = (fs::temp_directory_path() / "thane-fuzz-store-XXXXXX").string();
        const char* made = ::mkdtemp(pattern.data());
        return made ? fs::path(made) : fs::temp_directory_path();
    }();
    return dir;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzz_support::Silence silence;
    std::error_code ec;
    for (const char* name : {"Fuzz.store", "Fuzz.store.bak", "Fuzz.store.corrupt"})
        fs::remove(folder() / name, ec);
    std::ofstream(folder() / "Fuzz.store", std::ios::binary).write(reinterpret_cast<const char*>(data), size);
    {
        engine::KeyValueStore store(folder(), "Fuzz", fuzz_support::silentReporter());
        (void)store.getValue("sessionId");
        store.setValue("musicVolume", "0.5");
        store.flush();
    }
    engine::KeyValueStore again(folder(), "Fuzz", fuzz_support::silentReporter());
    fuzz_support::expect(again.getValue("musicVolume") == "0.5");
    return 0;
}
