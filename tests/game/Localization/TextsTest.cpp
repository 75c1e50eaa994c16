/*
 * Checks the two text systems side by side: the string table, which follows the locale, and the
 * classic tables, which follow Modules::indexLanguage. One test switches each in turn, one samples
 * the classic tables, one lays out the packed texts to find missing glyphs, and the last hands
 * faulty tables to the packer and compares its complaints.
 */
#include "engine/content/Translations.h"
#include "engine/ui/Text.h"
#include "game/Scripts/Generals/Options.h"
#include "game/Scripts/Localization/AllLanguages.h"
#include "game/Scripts/Localization/LocalizationManager.h"
#include "tests/support/TestWorld.h"

#include <gmock/gmock.h>

using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

TEST(Texts, TheLocaleAndTheClassicLanguageAreChosenApart) {
    TestWorld game;
    const Ref<Text> classic =
        game.spawn(R"(<label><ClassicLabel text="menuCancel"/></label>)").get<Text>();
    service<engine::StringTable>().setLocale(engine::Locale::German);
    // Frames have to run between a switch and the check, so that a label has had its chance to
    // change. Here the classic label must stay English although the locale is now German.
    game.runFrames();
    EXPECT_EQ(LocalizationManager::FindKeyEntry("CommonWord/Cancel"), "Abbrechen");
    EXPECT_EQ(classic->text, "Cancel");

    Modules::indexLanguage = *AllLanguages::indexOf("RU");
    game.runFrames();
    EXPECT_EQ(classic->text, "Отмена");
    EXPECT_EQ(LocalizationManager::FindKeyEntry("CommonWord/Cancel"), "Abbrechen");
    // A missing key yields a text that names the key, instead of an exception or an empty string.
    EXPECT_EQ(LocalizationManager::FindKeyEntry("Nothing"), "Table Entry Not Found: Nothing");
}

TEST(Texts, EveryClassicTableIsThereAndFilledIn) {
    TestWorld game;
    // The samples reach past the first entries, to [6] and [6][7], so a table filled only at its
    // start does not pass.
    EXPECT_EQ(AllLanguages::notifiTitle[6], "Trevanto");
    EXPECT_THAT(AllLanguages::menuNoteInvite[0], HasSubstr("(0 coins/ friend)"));
    EXPECT_EQ(AllLanguages::heroInfoHoverboard[0][0],
              "Tourister 2000\nLength: 75 cm\nWidth: 24 cm\nWeight: 2.0 kg");
    EXPECT_THAT(AllLanguages::heroInfoHero[6][7], HasSubstr("Kiki"));
}

TEST(Texts, NoTextOfAnyLanguageLacksAGlyph) {
    TestWorld game;
    Text& label = *game.spawn(R"(<label size="4000"/>)").get<Text>();
    const engine::Archive content(engine::installedDataFolder() / "game.pack");
    for (const char* table : {"classicTexts/all", "strings/all"}) {
        const auto texts = engine::Translations::fromBytes(content.read(table));
        // A row holds the texts of one key. The check is an EXPECT that prints key and text, so
        // one run reports all texts that fail, not just the first.
        for (const auto& [key, row] : texts.rows)
            for (const std::string& text : row) {
                label.setText(text);
                EXPECT_FALSE(label.layout().lacksGlyph) << key << ": " << text;
            }
    }
}

TEST(Texts, ThePackerRefusesUnsoundTexts) {
    // Pairs a faulty table with part of the expected complaint. In the third, the English text has
    // the placeholder {0} but the text for the other languages does not; in the last, a classic
    // table has to include Russian.
    const std::pair<const char*, const char*> cases[] = {
        {R"(<strings><s en="Go" es="Ya"/></strings>)", "lacks the language fr"},
        {R"(<strings><s key="a" all="1"/><s key="a" all="2"/></strings>)", "already defined"},
        {R"(<strings><s en="{0} left" all="none"/></strings>)", "has the {0}"},
        {R"(<classicTexts><s key="a" en="Go"/></classicTexts>)", "lacks the language ru"}};
    TestWorld game;
    for (const auto& [content, complaint] : cases)
        EXPECT_THAT([&] { game.declare(content); },
                    ThrowsMessage<std::exception>(HasSubstr(complaint)));
}

} // namespace
