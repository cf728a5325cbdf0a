/*
 * Holds the payment traffic of the family: four request and reply pairs and one push. On the order
 * route the client first gets an order id in 43_2 and passes an id of the same form in 43_3 to
 * have the payment checked, and 43_7 reports the credited order without being asked. The receipt
 * route in 43_8 and 43_9 uses no order id and sends the receipt text itself. The refund wheel has
 * its own pair and shares only the account field with the rest.
 */
#pragma once
// Family 43: payment orders and checks, the refund wheel, credited orders and receipts.
#include <cstdint>
#include <string>
#include <vector>

#include "game/network/api/Uint64.h"
#include "game/network/impl/FamilyRegistrar.h"
#include "game/network/impl/GNetMessage.h"

namespace game {

// Family tag for all nine messages, so 43 is written once and the second number comes from each
// struct's base argument.
struct ClienAndGamePay {
    static constexpr int kId = 43;
    static constexpr std::string_view kSide = "Gateway";
    static constexpr std::string_view kPart = "ClienAndGamePay";
};

// 43_1 ask for an order id; dwPlt is the platform id here; reply 43_2.
struct GatewayClienAndGamePay_Clien2GameGetPayOrderID
    : GNetMessage<GatewayClienAndGamePay_Clien2GameGetPayOrderID, ClienAndGamePay, 1> {
    using Self = GatewayClienAndGamePay_Clien2GameGetPayOrderID;
    static constexpr const char* SName = "Clien2GameGetPayOrderID";
    Uint64 AccountID;
    // The same field name has two meanings in this family: here a platform id, in 43_3 and 43_8 a
    // channel id. Do not carry the value over from one request to the next.
    std::int32_t dwPlt = 0;
    std::int32_t dwToolID = 0;
    std::int32_t dwPayType = 0;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID), field<I32>("dwPlt", &Self::dwPlt),
                               field<I32>("dwToolID", &Self::dwToolID), field<I32>("dwPayType", &Self::dwPayType));
    }
};

// 43_2 reply to 43_1.
struct GatewayClienAndGamePay_Game2ClienGetPayOrderID
    : GNetMessage<GatewayClienAndGamePay_Game2ClienGetPayOrderID, ClienAndGamePay, 2> {
    using Self = GatewayClienAndGamePay_Game2ClienGetPayOrderID;
    static constexpr const char* SName = "Game2ClienGetPayOrderID";
    Uint64 AccountID;
    // The only content besides the account. There is no result code, so a caller has just this
    // string to judge by, and it is empty until filled.
    std::string szOrderID;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID),
                               field<Str<65>>("szOrderID", &Self::szOrderID));
    }
};

// 43_3 check a payment; dwPlt carries the channel id; reply 43_4.
struct GatewayClienAndGamePay_Clien2GameCheckPayInfo
    : GNetMessage<GatewayClienAndGamePay_Clien2GameCheckPayInfo, ClienAndGamePay, 3> {
    using Self = GatewayClienAndGamePay_Clien2GameCheckPayInfo;
    static constexpr const char* SName = "Clien2GameCheckPayInfo";
    Uint64 AccountID;
    // Takes the channel id, not the platform id that was sent in 43_1 under this name.
    std::int32_t dwPlt = 0;
    // Uses the same Str size, 65, as 43_2 and 43_7. Keep the three equal, so that an id received
    // in one message fits the others unchanged.
    std::string szOrderID;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID), field<I32>("dwPlt", &Self::dwPlt),
                               field<Str<65>>("szOrderID", &Self::szOrderID));
    }
};

// 43_4 reply to 43_3.
struct GatewayClienAndGamePay_Game2ClienCheckPayInfo
    : GNetMessage<GatewayClienAndGamePay_Game2ClienCheckPayInfo, ClienAndGamePay, 4> {
    using Self = GatewayClienAndGamePay_Game2ClienCheckPayInfo;
    static constexpr const char* SName = "Game2ClienCheckPayInfo";
    Uint64 AccountID;
    // The answer does not name the order, so the caller has to keep the id it sent in 43_3 until
    // this arrives. A fresh struct also holds 0, so the value means something only after decoding.
    std::int32_t dwResult = 0;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID), field<I32>("dwResult", &Self::dwResult));
    }
};

