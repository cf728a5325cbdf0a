/*
 * Describes a chat record as two small codes and two texts, with Fields() giving each its id, name
 * and wire width.
 */
#pragma once
#include <cstdint>
#include <string>

#include "game/network/api/Record.h"

namespace game {

// One chat record (189 bytes); kind 2 is a system notice.
class SChatInfo : public GNetRecord<SChatInfo> {
public:
    static constexpr const char* SName = "SChatInfo";
    static constexpr int ClassID = 12;
    static constexpr int ID_ucType = 1;
    static constexpr int ID_ucChannel = 2;
    static constexpr int ID_szTargetName = 3;
    static constexpr int ID_szContent = 4;

    // Held in 32 bits but one byte on the wire through I8, as is ucChannel, so values must fit in
    // 8 bits.
    std::int32_t ucType = 0;
    std::int32_t ucChannel = 0;
    std::string szTargetName;
    std::string szContent;

    static constexpr auto Fields() {
        using namespace wire;
        using S = SChatInfo;
        // The widths add up to the 189 bytes: 1 + 1 + 37 + 150.
        return std::make_tuple(field<I8>(ID_ucType, "ucType", &S::ucType),
                               field<I8>(ID_ucChannel, "ucChannel", &S::ucChannel),
                               field<Str<37>>(ID_szTargetName, "szTargetName", &S::szTargetName),
                               field<Str<150>>(ID_szContent, "szContent", &S::szContent));
    }
};

}  // namespace game
