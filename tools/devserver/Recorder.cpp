/*
 * Numbers and stores records under one mutex, so sequence numbers, file lines and memory keep the
 * same order even when several threads record at once.
 */
#include "tools/devserver/Recorder.hpp"

namespace devserver {

std::string dumpSafely(const nlohmann::json& value) {
    // Indent -1 keeps the text on one line, which the JSON-lines file relies on.
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

Recorder::Recorder(const std::filesystem::path& file) : path_(file) {
    if (!path_.empty()) {
        std::error_code ec;
        // A failure here shows up when fopen fails and fileOk returns false.
        if (path_.has_parent_path()) std::filesystem::create_directories(path_.parent_path(), ec);
        file_ = std::fopen(path_.c_str(), "w");
    }
}

Recorder::~Recorder() {
    if (file_) std::fclose(file_);
}

void Recorder::record(nlohmann::json entry) {
    std::lock_guard<std::mutex> lock(mutex_);
    entry["seq"] = nextSeq_++;
    entry["t"] = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    if (file_) {
        std::string line = dumpSafely(entry);
        line.push_back('\n');
        std::fwrite(line.data(), 1, line.size(), file_);
        std::fflush(file_);
    }
    records_.push_back(std::move(entry));
}

nlohmann::json Recorder::since(long long since) const {
    // The result holds copies, so the caller can use it after the lock is gone.
    std::lock_guard<std::mutex> lock(mutex_);
    nlohmann::json out = nlohmann::json::array();
    for (const auto& r : records_)
        if (r["seq"].get<long long>() > since) out.push_back(r);
    return out;
}

void Recorder::clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    records_.clear();
}

} // namespace devserver
