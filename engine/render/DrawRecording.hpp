#pragma once
#include "engine/render/Renderer.hpp"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

// The draw calls that a piece of drawing made, as the renderer would have received them. A cache
// records what it would draw each frame, compares it with the last recording and draws again only
// when they differ; it replays the recording into its render target.
class DrawRecording {
public:
    void clear();
    bool empty() const { return calls_.empty(); }
    size_t callCount() const { return calls_.size(); }

    // One draw call; indices are relative to its own vertices.
    void add(const Renderer::DrawState& state, std::shared_ptr<const TextureSource> texture,
             const Vertex* vertices, int vertexCount, const int* indices, int indexCount);
    // Adds the calls of another recording after these.
    void append(const DrawRecording& other);
    // Sends every call to the renderer, in order.
    void replay(Renderer& renderer) const;

    // Same calls with the same states, textures (and their versions) and vertices.
    bool operator==(const DrawRecording& other) const;

private:
    struct Call {
        Renderer::DrawState state;
        std::shared_ptr<const TextureSource> texture;
        uint64_t textureId = 0;
        uint64_t textureVersion = 0;
        size_t firstVertex = 0, vertexCount = 0;
        size_t firstIndex = 0, indexCount = 0;
        bool operator==(const Call& o) const;
    };
    std::vector<Call> calls_;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
};

} // namespace engine
