// Launcher. Until the windows exist it reports what it did on the console.
#include <iostream>

#include "core/platform.hpp"
#include "core/surum.hpp"

int main(int argc, char** argv) {
  redav::sayisal_yerel_ayari_sifirla();
  std::cout << redav::URUN_ADI << " " << redav::SURUM << "\n";
  std::cout << "Ev klasörü: " << redav::ev_klasoru().string() << "\n";
  if (argc > 1) {
    std::cout << "Verilen dosya: " << argv[1] << "\n";
  }
  std::cout << "Pencereler henüz yok: motor kitaplıkları derlendi, program kapanıyor.\n";
  return 0;
}
