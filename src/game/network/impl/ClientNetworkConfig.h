#pragma once
#include <string>

namespace game {

// The network settings both sessions share. Compression and the cipher are off in every
// build; their key and IV are settings, empty here, never built into the code.
struct ClientNetworkConfig {
    std::string EndianMode = "littleEndian";
    bool DoCompress = false;
    std::string EncryptionAgorithm = "Rijndael";
    std::string EncryptionKey;
    std::string EncryptionIV;
    std::string CompressFlag = "zlib";
};

}  // namespace game
