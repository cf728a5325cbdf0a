/*
 * Declares the messages that take a client from gateway login to a character in the game. The
 * client sends 11_1 and gets 11_4; if that says the character must be created, 11_6 asks for it
 * and 11_7 brings the result. 11_2 then enters the game. Each struct describes its payload in
 * Fields(), and the registrar at the end gathers all six under the family tag.
 */
#pragma once
// Family 11: gateway login and player creation.
#include <cstdint>
#include <string>

#include "game/network/api/Uint64.h"
#include "game/network/impl/FamilyRegistrar.h"
#include "game/network/impl/GNetMessage.h"

namespace game {

// The family id is kept once here; each message adds its number as the last template argument, so
// 11 and 4 together make 11_4.
struct ClienAndGatewayLogin {
    static constexpr int kId = 11;
    static constexpr std::string_view kSide = "Gateway";
    static constexpr std::string_view kPart = "ClienAndGatewayLogin";
};

// 11_1 login at the gateway; reply 11_4.
struct GatewayClienAndGatewayLogin_Client2GatewayLogin
    : GNetMessage<GatewayClienAndGatewayLogin_Client2GatewayLogin, ClienAndGatewayLogin, 1> {
    using Self = GatewayClienAndGatewayLogin_Client2GatewayLogin;
    static constexpr const char* SName = "Client2GatewayLogin";
    Uint64 AccountID;
    static constexpr auto Fields() { return std::make_tuple(wire::field<wire::U64>("AccountID", &Self::AccountID)); }
};

// 11_2 enter the game; no reply awaited.
struct GatewayClienAndGatewayLogin_Client2GatewayEnterGame
    : GNetMessage<GatewayClienAndGatewayLogin_Client2GatewayEnterGame, ClienAndGatewayLogin, 2> {
    static constexpr const char* SName = "Client2GatewayEnterGame";
    // Alone in this family, this message has no account id, so it does not say by itself who
    // enters.
    static constexpr auto Fields() { return std::make_tuple(); }
};

// 11_4 the player's state at the gateway: NeedCreate 0 exists, 1 must be created.
struct GatewayClienAndGatewayLogin_Gateway2ClientPlayerInfo
    : GNetMessage<GatewayClienAndGatewayLogin_Gateway2ClientPlayerInfo, ClienAndGatewayLogin, 4> {
    using Self = GatewayClienAndGatewayLogin_Gateway2ClientPlayerInfo;
    static constexpr const char* SName = "Gateway2ClientPlayerInfo";
    Uint64 AccountID;
    // Held in 32 bits but described as I8: 0 and 1 fit into one byte, a value such as 300 would
    // not.
    std::int32_t NeedCreate = 0;
    std::string PlayerName;
    static constexpr auto Fields() {
        using namespace wire;
        // The name has the same wire type, Str<37>, here and in 11_6. Change both together, or a
        // name that fits one message may not fit the other.
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID), field<I8>("NeedCreate", &Self::NeedCreate),
                               field<Str<37>>("PlayerName", &Self::PlayerName));
    }
};

// 11_6 character creation; reply 11_7.
struct GatewayClienAndGatewayLogin_Client2GatewayCreatePlayer
    : GNetMessage<GatewayClienAndGatewayLogin_Client2GatewayCreatePlayer, ClienAndGatewayLogin, 6> {
    using Self = GatewayClienAndGatewayLogin_Client2GatewayCreatePlayer;
    static constexpr const char* SName = "Client2GatewayCreatePlayer";
    Uint64 llAccountID;
    std::int32_t dwHeadPic = 0;
    std::string szPlayerName;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("llAccountID", &Self::llAccountID), field<I32>("dwHeadPic", &Self::dwHeadPic),
                               field<Str<37>>("szPlayerName", &Self::szPlayerName));
    }
};

// 11_7 character-creation result.
struct GatewayClienAndGatewayLogin_Gateway2ClientCreatePlayer
    : GNetMessage<GatewayClienAndGatewayLogin_Gateway2ClientCreatePlayer, ClienAndGatewayLogin, 7> {
    using Self = GatewayClienAndGatewayLogin_Gateway2ClientCreatePlayer;
    static constexpr const char* SName = "Gateway2ClientCreatePlayer";
    Uint64 AccountID;
    // Described as I8 like NeedCreate, so result codes have to fit into one byte.
    std::int32_t Res = 0;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID), field<I8>("Res", &Self::Res));
    }
};

// 11_8 sent by the gateway; nothing listens to it.
struct GatewayClienAndGatewayLogin_Gateway2ClientLogin
    : GNetMessage<GatewayClienAndGatewayLogin_Gateway2ClientLogin, ClienAndGatewayLogin, 8> {
    using Self = GatewayClienAndGatewayLogin_Gateway2ClientLogin;
    static constexpr const char* SName = "Gateway2ClientLogin";
    Uint64 AccountID;
    static constexpr auto Fields() { return std::make_tuple(wire::field<wire::U64>("AccountID", &Self::AccountID)); }
};

// The numbers 3 and 5 have no struct here. A new message needs both its struct and an entry in
// this list.
struct GatewayClienAndGatewayLoginFamily
    : FamilyRegistrar<GatewayClienAndGatewayLogin_Client2GatewayLogin,
                      GatewayClienAndGatewayLogin_Client2GatewayEnterGame,
                      GatewayClienAndGatewayLogin_Gateway2ClientPlayerInfo,
                      GatewayClienAndGatewayLogin_Client2GatewayCreatePlayer,
                      GatewayClienAndGatewayLogin_Gateway2ClientCreatePlayer,
                      GatewayClienAndGatewayLogin_Gateway2ClientLogin> {};

}  // namespace game
