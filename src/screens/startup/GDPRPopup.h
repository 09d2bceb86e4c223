#pragma once

#include "ui/windows/AUIWindow.h"

namespace Zorvik {

class Text;

/// The terms, over the loading screen of a first launch. It stands outside the window manager, and shows whenever it
/// is switched on.
class GDPRPopup : public AUIPopup {
public:
    void Describe(Fields& fields) override;

    /// Once the popup has gone.
    Event<> onAcceptGDPR;

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void OnClickAccept();

    Ref<ZorvikButton> m_acceptBtn;
    Ref<ZorvikButton> m_tosBtn;
    Ref<ZorvikButton> m_privacyBtn;
    Ref<ARectTransformVisibility> m_rtv;
    Ref<Text> m_titleText;
    Ref<Text> m_bodyText;
};

} // namespace Zorvik
