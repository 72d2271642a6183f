// The quote history file and the yearly quote numbers "T-YYYY-NNNN".
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "compute/maliyet/coklu.hpp"
#include "compute/maliyet/hesap.hpp"
#include "compute/maliyet/metin.hpp"
#include "core/json.hpp"
#include "geometry/profil/profil.hpp"
#include "model/proje.hpp"

namespace redav::maliyet {

// One history entry (keyed record, oldest first in the file). Single-part:
// no, tarih, musteri, parca, olcu, malzeme, adet, birim, kdv_yuzde, toplam,
// toplam_kdvli, para, sure_dk, dosya, step. Multi-part summary: no, tarih,
// musteri, parca, olcu, malzeme, adet, birim, kdv_yuzde, toplam,
// toplam_kdvli, para, dosya, coklu.
using TeklifKaydi = Json;

// ".dorvane_torna_teklifler.json" in the home folder.
std::filesystem::path gecmis_yolu();

struct Gecmis {
  std::vector<TeklifKaydi> kayitlar;
  // Empty when the file was read or is missing. Otherwise the text to show:
  // "Teklif geçmişi okunamadı; eski dosya <copy> olarak saklandı." when the
  // unreadable file (or one that holds no list) was copied aside, or
  // "Teklif geçmişi okunamadı: <reason>" when not even a copy could be made.
  std::string uyari;
  // True when an existing file could be neither read nor copied aside:
  // writing over it would lose it.
  bool korunamadi = false;
};

// The entries of the history at `yol` (gecmis_yolu() when empty), as read.
// A missing file is an empty history; a file that cannot be read, is not
// JSON or holds no list reads as empty, is copied aside ("<name>.bozuk")
// and named in `uyari`.
Gecmis gecmis_oku(const std::filesystem::path& yol = {});

// Writes the whole list atomically (indentation 1, non-ASCII kept). False,
// and `hata` filled, when it cannot be written.
bool gecmis_yaz(const std::vector<TeklifKaydi>& liste, const std::filesystem::path& yol = {},
                std::string* hata = nullptr);

// The next number of the year: one above the largest "T-<year>-<n>" among
// the entries (the part after the last "-" read as a whole number, blanks
// and a plus sign allowed; anything else passed over), at least four digits.
std::string yeni_teklif_no(const std::vector<TeklifKaydi>& gecmis, const Saat& saat = yerel_tarih);
// The same over the history file.
std::string yeni_teklif_no(const Saat& saat = yerel_tarih);

// The single-part entry of a quote written to `dosya`; prices rounded to two
// decimals, the time per part to three.
TeklifKaydi gecmis_kaydi(const Proje& proje, const Profil& pr, const MaliyetSonucu& s, const std::string& dosya = "",
                         const Saat& saat = yerel_tarih);

// The summary entry of a multi-part quote written to `dosya` with the items
// `kalemler`: date, customer and currency of the items, the totals of
// coklu_hesap rounded to two decimals, "coklu" true. Throws as coklu_hesap.
TeklifKaydi coklu_gecmis_kaydi(const std::vector<TeklifKalemi>& kalemler, const std::string& no,
                               const std::string& dosya);

// Appends `kayit` (which holds "no" and "parca") to the history, first
// dropping the entries with the same "no" and "parca"; entries that are not
// records are kept. Returns the new list and the reading warning. Throws
// KullaniciHatasi "Teklif geçmişi yazılamadı: <reason>" when the file cannot
// be written, and the reading warning when an unreadable file could not be
// copied aside (it is then left as it is).
Gecmis gecmise_ekle(const TeklifKaydi& kayit, const std::filesystem::path& yol = {});

}  // namespace redav::maliyet
