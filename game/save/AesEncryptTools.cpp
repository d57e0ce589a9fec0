// AesEncryptTools.cpp -- the EVP cipher calls; a decryption that fails its padding check is a save format error.
#include "game/save/AesEncryptTools.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

#include "game/save/NrbfReader.h"

namespace {
using Ctx = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// Encrypts and decrypts whole buffers in one call each. Every public cipher call ends in the
// overload with raw key bytes, which checks the arguments here and then hands them to run; the
// Base64 overloads only decode first. Wrong arguments throw invalid_argument, while bytes that do
// not decrypt throw SaveFormatError, so a caller can tell a bad call from a bad save.
void checkArguments(const AesEncryptTools::Bytes& data, const char* dataName, const AesEncryptTools::Bytes& key,
                    const AesEncryptTools::Bytes& iv) {
    if (data.empty()) throw std::invalid_argument(dataName);
    // OpenSSL gets only a pointer to the key and assumes the cipher's 32 bytes, so a shorter
    // vector would be read past its end.
    if (key.size() != 32) throw std::invalid_argument("Key");
    if (iv.size() != 16) throw std::invalid_argument("IV");
}

AesEncryptTools::Bytes run(const AesEncryptTools::Bytes& in, const AesEncryptTools::Bytes& key,
                           const AesEncryptTools::Bytes& iv, bool encrypt) {
    Ctx ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so a 16-byte input encrypts to 32 and fills this buffer exactly.
    AesEncryptTools::Bytes out(in.size() + 16);
    int n1 = 0, n2 = 0;
    // The chain stops at the first failure, a null context included. The final call writes after
    // the n1 bytes already produced, and when decrypting it is the one that checks the padding.
    bool ok = ctx && EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data(), encrypt ? 1 : 0) == 1 &&
              EVP_CipherUpdate(ctx.get(), out.data(), &n1, in.data(), static_cast<int>(in.size())) == 1 &&
              EVP_CipherFinal_ex(ctx.get(), out.data() + n1, &n2) == 1;
    if (!ok) {
        if (encrypt) throw std::runtime_error("[Save] encryption failed");
        throw SaveFormatError("[Save] the save does not decrypt (wrong key or damaged bytes)");
    }
    out.resize(static_cast<size_t>(n1 + n2));
    return out;
}
}  // namespace

AesEncryptTools::Bytes AesEncryptTools::AesEncrypt(const Bytes& plainText, const Bytes& key, const Bytes& iv) {
    checkArguments(plainText, "plainText", key, iv);
    return run(plainText, key, iv, true);
}

AesEncryptTools::Bytes AesEncryptTools::AesDecrypt(const Bytes& cipherText, const Bytes& key, const Bytes& iv) {
    checkArguments(cipherText, "cipherText", key, iv);
    return run(cipherText, key, iv, false);
}

// Malformed Base64 decodes to an empty vector, which the 32-byte and 16-byte checks then reject as
// a bad Key or IV.
AesEncryptTools::Bytes AesEncryptTools::AesEncrypt(const Bytes& plainText, const std::string& keyBase64,
                                                   const std::string& ivBase64) {
    if (keyBase64.empty()) throw std::invalid_argument("Key");
    if (ivBase64.empty()) throw std::invalid_argument("IV");
    return AesEncrypt(plainText, Base64Decode(keyBase64), Base64Decode(ivBase64));
}

AesEncryptTools::Bytes AesEncryptTools::AesDecrypt(const Bytes& cipherText, const std::string& keyBase64,
                                                   const std::string& ivBase64) {
    if (keyBase64.empty()) throw std::invalid_argument("Key");
    if (ivBase64.empty()) throw std::invalid_argument("IV");
    return AesDecrypt(cipherText, Base64Decode(keyBase64), Base64Decode(ivBase64));
}

AesEncryptTools::Bytes AesEncryptTools::Base64Decode(const std::string& text) {
    // Base64 comes in groups of 4 characters for 3 bytes; other lengths give an empty result, as
    // undecodable text does.
    if (text.size() % 4 != 0) return {};
    Bytes out(text.size() / 4 * 3);
    int n = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (n < 0) return {};
    size_t pad = 0;
    // EVP_DecodeBlock counts padding as zero bytes. For "QUI=" it returns 3, and the one '=' cuts
    // that to the 2 real bytes.
    for (size_t i = text.size(); i > 0 && text[i - 1] == '=' && pad < 2; --i) ++pad;
    out.resize(static_cast<size_t>(n) - pad);
    return out;
}

std::string AesEncryptTools::Base64Encode(const Bytes& bytes) {
    // Rounds up to whole groups: 32 bytes give 34 / 3 * 4 = 44 characters. The terminating zero
    // that OpenSSL adds lands on the string's own terminator.
    std::string out((bytes.size() + 2) / 3 * 4, '\0');
    int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes.data(), static_cast<int>(bytes.size()));
    out.resize(static_cast<size_t>(n));
    return out;
}
