/*
 * Declares the messages of family 1 as plain structs whose static Fields() describes how each
 * member is laid out on the wire. Each struct passes itself, the family tag and its message number
 * to GNetMessage, and the registrar at the end gathers them for the table in NetworkFamilies. A
 * login (1_4 or 1_14) is answered by 1_6, the list request 1_9 by parts and an end mark, and the
 * choice 1_12 by the gateway address in 1_13. The account id returned by the login reply has the
 * same type as the one the server choice sends.
 */
#pragma once
// Family 1: client and account server (login, server list, server choice).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game/network/api/Uint64.h"
#include "game/network/impl/FamilyRegistrar.h"
#include "game/network/impl/GNetMessage.h"
#include "game/network/packets/classes/ServerInfo.h"

namespace game {

// A tag type with static constants only; the messages below name it as their second template
// argument, so a change here reaches all of them.
struct ClientAndAccountLogin {
    // The first half of the numbers in the comments below: 1_4 is family 1, message 4. The table
    // in NetworkFamilies repeats this 1 by hand, so the two have to be changed together.
    static constexpr int kId = 1;
    // Side and part joined give "AccountClientAndAccountLogin", the prefix of the struct names
    // below; each SName holds what follows the underscore.
    static constexpr std::string_view kSide = "Account";
    static constexpr std::string_view kPart = "ClientAndAccountLogin";
};

// 1_1 registration request; never sent.
struct AccountClientAndAccountLogin_Client2AccountReqregister
    : GNetMessage<AccountClientAndAccountLogin_Client2AccountReqregister, ClientAndAccountLogin, 1> {
    using Self = AccountClientAndAccountLogin_Client2AccountReqregister;
    static constexpr const char* SName = "Client2AccountReqregister";
    std::string Name;
    std::string PassWord;
    std::int32_t dwPlt = 0;
    // A function rather than a static constant, because its body is compiled as if the class were
    // complete and may therefore take pointers to the members. The wire type is chosen per field,
    // apart from the member's C++ type.
    static constexpr auto Fields() {
        using namespace wire;
        // These widths are written out here and do not follow kTextBytes of the 1_4 login, so
        // changing that constant leaves this message as it is.
        return std::make_tuple(field<Str<17>>("Name", &Self::Name), secret<Str<17>>("PassWord", &Self::PassWord),
                               field<I32>("dwPlt", &Self::dwPlt));
    }
};

// 1_3 registration reply.
struct AccountClientAndAccountLogin_Account2ClientReqregister
    : GNetMessage<AccountClientAndAccountLogin_Account2ClientReqregister, ClientAndAccountLogin, 3> {
    using Self = AccountClientAndAccountLogin_Account2ClientReqregister;
    static constexpr const char* SName = "Account2ClientReqregister";
    // The member is 32 bits wide but travels as an I8, so only values that fit one byte can
    // arrive.
    std::int32_t byResult = 0;
    static constexpr auto Fields() { return std::make_tuple(wire::field<wire::I8>("byResult", &Self::byResult)); }
};

// 1_4 login by name and password; reply 1_6.
struct AccountClientAndAccountLogin_Client2AccountLogin
    : GNetMessage<AccountClientAndAccountLogin_Client2AccountLogin, ClientAndAccountLogin, 4> {
    using Self = AccountClientAndAccountLogin_Client2AccountLogin;
    static constexpr const char* SName = "Client2AccountLogin";
    // Bytes of UTF-8 that the name and the password fields each hold.
    static constexpr std::size_t kTextBytes = 17;
    // The width counts bytes, not characters. A common Chinese character takes 3 bytes in UTF-8,
    // so five of them (15 bytes) fit in 17 and six (18 bytes) do not. A text wider than its field
    // makes the service refuse the request, and RequestHelper then shows its toast and waits for
    // nothing.
    std::string Name;
    std::string PassWord;
    std::int32_t dwPlt = 0;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<Str<kTextBytes>>("Name", &Self::Name),
                               secret<Str<kTextBytes>>("PassWord", &Self::PassWord), field<I32>("dwPlt", &Self::dwPlt));
    }
};

// 1_6 reply to 1_4 and 1_14.
struct AccountClientAndAccountLogin_Account2ClientLogin
    : GNetMessage<AccountClientAndAccountLogin_Account2ClientLogin, ClientAndAccountLogin, 6> {
    using Self = AccountClientAndAccountLogin_Account2ClientLogin;
    // Both login requests wait on this one message, so the reply alone does not tell which of them
    // it answers.
    static constexpr const char* SName = "Account2ClientLogin";
    std::int32_t Res = 0;
    // Has no initialiser, unlike the integers, because Uint64 is a class and its own constructor
    // sets it up.
    Uint64 AccountID;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<I8>("Res", &Self::Res), field<U64>("AccountID", &Self::AccountID));
    }
};

// 1_7 login by an id text; never sent.
struct AccountClientAndAccountLogin_Client2AccountLoginFromID
    : GNetMessage<AccountClientAndAccountLogin_Client2AccountLoginFromID, ClientAndAccountLogin, 7> {
    using Self = AccountClientAndAccountLogin_Client2AccountLoginFromID;
    static constexpr const char* SName = "Client2AccountLoginFromID";
    std::string id;
    std::int32_t dwPlt = 0;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<Str<50>>("id", &Self::id), field<I32>("dwPlt", &Self::dwPlt));
    }
};

