/*
 * Declares the messages of family 31 and registers them. Mails reach the client one at a time
 * through 31_1 and leave by key through 31_2, so the mail list is built up from pushes, and no
 * message here asks for it. Claiming attachments is the one exchange the client starts: 31_3 names
 * the mail by the same kind of key and 31_4 returns a result.
 */
#pragma once
// Family 31: mail pushes and the claim of attachments.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/network/api/Uint64.h"
#include "game/network/impl/FamilyRegistrar.h"
#include "game/network/impl/GNetMessage.h"
#include "game/network/packets/classes/SMailInfoToClient.h"

namespace game {

// Constants shared by the four messages, which take this type as a template argument; number 3
// with kId 31 is 31_3.
struct ClienAndGameMail {
    static constexpr int kId = 31;
    static constexpr std::string_view kSide = "Gateway";
    static constexpr std::string_view kPart = "ClienAndGameMail";
};

// 31_1 push: one whole mail.
struct GatewayClienAndGameMail_Game2ClientMailInfo
    : GNetMessage<GatewayClienAndGameMail_Game2ClientMailInfo, ClienAndGameMail, 1> {
    using Self = GatewayClienAndGameMail_Game2ClientMailInfo;
    static constexpr const char* SName = "Game2ClientMailInfo";
    Uint64 AccountID;
    // One record and not a list, so several mails mean several pushes. Null until filled; copying
    // the pointer keeps the mail after the message is gone.
    std::shared_ptr<SMailInfoToClient> stMailInfoToClient;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID),
                               field<Shared<SMailInfoToClient>>("stMailInfoToClient", &Self::stMailInfoToClient));
    }
};

// 31_2 push: remove the mail with this key.
struct GatewayClienAndGameMail_GameNotifyClientDeleteMail
    : GNetMessage<GatewayClienAndGameMail_GameNotifyClientDeleteMail, ClienAndGameMail, 2> {
    using Self = GatewayClienAndGameMail_GameNotifyClientDeleteMail;
    static constexpr const char* SName = "GameNotifyClientDeleteMail";
    Uint64 AccountID;
    // The key is all that identifies the mail, so the receiver has to find it among the mails it
    // already holds.
    std::int32_t dwKey = 0;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID), field<I32>("dwKey", &Self::dwKey));
    }
};

// 31_3 claim a mail's attachments; reply 31_4.
struct GatewayClienAndGameMail_Clien2GameAttachmentMail
    : GNetMessage<GatewayClienAndGameMail_Clien2GameAttachmentMail, ClienAndGameMail, 3> {
    using Self = GatewayClienAndGameMail_Clien2GameAttachmentMail;
    static constexpr const char* SName = "Clien2GameAttachmentMail";
    Uint64 AccountID;
    // Names one mail, and there is no list or wildcard, so claiming from three mails takes three
    // requests.
    std::int32_t dwKey = 0;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID), field<I32>("dwKey", &Self::dwKey));
    }
};

// 31_4 reply to 31_3.
struct GatewayClienAndGameMail_Game2ClienAttachmentMail
    : GNetMessage<GatewayClienAndGameMail_Game2ClienAttachmentMail, ClienAndGameMail, 4> {
    using Self = GatewayClienAndGameMail_Game2ClienAttachmentMail;
    static constexpr const char* SName = "Game2ClienAttachmentMail";
    Uint64 AccountID;
    // The key is not returned. With two claims under way the replies alone do not tell which mail
    // each one belongs to, so the sender has to keep track of that.
    std::int32_t dwResult = 0;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID), field<I32>("dwResult", &Self::dwResult));
    }
};

// Covers both directions, the pushes and replies as well as the client's own 31_3.
struct GatewayClienAndGameMailFamily
    : FamilyRegistrar<GatewayClienAndGameMail_Game2ClientMailInfo, GatewayClienAndGameMail_GameNotifyClientDeleteMail,
                      GatewayClienAndGameMail_Clien2GameAttachmentMail,
                      GatewayClienAndGameMail_Game2ClienAttachmentMail> {};

}  // namespace game
