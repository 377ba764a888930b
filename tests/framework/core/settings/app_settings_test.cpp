/*
 * Turns the current settings into inspection text and checks that the support address appears
 * while the save password and the two server addresses do not.
 */
#include "framework/core/settings/app_settings.h"

#include "engine/content/records.h"
#include "tests/support/settings_world.h"

#include <gmock/gmock.h>

namespace {

using namespace VornikStudio;
using testing::HasSubstr;
using testing::Not;

TEST(AppSettingsTest, InspectionShowsNeitherTheSavePasswordNorWhereTheGameTalksTo) {
    Testing::SettingsWorld world;
    AppSettings& settings = AppSettings::Current();
    settings.supportMail = "help@melvra.example";
    settings.timeServiceHost = "https://time.example";
    settings.remoteConfigAddress = "https://config.example/melvra";

    const std::string shown = Engine::ToJsonText(settings);
    // Finding the mail address shows that the text really holds settings, so the absences checked
    // below mean something.
    EXPECT_THAT(shown, HasSubstr(settings.supportMail));
    for (const std::string& secret : {settings.savePassword, settings.timeServiceHost, settings.remoteConfigAddress})
        EXPECT_THAT(shown, Not(HasSubstr(secret)));
}

} // namespace
