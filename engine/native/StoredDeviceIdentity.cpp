#include "engine/native/StoredDeviceIdentity.hpp"

#include <random>

namespace engine {

bool StoredDeviceIdentity::isWellFormed(const std::string& id) {
    if (id.size() != 32) return false;
    for (char c : id)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

std::string StoredDeviceIdentity::makeId() {
    std::random_device device;
    static const char* digits = "0123456789abcdef";
    std::string id;
    for (int i = 0; i < 4; ++i) { // 128 bits
        unsigned value = device();
        for (int j = 0; j < 4; ++j, value >>= 8) {
            id += digits[(value >> 4) & 0xF];
            id += digits[value & 0xF];
        }
    }
    return id;
}

std::string StoredDeviceIdentity::deviceId() {
    if (!id_.empty()) return id_;
    if (auto stored = storage_.readFile(kFileName)) {
        std::string text = *stored;
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
        if (isWellFormed(text)) return id_ = text;
        deliverReport(storage_.reporter(), {"device id", "the stored id is malformed; making a new one", {}});
    }
    id_ = makeId();
    storage_.writeFile(kFileName, id_ + "\n");
    return id_;
}

} // namespace engine
