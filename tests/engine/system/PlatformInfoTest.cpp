/*
 * Checks how a device is classed as phone or tablet and which facts are read from the build and
 * the system. The class comes from the diagonal in inches, worked out from pixels and density,
 * unless a device is forced. The facts can be filled in by hand or gathered by fromWindow().
 */
#include "engine/system/PlatformInfo.hpp"

#include "BuildInfo.hpp"

#include <gtest/gtest.h>

using engine::PlatformInfo;
using Device = PlatformInfo::Device;

TEST(PlatformInfo, TabletsAreToldByPhysicalDiagonal) {
    struct Case {
        const char* what;
        int w, h;
        float dpi;
        Device device;
        bool tablet;
    };
    // For example, 1136 x 640 has a diagonal of about 1304 pixels, and at 326 dpi that is 4
    // inches. A height of 0 makes the diagonal equal the width, so 700 at 100 dpi lands exactly on
    // the limit, which counts as a tablet.
    const Case cases[] = {
        {"4 inch phone", 1136, 640, 326, Device::Auto, false},
        {"6.7 inch phone", 2778, 1284, 458, Device::Auto, false},
        {"9.7 inch tablet", 2048, 1536, 264, Device::Auto, true},
        {"exactly 7 inches", 700, 0, 100, Device::Auto, true},
        {"just under 7 inches", 699, 0, 100, Device::Auto, false},
        {"unknown density counts as 96 dpi", 960, 640, 0, Device::Auto, true},
        {"phone forced on a tablet screen", 2048, 1536, 264, Device::Phone, false},
        {"tablet forced on a phone screen", 1136, 640, 326, Device::Tablet, true},
    };
    for (const auto& c : cases) {
        PlatformInfo::Facts facts;
        facts.screenWidth = c.w;
        facts.screenHeight = c.h;
        facts.dpi = c.dpi;
        facts.device = c.device;
        EXPECT_EQ(PlatformInfo(facts).isTablet(), c.tablet) << c.what;
    }
}

TEST(PlatformInfo, DeviceOverrideFromTheCommandLine) {
    EXPECT_EQ(PlatformInfo::deviceFromText("phone"), Device::Phone);
    EXPECT_EQ(PlatformInfo::deviceFromText("tablet"), Device::Tablet);
    EXPECT_EQ(PlatformInfo::deviceFromText(""), Device::Auto);
}

TEST(PlatformInfo, FactsOfThisBuildAndSystem) {
    // A null window is accepted. The expected system name ties this test to a Linux run.
    PlatformInfo info = PlatformInfo::fromWindow(nullptr, Device::Auto);
    EXPECT_EQ(info.appVersion(), build_info::appVersion);
    EXPECT_EQ(info.osText(), "Linux");
    EXPECT_FALSE(info.multitouch());
}
