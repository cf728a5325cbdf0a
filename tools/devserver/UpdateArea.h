#pragma once
// The development server's update service: "update.xml", the signed manifest and the
// numbered packs (made by the updatepack tool) under the update base, one folder per channel:
//   <base><channel>/update.xml  <base><channel>/manifest.xml  ...  <base><channel>/asset_<n>.zip
// served from <folder>/<channel>/. Names are plain ("[A-Za-z0-9_]+" with one extension), so
// no request reaches outside the folder.
#include <filesystem>

namespace httplib {
class Server;
}

namespace devserver {

void installUpdateArea(httplib::Server& server, std::filesystem::path folder);

}  // namespace devserver
