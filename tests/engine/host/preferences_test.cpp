/*
 * Checks that preferences can be set and read back although the file on disk starts out as cut-off
 * JSON, and that deleting them leaves no files.
 */
#include "engine/host/preferences.h"

#include "support/engine_test.h"

namespace {

using namespace Engine;
using PreferencesTest = Testing::EngineTest;

TEST_F(PreferencesTest, ValuesAreStoredEvenOverADamagedFile) {
    data.Write("preferences.json", "{\"cut");
    Preferences::Set("volume", "7");
    log.ExpectWarning("damaged");
    Preferences::Set("名字", "甲");
    EXPECT_EQ(Preferences::Get("volume"), "7");

    Preferences::DeleteAll();
    EXPECT_EQ(Preferences::Get("名字"), std::nullopt);
    EXPECT_THAT(data.Files(), testing::IsEmpty());
}

}  // namespace
