#pragma once

#include "engine/base/Object.h"

#include <string>
#include <vector>

namespace Zorvik {

/// How much drawing the machine can take, from least to most.
enum class GraphicsTier { Tier1, Tier2, Tier3 };

/// The machine that the game runs on. A run that is not interactive gets a pretended one: the same everywhere,
/// reaching nothing outside the process, with facts that tests may change.
class Device : public Object {
public:
    Device();

    static Device& Get();

    /// Whether there is a network to try. Sends nothing.
    bool IsInternetReachable() const;
    /// Shows a page in the player's browser. An empty address does nothing; any other that is not plain http(s) is
    /// logged and refused.
    bool OpenLink(const std::string& address);

    /// The English name of the player's language: "French". "Unknown" when no culture has it.
    std::string systemLanguage = "English";
    GraphicsTier graphicsTier = GraphicsTier::Tier3;
    /// What a pretended machine says of its network.
    bool pretendsToBeOnline = true;
    /// Every link opened in this run.
    std::vector<std::string> openedLinks;

private:
    bool m_isReal;
};

} // namespace Zorvik
