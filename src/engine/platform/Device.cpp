/*
 * Answers questions about the machine and opens links on it. The constructor reads m_isReal from
 * the engine's options, and the rest follows from it: a real machine has its language and tier
 * detected, while a pretended one keeps the defaults from the header and touches neither adapters
 * nor browser.
 */
#include "engine/platform/Device.h"

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/platform/Culture.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>
#include <cstdlib>

namespace Zorvik {

namespace {

// The first variable that is set and not empty decides, even if its language is unknown: LC_ALL=C
// with LANG=fr_FR.UTF-8 gives "Unknown".
std::string LanguageOfThisMachine() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* locale = std::getenv(variable);
        if (!locale || !*locale)
            continue;
        const Culture* culture = Culture::FromLocale(locale);
        return std::string(culture ? culture->Language() : "Unknown");
    }
    return "Unknown";
}

// Both figures must reach a tier's floor: 8 cores with 4000 MB make Tier2, and 2 cores with 16000
// MB make Tier1.
GraphicsTier TierOfThisMachine() {
    const int cores = SDL_GetCPUCount();
    const int megabytes = SDL_GetSystemRAM();
    if (cores >= 6 && megabytes >= 6000)
        return GraphicsTier::Tier3;
    return cores >= 4 && megabytes >= 3000 ? GraphicsTier::Tier2 : GraphicsTier::Tier1;
}

// An adapter may have no address at all, so the pointer is tested before its family. Loopback is
// left out because it runs without any network.
bool LeadsOutside(const ifaddrs& adapter) {
    const bool hasAddress =
        adapter.ifa_addr && (adapter.ifa_addr->sa_family == AF_INET || adapter.ifa_addr->sa_family == AF_INET6);
    return hasAddress && (adapter.ifa_flags & IFF_RUNNING) && !(adapter.ifa_flags & IFF_LOOPBACK);
}

bool IsWebAddress(std::string_view address) {
    const auto hasScheme = [&](std::string_view scheme) {
        return address.starts_with(scheme) && address.size() > scheme.size();
    };
    // Spaces, control characters and bytes beyond ASCII fail, whether char is signed or not; a
    // link must have them percent-encoded.
    const auto isPrintable = [](char letter) { return letter > ' ' && letter <= '~'; };
    return (hasScheme("http://") || hasScheme("https://")) && std::ranges::all_of(address, isPrintable);
}

} // namespace

Device::Device() : m_isReal(Engine::Get().Options().isInteractive) {
    if (!m_isReal)
        return;
    systemLanguage = LanguageOfThisMachine();
    graphicsTier = TierOfThisMachine();
}

Device& Device::Get() {
    return Engine::Get().System<Device>();
}

bool Device::IsInternetReachable() const {
    if (!m_isReal)
        return pretendsToBeOnline;

    ifaddrs* adapters = nullptr;
    if (getifaddrs(&adapters) != 0)
        return false;
    const ifaddrs* adapter = adapters;
    while (adapter && !LeadsOutside(*adapter))
        adapter = adapter->ifa_next;
    const bool isReachable = adapter != nullptr;
    // The adapter found points into this list, so the list is freed after the search is over.
    freeifaddrs(adapters);
    return isReachable;
}

bool Device::OpenLink(const std::string& address) {
    if (address.empty())
        return false;
    if (!IsWebAddress(address)) {
        Log::Warning("Not opening \"{}\": it is not a web address.", address);
        return false;
    }
    // The address reaches the desktop's opener as one argument; no shell sees it.
    if (m_isReal && SDL_OpenURL(address.c_str()) != 0) {
        Log::Warning("Could not open {}: {}", address, SDL_GetError());
        return false;
    }
    // A pretended machine gets here without opening anything, so a test can read which links were
    // asked for. Refused and failed ones are not noted.
    openedLinks.push_back(address);
    return true;
}

} // namespace Zorvik
