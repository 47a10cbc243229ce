#pragma once
#include "engine/assets/ImageCodec.hpp"

#include <functional>
#include <string>

namespace engine {

class BackgroundTasks;

// Decoding pictures (ImageCodec: PNG and JPEG) off the frame loop: the decode runs on the
// background thread of `tasks` and `done` in its poll(), in the order asked. With null tasks
// (tests, tools) the picture is decoded at once and `done` runs inside the call.
class ImageDecoder {
public:
    using Done = std::function<void(ImageCodec::Decoded decoded)>;

    static void decodeMemory(BackgroundTasks* tasks, std::string bytes, Done done);
    static void decodeFile(BackgroundTasks* tasks, std::string path, Done done);
};

} // namespace engine
