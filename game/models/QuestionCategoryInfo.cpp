/*
 * Turns one category object of a server reply into a record through a reader that is given the
 * record's name.
 */
#include "game/models/QuestionCategoryInfo.hpp"

#include "game/data/RecordReader.hpp"

namespace game {

std::shared_ptr<QuestionCategoryInfo> QuestionCategoryInfo::fromObject(const nlohmann::json& o) {
    auto info = std::make_shared<QuestionCategoryInfo>();
    RecordReader in(o, "question category");
    // The one key that differs from its field: `title` fills `name`.
    in.read("title", info->name);
    in.read("icon", info->icon, RecordReader::Optional);
    in.read("id", info->id);
    in.read("locked", info->locked);
    in.read("price", info->price, RecordReader::Optional);
    // Has no Optional mark, like `stars`.
    in.read("rank", info->rank);
    in.read("stars", info->stars);
    in.read("canBuy", info->canBuy, RecordReader::Optional);
    return info;
}

} // namespace game
