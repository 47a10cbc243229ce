#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Bitmap;
}

namespace game {

// One asset that ships with the app: its member name (its name in the asset queue) and its file.
struct EmbeddedMember {
    std::string name;
    std::string file;
};

// The normal (2x) set's first holder: loading background, logo, loading music, the no-network
// window's pictures and the main atlas description. Also keeps the decoded main atlas picture of
// the chosen set, whose transparency the conquest map reads.
class EmbeddedAssets {
public:
    static std::vector<EmbeddedMember> members();
    // The file of a member of this holder; empty for an unknown member.
    static std::string file(const std::string& member);

    static void setMainAtlasBitmap(std::shared_ptr<const engine::Bitmap> bitmap);
    static const std::shared_ptr<const engine::Bitmap>& getMainAtlasBitmap();

    // The members of a set's first holder in `folder`, the atlas description named `atlasMember`.
    static std::vector<EmbeddedMember> firstHolder(const std::string& folder, const std::string& atlasMember);
};

} // namespace game
