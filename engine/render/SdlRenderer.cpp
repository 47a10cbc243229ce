/*
 * Draws triangle lists through SDL and keeps GPU copies of pictures and render targets by source
 * id, each with a weak pointer to its source. drawTriangles() sets the clip, gets an up-to-date
 * texture from textureFor(), sets its modes and submits the geometry. pushTarget() and popTarget()
 * keep a stack whose top receives the drawing. The constructor finds out once whether custom blend
 * modes work, which decides whether colours are premultiplied. present() ends the frame and frees
 * textures that were replaced or have lost their source.
 */
#include "engine/render/SdlRenderer.hpp"
#include "engine/core/ErrorReport.hpp"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace engine {
namespace {

// drawTriangles() hands Vertex arrays to SDL by a pointer cast, so a layout that differs has to
// stop the build.
static_assert(sizeof(Vertex) == sizeof(SDL_Vertex));
static_assert(offsetof(Vertex, x) == offsetof(SDL_Vertex, position));
static_assert(offsetof(Vertex, r) == offsetof(SDL_Vertex, color));
static_assert(offsetof(Vertex, u) == offsetof(SDL_Vertex, tex_coord));

// The result is source * source factor + target * target factor. SDL only packs the factors into a
// number, so the constants below can be built before SDL is initialised.
SDL_BlendMode custom(SDL_BlendFactor srcC, SDL_BlendFactor dstC, SDL_BlendFactor srcA, SDL_BlendFactor dstA) {
    return SDL_ComposeCustomBlendMode(srcC, dstC, SDL_BLENDOPERATION_ADD, srcA, dstA, SDL_BLENDOPERATION_ADD);
}

// The source is already multiplied by its alpha, so it is added whole. Source 128 with alpha 128
// over 200 gives 128 + 200 * 127 / 255, about 228.
const SDL_BlendMode kPremultipliedNormal = custom(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                                  SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
const SDL_BlendMode kPremultipliedAdd =
    custom(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE);
// source * target + target * (1 - source alpha): a fully transparent source pixel is all zeros
// when premultiplied and leaves the target as it was.
const SDL_BlendMode kPremultipliedMultiply =
    custom(SDL_BLENDFACTOR_DST_COLOR, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDFACTOR_ZERO,
           SDL_BLENDFACTOR_ONE);
// Ignores the source's colour and scales the target's colour and alpha alike, so the target stays
// premultiplied. Source alpha 255 clears the pixel, 0 keeps it.
const SDL_BlendMode kErase = custom(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
// The source is scaled by the target's alpha, so it adds nothing where the target is transparent,
// and the target's alpha is kept.
const SDL_BlendMode kHighlight =
    custom(SDL_BLENDFACTOR_DST_ALPHA, SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE);
// The reverse of kErase: the target survives where the source is opaque and is cleared where it is
// transparent. Pixels outside the drawn triangles are not touched.
const SDL_BlendMode kMask =
    custom(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA);

} // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_, &info) == 0 && info.name) name_ = info.name;
    // Custom blend modes are a property of the driver: try one on a scratch texture.
    if (SDL_Texture* probe =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, 1, 1)) {
        // A driver that accepts this mode is taken to support the other custom modes too. If the
        // scratch texture cannot be made, customBlend_ stays false and the built-in modes are
        // used.
        customBlend_ = SDL_SetTextureBlendMode(probe, kMask) == 0;
        SDL_DestroyTexture(probe);
    }
    // The OpenGL drivers queue work; finish() waits for it with glFinish on SDL's own context.
    if (name_.rfind("opengl", 0) == 0)
        glFinish_ = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
    releasedSeen_ = TextureSource::releasedCount();
}

SdlRenderer::~SdlRenderer() {
    // The SDL renderer outlives this object and must not stay bound to a texture destroyed below.
    if (!targets_.empty()) SDL_SetRenderTarget(renderer_, nullptr);
    for (auto& [id, e] : textures_) SDL_DestroyTexture(e.texture);
    for (SDL_Texture* texture : retired_) SDL_DestroyTexture(texture);
}

