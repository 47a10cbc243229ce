/*
 * Checks that a device id is made once, kept in the AppStorage folder and read back by later
 * objects on the same folder. Each new StoredDeviceIdentity plays one program start, so only the
 * stored file can carry the id from one to the next.
 */
#include "engine/native/StoredDeviceIdentity.hpp"
#include "tests/support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <fstream>

using engine::AppStorage;
using engine::StoredDeviceIdentity;

TEST(StoredDeviceIdentity, OneRandomIdPerInstallationKeptAcrossStarts) {
    testing_support::TempDir a, b;
    AppStorage storageA(a.path()), storageB(b.path());
    std::string first = StoredDeviceIdentity(storageA).deviceId();
    EXPECT_TRUE(StoredDeviceIdentity::isWellFormed(first)) << first;
    EXPECT_EQ(StoredDeviceIdentity(storageA).deviceId(), first); // next start
    EXPECT_NE(StoredDeviceIdentity(storageB).deviceId(), first); // another installation
}

TEST(StoredDeviceIdentity, AMalformedStoredIdIsReplacedAndReported) {
    testing_support::TempDir dir;
    std::vector<std::string> reports;
    AppStorage storage(dir.path(), [&](const engine::ErrorReport& r) { reports.push_back(r.message); });
    // The bad contents are an empty file, a text that is too short, letters outside the hex
    // digits, and 33 hex digits, which is one too many.
    for (const char* bad :
         {"", "short", "ZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZ", "0123456789abcdef0123456789abcdef0"}) {
        reports.clear();
        std::ofstream(dir.path() / StoredDeviceIdentity::kFileName, std::ios::trunc) << bad;
        std::string id = StoredDeviceIdentity(storage).deviceId();
        EXPECT_TRUE(StoredDeviceIdentity::isWellFormed(id)) << bad;
        EXPECT_EQ(reports.size(), 1u) << bad;
        // Another start gives the same id, so the replacement was written to the file and not just
        // returned.
        EXPECT_EQ(StoredDeviceIdentity(storage).deviceId(), id) << bad;
    }
}

TEST(StoredDeviceIdentity, AnUnwritableStorageStillGivesOneIdForTheRun) {
    testing_support::TempDir dir;
    // A plain file stands where the storage folder should be, so the id cannot be saved.
    std::ofstream(dir.path() / "blocked") << "a file where the folder should be";
    std::vector<std::string> reports;
    AppStorage storage(dir.path() / "blocked",
                       [&](const engine::ErrorReport& r) { reports.push_back(r.message); });
    StoredDeviceIdentity identity(storage);
    std::string id = identity.deviceId();
    EXPECT_TRUE(StoredDeviceIdentity::isWellFormed(id));
    // The same object is asked twice: the id now lives in memory only, and the two calls together
    // give one report.
    EXPECT_EQ(identity.deviceId(), id);
    EXPECT_EQ(reports.size(), 1u);
}
