/*
 * Checks that the desktop versions of the social, store, billing and push services answer each
 * request made here with a failure, and that the desktop set keeps a lasting device id. The first
 * test gathers the error texts of the callbacks in one list and compares it at the end, so a
 * callback that is not called shows up as a missing entry.
 */
#include "engine/native/DesktopAndroidBilling.hpp"
#include "engine/native/DesktopIosStore.hpp"
#include "engine/native/DesktopPushNotifications.hpp"
#include "engine/native/DesktopSocialNetwork.hpp"
#include "engine/native/NativeServices.hpp"
#include "engine/native/NotSupported.hpp"
#include "tests/support/TestPaths.hpp"

#include <gtest/gtest.h>

using namespace engine;

TEST(DesktopStandIns, SayNotSupportedAndFailEveryRequest) {
    std::vector<std::string> errors;
    // Has the same parameters as the callback of consume(), so it is passed there directly; the
    // other requests unpack their result for it.
    auto note = [&](bool ok, const std::string& error) {
        EXPECT_FALSE(ok);
        errors.push_back(error);
    };

    DesktopSocialNetwork social;
    EXPECT_FALSE(social.isSupported());
    EXPECT_FALSE(social.hasAuthenticatedUser());
    social.setLoginHandlers([] { ADD_FAILURE() << "logged in on the desktop"; },
                            [&](const std::string& e) { note(false, e); });
    social.login({"public_profile", "user_friends"});
    social.requestOwnProfile([&](const SocialNetwork::ProfileResult& r) { note(r.ok, r.error); });
    // The dialog reports a result without an error text, so it is kept out of the list and tracked
    // by this flag.
    bool dialogFailed = false;
    social.openRequestDialog(
        {}, [&](SocialNetwork::DialogResult r) { dialogFailed = r == SocialNetwork::DialogResult::Failed; });
    EXPECT_TRUE(dialogFailed);
    EXPECT_TRUE(social.accessToken().empty());

    DesktopIosStore ios;
    EXPECT_FALSE(ios.isSupported());
    EXPECT_FALSE(ios.isAvailable());
    ios.loadProducts({"gold1"}, [&](const IosStore::ProductsResult& r) { note(r.ok, r.error); });
    ios.purchase("gold1", [&](const IosStore::PurchaseResult& r) { note(r.ok, r.error); });

    DesktopAndroidBilling android;
    EXPECT_FALSE(android.isSupported());
    // Starts as true, so the check below passes only if start() has called back with false before
    // returning.
    bool ready = true;
    android.start("key", [&](bool r) { ready = r; });
    EXPECT_FALSE(ready);
    android.loadItemDetails({"gold1"}, [&](const AndroidBilling::DetailsResult& r) { note(r.ok, r.error); });
    android.purchase("gold1", [&](const AndroidBilling::PurchaseResult& r) { note(r.ok, r.error); });
    android.consume("gold1", note);
    android.loadInventory([&](const AndroidBilling::PurchaseResult& r) { note(r.ok, r.error); });

    DesktopPushNotifications push;
    EXPECT_FALSE(push.isSupported());
    push.registerDevice("sender", [&](const PushNotifications::Registration& r) { note(r.ok, r.error); });

    // Nine entries: login, profile, two from the iOS store, four from Android billing and one from
    // push. The list is read without waiting, so the callbacks have to run inside the calls.
    EXPECT_EQ(errors, std::vector<std::string>(9, kNotSupported));
}

TEST(NativeServices, TheDesktopSetKeepsItsDeviceIdInTheAppStorage) {
    testing_support::TempDir dir;
    AppStorage storage(dir.path());
    auto native = NativeServices::desktop(storage);
    EXPECT_FALSE(native->social().isSupported());
    EXPECT_FALSE(native->iosStore().isSupported());
    EXPECT_FALSE(native->androidBilling().isSupported());
    EXPECT_FALSE(native->push().isSupported());
    std::string id = native->device().deviceId();
    // The id is stored in the file with a line break after it, which is not part of the id that
    // deviceId() returns.
    EXPECT_EQ(storage.readFile("deviceId"), id + "\n");
    // A second set on the same storage has to read the stored id back and not make a new one.
    EXPECT_EQ(NativeServices::desktop(storage)->device().deviceId(), id);
}
