#include "model/takim/kesme.hpp"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/takim/tablolar.hpp"

namespace redav::takim {
namespace {

// Expected values as JSON text, so 220 (integer) and 220.0 (real) differ.
struct Beklenen {
  std::string anahtar;
  std::string deger;
};

struct KesmeOrnegi {
  std::string ad;
  Takim t;
  std::string grup;
  std::vector<Beklenen> beklenen;
};

std::vector<Beklenen> alti(std::string a, std::string b, std::string c, std::string d, std::string e,
                           std::string f) {
  return {{"vc_kaba", a}, {"f_kaba", b}, {"ap_kaba", c}, {"vc_finis", d}, {"f_finis", e}, {"ap_finis", f}};
}

const std::vector<KesmeOrnegi>& ornekler() {
  static const std::vector<KesmeOrnegi> tablo = {
      {"outer turning", Takim{.tur = "dis_kalem"}, "P", alti("220", "0.28", "2.5", "260", "0.12", "0.5")},
      {"boring bar", Takim{.tur = "ic_kalem"}, "P", alti("187", "0.2", "1.5", "221", "0.1", "0.5")},
      {"boring bar finishing speed tie goes even", Takim{.tur = "ic_kalem"}, "M", {{"vc_finis", "162"}}},
      {"parting in stainless", Takim{.tur = "kesme"}, "M", alti("104", "0.07", "2.0", "124", "0.05", "0.4")},
      {"outer threading", Takim{.tur = "dis_dis"}, "P", alti("132", "0.28", "2.5", "156", "0.12", "0.5")},
      {"reamer", Takim{.tur = "rayba", .cap = 10.0}, "P", alti("27", "0.22", "0.2", "27", "0.22", "0.1")},
      {"reamer stainless tie 16.5 -> 16", Takim{.tur = "rayba", .cap = 10.0}, "M", {{"vc_kaba", "16"}}},
      {"reamer alloyed tie 22.5 -> 22", Takim{.tur = "rayba", .cap = 10.0}, "PA", {{"vc_kaba", "22"}}},
      {"step drill", Takim{.tur = "kademeli_matkap", .cap = 12.0, .cap2 = 8.0}, "P",
       alti("90", "0.136", "12.0", "90", "0.136", "0.0")},
      {"step drill without tip diameter", Takim{.tur = "kademeli_matkap", .cap = 12.0}, "P", {{"f_kaba", "0.184"}}},
      {"tap", Takim{.tur = "kilavuz", .hatve = 1.25}, "P", alti("12", "1.25", "0.0", "12", "1.25", "0.0")},
      {"live tap stainless", Takim{.tur = "doner_kilavuz", .hatve = 1.25}, "M", {{"vc_kaba", "6"}}},
      {"tap without pitch feeds 1.0", Takim{.tur = "kilavuz", .hatve = 0.0}, "P", {{"f_kaba", "1.0"}}},
      {"live drill", Takim{.tur = "doner_matkap", .cap = 8.0}, "P",
       alti("81.0", "0.126", "8.0", "81.0", "0.126", "0.0")},
      {"live drill alloyed", Takim{.tur = "doner_matkap", .cap = 8.0}, "PA", {{"vc_kaba", "67.5"}}},
      {"end mill", Takim{.tur = "parmak_freze", .cap = 10.0, .agiz = 4}, "P",
       alti("110", "0.12", "1.5", "126", "0.084", "0.2")},
      {"end mill stainless, finishing tie 80.5 -> 80", Takim{.tur = "parmak_freze", .cap = 10.0, .agiz = 4}, "M",
       alti("70", "0.08", "1.5", "80", "0.056", "0.2")},
      {"end mill cast iron 3 teeth rounds the held double", Takim{.tur = "parmak_freze", .cap = 10.0, .agiz = 3},
       "K", {{"f_kaba", "0.105"}, {"f_finis", "0.073"}}},
      {"small end mill", Takim{.tur = "parmak_freze", .cap = 6.0, .agiz = 3}, "P",
       {{"f_kaba", "0.054"}, {"ap_kaba", "0.9"}}},
      {"HSS drill", Takim{.tur = "matkap", .cap = 10.0}, "P", alti("30", "0.12", "10.0", "30", "0.12", "0.0")},
      {"HSS drill stainless", Takim{.tur = "matkap", .cap = 10.0}, "M", {{"vc_kaba", "18"}}},
      {"HSS drill brass", Takim{.tur = "matkap", .cap = 10.0}, "NB", {{"vc_kaba", "40"}}},
      {"carbide drill", Takim{.tur = "matkap", .cap = 8.0, .matkap_tipi = "karbur"}, "P", {{"f_kaba", "0.178"}}},
      {"insert drill tie 94.5 -> 94", Takim{.tur = "matkap", .cap = 20.0, .matkap_tipi = "takma"}, "P",
       {{"vc_kaba", "94"}, {"f_kaba", "0.24"}}},
      {"insert drill cast iron", Takim{.tur = "matkap", .cap = 20.0, .matkap_tipi = "takma"}, "K",
       {{"vc_kaba", "94"}}},
      {"U-drill", Takim{.tur = "matkap", .cap = 25.0, .matkap_tipi = "udrill"}, "P",
       {{"vc_kaba", "180"}, {"f_kaba", "0.115"}}},
      {"centre drill", Takim{.tur = "punta", .cap = 6.0}, "P", alti("36.0", "0.05", "6.0", "36.0", "0.05", "0.0")},
      // Edge cases.
      {"drill feed capped at 0.4", Takim{.tur = "matkap", .cap = 50.0, .matkap_tipi = "hss"}, "P",
       {{"f_kaba", "0.4"}, {"ap_kaba", "50.0"}}},
      {"tiny drill depth at least 1", Takim{.tur = "matkap", .cap = 0.5}, "P", {{"ap_kaba", "1.0"}}},
      {"unknown drill type is HSS", Takim{.tur = "matkap", .cap = 10.0, .matkap_tipi = "elmas"}, "P",
       {{"vc_kaba", "30"}, {"f_kaba", "0.12"}}},
      {"live drill feed capped at 0.3", Takim{.tur = "doner_matkap", .cap = 100.0}, "P", {{"f_kaba", "0.3"}}},
      {"step drill feed capped at 0.3", Takim{.tur = "kademeli_matkap", .cap = 100.0}, "P", {{"f_kaba", "0.3"}}},
      {"end mill with 0 teeth counts one", Takim{.tur = "parmak_freze", .cap = 10.0, .agiz = 0}, "P",
       {{"f_kaba", "0.03"}}},
      {"end mill 2 mm: factor 0.4, depth 0.3", Takim{.tur = "parmak_freze", .cap = 2.0, .agiz = 4}, "P",
       {{"f_kaba", "0.048"}, {"ap_kaba", "0.3"}}},
      {"end mill 30 mm: factor 1, depth 3", Takim{.tur = "parmak_freze", .cap = 30.0, .agiz = 4}, "P",
       {{"f_kaba", "0.12"}, {"ap_kaba", "3.0"}}},
      {"unknown kind gets plain turning data", Takim{.tur = "lazer"}, "N",
       alti("500", "0.3", "3.0", "600", "0.12", "0.5")},
      {"empty kind gets plain turning data", Takim{.tur = ""}, "S", alti("300", "0.2", "2.0", "350", "0.1", "0.4")},
  };
  return tablo;
}

TEST(VarsayilanKesme, WorkedResultsKeepIntegerAndRealTypes) {
  for (const auto& o : ornekler()) {
    Json k = varsayilan_kesme(o.t);
    ASSERT_TRUE(k.contains(o.grup)) << o.ad;
    for (const auto& b : o.beklenen) EXPECT_EQ(k[o.grup][b.anahtar].dump(), b.deger) << o.ad << " " << b.anahtar;
  }
}

TEST(VarsayilanKesme, EveryKindGivesSevenGroupsOfSixKeysInOrder) {
  std::vector<std::string> turler;
  for (const auto& [tur, ad] : TURLER) turler.emplace_back(tur);
  turler.push_back("bilinmeyen");
  for (const auto& tur : turler) {
    Json k = varsayilan_kesme(Takim{.tur = tur});
    ASSERT_EQ(k.size(), GRUPLAR.size()) << tur;
    std::size_t i = 0;
    for (const auto& [grup, kayit] : k.items()) {
      EXPECT_EQ(grup, GRUPLAR[i++].first) << tur;
      ASSERT_EQ(kayit.size(), KESME_ANAHTARLARI.size()) << tur;
      std::size_t j = 0;
      for (const auto& [anahtar, deger] : kayit.items()) {
        EXPECT_EQ(anahtar, KESME_ANAHTARLARI[j++]) << tur;
        EXPECT_TRUE(deger.is_number()) << tur << " " << anahtar;
      }
    }
  }
}

TEST(VarsayilanKesme, LeavesTheToolUnchangedAndReturnsSeparateResults) {
  Takim t{.tur = "matkap", .cap = 10.0};
  Json once = t.sozluk();
  Json a = varsayilan_kesme(t);
  Json b = varsayilan_kesme(t);
  EXPECT_EQ(t.sozluk(), once);
  EXPECT_EQ(a, b);
  a["P"]["vc_kaba"] = 1;
  EXPECT_EQ(b["P"]["vc_kaba"], 30);
}

TEST(MalzemeGrubu, FirstMatchingPartWins) {
  const std::vector<std::pair<std::string, std::string>> tablo = {
      {"Çelik (St37 / 1020)", "P"},
      {"Paslanmaz çelik (304)", "M"},
      {"Alaşımlı çelik (42CrMo4)", "PA"},
      {"Islah çeliği 4140", "PA"},
      {"Dökme demir (GG25)", "K"},
      {"Alüminyum (6061)", "N"},
      {"Aluminyum 7075", "N"},
      {"Pirinç (CuZn39Pb3)", "NB"},
      {"Bronz", "NB"},
      {"Plastik (POM)", "S"},
      {"PASLANMAZ", "M"},
      {"Paslanmaz alaşımlı", "M"},
      {"", "P"},
      {"Titanyum", "P"},
      // Capitals with Turkish dotted/dotless i still find their group.
      {"ALAŞIMLI ÇELİK", "PA"},
      {"ALÜMİNYUM", "N"},
      {"PİRİNÇ", "NB"},
      {"PIRINÇ", "NB"},
  };
  for (const auto& [ad, grup] : tablo) EXPECT_EQ(malzeme_grubu(ad), grup) << ad;
}

TEST(KesmeVerisi, UsesOwnNonEmptyEntryElseTheDefault) {
  Takim t{.tur = "dis_kalem"};
  t.kesme = {{"P", {{"vc_kaba", 150}, {"f_kaba", 0.2}}}, {"M", Json::object()}};
  Json p = kesme_verisi(t, "Çelik (St37 / 1020)");
  EXPECT_EQ(p.dump(), R"({"vc_kaba":150,"f_kaba":0.2})");
  Json m = kesme_verisi(t, "Paslanmaz çelik");
  EXPECT_EQ(m["vc_kaba"].dump(), "160");
  Json n = kesme_verisi(t, "Alüminyum");
  EXPECT_EQ(n["vc_kaba"].dump(), "500");
}

TEST(KesmeVerisi, MachineCorrectionScalesSpeedsAndFeedsNeverDepths) {
  Takim t{.tur = "dis_kalem"};
  t.duzeltme = {{"Standart", {{"vc", 50.0}, {"f", 50.0}}}, {"Tezgah A", {{"vc", 90.0}, {"f", 110.0}}}};
  Json a = kesme_verisi(t, "Çelik", "Tezgah A");
  EXPECT_EQ(a["vc_kaba"].dump(), "198.0");
  EXPECT_DOUBLE_EQ(a["f_kaba"].get<double>(), 0.28 * 1.1);
  EXPECT_DOUBLE_EQ(a["vc_finis"].get<double>(), 260 * 0.9);
  EXPECT_DOUBLE_EQ(a["f_finis"].get<double>(), 0.12 * 1.1);
  EXPECT_EQ(a["ap_kaba"].dump(), "2.5");
  EXPECT_EQ(a["ap_finis"].dump(), "0.5");

  Json b = kesme_verisi(t, "Çelik", "Başka tezgah");
  EXPECT_EQ(b["vc_kaba"].dump(), "110.0");
  EXPECT_EQ(b["f_kaba"].dump(), "0.14");
}

TEST(KesmeVerisi, EmptyCorrectionFallsBackToStandardAndMissingKeysCountAsHundred) {
  Takim t{.tur = "dis_kalem"};
  t.duzeltme = {{"Tezgah A", Json::object()}, {"Standart", {{"vc", 80.0}}}};
  Json a = kesme_verisi(t, "Çelik", "Tezgah A");
  EXPECT_EQ(a["vc_kaba"].dump(), "176.0");
  EXPECT_EQ(a["f_kaba"].dump(), "0.28");

  Takim yok{.tur = "dis_kalem"};
  EXPECT_EQ(kesme_verisi(yok, "Çelik", "Tezgah A")["vc_kaba"].dump(), "220");
}

TEST(KesmeVerisi, HostileRecordsGiveDataWithoutFailing) {
  Takim t{.tur = "dis_kalem"};
  t.kesme = {{"P", 5}};
  t.duzeltme = {{"Standart", {{"vc", "yetmiş"}, {"f", nullptr}}}};
  Json a = kesme_verisi(t, "Çelik");
  EXPECT_DOUBLE_EQ(a["vc_kaba"].get<double>(), 220.0);

  Takim u{.tur = "dis_kalem"};
  u.kesme = {{"P", {{"vc_kaba", "hızlı"}, {"f_kaba", std::nan("")}}}};
  u.duzeltme = {{"Standart", {{"vc", 50.0}, {"f", 50.0}}}};
  Json b = kesme_verisi(u, "Çelik");
  EXPECT_EQ(b["vc_kaba"], "hızlı");
  EXPECT_TRUE(std::isnan(b["f_kaba"].get<double>()));

  Takim v{.tur = "dis_kalem"};
  v.kesme = Json::array({1, 2});
  v.duzeltme = "yok";
  EXPECT_EQ(kesme_verisi(v, "Çelik")["vc_kaba"].dump(), "220");
}

TEST(KesmeVerisi, ReturnsACopy) {
  Takim t{.tur = "dis_kalem"};
  t.kesme = {{"P", {{"vc_kaba", 150}}}};
  Json a = kesme_verisi(t, "Çelik");
  a["vc_kaba"] = 1;
  EXPECT_EQ(t.kesme["P"]["vc_kaba"], 150);
}

}  // namespace
}  // namespace redav::takim