// 43_5 spin the refund wheel; reply 43_6.
struct GatewayClienAndGamePay_Client2GameRunrestitution
    : GNetMessage<GatewayClienAndGamePay_Client2GameRunrestitution, ClienAndGamePay, 5> {
    using Self = GatewayClienAndGamePay_Client2GameRunrestitution;
    // This pair is spelled Client, while the earlier messages use Clien. The string follows the
    // struct's own name, so copy it exactly rather than deriving it from a neighbour.
    static constexpr const char* SName = "Client2GameRunrestitution";
    Uint64 AccountID;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID));
    }
};

// 43_6 reply to 43_5.
struct GatewayClienAndGamePay_Game2ClientRunrestitution
    : GNetMessage<GatewayClienAndGamePay_Game2ClientRunrestitution, ClienAndGamePay, 6> {
    using Self = GatewayClienAndGamePay_Game2ClientRunrestitution;
    static constexpr const char* SName = "Game2ClientRunrestitution";
    Uint64 AccountID;
    std::int32_t dwResult = 0;
    // A second value beside the result code: read dwResult first, since both start at 0 and a zero
    // here does not by itself show whether the spin worked.
    std::int32_t dwRestitutionID = 0;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID), field<I32>("dwResult", &Self::dwResult),
                               field<I32>("dwRestitutionID", &Self::dwRestitutionID));
    }
};

// 43_7 push: an order was credited.
struct GatewayClienAndGamePay_Game2Client_to_the_account
    : GNetMessage<GatewayClienAndGamePay_Game2Client_to_the_account, ClienAndGamePay, 7> {
    using Self = GatewayClienAndGamePay_Game2Client_to_the_account;
    static constexpr const char* SName = "Game2Client_to_the_account";
    Uint64 AccountID;
    // As this is a push, the order id is the only link to a purchase. The handler has to match it
    // against ids it knows rather than assume that the latest order is meant.
    std::string szOrderID;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID),
                               field<Str<65>>("szOrderID", &Self::szOrderID));
    }
};

// 43_8 check a store receipt; dwPlt carries the channel id; the receipt is never logged; reply 43_9.
struct GatewayClienAndGamePay_Clien2Game_Check_Receipt
    : GNetMessage<GatewayClienAndGamePay_Clien2Game_Check_Receipt, ClienAndGamePay, 8> {
    using Self = GatewayClienAndGamePay_Clien2Game_Check_Receipt;
    static constexpr const char* SName = "Clien2Game_Check_Receipt";
    Uint64 AccountID;
    std::int32_t dwPlt = 0;
    std::int32_t dwToolID = 0;
    // Described with secret instead of field, which sets it apart from the other strings here and
    // keeps it out of the logs. Changing it back to a plain field would drop that mark. Its Str
    // size is 3000, far above the 65 of an order id, so the two wire types are not
    // interchangeable.
    std::string szReceipt;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID), field<I32>("dwPlt", &Self::dwPlt),
                               field<I32>("dwToolID", &Self::dwToolID),
                               secret<Str<3000>>("szReceipt", &Self::szReceipt));
    }
};

// 43_9 reply to 43_8.
struct GatewayClienAndGamePay_Game2Client_Check_Receipt
    : GNetMessage<GatewayClienAndGamePay_Game2Client_Check_Receipt, ClienAndGamePay, 9> {
    using Self = GatewayClienAndGamePay_Game2Client_Check_Receipt;
    static constexpr const char* SName = "Game2Client_Check_Receipt";
    Uint64 AccountID;
    std::int32_t dwResult = 0;
    // Identifies the transaction the result belongs to, where 43_4 has only a code. Its Str size
    // is 32, smaller than the 65 of an order id, so an order id should not be put here.
    std::string szTransaction_id;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID), field<I32>("dwResult", &Self::dwResult),
                               field<Str<32>>("szTransaction_id", &Self::szTransaction_id));
    }
};

// The push 43_7 sits between two pairs, so the odd and even pattern of request and reply stops
// there: 43_8 is a request and 43_9 its answer.
struct GatewayClienAndGamePayFamily
    : FamilyRegistrar<
          GatewayClienAndGamePay_Clien2GameGetPayOrderID, GatewayClienAndGamePay_Game2ClienGetPayOrderID,
          GatewayClienAndGamePay_Clien2GameCheckPayInfo, GatewayClienAndGamePay_Game2ClienCheckPayInfo,
          GatewayClienAndGamePay_Client2GameRunrestitution, GatewayClienAndGamePay_Game2ClientRunrestitution,
          GatewayClienAndGamePay_Game2Client_to_the_account, GatewayClienAndGamePay_Clien2Game_Check_Receipt,
          GatewayClienAndGamePay_Game2Client_Check_Receipt> {};

}  // namespace game
