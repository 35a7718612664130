/*
 * Tests how the translation texts and the language settings, two separate JSON documents, are
 * joined into one TranslationTable. The texts stay the same throughout the inline tests, while the
 * settings vary. ErrorOf returns the message of a failed join, and the tests search it for the
 * file name or path. The last test loads the real data directory instead.
 */
#include "engine/data/DataDocument.h"
#include "engine/data/DataError.h"
#include "engine/localization/TranslationTableLoader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace engine {
namespace {

constexpr const char* kTexts = R"({"languages": ["English", "Russian"], "texts": {"play": ["Play", "Играть"]}})";

// Only the join is inside the try block. A settings text that cannot be parsed throws earlier and
// leaves this function, so a typing slip in a test is not mistaken for an expected error.
std::string ErrorOf(const std::string& languages) {
  const auto texts = DataDocument::FromText("data/translations.json", kTexts);
  const auto settings = DataDocument::FromText("data/languages.json", languages);
  try {
    LoadTranslationTable(*texts, *settings);
  } catch (const DataError& error) {
    return error.what();
  }
  return "loaded";
}

TEST(TranslationTableLoaderTest, JoinsTextsWithTheLanguageSettings) {
  const auto texts = DataDocument::FromText("data/translations.json", kTexts);
  const auto settings = DataDocument::FromText("data/languages.json", R"({
    "fonts": {"Sans": "sans.ttf"},
    "languages": [{"name": "English", "code": "en", "font": "Sans"},
                  {"name": "Russian", "code": "ru", "font": "Sans", "flag": "flag_ru"}]})");
  const TranslationTable table = LoadTranslationTable(*texts, *settings);
  // ASSERT ends the test here if a language is missing, since the next lines index the second one.
  ASSERT_EQ(table.LanguagesCount(), 2);
  // The settings name the font "Sans"; the table holds the file that "fonts" lists under that
  // name.
  EXPECT_EQ(table.Languages()[1].fontFile, "sans.ttf");
  EXPECT_EQ(table.Languages()[1].flag, "flag_ru");
  EXPECT_EQ(table.IndexOfCode("ru"), 1);
  ASSERT_NE(table.Find("play", 1), nullptr);
  EXPECT_EQ(*table.Find("play", 1), "Играть");
}

TEST(TranslationTableLoaderTest, ErrorsNameTheFileAndThePath) {
  // Ends in a comma and a blank so that it can be placed between the opening brace and the
  // languages.
  const std::string fonts = R"("fonts": {"Sans": "sans.ttf"}, )";
  EXPECT_NE(ErrorOf("{" + fonts + R"("languages": [{"name": "English", "code": "en", "font": "Sans"}]})")
                .find("data/languages.json"),
            std::string::npos);
  // Both languages are present, but swapped. The texts go by position, so the settings must follow
  // the same order, and the error points at the first name that differs.
  const std::string wrongOrder = ErrorOf("{" + fonts + R"("languages": [
      {"name": "Russian", "code": "ru", "font": "Sans"}, {"name": "English", "code": "en", "font": "Sans"}]})");
  EXPECT_NE(wrongOrder.find("/languages/0/name"), std::string::npos) << wrongOrder;
  const std::string unknownFont = ErrorOf("{" + fonts + R"("languages": [
      {"name": "English", "code": "en", "font": "Serif"}, {"name": "Russian", "code": "ru", "font": "Sans"}]})");
  EXPECT_NE(unknownFont.find("/languages/0/font"), std::string::npos) << unknownFont;
  EXPECT_NE(unknownFont.find("not listed"), std::string::npos) << unknownFont;
}

TEST(TranslationTableLoaderTest, ShippedTablesLoadWithAFontFilePerLanguage) {
  const TranslationTable table = LoadTranslationTable(std::filesystem::path(REEFBAR_DATA_DIR));
  // Only presence is checked, so the shipped languages may be reordered freely.
  EXPECT_GE(table.IndexOfCode("en"), 0);
  EXPECT_GE(table.IndexOfCode("ru"), 0);
  for (const Language& language : table.Languages()) EXPECT_FALSE(language.fontFile.empty()) << language.name;
}

}  // namespace
}  // namespace engine
