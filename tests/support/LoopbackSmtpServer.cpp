/*
 * Runs a Python mail server as a child process and hands its mails back to the test through files.
 * Start makes fresh certificates with openssl, writes the script into the temporary folder and
 * launches it with the certificate, the sign-in and the outbox as arguments. The script writes one
 * JSON summary per accepted mail, and Received polls the outbox, then turns the summaries into
 * Mail values. The outbox is the only link for mails between the two processes, so its file names
 * and JSON keys must agree on both sides.
 */
#include "support/LoopbackSmtpServer.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

namespace brannoch::testing {

namespace {
// The script binds a probe socket to port 0 to learn a free port, closes it and gives that number
// to the controller; the port is printed only after the controller has started, since the parent
// takes that line as the sign that it may connect. Each summary is written under a ".part" name
// and then renamed in one step, so a reader that looks for ".json" does not meet a half-written
// file. Attachment bytes travel as base64 because JSON text cannot hold arbitrary bytes.
constexpr const char* Script = R"PY(
import base64, email, email.policy, json, os, socket, ssl, sys, time
from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult, LoginPassword

certificate, key, account, password, outbox = sys.argv[1:6]

class Handler:
    def __init__(self):
        self.count = 0

    async def handle_DATA(self, server, session, envelope):
        message = email.message_from_bytes(envelope.content, policy=email.policy.default)
        body = message.get_body(preferencelist=("plain",))
        attachments = []
        for part in message.iter_attachments():
            data = part.get_payload(decode=True) or b""
            attachments.append({"name": part.get_filename() or "",
                                "content": base64.b64encode(data).decode("ascii")})
        summary = {"from": envelope.mail_from, "to": envelope.rcpt_tos, "subject": str(message["subject"] or ""),
                   "body": body.get_content() if body is not None else "", "attachments": attachments}
        self.count += 1
        path = os.path.join(outbox, "%03d.json" % self.count)
        with open(path + ".part", "w") as out:
            json.dump(summary, out)
        os.replace(path + ".part", path)
        return "250 Message accepted for delivery"

def authenticate(server, session, envelope, mechanism, data):
    ok = isinstance(data, LoginPassword) and data.login == account.encode() and data.password == password.encode()
    return AuthResult(success=ok, handled=False)

context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
context.load_cert_chain(certificate, key)
probe = socket.socket()
probe.bind(("127.0.0.1", 0))
port = probe.getsockname()[1]
probe.close()
controller = Controller(Handler(), hostname="127.0.0.1", port=port, tls_context=context, require_starttls=True,
                        authenticator=authenticate, auth_required=True, auth_require_tls=True)
controller.start()
print(port, flush=True)
while True:
    time.sleep(3600)
)PY";

// Goes through the shell, so callers quote paths themselves; true means exit status 0.
bool Run(const std::string& command)
{
    return std::system((command + " >/dev/null 2>&1").c_str()) == 0;
}

// Each character adds 6 bits, and a byte comes out once 8 are there; bits is the number of waiting
// bits minus 8. For "TWE=": T (19) leaves bits at -2, W (22) makes value 1238 and bits 4, so 1238
// >> 4 = 77, 'M'. E (4) makes value 79236 and bits 2, whose shifted low byte is 97, 'a'. The '='
// is not in the alphabet and ends the loop.
std::string Decode64(const std::string& text)
{
    static const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    int value = 0;
    int bits = -8;
    for (const char c : text) {
        const auto index = alphabet.find(c);
        if (index == std::string::npos)
            break;
        value = (value << 6) + static_cast<int>(index);
        bits += 6;
        if (bits >= 0) {
            out += static_cast<char>((value >> bits) & 0xFF);
            bits -= 8;
        }
    }
    return out;
}
} // namespace

