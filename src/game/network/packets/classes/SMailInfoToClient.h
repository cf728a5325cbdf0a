/*
 * Describes one mail record whose last field is a list of nested records. Fields() gives the wire
 * type of each member, and the list entry names SMailAccessoriesInfo as its element, so each
 * attachment is laid out by that class's own field list.
 */
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "game/network/api/Record.h"
#include "game/network/api/Uint64.h"
#include "game/network/packets/classes/SMailAccessoriesInfo.h"

namespace game {

// One mail with its attachments (306 bytes plus 8 per attachment).
class SMailInfoToClient : public GNetRecord<SMailInfoToClient> {
public:
    static constexpr const char* SName = "SMailInfoToClient";
    static constexpr int ClassID = 9;
    static constexpr int ID_dwKey = 1;
    static constexpr int ID_llSendAccountID = 2;
    static constexpr int ID_szSendName = 3;
    static constexpr int ID_dwCreateTime = 4;
    static constexpr int ID_dwMailType = 5;
    static constexpr int ID_dwIsRead = 6;
    static constexpr int ID_szTextFile = 7;
    static constexpr int ID_listAccessories = 8;

    std::int32_t dwKey = 0;
    Uint64 llSendAccountID;
    std::string szSendName;
    std::int32_t dwCreateTime = 0;
    std::int32_t dwMailType = 0;
    std::int32_t dwIsRead = 0;
    std::string szTextFile;
    // The one part of the mail that varies in size; a mail without attachments has an empty
    // vector.
    std::vector<SMailAccessoriesInfo> listAccessories;

    static constexpr auto Fields() {
        using namespace wire;
        using S = SMailInfoToClient;
        // The fields before the list take 4 + 8 + 37 + 3 * 4 + 241 = 302 bytes. The other 4 of the
        // fixed 306 belong to the list itself, so a mail with two attachments takes 306 + 2 * 8 =
        // 322.
        return std::make_tuple(
            field<I32>(ID_dwKey, "dwKey", &S::dwKey),
            field<U64>(ID_llSendAccountID, "llSendAccountID", &S::llSendAccountID),
            field<Str<37>>(ID_szSendName, "szSendName", &S::szSendName),
            field<I32>(ID_dwCreateTime, "dwCreateTime", &S::dwCreateTime),
            field<I32>(ID_dwMailType, "dwMailType", &S::dwMailType), field<I32>(ID_dwIsRead, "dwIsRead", &S::dwIsRead),
            field<Str<241>>(ID_szTextFile, "szTextFile", &S::szTextFile),
            field<Arr<Rec<SMailAccessoriesInfo>>>(ID_listAccessories, "listAccessories", &S::listAccessories));
    }
};

}  // namespace game
