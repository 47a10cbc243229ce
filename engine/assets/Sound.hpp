#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// A sound file kept encoded in memory; the audio service decodes it when it plays it.
class Sound {
public:
    Sound(std::string name, std::string path, std::vector<uint8_t> bytes)
        : name_(std::move(name)), path_(std::move(path)), bytes_(std::move(bytes)) {}

    const std::string& name() const { return name_; }
    const std::string& path() const { return path_; }
    const std::vector<uint8_t>& bytes() const { return bytes_; }

private:
    std::string name_;
    std::string path_;
    std::vector<uint8_t> bytes_;
};

} // namespace engine
