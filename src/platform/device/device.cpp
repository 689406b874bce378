/*
 * Passes the game's requests to the machine on to the link opener, the interface classifier and
 * the installed rumble callback.
 */
#include "platform/device/device.hpp"

#include <algorithm>

#include "platform/core/log.hpp"

namespace rw {

// The opener is built from m_settings, not from the moved-from parameter; this works because
// m_settings is declared before m_opener.
Device::Device(DeviceSettings settings)
    : m_settings(std::move(settings)), m_opener(m_settings.urls, m_settings.opener) {}

bool Device::openUrl(const std::string& url) {
    const Status opened = m_opener.open(url);
    if (!opened) log::error("open url: {}", opened.error());
    return opened.ok();
}

Reachability Device::reachability() const {
    if (m_forcedReachability) return *m_forcedReachability;
    return classifyInterfaces(systemInterfaces());
}

void Device::setScreenSize(int width, int height) {
    m_screenWidth = std::max(0, width);
    m_screenHeight = std::max(0, height);
}

void Device::vibrate() {
    if (m_rumble && m_rumble()) return;
    log::debug("device: vibrate (no gamepad to rumble)");
}

}  // namespace rw
