/*
 * Checks encryption, Base64 and SHA-256 against results from elsewhere: published vectors and the
 * openssl command. Agreement with these matters more than a round trip, since a cipher that is
 * wrong in both directions would still read its own output. Malformed keys, secrets and Base64
 * texts must throw Error.
 */
#include "engine/core/Cipher.h"

#include "engine/core/Error.h"
#include "engine/core/Files.h"
#include "tests/support/Program.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Takes two digits per byte; std::stoi throws if a pair does not start with a hex digit.
std::string fromHex(const std::string& digits) {
    std::string bytes;
    for (size_t i = 0; i < digits.size(); i += 2)
        bytes += char(std::stoi(digits.substr(i, 2), nullptr, 16));
    return bytes;
}

// 32 bytes, the key length of AES-256; the vector below has 16, one block.
const std::string kKey = "0123456789abcdefghijklmnopqrstuv";
const std::string kVector = "ABCDEFGHIJKLMNOP";

} // namespace

TEST(Cipher, MatchesTheVectorsOfNistSp80038A) {
    const Cipher cipher(fromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4"),
                        fromHex("000102030405060708090a0b0c0d0e0f"));
    const std::string plain =
        fromHex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
                "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
    const std::string secret = cipher.encrypt(plain);
    // Compares the four blocks of the plain text only, because encrypt() appends padding that the
    // vectors do not include.
    EXPECT_EQ(toHex(secret.substr(0, plain.size())),
              "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
              "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b");
    EXPECT_EQ(cipher.decrypt(secret), plain);
}

TEST(Cipher, MatchesTheOpensslCommand) {
    const TempFolder folder;
    const Cipher cipher(kKey, kVector);
    // The empty text and the one of exactly 16 bytes are the edge cases of padding: each gains a
    // whole block.
    for (const std::string plain : {"", "sixteen bytes...", R"({"name":"Zoë 日本"}, and more)"}) {
        writeFile(folder / "plain", plain);
        // With -a and -A openssl writes Base64 on a single line without a line break at the end,
        // so the file can be compared as it is.
        ASSERT_EQ(runProgram({"openssl", "enc", "-aes-256-cbc", "-a", "-A", "-K", toHex(kKey),
                              "-iv", toHex(kVector)},
                             {.input = folder / "plain", .output = folder / "secret"}),
                  0);
        EXPECT_EQ(toBase64(cipher.encrypt(plain)), readFile(folder / "secret"));
        EXPECT_EQ(cipher.decrypt(fromBase64(readFile(folder / "secret"))), plain);
    }
}

TEST(Cipher, RefusesWhatItCannotRead) {
    EXPECT_THROW(Cipher("short", kVector), Error);
    // Nothing at all, a partial block, and a whole block that does not decrypt to valid padding.
    for (const char* secret : {"", "short", "sixteen bytes..."})
        EXPECT_THROW(Cipher(kKey, kVector).decrypt(secret), Error) << secret;
    // In turn: a lone digit, a foreign character, too much padding, padding before a digit, data
    // after padding, and padding alone.
    for (const char* text : {"A", "AB!D", "A===", "AB=D", "AA==AAAA", "="})
        EXPECT_THROW(fromBase64(text), Error) << text;
}

TEST(Cipher, HashesWithSha256) {
    EXPECT_EQ(toHex(sha256("abc")),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}
