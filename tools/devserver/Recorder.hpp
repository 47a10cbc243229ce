#pragma once
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <vector>

namespace devserver {

// Every request and socket line the server sees, in arrival order: kept in memory for the control
// endpoint and appended to a JSON-lines file (one flushed line per record) when one is given.
class Recorder {
public:
    explicit Recorder(const std::filesystem::path& file = {});
    ~Recorder();
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    bool fileOk() const { return file_ != nullptr || path_.empty(); }

    // Adds "seq" (from 1) and "t" (seconds since start) and stores the record.
    void record(nlohmann::json entry);

    // Records with a "seq" above `since`.
    nlohmann::json since(long long since) const;

    // Forgets the records in memory (the file keeps them); numbering goes on.
    void clear();

private:
    std::filesystem::path path_;
    std::FILE* file_ = nullptr;
    mutable std::mutex mutex_;
    std::vector<nlohmann::json> records_;
    long long nextSeq_ = 1;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

// JSON text that survives bytes which are not UTF-8 (they become U+FFFD).
std::string dumpSafely(const nlohmann::json& value);

} // namespace devserver
