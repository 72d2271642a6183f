// The milling feature list of the live-tool operations: rows by kind, the
// stored selection, same-size and suggested selections, axis warnings.
#include <gtest/gtest.h>

#include "geometri_yardim.hpp"
#include "model/tezgah.hpp"

namespace redav {
namespace {

using test::GeoDuzeni;
using test::islem_kaydi;
using test::profil_yap;

Json oz(int no, const char* tur, Json ek = Json::object()) {
  Json o = {{"no", no}, {"tur", tur}, {"ad", std::string(tur) + " " + std::to_string(no)}};
  for (auto& [k, v] : ek.items()) o[k] = v;
  return o;
}

// A part with features of every kind.
std::shared_ptr<Profil> parca() {
  auto pr = profil_yap({{{0, 10}, {-40, 10}}});
  pr->canli_ozellikler = {
      oz(1, "radyal", {{"cap", 6.0}}),
      oz(2, "radyal", {{"cap", 6.0004}}),
      oz(3, "radyal", {{"cap", 6.0006}}),
      oz(4, "eksenel", {{"cap", 20.0}}),
      oz(5, "duz", {{"y0", 0.0}, {"y1", 10.0}}),
      oz(6, "duz", {{"y0", 2.0}, {"y1", 12.004}}),
      oz(7, "duz", {{"y0", 0.0}, {"y1", 10.0}, {"grup", 1}}),
      oz(8, "cep", {{"boyut", {20.0, 10.0}}}),
      oz(9, "cep", {{"boyut", {20.004, 10.0}}}),
      oz(10, "egik", {{"cap", 5.0}}),
      oz(11, "cep", {{"boyut", {20.0, 10.0, 3.0}}}),
  };
  return pr;
}

Islem freze_islemi(const char* tur, Json geometri = Json::object()) { return islem_kaydi(tur, 5, {}, std::move(geometri)); }

void tezgah(Proje& p, bool c, bool y, bool b) {
  Tezgah t = p.tz();
  t.c_ekseni = c;
  t.y_ekseni = y;
  t.b_ekseni = b;
  p.tezgah = t.sozluk();
}

TEST(GeometriSecimiFreze, RowsListTheKindsOfTheType) {
  struct Durum {
    const char* tur;
    std::vector<std::string> satirlar;
    const char* ipucu_basi;
  };
  const Durum durumlar[] = {
      {"radyal_delme", {"1", "2", "3"}, "Eksene dik delikler"},
      {"kilavuz_eksenel", {"4"}, "Eksene paralel, eksen dışı delikler"},
      {"pah_freze", {"4", "8", "9", "11"}, "Eksene paralel, eksen dışı delikler"},
      {"duz_yuzey", {"5", "6", "7"}, "Eksene paralel düz yüzeyler"},
      {"alin_kontur", {"5", "6", "7"}, "Alından açık düz yüzeyler"},
      {"profil_freze", {"8", "9", "11"}, "Alın cepleri"},
      {"egik_delme", {"10"}, "Eğik delikler"},
  };
  for (const Durum& d : durumlar) {
    GeoDuzeni p;
    tezgah(p.proje(), true, true, true);
    IslemPenceresi& w = p.ac_geo(freze_islemi(d.tur), parca());
    EXPECT_EQ(p.icerik.tur, GeoSayfaTuru::freze) << d.tur;
    EXPECT_EQ(p.wg().agac.anahtarlar, d.satirlar) << d.tur;
    EXPECT_EQ(w.geo._fz_oz.size(), d.satirlar.size()) << d.tur;
    EXPECT_TRUE(p.icerik.fz_ipucu.starts_with(d.ipucu_basi)) << d.tur;
    EXPECT_TRUE(p.icerik.fz_ipucu.ends_with(".  Satırları seçin (Ctrl / Shift ile çoklu).")) << d.tur;
    EXPECT_EQ(p.icerik.fz_bos, "") << d.tur;
    EXPECT_EQ(p.icerik.fz_eksen, "") << d.tur;
  }
  GeoDuzeni p;
  p.ac_geo(freze_islemi("radyal_delme"), parca());
  EXPECT_EQ(p.wg().agac.satirlar["2"], (std::vector<std::string>{"2", "radyal 2"}));
}

TEST(GeometriSecimiFreze, MissingAxesAndAnEmptyListAreReported) {
  struct Durum {
    const char* tur;
    bool c, y, b;
    const char* eksen;
  };
  const char* son = " ekseni tanımlı değil (Tezgâh & Kontrol sekmesinden değiştirin).";
  const Durum durumlar[] = {
      {"alin_kontur", true, false, false, ""},
      {"duz_yuzey", true, false, false, "Y"},
      {"duz_yuzey", false, false, false, "C ve Y"},
      {"egik_delme", true, true, false, "B"},
      {"egik_delme", false, true, true, "C"},
      {"radyal_delme", true, false, false, ""},
  };
  for (const Durum& d : durumlar) {
    GeoDuzeni p;
    tezgah(p.proje(), d.c, d.y, d.b);
    p.ac_geo(freze_islemi(d.tur), parca());
    const std::string beklenen = *d.eksen ? std::string("Uyarı: seçili tezgâhta ") + d.eksen + son : "";
    EXPECT_EQ(p.icerik.fz_eksen, beklenen) << d.tur << d.c << d.y << d.b;
  }
  // A machine record without the B flag counts as having no B axis.
  GeoDuzeni q;
  Json t = q.proje().tz().sozluk();
  t["c_ekseni"] = true;
  t.erase("b_ekseni");
  q.proje().tezgah = t;
  q.ac_geo(freze_islemi("egik_delme"), parca());
  EXPECT_EQ(q.icerik.fz_eksen, std::string("Uyarı: seçili tezgâhta B") + son);
  // No feature of the kind and no C axis: both messages; the list is empty.
  GeoDuzeni r;
  tezgah(r.proje(), false, false, false);
  r.ac_geo(freze_islemi("alin_cep"), profil_yap({{{0, 10}, {-40, 10}}}));
  EXPECT_EQ(r.icerik.fz_bos, "Parçada bu türde freze özelliği bulunamadı.");
  EXPECT_EQ(r.icerik.fz_eksen, std::string("Uyarı: seçili tezgâhta C") + son);
  EXPECT_TRUE(r.wg().agac.anahtarlar.empty());
  r.geo()._fz_ayni();
  r.geo()._fz_tumu();
  EXPECT_FALSE(r.w->isl.geometri().contains("freze"));
  // Without an analysis the page says so.
  GeoDuzeni s;
  s.ac_geo(freze_islemi("alin_cep"), nullptr);
  EXPECT_EQ(s.icerik.fz_bos, "Parça analizi yok.");
}

TEST(GeometriSecimiFreze, StoredFeaturesThatAreListedArePreselected) {
  struct Durum {
    Json geometri;
    std::vector<std::string> secili;
    Json sonra;
  };
  const Durum durumlar[] = {
      {{{"freze", {3, 99}}}, {"3"}, {{"freze", {3}}}},
      {{{"freze", {3, 1}}}, {"1", "3"}, {{"freze", {1, 3}}}},
      {{{"freze", {99}}}, {}, {{"freze", {99}}}},
      {{{"freze", {"2", 2.5, nullptr}}}, {}, {{"freze", {"2", 2.5, nullptr}}}},
      {Json::object(), {}, Json::object()},
  };
  for (const Durum& d : durumlar) {
    GeoDuzeni p;
    IslemPenceresi& w = p.ac_geo(freze_islemi("radyal_delme", d.geometri), parca());
    EXPECT_EQ(p.wg().agac.selection(), d.secili) << d.geometri;
    EXPECT_EQ(w.isl.geometri(), d.sonra) << d.geometri;
    EXPECT_EQ(p.fz_cizimler, d.secili.empty() ? 0 : 1) << d.geometri;
    // Leaving the page stores the selection only when it differs.
    p.sayfa("Takım");
    Json beklenen = d.sonra;
    if (!d.secili.empty() || (beklenen.contains("freze") && !beklenen["freze"].empty())) {
      beklenen["freze"] = Json::array();
      for (const std::string& k : d.secili) beklenen["freze"].push_back(std::stoi(k));
    }
    EXPECT_EQ(w.isl.geometri(), beklenen) << d.geometri;
  }
}

TEST(GeometriSecimiFreze, SelectionIsStoredInListOrderAndTheMiniViewRedrawn) {
  GeoDuzeni p;
  IslemPenceresi& w = p.ac_geo(freze_islemi("radyal_delme"), parca());
  GeometriSecimi& g = w.geo;
  p.wg().agac.selection_set(std::vector<std::string>{"3", "1"});
  EXPECT_EQ(w.isl.geometri()["freze"], Json({1, 3}));
  EXPECT_EQ(p.fz_cizimler, 1);
  g._fz_tumu();
  EXPECT_EQ(w.isl.geometri()["freze"], Json({1, 2, 3}));
  g._fz_temizle();
  EXPECT_EQ(w.isl.geometri()["freze"], Json::array());
  EXPECT_EQ(p.fz_cizimler, 3);
  // Saving without a feature is refused.
  EXPECT_FALSE(w._kaydet(false));
  EXPECT_EQ(p.port.durum_.text, "Özellik seçilmedi.");
  g._fz_tumu();
  p.sayfa("Diğer");
  // The list is gone: the stored selection keeps its last value.
  g._fz_oku();
  EXPECT_EQ(w.isl.geometri()["freze"], Json({1, 2, 3}));
}

TEST(GeometriSecimiFreze, SameSizeFollowsTheKindOfTheFirstSelectedRow) {
  struct Durum {
    const char* tur;
    std::vector<std::string> secim;
    std::vector<std::string> beklenen;
  };
  const Durum durumlar[] = {
      // Diameters to 3 decimals: 6.0004 is 6.0, 6.0006 is not.
      {"radyal_delme", {"1"}, {"1", "2"}},
      {"radyal_delme", {"3", "1"}, {"1", "2"}},
      {"radyal_delme", {"3"}, {"3"}},
      // Flats by group and width to 2 decimals: an ungrouped face does not
      // match a grouped one of the same width.
      {"duz_yuzey", {"5"}, {"5", "6"}},
      {"duz_yuzey", {"7"}, {"7"}},
      // A pocket first never selects a hole; extents to 2 decimals, all of them.
      {"pah_freze", {"8"}, {"8", "9"}},
      // The first selected row in list order counts.
      {"pah_freze", {"8", "4"}, {"4"}},
      {"pah_freze", {"11"}, {"11"}},
  };
  for (const Durum& d : durumlar) {
    GeoDuzeni p;
    p.ac_geo(freze_islemi(d.tur), parca());
    p.wg().agac.selection_set(d.secim);
    p.geo()._fz_ayni();
    EXPECT_EQ(p.wg().agac.selection(), d.beklenen) << d.tur << " " << d.secim.front();
  }
  // Nothing selected: nothing happens.
  GeoDuzeni p;
  p.ac_geo(freze_islemi("radyal_delme"), parca());
  const int once = p.wg().agac.secim_cagrisi;
  p.geo()._fz_ayni();
  EXPECT_EQ(p.wg().agac.secim_cagrisi, once);
}

TEST(GeometriSecimiFreze, SuggestionReplacesTheSelection) {
  // Radial holes of the first one's diameter (within 0.001).
  GeoDuzeni p;
  IslemPenceresi& w = p.ac_geo(freze_islemi("radyal_delme", {{"freze", {2}}}), parca());
  ASSERT_EQ(p.wg().agac.selection(), std::vector<std::string>{"2"});
  w.geo._fz_onerilen();
  EXPECT_EQ(p.wg().agac.selection(), (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_EQ(w.isl.geometri()["freze"], Json({1, 2, 3}));
  // An axial hole that does not open on the machined face is not suggested:
  // an empty suggestion clears the selection and stores an empty list.
  GeoDuzeni q;
  IslemPenceresi& x = q.ac_geo(freze_islemi("kilavuz_eksenel", {{"freze", {4}}}), parca());
  ASSERT_EQ(q.wg().agac.selection().size(), 1u);
  x.geo._fz_onerilen();
  EXPECT_TRUE(q.wg().agac.selection().empty());
  EXPECT_EQ(x.isl.geometri()["freze"], Json::array());
}

}  // namespace
}  // namespace redav
