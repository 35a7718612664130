/*
 * Checks that phrases without a translation are gathered once each, in the order first seen, and
 * turned into an XML skeleton with special characters escaped. The skeleton reaches the log only
 * when a collector that was told to write it is destroyed.
 */
#include "engine/core/GameObject.h"
#include "support/RuntimeFixture.h"
#include "ui/PhrasesCollector.h"

#include <gtest/gtest.h>

#include <string>

namespace game {
namespace {

class PhrasesCollectorTest : public test::RuntimeTest {};

TEST(PhrasesCollectorXmlTest, OneKeyElementPerPhraseInOrder) {
  EXPECT_EQ(PhrasesCollector::UnknownPhrasesXml({"set_sail", "say \"hi\" & <go>"}),
            "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
            "<Keys>\n"
            "  <Key Name=\"set_sail\">\n    <Translates />\n  </Key>\n"
            "  <Key Name=\"say &quot;hi&quot; &amp; &lt;go&gt;\">\n    <Translates />\n  </Key>\n"
            "</Keys>");
}

TEST_F(PhrasesCollectorTest, WritesTheSkeletonWhenDestroyedOnlyWhenAskedTo) {
  PhrasesCollector::AddPhrase("b");
  PhrasesCollector::AddPhrase("a");
  PhrasesCollector::AddPhrase("b");
  EXPECT_EQ(PhrasesCollector::Phrases(), (std::vector<std::string>{"b", "a"}));
  // Clearing the log keeps the passes apart. The phrases are static and outlive the first
  // collector, so the second can still write them.
  for (bool write : {false, true}) {
    log().Clear();
    engine::GameObject& object = engine::CreateGameObject("Collector");
    object.AddComponent<PhrasesCollector>()._writeUnknownPhrases = write;
    StepFrames(1);
    engine::Destroy(object);
    StepFrames(1);
    EXPECT_EQ(log().Contains("UNKNOWN PHRASES: \n\n<?xml"), write);
    EXPECT_EQ(log().Contains("<Key Name=\"b\">\n    <Translates />\n  </Key>\n  <Key Name=\"a\">"), write);
  }
}

}  // namespace
}  // namespace game
