/*
 * Checks how text is parsed, broken into lines, aligned, fitted and typed out. The first tests
 * arrange a TextLayout directly, with no scene, and the later ones go through a Text component in
 * a shown canvas. Expected widths are mostly measured from the font or compared with each other,
 * so they don't depend on the exact shapes of its letters.
 */
#include "engine/ui/Text.h"

#include "UiTest.h"
#include "engine/ui/UiTween.h"

namespace Zorvik {
namespace {

using TextTest = UiTest;

TextLayout Arranged(std::string_view text, const TextFormat& format = {.size = 100}) {
    TextLayout layout;
    layout.Parse(text);
    layout.Arrange(format);
    return layout;
}

/// The characters, with a bar wherever a new line starts and a # for any beyond ASCII.
std::string Spelled(const TextLayout& layout) {
    std::string text;
    const auto& characters = layout.Characters();
    for (size_t i = 0; i < characters.size(); ++i) {
        // Heights grow upwards, so a lower origin than the character before means a new line.
        if (i > 0 && characters[i].origin.y < characters[i - 1].origin.y)
            text += '|';
        text += characters[i].code < 128 ? char(characters[i].code) : '#';
    }
    return text;
}

TEST_F(TextTest, LinesBreakAtSpacesAndTagsTakeNoRoom) {
    // Room for exactly two words. The space after the second may hang over the edge, and a word
    // too long for a line is split: six letters fit, the rest go down. Unknown tags are spelled
    // out, a stray closing tag vanishes, and each broken UTF-8 byte becomes a question mark
    // without swallowing the space after it.
    const float width = Arranged("hay hay").Size().x;
    const std::pair<const char*, const char*> cases[] = {
        {"hay hay hay", "hay hay |hay"},
        {"<color=#FF0000>hay</color> hay", "hay hay"},
        {"hay\nhay", "hay\n|hay"},
        {"hayhayhay", "hayhay|hay"},
        {"<i> <", "<i> <"},
        {"</color>é€", "##"},
        {"a\xC3 \x80", "a? ?"},
    };
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(Spelled(Arranged(text, {.size = 100, .width = width})), lines);
    EXPECT_EQ(Arranged("").Size(), Vec2(0));
}

TEST_F(TextTest, ColourTagsNestAndBoldIsWider) {
    const auto characters = Arranged("a<color=#FF0000>a<color=#00FF0080><b>a</b></color>a</color>a").Characters();
    ASSERT_EQ(characters.size(), 5);
    EXPECT_FALSE(characters[0].color || characters[4].color);
    EXPECT_EQ(characters[2].color, Color::FromHex("00FF0080"));
    // Closing the inner tag returns to the red of the outer one, not to no colour.
    EXPECT_EQ(characters[3].color, Color::FromRgb(0xFF0000));
    EXPECT_GT(characters[2].advance, characters[3].advance);
}

TEST_F(TextTest, ShorterLinesAreAlignedWithoutTheirTrailingSpace) {
    const TextLayout layout = Arranged("hay hay\ny ", {.size = 100, .alignment = 1});
    // The newline counts as character 7, so 8 is the y, followed by the trailing space. Two lines
    // of 1.2 times the size 100 make the height of 240.
    const TextLayout::Character& last = layout.Characters()[8];
    EXPECT_NEAR(last.origin.x + last.advance, layout.Size().x, 0.01f);
    EXPECT_NEAR(layout.Size().y, 240, 0.01f);
}

TEST_F(TextTest, FittingShrinksJustEnoughAndRatherThanSplitAWord) {
    Show(
        R"({name: Label, rect: {size: [300, 400]}, components: [Text: {size: 100, fit: true, wrap: true, minSize: 20}]})");
    const Ref<Text> text = Find<Text>();
    text->SetText("Hay");
    // Fitting never enlarges: a short word stays at the size asked for.
    EXPECT_EQ(text->Lines().FontSize(), 100);

    text->SetText("Watermill");
    EXPECT_EQ(text->Lines().LineCount(), 1);
    EXPECT_NEAR(text->Lines().Size().x, 299, 1);

    text->GetRect().SetSizeDelta({10, 10});
    // The text cannot fit in 10 by 10, so the size stops at minSize. Resizing the rectangle is
    // enough to have it fitted again.
    EXPECT_EQ(text->Lines().FontSize(), 20);
}

TEST_F(TextTest, TheTypewriterCountsLettersAndNotTags) {
    Show("{name: Label, rect: {}, components: [Text]}");
    const Ref<Text> text = Find<Text>();
    const Tween typing = UiTween::Typewriter(text, "<color=#FF0000>héllo</color> farm", 1);
    EXPECT_EQ(text->visibleCharacters, 0);
    StepSeconds(0.5);
    // Ten characters in one second, so five after half of it; the é counts once though it takes
    // two bytes.
    EXPECT_EQ(text->visibleCharacters, 5);
    typing.Complete();
    EXPECT_EQ(text->visibleCharacters, 10);
    text->SetText("A longer line, shown whole");
    // A negative count means no limit. Left at 10, it would cut the new text short.
    EXPECT_LT(text->visibleCharacters, 0);
}

} // namespace
} // namespace Zorvik
