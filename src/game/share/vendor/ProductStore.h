#pragma once
#include <memory>
#include <string>
#include <vector>

#include "runtime/platform/NativeExtension.h"
#include "runtime/signal/Connection.h"
#include "runtime/signal/Signal.h"

namespace game {

struct StoreTransaction {
    std::string identifier;
    std::string receipt;
};

// One event of the product store with its transactions.
struct ProductStoreEvent {
    static constexpr const char* PRODUCT_DETAILS_SUCCESS = "productDetailsSuccess";
    static constexpr const char* PRODUCT_DETAILS_FAIL = "productDetailsFail";
    static constexpr const char* PURCHASE_SUCCESS = "purchaseSuccess";
    static constexpr const char* PURCHASE_CANCEL = "purchaseCancel";
    static constexpr const char* PURCHASE_FAIL = "purchaseFail";
    static constexpr const char* FINISH_SUCCESS = "finishSuccess";
    static constexpr const char* RESTORE_SUCCESS = "restoreSuccess";
    static constexpr const char* RESTORE_FAIL = "restoreFail";
    static constexpr const char* RESTORE_COMPLETE = "restoreComplete";
    std::string type;
    std::vector<StoreTransaction> transactions;
};

// The App Store's in-app purchase store. Its reports carry the event type as the code and
// the transactions as a JSON list of {"identifier", "receipt"}; a report of another type or
// whose list does not read is logged and dropped.
class ProductStore {
public:
    static constexpr const char* kExtensionId = "store.products";

    explicit ProductStore(rt::NativeExtensions& extensions);

    void requestProductsInfo(const std::vector<std::string>& productIds);
    void makePurchaseTransaction(const std::string& productId, std::int32_t quantity);
    void finishTransaction(const std::string& transactionId);

    rt::Signal<const ProductStoreEvent&> events;

private:
    void onStatus(const std::string& code, const std::string& level);
    std::shared_ptr<rt::ExtensionContext> context_;
    rt::Connection status_;
};

}  // namespace game
