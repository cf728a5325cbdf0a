/*
 * Forwards product queries, purchases and finishes to the native extension, and turns its status
 * reports into ProductStoreEvent objects. The requests return nothing; an outcome arrives through
 * onStatus, which checks the code, parses the level as JSON and dispatches on `events`. The
 * context created in the constructor serves both directions, so without it requests do nothing and
 * no report is heard.
 */
#include "game/share/vendor/ProductStore.h"

#include <algorithm>
#include <iterator>
#include <nlohmann/json.hpp>

#include "runtime/log/Log.h"

namespace game {

ProductStore::ProductStore(rt::NativeExtensions& extensions) : context_(extensions.create(kExtensionId, "")) {
    if (!context_) {
        rt::log("sdk", std::string("native extension \"") + kExtensionId + "\" is missing", 5);
        return;
    }
    // The handler captures `this`, so it is valid only while this object lives at the same
    // address.
    status_ = context_->status.add([this](const std::string& code, const std::string& level) { onStatus(code, level); });
}

void ProductStore::requestProductsInfo(const std::vector<std::string>& productIds) {
    if (!context_) return;
    // Each id becomes an argument of its own, not one list argument: {"a", "b"} calls with two
    // arguments, an empty vector with none.
    rt::NativeArgs args(productIds.begin(), productIds.end());
    context_->call("requestProductsInfo", args);
}

void ProductStore::makePurchaseTransaction(const std::string& productId, std::int32_t quantity) {
    if (context_) context_->call("makePurchaseTransaction", {productId, quantity});
}

void ProductStore::finishTransaction(const std::string& transactionId) {
    if (context_) context_->call("finishTransaction", {transactionId});
}

void ProductStore::onStatus(const std::string& code, const std::string& level) {
    static constexpr const char* kTypes[] = {
        ProductStoreEvent::PRODUCT_DETAILS_SUCCESS, ProductStoreEvent::PRODUCT_DETAILS_FAIL,
        ProductStoreEvent::PURCHASE_SUCCESS,        ProductStoreEvent::PURCHASE_CANCEL,
        ProductStoreEvent::PURCHASE_FAIL,           ProductStoreEvent::FINISH_SUCCESS,
        ProductStoreEvent::RESTORE_SUCCESS,         ProductStoreEvent::RESTORE_FAIL,
        ProductStoreEvent::RESTORE_COMPLETE};
    if (std::none_of(std::begin(kTypes), std::end(kTypes), [&](const char* t) { return code == t; })) {
        rt::log("sdk", "product store report \"" + code + "\" is unknown; ignored", 5);
        return;
    }
    ProductStoreEvent e{code, {}};
    // An empty level is accepted and gives an event without transactions.
    if (!level.empty()) {
        // With exceptions turned off, unreadable text gives a discarded value, which is not an
        // array, so the check below catches both bad JSON and JSON of another kind.
        const auto j = nlohmann::json::parse(level, nullptr, false);
        if (!j.is_array()) {
            rt::log("sdk", "product store report \"" + code + "\" has no readable transactions; ignored", 5);
            return;
        }
        for (const auto& t : j) {
            // Bad entries are skipped one by one, while an object with a missing or non-string
            // field still counts: [{"identifier": "a"}, 5] gives one transaction, "a" with an
            // empty receipt.
            if (!t.is_object()) continue;
            StoreTransaction tx;
            if (auto i = t.find("identifier"); i != t.end() && i->is_string()) tx.identifier = i->get<std::string>();
            if (auto r = t.find("receipt"); r != t.end() && r->is_string()) tx.receipt = r->get<std::string>();
            e.transactions.push_back(std::move(tx));
        }
    }
    events.dispatch(e);
}

}  // namespace game