// 1_9 asks for the server list; replies: any number of 1_10, then 1_11.
struct AccountClientAndAccountLogin_Client2AccountServerList
    : GNetMessage<AccountClientAndAccountLogin_Client2AccountServerList, ClientAndAccountLogin, 9> {
    using Self = AccountClientAndAccountLogin_Client2AccountServerList;
    static constexpr const char* SName = "Client2AccountServerList";
    std::int32_t VersionID = 0;
    static constexpr auto Fields() { return std::make_tuple(wire::field<wire::I32>("VersionID", &Self::VersionID)); }
};

// 1_10 one part of the server list.
struct AccountClientAndAccountLogin_Account2ClientServerListInfo
    : GNetMessage<AccountClientAndAccountLogin_Account2ClientServerListInfo, ClientAndAccountLogin, 10> {
    using Self = AccountClientAndAccountLogin_Account2ClientServerListInfo;
    static constexpr const char* SName = "Account2ClientServerListInfo";
    // Holds the servers of this part only, so a receiver has to append part after part. A listener
    // added with Replies::Once would hear the first part and miss the rest; use Replies::Every.
    std::vector<ServerInfo> ServerList;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<Arr<Rec<ServerInfo>>>("ServerList", &Self::ServerList));
    }
};

// 1_11 end of the server list.
struct AccountClientAndAccountLogin_Account2ClientServerList
    : GNetMessage<AccountClientAndAccountLogin_Account2ClientServerList, ClientAndAccountLogin, 11> {
    using Self = AccountClientAndAccountLogin_Account2ClientServerList;
    // The message to wait for after 1_9: the number of parts is not fixed and may be zero, so only
    // this one tells that the list is complete.
    static constexpr const char* SName = "Account2ClientServerList";
    std::int32_t VersionID = 0;
    static constexpr auto Fields() { return std::make_tuple(wire::field<wire::I32>("VersionID", &Self::VersionID)); }
};

// 1_12 choice of a server; reply 1_13.
struct AccountClientAndAccountLogin_Client2AccountSelectServer
    : GNetMessage<AccountClientAndAccountLogin_Client2AccountSelectServer, ClientAndAccountLogin, 12> {
    using Self = AccountClientAndAccountLogin_Client2AccountSelectServer;
    static constexpr const char* SName = "Client2AccountSelectServer";
    Uint64 AccountID;
    // Both ids are 32-bit members sent as I16, so a value above 32767 does not fit its field.
    std::int32_t GroupID = 0;
    std::int32_t ServerID = 0;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID), field<I16>("GroupID", &Self::GroupID),
                               field<I16>("ServerID", &Self::ServerID));
    }
};

// 1_13 the chosen server's gateway address. The port is unsigned 16-bit.
struct AccountClientAndAccountLogin_Account2ClientSelectServer
    : GNetMessage<AccountClientAndAccountLogin_Account2ClientSelectServer, ClientAndAccountLogin, 13> {
    using Self = AccountClientAndAccountLogin_Account2ClientSelectServer;
    static constexpr const char* SName = "Account2ClientSelectServer";
    std::int32_t Res = 0;
    Uint64 AccountID;
    std::string IP;
    // Kept in 32 bits so that the upper half of the port range stays positive: 40000 read as a
    // signed 16-bit number would be -25536.
    std::int32_t Port = 0;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<I8>("Res", &Self::Res), field<U64>("AccountID", &Self::AccountID),
                               field<Str<16>>("IP", &Self::IP), field<U16>("Port", &Self::Port));
    }
};

// 1_14 login through a store platform's SDK; reply 1_6.
struct AccountClientAndAccountLogin_Client2AccountSDKLogin
    : GNetMessage<AccountClientAndAccountLogin_Client2AccountSDKLogin, ClientAndAccountLogin, 14> {
    using Self = AccountClientAndAccountLogin_Client2AccountSDKLogin;
    static constexpr const char* SName = "Client2AccountSDKLogin";
    std::int32_t dwLoginWay = 0;
    std::int32_t dwPlt = 0;
    std::string szSessionID;
    std::string szUserId;
    std::string szAddition;
    static constexpr auto Fields() {
        using namespace wire;
        // The widths are bytes and differ per text, so each has its own limit. The session id and
        // the addition are declared through secret, like the passwords above, while the user id is
        // an ordinary field; keep that distinction when adding a field.
        return std::make_tuple(field<I32>("dwLoginWay", &Self::dwLoginWay), field<I32>("dwPlt", &Self::dwPlt),
                               secret<Str<33>>("szSessionID", &Self::szSessionID),
                               field<Str<65>>("szUserId", &Self::szUserId),
                               secret<Str<501>>("szAddition", &Self::szAddition));
    }
};

// The body is empty because RegisterCreator, whose address the NetworkFamilies table takes, is
// inherited from FamilyRegistrar. The list names the requests as well as the replies, in order of
// message number. A new message struct has to be added here too: declaring it above does not pass
// it to the registrar.
struct AccountClientAndAccountLoginFamily
    : FamilyRegistrar<AccountClientAndAccountLogin_Client2AccountReqregister,
                      AccountClientAndAccountLogin_Account2ClientReqregister,
                      AccountClientAndAccountLogin_Client2AccountLogin, AccountClientAndAccountLogin_Account2ClientLogin,
                      AccountClientAndAccountLogin_Client2AccountLoginFromID,
                      AccountClientAndAccountLogin_Client2AccountServerList,
                      AccountClientAndAccountLogin_Account2ClientServerListInfo,
                      AccountClientAndAccountLogin_Account2ClientServerList,
                      AccountClientAndAccountLogin_Client2AccountSelectServer,
                      AccountClientAndAccountLogin_Account2ClientSelectServer,
                      AccountClientAndAccountLogin_Client2AccountSDKLogin> {};

}  // namespace game