int SdlRenderer::targetWidth() const {
    if (!targets_.empty()) return targets_.back().w;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int SdlRenderer::targetHeight() const {
    if (!targets_.empty()) return targets_.back().h;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

void SdlRenderer::clear(uint32_t rgb, double alpha) {
    // Adding 0.5 rounds before the cast cuts the fraction off: alpha 0.5 gives 127.5 + 0.5 = 128.
    Uint8 a = static_cast<Uint8>(std::clamp(alpha, 0.0, 1.0) * 255 + 0.5);
    SDL_SetRenderDrawColor(renderer_, Uint8(rgb >> 16), Uint8(rgb >> 8), Uint8(rgb), a);
    SDL_RenderClear(renderer_);
}

SDL_BlendMode SdlRenderer::sdlBlend(BlendMode mode, bool premultiplied) const {
    // The premultiplied variants are custom modes. Without them upload() sends straight colours,
    // which SDL's built-in modes expect.
    bool pm = premultiplied && customBlend_;
    switch (mode) {
    case BlendMode::None:
        return SDL_BLENDMODE_NONE; // copies the colour, premultiplied or not
    case BlendMode::Add:
        return pm ? kPremultipliedAdd : SDL_BLENDMODE_ADD;
    case BlendMode::Multiply:
        return pm ? kPremultipliedMultiply : SDL_BLENDMODE_MUL;
    case BlendMode::Erase:
        return customBlend_ ? kErase : SDL_BLENDMODE_BLEND;
    case BlendMode::Mask:
        return customBlend_ ? kMask : SDL_BLENDMODE_BLEND;
    case BlendMode::Highlight:
        return customBlend_ ? kHighlight : SDL_BLENDMODE_ADD;
    case BlendMode::Auto:
    case BlendMode::Normal:
        break;
    }
    return pm ? kPremultipliedNormal : SDL_BLENDMODE_BLEND;
}

void SdlRenderer::upload(SDL_Texture* texture, const TextureSource& source,
                         const TextureSource::Region& region) {
    const Bitmap& pixels = *source.pixels();
    const SDL_Rect rect{region.x, region.y, region.w, region.h};
    // Start of the region at 4 bytes a pixel: x 2, y 3 in a picture 10 wide is byte (3 * 10 + 2) *
    // 4 = 128.
    const uint8_t* first = pixels.data() + (static_cast<size_t>(region.y) * pixels.width() + region.x) * 4;
    // Premultiplied pictures blend and filter correctly at soft edges; pictures made ready for
    // that on a worker go up as they are.
    if (customBlend_ == source.pixelsPremultiplied()) {
        SDL_UpdateTexture(texture, &rect, first, pixels.pitch());
        return;
    }
    // The conversion works on a copy of the region, because the source's own pixels are const and
    // must keep their form.
    Bitmap part(region.w, region.h);
    for (int y = 0; y < region.h; ++y)
        std::memcpy(part.data() + static_cast<size_t>(y) * part.pitch(),
                    first + static_cast<size_t>(y) * pixels.pitch(), static_cast<size_t>(part.pitch()));
    if (customBlend_)
        part.premultiplyAlpha();
    else
        part.unpremultiplyAlpha();
    SDL_UpdateTexture(texture, &rect, part.data(), part.pitch());
}

// Uploads a picture on first use and sends its changes when the version has moved on. An entry
// whose source has expired counts as missing even if the id matches. On null *entryOut is not set.
SDL_Texture* SdlRenderer::textureFor(const TextureSource& source, Entry** entryOut) {
    auto it = textures_.find(source.id());
    if (it != textures_.end() && !it->second.source.expired()) {
        Entry& e = it->second;
        if (!e.target && e.version != source.version()) sendChanges(e, source);
        *entryOut = &e;
        return e.texture;
    }
    if (source.isRenderTarget()) return nullptr; // never drawn into
    const Bitmap* pixels = source.pixels();
    if (!pixels) {
        if (!reportedMissingPixels_)
            reportError("renderer", "a texture lost its pixels before it reached the GPU; it is not drawn");
        reportedMissingPixels_ = true;
        return nullptr;
    }
    SDL_Texture* tex = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                         pixels->width(), pixels->height());
    if (!tex) {
        reportError("renderer", std::string("cannot make a texture: ") + SDL_GetError());
        return nullptr;
    }
    countTextureMade();
    upload(tex, source, {0, 0, pixels->width(), pixels->height()});
    // An expired entry under the same id still owns a texture, which would leak when the entry is
    // overwritten.
    if (it != textures_.end()) SDL_DestroyTexture(it->second.texture);
    Entry& e = textures_[source.id()];
    e = Entry{};
    e.source = source.weak_from_this();
    e.texture = tex;
    e.version = source.version();
    source.changesSent();
    source.uploaded();
    *entryOut = &e;
    return tex;
}

void SdlRenderer::sendChanges(Entry& e, const TextureSource& source) {
    // Drawn into since it was sent (a glyph page). Writing into a texture that has been drawn
    // from makes this thread wait until the driver has no use for it any more: on a busy CPU
    // rasteriser that was seen to take 100 ms, frames after the last use. So a texture that has
    // been drawn from is replaced by a new copy of the whole picture (a plain copy for
    // premultiplied pixels); one never drawn from yet is sent the changed part.
    TextureSource::Region changed = source.changedSince(e.version);
    const Bitmap* pixels = source.pixels();
    if (changed.w > 0 && pixels) {
        SDL_Texture* fresh =
            e.drawn ? SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                        pixels->width(), pixels->height())
                    : nullptr;
        if (fresh) {
            countTextureMade();
            upload(fresh, source, {0, 0, pixels->width(), pixels->height()});
            // Draws submitted earlier in this frame may still use the old texture, so it is not
            // destroyed here.
            retired_.push_back(e.texture);
            e.texture = fresh;
            // A new texture starts with SDL's default modes; -1 matches none, so the next draw
            // sets both again.
            e.blend = e.scale = -1;
            e.drawn = false;
        } else {
            // Also reached when a replacement could not be made: the write may then wait for the
            // driver, but the picture is still brought up to date.
            upload(e.texture, source, changed);
        }
    }
    e.version = source.version();
    source.changesSent();
}