std::string LoopbackSmtpServer::Unavailable()
{
    if (LoopbackProcess::Python({ "aiosmtpd.controller" }).empty())
        return "Debian's /usr/bin/python3 with aiosmtpd is missing; install python3-aiosmtpd (scripts/setup) to run "
               "the loopback mail tests.";
    if (!Run("openssl version"))
        return "openssl is missing; install it (scripts/setup) to run the loopback mail tests.";
    return {};
}

bool LoopbackSmtpServer::MakeCertificates(const std::string& host)
{
    const auto in = [this](const char* name) { return "'" + (_files / name).string() + "'"; };
    const std::string subject = host == "127.0.0.1" ? "IP:127.0.0.1" : "DNS:" + host;
    std::ofstream(_files / "server.ext") << "subjectAltName=" << subject << "\n";
    // The order matters: the last command signs the server's request with the authority's key, so
    // both must exist by then. The && chain stops at the first command that fails.
    return Run("openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=Loopback-Authority -keyout "
               + in("authority.key") + " -out " + in("authority.pem"))
        && Run("openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=Stranger-Authority -keyout "
            + in("stranger.key") + " -out " + in("stranger.pem"))
        && Run("openssl req -newkey rsa:2048 -nodes -subj /CN=" + host + " -keyout " + in("server.key") + " -out "
            + in("server.csr"))
        && Run("openssl x509 -req -days 1 -in " + in("server.csr") + " -CA " + in("authority.pem") + " -CAkey "
            + in("authority.key") + " -CAcreateserial -extfile " + in("server.ext") + " -out " + in("server.pem"));
}

bool LoopbackSmtpServer::Start(const std::string& certificateHost)
{
    const std::string python = LoopbackProcess::Python({ "aiosmtpd.controller" });
    if (python.empty() || !MakeCertificates(certificateHost))
        return false;
    // The outbox must exist before the script runs, as the script opens files in it but does not
    // create it.
    std::filesystem::create_directories(_files / "outbox");
    std::ofstream(_files / "server.py") << Script;
    // These arguments must keep the order in which the script unpacks sys.argv[1:6]: certificate,
    // key, account, password, outbox.
    return _process.Start(python, _files / "server.py",
        { (_files / "server.pem").string(), (_files / "server.key").string(), Account, Password,
            (_files / "outbox").string() });
}

std::vector<LoopbackSmtpServer::Mail> LoopbackSmtpServer::Received(
    std::size_t count, std::chrono::milliseconds wait) const
{
    const auto deadline = std::chrono::steady_clock::now() + wait;
    std::vector<std::filesystem::path> files;
    for (;;) {
        files.clear();
        std::error_code error;
        // With the error code given, a missing outbox yields no entries instead of an exception,
        // so calling this before Start gives an empty list.
        for (const auto& entry : std::filesystem::directory_iterator(_files / "outbox", error)) {
            if (entry.path().extension() == ".json")
                files.push_back(entry.path());
        }
        // A count of 0 is met at the first look, so the default call does not wait. After the
        // deadline the mails found so far are returned, even if fewer than asked.
        if (files.size() >= count || std::chrono::steady_clock::now() > deadline)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // Directory order is unspecified; the script's zero-padded numbers make name order the order
    // of arrival, with "002.json" before "010.json".
    std::sort(files.begin(), files.end());
    std::vector<Mail> mails;
    for (const auto& file : files) {
        std::ifstream in(file);
        // With exceptions turned off, text that does not parse gives a discarded value, which is
        // not an object and is skipped below.
        const nlohmann::json summary = nlohmann::json::parse(in, nullptr, false);
        if (!summary.is_object())
            continue;
        Mail mail { summary.value("from", ""), summary.value("to", std::vector<std::string> {}),
            summary.value("subject", ""), summary.value("body", ""), {} };
        for (const auto& attachment : summary.value("attachments", nlohmann::json::array()))
            mail.attachments.push_back({ attachment.value("name", ""), Decode64(attachment.value("content", "")) });
        mails.push_back(std::move(mail));
    }
    return mails;
}

} // namespace brannoch::testing
