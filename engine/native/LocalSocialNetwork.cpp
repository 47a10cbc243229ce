#include "engine/native/LocalSocialNetwork.hpp"

#include "engine/core/Juggler.hpp"
#include "engine/system/NativeAlert.hpp"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

constexpr int kOkButton = 0;

std::string requestKind(const std::string& data) {
    nlohmann::json parsed = nlohmann::json::parse(data, nullptr, false);
    if (!parsed.is_object()) return {};
    auto type = parsed.find("type");
    return type != parsed.end() && type->is_string() ? type->get<std::string>() : std::string();
}

} // namespace

LocalSocialNetwork::LocalSocialNetwork(TestProfile profile, NativeAlert& alert)
    : profile_(std::move(profile)), alert_(alert) {}

void LocalSocialNetwork::setLoginHandlers(LoggedInHandler loggedIn, LoginFailedHandler failed) {
    loggedIn_ = std::move(loggedIn);
    failed_ = std::move(failed);
}

void LocalSocialNetwork::login(const std::vector<std::string>&) {
    Juggler::main().delayedCall(owner_, 0, [this] {
        if (profile_.id.empty()) {
            if (failed_) failed_("no test profile is set");
            return;
        }
        authenticated_ = true;
        if (loggedIn_) loggedIn_();
    });
}

void LocalSocialNetwork::requestOwnProfile(ProfileCallback callback) {
    Juggler::main().delayedCall(owner_, 0, [this, callback = std::move(callback)] {
        if (!callback) return;
        if (!authenticated_)
            callback({false, {}, "not signed in"});
        else
            callback({true, {{profile_.id, profile_.name}}, {}});
    });
}

std::string LocalSocialNetwork::dialogTitle(const RequestDialog& dialog) {
    if (dialog.title && !dialog.title->empty()) return *dialog.title;
    std::string kind = requestKind(dialog.data);
    if (kind == "askfor") return "Ask for lives";
    if (kind == "turn") return "Turn reminder";
    if (kind == "invite") return "Invitation";
    return "Request";
}

std::string LocalSocialNetwork::dialogText(const RequestDialog& dialog) {
    std::string text = dialog.message + "\n\nTo:";
    std::size_t start = 0;
    while (start <= dialog.recipients.size()) {
        std::size_t comma = dialog.recipients.find(',', start);
        if (comma == std::string::npos) comma = dialog.recipients.size();
        if (comma > start) text += "\n" + dialog.recipients.substr(start, comma - start);
        start = comma + 1;
    }
    return text;
}

void LocalSocialNetwork::openRequestDialog(const RequestDialog& dialog, DialogCallback callback) {
    auto answer = std::make_shared<DialogCallback>(std::move(callback));
    bool shown = alert_.show(dialogTitle(dialog), dialogText(dialog), {"OK", "Cancel"}, [answer](int button) {
        if (*answer) (*answer)(button == kOkButton ? DialogResult::Finished : DialogResult::Cancelled);
    });
    if (!shown && *answer) (*answer)(DialogResult::Failed);
}

} // namespace engine