void SdlRenderer::applyClip(const std::optional<PixelRect>& clip) {
    // An empty clip_ alone could mean "no clip set" or "not known"; clipKnown_ tells them apart,
    // so a call is skipped only when SDL's state is certain.
    if (clipKnown_ && clip == clip_) return;
    if (clip) {
        SDL_Rect r{clip->x, clip->y, std::max(0, clip->w), std::max(0, clip->h)};
        SDL_RenderSetClipRect(renderer_, &r);
    } else {
        SDL_RenderSetClipRect(renderer_, nullptr);
    }
    clip_ = clip;
    clipKnown_ = true;
}

void SdlRenderer::drawTriangles(const DrawState& state, const Vertex* vertices, int vertexCount,
                                const int* indices, int indexCount) {
    if (vertexCount <= 0) return;
    if (state.clip && (state.clip->w <= 0 || state.clip->h <= 0)) return; // clipped away
    applyClip(state.clip);
    SDL_Texture* tex = nullptr;
    if (state.texture) {
        Entry* entry = nullptr;
        tex = textureFor(*state.texture, &entry);
        if (!tex) return;
        entry->drawn = true;
        SDL_BlendMode blend = sdlBlend(state.blend, customBlend_ || state.texture->premultiplied());
        if (entry->blend != static_cast<int>(blend)) {
            if (SDL_SetTextureBlendMode(tex, blend) != 0) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
            // The wanted mode is remembered even when the fallback was set, so a refused mode is
            // not tried again on each draw.
            entry->blend = static_cast<int>(blend);
        }
        int scale = state.smoothing ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
        if (entry->scale != scale) {
            SDL_SetTextureScaleMode(tex, static_cast<SDL_ScaleMode>(scale));
            entry->scale = scale;
        }
    } else {
        // Without a texture SDL takes the blend mode from the renderer, so it is remembered in
        // untexturedBlend_ rather than in an entry.
        SDL_BlendMode blend = sdlBlend(state.blend, customBlend_);
        if (untexturedBlend_ != static_cast<int>(blend)) {
            if (SDL_SetRenderDrawBlendMode(renderer_, blend) != 0)
                SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
            untexturedBlend_ = static_cast<int>(blend);
        }
    }
    SDL_RenderGeometry(renderer_, tex, reinterpret_cast<const SDL_Vertex*>(vertices), vertexCount, indices,
                       indexCount);
    countDrawCall();
}

// Creates the target's texture on the first push and reuses it later with its content, since
// nothing is cleared here. Pushes can nest. On false the stack is unchanged, so the caller must
// not pop.
bool SdlRenderer::pushTarget(const std::shared_ptr<TextureSource>& target) {
    if (!target || !target->isRenderTarget()) return false;
    auto it = textures_.find(target->id());
    SDL_Texture* tex = nullptr;
    if (it != textures_.end() && !it->second.source.expired()) {
        tex = it->second.texture;
    } else {
        tex = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, target->width(),
                                target->height());
        if (!tex) {
            reportError("renderer", std::string("cannot make a render target: ") + SDL_GetError());
            return false;
        }
        countTextureMade();
        if (it != textures_.end()) SDL_DestroyTexture(it->second.texture);
        Entry& e = textures_[target->id()];
        e = Entry{};
        e.source = target;
        e.texture = tex;
        e.target = true;
        // Inserting may rehash the map and invalidate the iterator, so it is looked up again.
        it = textures_.find(target->id());
    }
    if (SDL_SetRenderTarget(renderer_, tex) != 0) {
        reportError("renderer", std::string("cannot draw into a render target: ") + SDL_GetError());
        return false;
    }
    countTargetSwitch();
    it->second.version = target->version();
    targets_.push_back({tex, target.get(), target->width(), target->height()});
    // SDL changes the clip along with the target, so the remembered one no longer tells what is
    // set.
    clipKnown_ = false;
    return true;
}

