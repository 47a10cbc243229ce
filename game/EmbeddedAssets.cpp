/*
 * Lists the assets that ship with the app, pairing queue names with paths under one folder, and
 * keeps one shared bitmap for the whole process. The lookup by name scans the same list the loader
 * gets, so the two cannot disagree about a path.
 */
#include "game/EmbeddedAssets.hpp"

#include "AssetPaths.hpp"
#include "engine/assets/Bitmap.hpp"

namespace game {
namespace {

// Built on first use and null until the setter has run. Callers get a reference to this one
// pointer, so a later set shows through it.
std::shared_ptr<const engine::Bitmap>& mainAtlasBitmap() {
    static std::shared_ptr<const engine::Bitmap> bitmap;
    return bitmap;
}

} // namespace

std::vector<EmbeddedMember> EmbeddedAssets::firstHolder(const std::string& folder,
                                                        const std::string& atlasMember) {
    return {{"LoadingBackground", folder + "/LoadingBackground.jpg"},
            {"Logo", folder + "/Logo.png"},
            {"LoadingMusic", folder + "/LoadingMusic.ogg"},
            {"AlertBg", folder + "/AlertBg.png"},
            {"NoNetButton", folder + "/NoNetButton.png"},
            {atlasMember, folder + "/MainAtlas.xml"}};
}

std::vector<EmbeddedMember> EmbeddedAssets::members() {
    return firstHolder(asset_paths::embedded, "MainAtlasXml");
}

std::string EmbeddedAssets::file(const std::string& member) {
    for (const EmbeddedMember& m : members())
        if (m.name == member) return m.file;
    return {};
}

void EmbeddedAssets::setMainAtlasBitmap(std::shared_ptr<const engine::Bitmap> bitmap) {
    mainAtlasBitmap() = std::move(bitmap);
}

const std::shared_ptr<const engine::Bitmap>& EmbeddedAssets::getMainAtlasBitmap() {
    return mainAtlasBitmap();
}

} // namespace game
