/*
 * Fills a notification from one JSON object through a RecordReader; avatar and date may be absent,
 * while id, type and from are read as required.
 */
#include "game/data/Notification.hpp"

#include "game/data/RecordReader.hpp"

namespace game {

std::shared_ptr<Notification> Notification::fromObj(const nlohmann::json& obj) {
    auto row = std::make_shared<Notification>();
    RecordReader in(obj, "notification");
    in.read("id", row->id);
    in.read("type", row->type);
    in.read("avatar", row->avatar, RecordReader::Optional);
    in.read("from", row->from);
    in.read("date", row->date, RecordReader::Optional);
    return row;
}

} // namespace game
