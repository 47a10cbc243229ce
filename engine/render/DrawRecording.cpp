#include "engine/render/DrawRecording.hpp"

#include <cstring>

namespace engine {

void DrawRecording::clear() {
    calls_.clear();
    vertices_.clear();
    indices_.clear();
}

void DrawRecording::add(const Renderer::DrawState& state, std::shared_ptr<const TextureSource> texture,
                        const Vertex* vertices, int vertexCount, const int* indices, int indexCount) {
    if (vertexCount <= 0 || indexCount <= 0) return;
    Call c;
    c.state = state;
    c.state.texture = texture.get();
    c.textureId = texture ? texture->id() : 0;
    c.textureVersion = texture ? texture->version() : 0;
    c.texture = std::move(texture);
    c.firstVertex = vertices_.size();
    c.vertexCount = static_cast<size_t>(vertexCount);
    c.firstIndex = indices_.size();
    c.indexCount = static_cast<size_t>(indexCount);
    vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
    indices_.insert(indices_.end(), indices, indices + indexCount);
    calls_.push_back(std::move(c));
}

void DrawRecording::append(const DrawRecording& other) {
    for (const Call& c : other.calls_)
        add(c.state, c.texture, other.vertices_.data() + c.firstVertex, static_cast<int>(c.vertexCount),
            other.indices_.data() + c.firstIndex, static_cast<int>(c.indexCount));
}

void DrawRecording::replay(Renderer& renderer) const {
    for (const Call& c : calls_)
        renderer.drawTriangles(c.state, vertices_.data() + c.firstVertex, static_cast<int>(c.vertexCount),
                               indices_.data() + c.firstIndex, static_cast<int>(c.indexCount));
}

bool DrawRecording::Call::operator==(const Call& o) const {
    return textureId == o.textureId && textureVersion == o.textureVersion && state.blend == o.state.blend &&
           state.smoothing == o.state.smoothing && state.clip == o.state.clip &&
           vertexCount == o.vertexCount && indexCount == o.indexCount;
}

bool DrawRecording::operator==(const DrawRecording& other) const {
    if (calls_ != other.calls_ || vertices_.size() != other.vertices_.size() ||
        indices_.size() != other.indices_.size())
        return false;
    // Vertices are plain floats and bytes without padding: equal bytes are equal vertices.
    static_assert(sizeof(Vertex) == 5 * 4);
    if (vertices_.empty()) return true; // no calls either
    return std::memcmp(vertices_.data(), other.vertices_.data(), vertices_.size() * sizeof(Vertex)) == 0 &&
           std::memcmp(indices_.data(), other.indices_.data(), indices_.size() * sizeof(int)) == 0;
}

} // namespace engine
