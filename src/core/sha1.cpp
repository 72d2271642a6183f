#include "core/sha1.hpp"

#include <openssl/evp.h>

#include <stdexcept>

namespace redav {

std::string sha1_hex(std::string_view veri) {
  unsigned char ozet[EVP_MAX_MD_SIZE];
  unsigned int uzunluk = 0;
  if (EVP_Digest(veri.data(), veri.size(), ozet, &uzunluk, EVP_sha1(), nullptr) != 1) {
    throw std::runtime_error("SHA-1 hesaplanamadı");
  }
  static constexpr char kHex[] = "0123456789abcdef";
  std::string s;
  s.reserve(uzunluk * 2);
  for (unsigned int i = 0; i < uzunluk; ++i) {
    s.push_back(kHex[ozet[i] >> 4]);
    s.push_back(kHex[ozet[i] & 15]);
  }
  return s;
}

}  // namespace redav
