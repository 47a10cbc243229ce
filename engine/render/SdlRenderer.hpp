#pragma once
#include "engine/render/Renderer.hpp"

#include <SDL.h>

#include <unordered_map>
#include <vector>

namespace engine {

// The SDL2 backend: SDL_RenderGeometry per draw call, textures uploaded on first use and freed
// at the end of the frame in which their source is gone, render targets, custom blend modes where
// the driver has them.
// Does not own the SDL_Renderer; it must outlive this object.
class SdlRenderer : public Renderer {
public:
    explicit SdlRenderer(SDL_Renderer* renderer);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    int targetWidth() const override;
    int targetHeight() const override;
    void clear(uint32_t rgb, double alpha = 1) override;
    void drawTriangles(const DrawState& state, const Vertex* vertices, int vertexCount, const int* indices,
                       int indexCount) override;
    bool pushTarget(const std::shared_ptr<TextureSource>& target) override;
    void popTarget() override;
    bool holdsTarget(const TextureSource& target) const override;
    bool supportsMasking() const override { return customBlend_; }
    bool premultipliedAlpha() const override { return customBlend_; }
    Bitmap readPixels() override;
    void present() override;
    std::string name() const override { return name_; }
    void targetsLost() override;
    void texturesLost() override;
    // SDL_RENDER_TARGETS_RESET and SDL_RENDER_DEVICE_RESET; true when the event was one of them.
    bool handleEvent(const SDL_Event& event);
    void finish() override;
    size_t texturesAlive() const override { return textures_.size(); }

    SDL_Renderer* sdl() const { return renderer_; }
    // GPU textures currently held (uploads and render targets).
    size_t textureCount() const { return textures_.size(); }

private:
    struct Entry {
        std::weak_ptr<const TextureSource> source;
        SDL_Texture* texture = nullptr;
        uint64_t version = 0;
        bool target = false;
        int blend = -1;
        int scale = -1;
        bool drawn = false; // drawn from since it was made
    };
    struct TargetFrame {
        SDL_Texture* texture;
        const TextureSource* source;
        int w, h;
    };

    SDL_Texture* textureFor(const TextureSource& source, Entry** entry);
    // Brings a texture whose pixels changed since it was sent up to date.
    void sendChanges(Entry& entry, const TextureSource& source);
    // Sends a rectangle of the pixels (premultiplied when the blend modes expect it).
    void upload(SDL_Texture* texture, const TextureSource& source, const TextureSource::Region& region);
    SDL_BlendMode sdlBlend(BlendMode mode, bool premultiplied) const;
    void applyClip(const std::optional<PixelRect>& clip);
    void purge();

    SDL_Renderer* renderer_;
    std::string name_;
    bool customBlend_ = false;
    std::unordered_map<uint64_t, Entry> textures_;
    std::vector<TargetFrame> targets_;
    std::optional<PixelRect> clip_;
    bool clipKnown_ = false;
    int untexturedBlend_ = -1;
    uint64_t releasedSeen_ = 0;         // TextureSource::releasedCount() at the last purge
    std::vector<SDL_Texture*> retired_; // replaced this frame; freed once it is presented
    void (*glFinish_)() = nullptr;
    bool reportedMissingPixels_ = false;
};

} // namespace engine
