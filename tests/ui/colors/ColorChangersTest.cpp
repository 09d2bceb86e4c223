/*
 * Checks how colour changers carry a palette over to images, and back. Each case loads the red
 * preset, applies it through a changer built from YAML, and compares the image with the preset's
 * fields. The loaded preset is a shared object, so a change saved by the changer is seen through
 * the test's own reference.
 */
#include "ui/colors/ColorChangers.h"
#include "engine/ui/Image.h"
#include "engine/ui/RoundedImage.h"
#include "support/InterfaceTest.h"

namespace Zorvik {
namespace {

using ColorChangers = InterfaceTest;

TEST_F(ColorChangers, AChangerCanKeepItsAlphaAndHideUnderTheVeil) {
    const auto changer = Spawn<AColorChanger>(R"(
        rect: {}
        components:
          - Image: {color: white/0.5}
          - GraphicColorChanger: {m_preserveAlpha: true, m_hiddenInBlackVeil: true})");
    const auto image = changer->GetComponent<Image>();
    const auto red = Content::Get().Load<ColorChangerPreset>("ui/palettes/red");
    for (const bool isVeiled : {true, false}) {
        changer->UpdateColors(red, isVeiled);
        // The colour comes from the veil palette or the normal one, but the alpha stays at the
        // image's own 0.5 in both.
        EXPECT_EQ(image->color, (isVeiled ? red->blackVeilColorPreset : red)->mainColor.WithAlpha(0.5f));
        EXPECT_NE(image->IsEnabled(), isVeiled);
    }

    red->blackVeilColorPreset = nullptr;
    changer->UpdateColors(red, true);
    // With no veil palette the colour falls back to white, not to the red of the last round, and
    // the missing palette is reported.
    EXPECT_EQ(image->color, kWhite.WithAlpha(0.5f));
    EXPECT_EQ(TakeErrors("No blackVeil Preset in the scriptable red"), 1);
}

TEST_F(ColorChangers, ARoundedImageTakesOutlineAndCornersAndCanHandThemBackToThePalette) {
    const auto changer = SpawnElement<AColorChanger>(
        "RoundedImage, RoundedImageColorChanger: {m_colorPreset: ui/palettes/red, m_mainColorType: White, "
        "m_changeGradientColor: true, m_topRightColor: LightColor0, m_BottomLeftColor: DarkColor0, m_BottomRightColor: "
        "Black}");
    const auto red = Content::Get().Load<ColorChangerPreset>("ui/palettes/red");
    RoundedImage& image = *Find<RoundedImage>();
    EXPECT_EQ(image.outlineColor, red->btnOutlineColor);
    // The corners run top left, top right, bottom left, bottom right. The first has no entry of
    // its own in the YAML and takes the main colour.
    EXPECT_THAT(image.gradient.corners,
                testing::ElementsAre(red->mainColor, red->lightColor0, red->darkColor0, kBlack));

    image.gradient.corners[1] = kClear;
    EXPECT_FALSE(changer->MatchesPreset());
    // Corner 1 is tied to LightColor0, so saving writes its new colour into that field, and the
    // image matches again.
    changer->SaveColorToPreset();
    EXPECT_EQ(red->lightColor0, kClear);
    EXPECT_TRUE(changer->MatchesPreset());
}

} // namespace
} // namespace Zorvik
