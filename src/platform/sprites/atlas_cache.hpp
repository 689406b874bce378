#pragma once
// Rasterised sprite atlases kept on disk between runs, so a start does not paint every picture again. A file is
// named by its collection and holds the content hash of what was painted; a file that is stale (other art, other
// scale), cut short or damaged is ignored and painted afresh, then written again. Off until a folder is set.
#include <cstdint>
#include <string>

#include "platform/draw2d/draw_list_2d.hpp"

namespace rw::atlas_cache {

/// The folder for the files; "" (the default) keeps nothing on disk.
void setDirectory(const std::string& directory);
const std::string& directory();
/// $XDG_CACHE_HOME/roadwright when that is an absolute path, else $HOME/.cache/roadwright; "" with neither.
std::string defaultDirectory();

/// The pixels of `name`'s atlas painted under `key` at width x height, into `image` (its id left alone);
/// false when there is no cache, or no valid file for exactly that.
bool load(const std::string& name, uint64_t key, int width, int height, Image2D& image);
/// Keeps the atlas for the next run; a failure to write only costs that run's time, so it is logged, not raised.
void store(const std::string& name, uint64_t key, const Image2D& image);

}  // namespace rw::atlas_cache
