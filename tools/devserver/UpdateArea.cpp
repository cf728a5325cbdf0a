/*
 * Registers one GET route that maps the two captured path parts, folder and file name, to a file
 * under the given folder, and answers with its bytes, or with 404 when the read yields nothing.
 */
#include "devserver/UpdateArea.h"

#include <httplib.h>

#include "devserver/NoticeHttp.h"
#include "runtime/assets/AtomicFile.h"

namespace devserver {

void installUpdateArea(httplib::Server& server, std::filesystem::path folder) {
    const std::string pattern = std::string(NoticeHttp::kBasePath) + R"(([A-Za-z0-9_]+)/([A-Za-z0-9_]+\.[a-z]+))";
    // The handler runs long after this call returns, so it captures its own copy of folder.
    server.Get(pattern, [folder](const httplib::Request& req, httplib::Response& res) {
        std::string error;
        // Read per request, so packs made while the server runs are served.
        auto bytes = rt::AtomicFile::read(folder / req.matches[1].str() / req.matches[2].str(), 1ull << 30, error);
        if (!bytes) {
            res.status = 404;
            return;
        }
        res.set_content(reinterpret_cast<const char*>(bytes->data()), bytes->size(), "application/octet-stream");
    });
}

}  // namespace devserver
