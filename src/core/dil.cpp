#include "core/dil.hpp"

#include <atomic>
#include <memory>
#include <mutex>

#include "core/json.hpp"

namespace redav::dil {
namespace {

using Sozluk = std::unordered_map<std::string, std::string>;

std::atomic<bool> g_en{false};
std::mutex g_kilit;
std::shared_ptr<const Sozluk> g_sozluk = std::make_shared<Sozluk>();

std::shared_ptr<const Sozluk> sozluk() {
  std::lock_guard<std::mutex> k(g_kilit);
  return g_sozluk;
}

}  // namespace

std::string c(std::string_view metin) {
  if (!g_en.load(std::memory_order_acquire) || metin.empty()) return std::string(metin);
  auto s = sozluk();
  auto it = s->find(std::string(metin));
  return it == s->end() ? std::string(metin) : it->second;
}

bool EN() { return g_en.load(std::memory_order_acquire); }

void sec(std::string_view dil_kodu) { g_en.store(dil_kodu == "en", std::memory_order_release); }

bool sozluk_yukle(const std::filesystem::path& yol) {
  auto okuma = json_oku(yol);
  if (!okuma.veri || !okuma.veri->is_object()) return false;
  Sozluk s;
  for (auto it = okuma.veri->begin(); it != okuma.veri->end(); ++it) {
    if (it.value().is_string()) s.emplace(it.key(), it.value().get<std::string>());
  }
  sozluk_ayarla(std::move(s));
  return true;
}

void sozluk_ayarla(Sozluk sozluk) {
  auto yeni = std::make_shared<const Sozluk>(std::move(sozluk));
  std::lock_guard<std::mutex> k(g_kilit);
  g_sozluk = std::move(yeni);
}

}  // namespace redav::dil
