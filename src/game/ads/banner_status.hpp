#pragma once

/// What the game last asked of a banner.
enum class BannerStatus { Show = 0, Hide = 1 };
