#include "engine/json/JsonReader.hpp"

#include <exception>
#include <vector>

namespace engine {
namespace {

using nlohmann::json;

// Builds the value from the parser's events; stops the parser at the first container nested
// deeper than the bound.
class BoundedBuilder : public nlohmann::json_sax<json> {
public:
    explicit BoundedBuilder(int maxDepth) : maxDepth_(maxDepth) {}

    json root;
    std::string error;
    std::size_t byte = 0;

    bool null() override { return put(nullptr) != nullptr; }
    bool boolean(bool v) override { return put(v) != nullptr; }
    bool number_integer(number_integer_t v) override { return put(v) != nullptr; }
    bool number_unsigned(number_unsigned_t v) override { return put(v) != nullptr; }
    bool number_float(number_float_t v, const string_t&) override { return put(v) != nullptr; }
    bool string(string_t& v) override { return put(std::move(v)) != nullptr; }
    bool binary(binary_t& v) override { return put(json::binary(std::move(v))) != nullptr; }

    bool start_object(std::size_t) override { return open(json::object()); }
    bool start_array(std::size_t) override { return open(json::array()); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }

    bool key(string_t& k) override {
        member_ = &(*open_.back())[k]; // a repeated key keeps its last value
        return true;
    }

    bool parse_error(std::size_t position, const std::string&,
                     const nlohmann::detail::exception& e) override {
        byte = position;
        error = e.id == 406 ? "a number is out of range" : "not valid JSON";
        return false;
    }

private:
    json* put(json&& v) {
        if (open_.empty()) {
            root = std::move(v);
            return &root;
        }
        json& container = *open_.back();
        if (container.is_array()) {
            container.push_back(std::move(v));
            return &container.back();
        }
        *member_ = std::move(v);
        return member_;
    }

    bool open(json&& container) {
        if (static_cast<int>(open_.size()) >= maxDepth_) {
            error = "nested deeper than " + std::to_string(maxDepth_) + " levels";
            return false;
        }
        open_.push_back(put(std::move(container)));
        return true;
    }

    bool close() {
        open_.pop_back();
        return true;
    }

    int maxDepth_;
    std::vector<json*> open_; // the containers being filled, outermost first
    json* member_ = nullptr;  // where the next value of the innermost object goes
};

} // namespace

JsonReader::Result JsonReader::read(std::string_view text, int maxDepth) {
    Result result;
    BoundedBuilder builder(maxDepth);
    try {
        const bool complete = json::sax_parse(text.begin(), text.end(), &builder);
        if (complete) {
            result.value = std::move(builder.root);
            return result;
        }
        result.error = builder.error.empty() ? "not valid JSON" : builder.error;
        result.byte = builder.byte;
    } catch (const std::exception& e) {
        result.error = std::string("unreadable JSON (") + e.what() + ")";
    } catch (...) {
        result.error = "unreadable JSON";
    }
    result.value = nullptr;
    return result;
}

} // namespace engine
