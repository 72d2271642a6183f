#include "core/platform.hpp"

#include <clocale>
#include <cstdlib>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace redav {

std::filesystem::path ev_klasoru() {
  for (const char* ad : {"HOME", "USERPROFILE"}) {
    const char* v = std::getenv(ad);
    if (v && *v) return std::filesystem::path(v);
  }
  return std::filesystem::current_path();
}

std::filesystem::path ev_dosyasi(const std::string& ad) { return ev_klasoru() / ad; }

bool surec_baslat(const std::vector<std::string>& argv) {
  if (argv.empty()) return false;
  std::vector<char*> args;
  args.reserve(argv.size() + 1);
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = 0;
  if (::posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) return false;
  // Reap the child when it ends, so it never lingers as a zombie.
  std::thread([pid] { ::waitpid(pid, nullptr, 0); }).detach();
  return true;
}

bool dosya_ac(const std::filesystem::path& yol) { return surec_baslat({"xdg-open", yol.string()}); }

void sayisal_yerel_ayari_sifirla() { std::setlocale(LC_NUMERIC, "C"); }

}  // namespace redav