void SdlRenderer::popTarget() {
    // texturesLost() may have emptied the stack between a push and its pop.
    if (targets_.empty()) return;
    targets_.pop_back();
    SDL_SetRenderTarget(renderer_, targets_.empty() ? nullptr : targets_.back().texture);
    countTargetSwitch();
    clipKnown_ = false;
}

bool SdlRenderer::holdsTarget(const TextureSource& target) const {
    auto it = textures_.find(target.id());
    return it != textures_.end() && it->second.target && !it->second.source.expired() &&
           it->second.version == target.version();
}

Bitmap SdlRenderer::readPixels() {
    applyClip(std::nullopt);
    Bitmap out(targetWidth(), targetHeight());
    if (out.empty() ||
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out.data(), out.pitch()) != 0) {
        reportError("renderer", std::string("cannot read pixels: ") + SDL_GetError());
        return {};
    }
    if (!targets_.empty()) {
        // Render targets hold premultiplied colours.
        uint8_t* p = out.data();
        for (size_t i = 0; i < out.byteSize(); i += 4) {
            unsigned a = p[i + 3];
            // Alpha 0 would divide by zero, and 255 needs no change. Otherwise the division
            // rounds: 64 at alpha 128 gives (16320 + 64) / 128 = 128. A colour above its alpha,
            // such as 200 at 100, is capped at 255.
            if (a == 0 || a == 255) continue;
            for (int c = 0; c < 3; ++c)
                p[i + c] = static_cast<uint8_t>(std::min(255u, (p[i + c] * 255u + a / 2) / a));
        }
    } else {
        // The window has no meaningful alpha.
        uint8_t* p = out.data();
        for (size_t i = 3; i < out.byteSize(); i += 4) p[i] = 255;
    }
    return out;
}

void SdlRenderer::present() {
    SDL_RenderPresent(renderer_);
    endFrameCount();
    for (SDL_Texture* texture : retired_) SDL_DestroyTexture(texture);
    retired_.clear();
    // Sources gone this frame (the pool may just have freed some): free their GPU copies now.
    if (TextureSource::releasedCount() != releasedSeen_) purge();
}

void SdlRenderer::finish() {
    // SDL batches commands itself; without this flush glFinish would not wait for those still in
    // its queue.
    SDL_RenderFlush(renderer_);
    if (glFinish_) {
        glFinish_();
        return;
    }
    // Other drivers: reading a pixel back waits for the drawing before it.
    uint32_t pixel = 0;
    SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(renderer_, &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
}

// Keeps the textures but marks them with a version meant to match no target, so holdsTarget()
// turns false. The next pushTarget() reuses the texture and records the real version.
void SdlRenderer::targetsLost() {
    for (auto& [id, e] : textures_)
        if (e.target) e.version = ~uint64_t(0);
}

// Drops the GPU copies and what is remembered of SDL's state, so later draws upload again. Drawing
// goes to the window until the next push.
void SdlRenderer::texturesLost() {
    if (!targets_.empty()) SDL_SetRenderTarget(renderer_, nullptr);
    targets_.clear();
    for (auto& [id, e] : textures_) SDL_DestroyTexture(e.texture);
    textures_.clear();
    for (SDL_Texture* texture : retired_) SDL_DestroyTexture(texture);
    retired_.clear();
    clipKnown_ = false;
    untexturedBlend_ = -1;
    reportedMissingPixels_ = false;
}

bool SdlRenderer::handleEvent(const SDL_Event& event) {
    if (event.type == SDL_RENDER_TARGETS_RESET) {
        targetsLost();
        return true;
    }
    if (event.type == SDL_RENDER_DEVICE_RESET) {
        texturesLost();
        return true;
    }
    return false;
}

void SdlRenderer::purge() {
    // Read before the sweep, so a source released later changes the count and brings another
    // purge.
    releasedSeen_ = TextureSource::releasedCount();
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.source.expired()) {
            SDL_DestroyTexture(it->second.texture);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace engine
