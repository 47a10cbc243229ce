#include "engine/net/LineFramer.hpp"

namespace engine {

LineFramer::LineFramer(std::size_t maxLineBytes) : maxLineBytes_(maxLineBytes) {}

bool LineFramer::feed(std::string_view bytes, std::vector<std::string>& lines) {
    if (overflowed_) return false;
    while (!bytes.empty()) {
        std::size_t end = bytes.find('\n');
        std::string_view piece = bytes.substr(0, end);
        if (tail_.size() + piece.size() > maxLineBytes_) {
            overflowed_ = true;
            tail_.clear();
            tail_.shrink_to_fit();
            return false;
        }
        if (end == std::string_view::npos) {
            tail_.append(piece);
            return true;
        }
        if (tail_.empty()) {
            lines.emplace_back(piece);
        } else {
            tail_.append(piece);
            lines.push_back(std::move(tail_));
            tail_.clear();
        }
        bytes.remove_prefix(end + 1);
    }
    return true;
}

} // namespace engine
