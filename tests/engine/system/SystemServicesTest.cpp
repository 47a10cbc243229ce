/*
 * Builds the whole set of system services without a window and checks that the options reach the
 * storage, platform and alert parts, and that a storage failure arrives at the error guard's
 * reporter.
 */
#include "engine/system/SystemServices.hpp"
#include "engine/system/ScriptedNativeAlert.hpp"
#include "tests/support/TestPaths.hpp"

#include <gtest/gtest.h>

using engine::SystemServices;

TEST(SystemServices, AHeadlessRunUsesTheDataDirRecordsAlertsAndGuardsErrors) {
    // SDL picks its video driver during initialisation, so the hint has to come first.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    testing_support::TempDir dir;
    {
        // The inner block destroys the services before the video subsystem is shut down.
        SystemServices services(nullptr, {dir.path() / "data", true, engine::PlatformInfo::Device::Phone});
        EXPECT_EQ(services.storage().folder(), dir.path() / "data");
        EXPECT_FALSE(services.platform().isTablet());
        EXPECT_TRUE(services.audio().isOpen());

        auto* alert = dynamic_cast<engine::ScriptedNativeAlert*>(&services.nativeAlert());
        ASSERT_NE(alert, nullptr);
        services.nativeAlert().show("No network", "Connect to internet and play", {"Retry"}, {});
        EXPECT_TRUE(alert->isOpen());

        std::vector<engine::ErrorReport> reports;
        services.errorGuard().setReporter([&](const engine::ErrorReport& r) { reports.push_back(r); });
        // The path climbs out of the data folder, which must produce exactly one report.
        services.storage().writeFile("../escape", "x");
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].where, "app storage");
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
