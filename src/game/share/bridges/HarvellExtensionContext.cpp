/*
 * Drives a native payment and login extension on Android and reads its results back as JSON.
 * Requests go out through call, and the extension answers with status reports that onStatus turns
 * into events. Those events carry no result, so a listener follows up with getProfile or
 * getTransactions to fetch it. Off Android no context is created, and every operation falls
 * through without effect.
 */
#include "game/share/bridges/HarvellExtensionContext.h"

#include <nlohmann/json.hpp>

#include "runtime/log/Log.h"

namespace game {

namespace {

// The JSON object's text fields by key; a key that is missing or no text stays empty.
std::optional<nlohmann::json> parseObject(const std::optional<std::string>& text, const char* what) {
    if (!text) return std::nullopt;
    auto j = nlohmann::json::parse(*text, nullptr, false);
    // Parsing runs with exceptions off, so malformed text yields a discarded value rather than a
    // throw. That value is no object either, so broken JSON and valid JSON such as [1] both end
    // here.
    if (!j.is_object()) {
        rt::log("sdk", std::string("Harvell: ") + what + " is no JSON object; ignored", 5);
        return std::nullopt;
    }
    return j;
}

// The type check keeps get from throwing on a number or null. A status sent as the text "0" comes
// back as "0", but a numeric 0 comes back empty.
std::string textOf(const nlohmann::json& j, const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

// The match is case-sensitive and may sit anywhere in the manufacturer text, so "Android Linux"
// counts and "android" does not.
HarvellExtensionContext::HarvellExtensionContext(rt::NativeExtensions& extensions, const rt::SystemIdentity& identity)
    : _usedInAndroid(identity.manufacturer.find("Android") != std::string::npos) {
    if (!_usedInAndroid) return;
    context_ = extensions.create(kExtensionId, "");
    if (!context_) {
        rt::log("sdk", std::string("native extension \"") + kExtensionId + "\" is missing", 5);
        return;
    }
    status_ = context_->status.add([this](const std::string& code, const std::string& level) { onStatus(code, level); });
}

std::optional<std::string> HarvellExtensionContext::call(const std::string& name, rt::NativeArgs args) {
    // The empty result passes through parseObject without a log line, so the getters return
    // nothing quietly here.
    if (!_usedInAndroid || !context_) return std::nullopt;
    return context_->call(name, args);
}

void HarvellExtensionContext::init(const std::string& appID) {
    if (!_usedInAndroid) return;
    rt::log("sdk", "Harvell: init");
    call("HarvellInit", {appID});
}

void HarvellExtensionContext::login() {
    if (!_usedInAndroid) return;
    rt::log("sdk", "Harvell: login");
    call("HarvellLogin");
}

void HarvellExtensionContext::pay(const std::string& productId, const std::string& productName,
                                  const std::string& productDesc, const std::string& orderId,
                                  const std::string& amount, const std::string& extraData) {
    if (!_usedInAndroid) return;
    rt::log("sdk", "Harvell: pay " + productId);
    call("HarvellPay", {productId, productName, productDesc, orderId, amount, extraData});
}

std::optional<HarvellUserProfile> HarvellExtensionContext::getProfile() {
    auto j = parseObject(call("HarvellGetProfile"), "the profile");
    if (!j) return std::nullopt;
    return HarvellUserProfile{textOf(*j, "status"), textOf(*j, "userId"), textOf(*j, "userName"),
                              textOf(*j, "sex"),    textOf(*j, "token"),  textOf(*j, "msg")};
}

std::optional<HarvellTransactions> HarvellExtensionContext::getTransactions() {
    auto j = parseObject(call("HarvellGetTransactions"), "the transactions");
    if (!j) return std::nullopt;
    return HarvellTransactions{textOf(*j, "status"), textOf(*j, "orderId"), textOf(*j, "msg")};
}

void HarvellExtensionContext::fix() { call("Fix"); }

void HarvellExtensionContext::onStatus(const std::string& code, const std::string& level) {
    rt::log("sdk", "Harvell report " + code + " " + level);
    // Code and level must both match. The login code with any other level is logged above and
    // dispatches nothing.
    if (code == HarvellExtensionEvent::AUTHORATION_RECEIVED && level == HarvellExtensionEvent::AUTHENTICATE_LOGINFINISHED)
        events.dispatch(HarvellExtensionEvent{HarvellExtensionEvent::AUTHENTICATE_LOGINFINISHED, {}, {}});
    else if (code == HarvellExtensionEvent::PURCHASED_EVENT && level == HarvellExtensionEvent::TRANSATIONS_FINISHED)
        events.dispatch(HarvellExtensionEvent{HarvellExtensionEvent::TRANSATIONS_FINISHED, {}, {}});
}

}  // namespace game
