/*
 * Runs the ImageCodec decodes through BackgroundTasks::runOrNow, with each task owning its input.
 */
#include "engine/assets/ImageDecoder.hpp"
#include "engine/core/BackgroundTasks.hpp"

#include <memory>
#include <utility>

namespace engine {

void ImageDecoder::decodeMemory(BackgroundTasks* tasks, std::string bytes, Done done) {
    // Copies of the task share this one buffer instead of duplicating the bytes, and it lives
    // until the last copy is gone.
    auto shared = std::make_shared<const std::string>(std::move(bytes));
    BackgroundTasks::runOrNow<ImageCodec::Decoded>(
        tasks, [shared] { return ImageCodec::decodeMemory(shared->data(), shared->size()); },
        std::move(done));
}

void ImageDecoder::decodeFile(BackgroundTasks* tasks, std::string path, Done done) {
    BackgroundTasks::runOrNow<ImageCodec::Decoded>(
        tasks, [path = std::move(path)] { return ImageCodec::decodeFile(path); }, std::move(done));
}

} // namespace engine
