#include "support/LoopbackHttpServer.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace brannoch::testing {

namespace {
constexpr const char* Script = R"PY(
import http.server, json, os, sys, threading, time

mode, argument, status, log = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4]
lock = threading.Lock()

class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def answer(self):
        length = int(self.headers.get("Content-Length") or 0)
        body = self.rfile.read(length) if length else b""
        with lock, open(log, "a") as out:
            out.write(json.dumps({"method": self.command, "path": self.path,
                                  "body": body.decode("utf-8", "replace")}) + "\n")
        code, data = status, b""
        if mode == "hang":
            time.sleep(float(argument))
            data = b"{}"
        elif mode == "canned":
            with open(argument, "rb") as f:
                data = f.read()
        else:
            root = os.path.realpath(argument)
            path = os.path.realpath(os.path.join(root, self.path.split("?")[0].lstrip("/")))
            if path.startswith(root + os.sep) and os.path.isfile(path):
                with open(path, "rb") as f:
                    code, data = 200, f.read()
            else:
                code, data = 404, b"not found"
        try:
            self.send_response(code)
            self.send_header("Content-Type", "application/json")
            self.send_header("Content-Length", str(len(data)))
            self.end_headers()
            self.wfile.write(data)
        except OSError:
            pass

    do_GET = do_POST = do_PUT = do_PATCH = do_DELETE = answer

server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
server.daemon_threads = True
print(server.server_address[1], flush=True)
server.serve_forever()
)PY";
} // namespace

std::string LoopbackHttpServer::Unavailable()
{
    return LoopbackProcess::Python({ "http.server" }).empty()
        ? "Debian's /usr/bin/python3 is missing; install it (scripts/setup) to run the loopback HTTP tests."
        : std::string();
}

bool LoopbackHttpServer::Start(const std::string& mode, const std::string& argument, int status)
{
    const std::string python = LoopbackProcess::Python({ "http.server" });
    if (python.empty())
        return false;
    std::ofstream(_files / "server.py") << Script;
    std::ofstream(_files / "requests.jsonl").flush();
    return _process.Start(
        python, _files / "server.py", { mode, argument, std::to_string(status), (_files / "requests.jsonl").string() });
}

bool LoopbackHttpServer::ServeFolder(const std::filesystem::path& folder)
{
    return Start("folder", folder.string(), 200);
}

bool LoopbackHttpServer::ServeCanned(const std::string& body, int status)
{
    std::ofstream(_files / "answer.txt", std::ios::binary) << body;
    return Start("canned", (_files / "answer.txt").string(), status);
}

bool LoopbackHttpServer::ServeHanging(std::chrono::milliseconds delay)
{
    return Start("hang", std::to_string(static_cast<double>(delay.count()) / 1000.0), 200);
}

std::string LoopbackHttpServer::Address(const std::string& path) const
{
    return "http://127.0.0.1:" + std::to_string(_process.Port()) + path;
}

std::vector<LoopbackHttpServer::Request> LoopbackHttpServer::Requests() const
{
    std::vector<Request> requests;
    std::ifstream in(_files / "requests.jsonl");
    for (std::string line; std::getline(in, line);) {
        const nlohmann::json entry = nlohmann::json::parse(line, nullptr, false);
        if (entry.is_object())
            requests.push_back({ entry.value("method", ""), entry.value("path", ""), entry.value("body", "") });
    }
    return requests;
}

} // namespace brannoch::testing
