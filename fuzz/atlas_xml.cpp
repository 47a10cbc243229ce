// The atlas description, cut from a small picture as the asset manager does it.
#include "engine/assets/TextureAtlas.hpp"
#include "fuzz/FuzzSupport.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzz_support::Silence silence;
    const std::string xml(fuzz_support::text(data, size));
    (void)engine::TextureAtlas::imagePathOf(xml);
    engine::Bitmap picture(64, 32);
    auto parsed = engine::TextureAtlas::parse(xml, engine::Texture::fromBitmap(std::move(picture), 2));
    if (!parsed.ok()) return 0;
    for (const std::string& name : parsed.atlas->getNames()) {
        auto texture = parsed.atlas->getTexture(name);
        if (texture) (void)texture->sourcePixelAt({texture->width() / 2, texture->height() / 2});
    }
    return 0;
}
