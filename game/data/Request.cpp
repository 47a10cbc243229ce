/*
 * Fills a Request from a JSON object, returning a row even when nothing could be read; only id and
 * from are reported when absent.
 */
#include "game/data/Request.hpp"

#include "game/data/RecordReader.hpp"

namespace game {

std::shared_ptr<Request> Request::fromObj(const nlohmann::json& obj) {
    auto row = std::make_shared<Request>();
    RecordReader in(obj, "request");
    in.read("id", row->id);
    in.read("type", row->type, RecordReader::Optional);
    in.read("avatar", row->avatar, RecordReader::Optional);
    in.read("from", row->from);
    in.read("date", row->date, RecordReader::Optional);
    return row;
}

} // namespace game
