// The localisation file as the locale controller reads it.
#include "fuzz/FuzzSupport.hpp"
#include "game/controllers/LocaleController.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzz_support::Silence silence;
    game::LocaleController::ParseResult parsed =
        game::LocaleController::parse(fuzz_support::text(data, size));
    // Entries are tested before use because a refused file has none; adding the sizes only reads
    // each id and text.
    if (parsed.entries)
        for (const auto& [id, entry] : *parsed.entries) (void)(id.size() + entry.text.size());
    return 0;
}
