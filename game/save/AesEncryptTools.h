// AesEncryptTools.h -- AES-256-CBC with PKCS#7 padding, and Base64 for the key and IV (OpenSSL libcrypto).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

class AesEncryptTools {
public:
    using Bytes = std::vector<uint8_t>;

    // Key 32 bytes, IV 16 bytes; empty input, key or IV is an argument error naming it.
    static Bytes AesEncrypt(const Bytes& plainText, const Bytes& key, const Bytes& iv);
    static Bytes AesDecrypt(const Bytes& cipherText, const Bytes& key, const Bytes& iv);
    // The same with the key and IV given as Base64 text.
    static Bytes AesEncrypt(const Bytes& plainText, const std::string& keyBase64, const std::string& ivBase64);
    static Bytes AesDecrypt(const Bytes& cipherText, const std::string& keyBase64, const std::string& ivBase64);

    static Bytes Base64Decode(const std::string& text);
    static std::string Base64Encode(const Bytes& bytes);
};
