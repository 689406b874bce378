/*
 * Packs a collection's pictures into one atlas image and tells where each lies in it. Asking for a
 * frame or the atlas at a new scale runs build(), which lays out the pictures, then loads the
 * pixels from a cache file or paints and stores them. Adding a picture drops the atlas, so the
 * next request builds afresh. layoutFrame() answers from the entries alone and never builds.
 */
#include "platform/sprites/sprite_collection.hpp"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "platform/cache/cache_file.hpp"

namespace rw {

struct SpriteCollection::Atlas {
    float scale = 0;
    Image2D image;
    std::vector<Vec4> uv;  // min.xy, max.xy per entry
};

uint64_t newImageId() {
    // Counts from 1, so 0 is not handed out; atomic, so two threads cannot draw the same id.
    static std::atomic<uint64_t> next{1};
    return next++;
}

SpriteCollection::SpriteCollection(std::string name, float pointsPerUnit)
    : m_name(std::move(name)), m_pointsPerUnit(pointsPerUnit > 0 ? pointsPerUnit : 100) {}
// The moves and the destructor are defined here because Atlas is complete only in this file, and
// the unique_ptr needs the full type to delete it.
SpriteCollection::SpriteCollection(SpriteCollection&&) noexcept = default;
SpriteCollection& SpriteCollection::operator=(SpriteCollection&&) noexcept = default;
SpriteCollection::~SpriteCollection() = default;

void SpriteCollection::add(const std::string& name, VectorPicture picture, Vec4 border) {
    // Positions and pixels both depend on the whole set of pictures, so one change discards
    // everything. Frames handed out earlier point into the old image and must not be used after
    // this.
    m_atlas.reset();
    for (auto& e : m_entries)
        if (e.name == name) {
            // Replaced in place: the entry keeps its index, and so do its neighbours.
            e.picture = std::move(picture);
            e.border = border;
            return;
        }
    m_entries.push_back({name, std::move(picture), border});
}

int SpriteCollection::find(const std::string& sprite) const {
    for (size_t i = 0; i < m_entries.size(); ++i)
        if (m_entries[i].name == sprite) return int(i);
    return -1;
}

void SpriteCollection::build(float scale) const {
    auto atlas = std::make_unique<Atlas>();
    atlas->scale = scale;
    // Shelf packing, tallest first; two pixels of gap so filtering never bleeds between neighbours.
    constexpr int gap = 2;
    std::vector<size_t> order(m_entries.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    auto heightOf = [&](size_t i) { return VectorPicture::pixels(m_entries[i].picture.size().y, scale); };
    auto widthOf = [&](size_t i) { return VectorPicture::pixels(m_entries[i].picture.size().x, scale); };
    // Stable, so pictures of equal height stay in insertion order and the same art always gets the
    // same layout. Cached pixels rely on that, since positions are not stored with them.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return heightOf(a) > heightOf(b); });
    int widest = 1;
    // A gap on both sides: a picture 30 pixels wide needs a sheet of at least 34.
    for (size_t i : order) widest = std::max(widest, widthOf(i) + 2 * gap);
    // Shelves at a given width; the narrowest power-of-two width whose layout wastes least area wins. The
    // height is not rounded up: the renderer's GL ES 3 takes any size.
    std::vector<glm::ivec2> at(m_entries.size()), best;
    int width = 0, height = 0;
    long bestArea = 0;
    for (int w = 64; w <= 8192; w *= 2) {
        if (w < widest) continue;
        int x = gap, y = gap, shelf = 0;
        for (size_t i : order) {
            // With w = 64 and two pictures 30 wide, the first sits at x = 2 and moves x to 34; 34
            // + 30 + 2 = 66 does not fit, so the second opens a new shelf at x = 2.
            if (x + widthOf(i) + gap > w) {
                x = gap;
                y += shelf + gap;
                shelf = 0;
            }
            at[i] = {x, y};
            x += widthOf(i) + gap;
            shelf = std::max(shelf, heightOf(i));
        }
        const int h = y + shelf + gap;
        // Strictly less, so on equal areas the narrower sheet tried earlier stays.
        if (best.empty() || long(w) * long(h) < bestArea) {
            best = at;
            width = w;
            height = h;
            bestArea = long(w) * long(h);
        }
        if (h <= w) break;  // wider only adds empty columns from here on
    }
    at = best;
    atlas->image.id = newImageId();
    atlas->image.width = width;
    atlas->image.height = height;
    atlas->uv.resize(m_entries.size());
    uint64_t key = contentKey(scale);
    // The size joins the key so that cached pixels are only taken for a sheet of the same
    // dimensions.
    cache_file::mixKey(key, &width, sizeof width);
    cache_file::mixKey(key, &height, sizeof height);
    const std::string file = "atlas-" + m_name;
    atlas->image.rgba.resize(size_t(width) * size_t(height) * 4);
    const bool cached = cache_file::load(file, key, atlas->image.rgba.data(), atlas->image.rgba.size());
    // Whatever a failed load left in the buffer is wiped, so pictures are painted onto transparent
    // pixels.
    if (!cached) std::fill(atlas->image.rgba.begin(), atlas->image.rgba.end(), uint8_t(0));
    for (size_t i = 0; i < m_entries.size(); ++i) {
        if (!cached) m_entries[i].picture.rasterize(atlas->image, at[i].x, at[i].y, scale);
        // The picture's exact extent in points, not the rounded-up pixel box, so sizes stay true.
        const Vec2 ext = m_entries[i].picture.size() * scale;
        // Computed even on a cache hit, as the file holds pixels only. A picture 10.5 points wide
        // at scale 1, placed at x = 2 in a sheet 64 wide, ends at 12.5 / 64.
        atlas->uv[i] = Vec4(float(at[i].x) / float(width), float(at[i].y) / float(height),
                            (float(at[i].x) + ext.x) / float(width), (float(at[i].y) + ext.y) / float(height));
    }
    if (!cached) cache_file::store(file, key, atlas->image.rgba.data(), atlas->image.rgba.size());
    m_atlas = std::move(atlas);
}

uint64_t SpriteCollection::contentKey(float scale) const {
    uint64_t h = cache_file::kKeySeed;
    auto mix = [&h](const void* data, size_t n) { cache_file::mixKey(h, data, n); };
    constexpr int kPackingVersion = 1;  // raise when the packing or the painting changes what the same art gives
    mix(&kPackingVersion, sizeof kPackingVersion);
    mix(&scale, sizeof scale);
    // Entry order counts, since it decides ties in the packing. Borders are left out: they travel
    // in the frame and do not alter a pixel.
    for (const Entry& e : m_entries) {
        mix(e.name.data(), e.name.size());
        e.picture.addToHash(h);
    }
    return h;
}

const Image2D& SpriteCollection::atlas(float scale) const {
    // Only one scale is kept, so callers alternating between two would rebuild on every call.
    if (!m_atlas || m_atlas->scale != scale) build(scale);
    return m_atlas->image;
}

SpriteFrame SpriteCollection::layoutFrame(int index) const {
    const Entry& e = m_entries[size_t(index)];
    return {nullptr, Vec2(0), Vec2(1), e.picture.size(), e.border};
}

SpriteFrame SpriteCollection::frame(int index, float scale) const {
    // Must come before m_atlas is read: this call creates the atlas, or replaces it when the scale
    // differs.
    const Image2D& image = atlas(scale);
    const Vec4 uv = m_atlas->uv[size_t(index)];
    const Entry& e = m_entries[size_t(index)];
    return {&image, Vec2(uv.x, uv.y), Vec2(uv.z, uv.w), e.picture.size(), e.border};
}

}  // namespace rw
