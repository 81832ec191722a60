/*
 * Exercises Base64 and the cipher that uses it: an encrypted text is the Base64 form of a vector
 * followed by the ciphertext. Round trips, malformed texts and wrong keys are tried first. The
 * last test exchanges data with the openssl command in both directions, which shows that the
 * ciphertext is ordinary AES-192 in CBC mode; it is skipped where the command does not run.
 */
#include "platform/crypto/Cipher.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/CipherError.h"
#include "support/TempFolder.h"

#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>

namespace brannoch {

namespace {
// 24 characters make the 192 bits of an AES-192 key; a key of another length is refused.
const std::string Key = "Test0key0of024characters";

// Two lowercase digits per byte, the form openssl takes for -K and -iv. Going through unsigned
// char keeps bytes from 0x80 up from becoming negative indexes: 0xe9 gives "e9".
std::string Hex(std::string_view bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    for (const unsigned char byte : bytes) {
        hex.push_back(digits[byte >> 4]);
        hex.push_back(digits[byte & 15]);
    }
    return hex;
}

/// Runs a shell command and returns what it printed; empty when it failed.
std::string RunCommand(const std::string& command)
{
    std::string output;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return output;
    char buffer[256];
    // Appending by count keeps the zero bytes that ciphertext may hold; a read of 0 ends the loop.
    while (const std::size_t read = std::fread(buffer, 1, sizeof buffer, pipe))
        output.append(buffer, read);
    return ::pclose(pipe) == 0 ? output : std::string();
}

bool HasOpenssl()
{
    return !RunCommand("openssl version 2>/dev/null").empty();
}

void WriteBytes(const std::filesystem::path& path, std::string_view bytes)
{
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // openssl opens it.
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}
} // namespace

TEST(Base64, EncodesWithPaddingAndDecodesBack)
{
    // Covers two, one and no padding characters. The explicit length of 3 keeps the zero byte, at
    // which a plain literal would end.
    const std::pair<std::string, std::string> cases[] = { { "", "" }, { "f", "Zg==" }, { "fo", "Zm8=" },
        { "foo", "Zm9v" }, { std::string("\xff\xfe\x00", 3), "//4A" } };
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Base64::Encode(bytes), text);
        EXPECT_EQ(Base64::Decode(text), bytes);
    }
    // Line breaks are skipped: the first group gives "foo", the second "f".
    EXPECT_EQ(Base64::Decode("Zm9v\r\nZg==\n"), "foof");
}

TEST(Base64, RefusesWhatIsNotBase64)
{
    // In turn: a group cut short, a foreign character, too much padding, padding in front, padding
    // inside a group, and a control character that is no line break.
    for (const char* bad : { "Zm9", "Zm9v!A==", "Z===", "=Zm9", "Zg=a", "Zm9v\x01" })
        EXPECT_THROW(Base64::Decode(bad), CipherError) << bad;
}

TEST(Cipher, EachTextGetsAFreshVectorAndDeciphersBack)
{
    const std::string plain = R"({"ints":{"keys":["save_id"],"values":[3]}} é)";
    const std::string first = Cipher::Encrypt(plain, Key);
    const std::string second = Cipher::Encrypt(plain, Key);
    EXPECT_NE(first, second);
    EXPECT_EQ(first.find('\n'), std::string::npos);
    EXPECT_EQ(Cipher::Decrypt(first, Key), plain);
    EXPECT_EQ(Cipher::Decrypt(second, Key), plain);
    EXPECT_EQ(Cipher::Decrypt(Cipher::Encrypt("", Key), Key), "");
}

TEST(Cipher, RefusesBadTextsAndBadKeys)
{
    const std::string good = Cipher::Encrypt("the studio's money", Key);
    EXPECT_THROW(Cipher::Decrypt("not base64!", Key), CipherError);
    // Too short for a vector; the next text has 16 bytes, a vector with nothing after it.
    EXPECT_THROW(Cipher::Decrypt(Base64::Encode("short"), Key), CipherError);
    EXPECT_THROW(Cipher::Decrypt(Base64::Encode(std::string(16, 'v')), Key), CipherError);
    // The 18 characters are padded to 32, so `good` holds 48 bytes with its vector. Cutting it to
    // 40 leaves 24 of ciphertext, no multiple of the 16-byte block.
    EXPECT_THROW(Cipher::Decrypt(Base64::Encode(Base64::Decode(good).substr(0, 40)), Key), CipherError);

    std::string otherKey = Key;
    otherKey[0] = 'X';
    // Under a wrong key the padding nearly always fails; when it happens to pass, the text is still not ours.
    try {
        EXPECT_NE(Cipher::Decrypt(good, otherKey), "the studio's money");
    } catch (const CipherError&) { }
    // A key of the wrong length is the caller's mistake and has its own exception type, apart from
    // the CipherError for bad texts.
    EXPECT_THROW(Cipher::Encrypt("x", "short key"), std::invalid_argument);
    EXPECT_THROW(Cipher::Decrypt(good, Key + "x"), std::invalid_argument);
}

TEST(Cipher, FilesOpenWithTheOpensslCommandAndTheOtherWayRound)
{
    if (!HasOpenssl())
        GTEST_SKIP() << "the openssl command is not installed";
    testing::TempFolder folder;
    const std::string plain = R"({"strings":{"keys":["company"],"values":["Nimbus Works"]}})";

    const std::string data = Base64::Decode(Cipher::Encrypt(plain, Key));
    // openssl reads bare ciphertext here, so the vector is cut off the front and passed through
    // -iv.
    WriteBytes(folder / "ours.bin", data.substr(Cipher::VectorBytes));
    EXPECT_EQ(RunCommand("openssl enc -d -aes-192-cbc -K " + Hex(Key) + " -iv "
                  + Hex(data.substr(0, Cipher::VectorBytes)) + " -in " + (folder / "ours.bin").string()),
        plain);

    const std::string vector = "0123456789abcdef";
    WriteBytes(folder / "plain.txt", plain);
    const std::string theirs = RunCommand(
        "openssl enc -aes-192-cbc -K " + Hex(Key) + " -iv " + Hex(vector) + " -in " + (folder / "plain.txt").string());
    ASSERT_FALSE(theirs.empty());
    // The other way round, the vector has to be put in front again, where Decrypt looks for it.
    EXPECT_EQ(Cipher::Decrypt(Base64::Encode(vector + theirs), Key), plain);
}

} // namespace brannoch
