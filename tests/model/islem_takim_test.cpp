#include <gtest/gtest.h>

#include "model/islem/takim_secimi.hpp"
#include "model/takim/hazir.hpp"
#include "support/gecici_klasor.hpp"
#include "islem_yardim.hpp"

namespace redav::islem {
namespace {
using test::takim;
using test::takimlari_koy;

std::vector<std::int64_t> nolar(const std::vector<Takim>& l) {
  std::vector<std::int64_t> r;
  for (const Takim& t : l) r.push_back(t.no);
  return r;
}

Takim canli(const char* tur, std::int64_t no, const char* yon, double cap = 8.0, double aci = 118.0) {
  return takim(tur, no, [&](Takim& t) {
    t.yonelim = yon;
    t.cap = cap;
    t.uc_acisi = aci;
  });
}

TEST(UygunTakimlar, FiltersByKindInListOrder) {
  Proje p;
  Takim kanal_yan = takim("dis_kanal", 4, [](Takim& t) { t.bakis = "aynaya"; });
  takimlari_koy(p, {takim("dis_kalem", 1), takim("ic_kalem", 2), kanal_yan, takim("dis_kanal", 5),
                    canli("doner_matkap", 13, "radyal"), canli("doner_matkap", 14, "eksenel")});
  EXPECT_EQ(nolar(uygun_takimlar(p, "tezgah_komutu")), (std::vector<std::int64_t>{1, 2, 4, 5, 13, 14}));
  EXPECT_EQ(nolar(uygun_takimlar(p, "dis_finis")), (std::vector<std::int64_t>{1, 4}));
  EXPECT_EQ(nolar(uygun_takimlar(p, "ic_finis")), (std::vector<std::int64_t>{2}));
  EXPECT_EQ(nolar(uygun_takimlar(p, "dis_kanal")), (std::vector<std::int64_t>{4, 5}));
  EXPECT_EQ(nolar(uygun_takimlar(p, "eksenel_delme")), (std::vector<std::int64_t>{13, 14}));
  EXPECT_TRUE(uygun_takimlar(p, "bilinmeyen").empty());
  EXPECT_EQ(nolar(uygun_takimlar(p, "radyal_delme", {canli("doner_matkap", 20, "radyal")})),
            (std::vector<std::int64_t>{13, 14, 20}));
  // Records are new on every call.
  uygun_takimlar(p, "dis_kaba").front().no = 99;
  EXPECT_EQ(p.takimlar[0]["no"], 1);
}

TEST(IstenenYonelim, ByTypeGroup) {
  EXPECT_EQ(istenen_yonelim("egik_delme"), "radyal");
  EXPECT_EQ(istenen_yonelim("sarili_freze"), "radyal");
  EXPECT_EQ(istenen_yonelim("yazi_kazima"), "eksenel");
  EXPECT_EQ(istenen_yonelim("alin_cep"), "eksenel");
  EXPECT_EQ(istenen_yonelim("dis_kaba"), "");
  EXPECT_EQ(istenen_yonelim("tezgah_komutu"), "");
}

TEST(CanliTakimOnerisi, ProposesLibraryToolsOnlyWhenNoProjectToolSuits) {
  const std::vector<Takim> kutuphane = {canli("doner_matkap", 30, "radyal"), canli("parmak_freze", 31, "eksenel"),
                                        canli("doner_matkap", 32, "radyal", 5.0),
                                        canli("doner_matkap", 33, "eksenel", 10.0, 90.0)};
  Proje eksenel_matkapli;
  takimlari_koy(eksenel_matkapli, {canli("doner_matkap", 13, "eksenel")});
  EXPECT_EQ(nolar(canli_takim_onerisi(eksenel_matkapli, "radyal_delme", &kutuphane)),
            (std::vector<std::int64_t>{30, 32}));
  EXPECT_EQ(eksenel_matkapli.takimlar.size(), 1u);

  Proje radyal_matkapli;
  takimlari_koy(radyal_matkapli, {canli("doner_matkap", 13, "radyal")});
  EXPECT_TRUE(canli_takim_onerisi(radyal_matkapli, "radyal_delme", &kutuphane).empty());

  // A 118 degree (or 0 = 118) drill is no chamfer tool; a 90 degree one is.
  for (double aci : {118.0, 0.0}) {
    Proje p;
    takimlari_koy(p, {canli("doner_matkap", 13, "eksenel", 8.0, aci)});
    EXPECT_EQ(nolar(canli_takim_onerisi(p, "pah_freze", &kutuphane)), (std::vector<std::int64_t>{33})) << aci;
  }
  Proje freze_li;
  takimlari_koy(freze_li, {canli("parmak_freze", 13, "eksenel")});
  EXPECT_TRUE(canli_takim_onerisi(freze_li, "yazi_kazima", &kutuphane).empty());
}

TEST(CanliTakimOnerisi, NumbersClashingToolsAboveTheLargest) {
  const std::vector<Takim> kutuphane = {canli("doner_matkap", 13, "radyal"),
                                        canli("doner_matkap", 40, "radyal", 6.0)};
  Proje p;
  takimlari_koy(p, {takim("dis_kalem", 13), takim("dis_kalem", 14)});
  std::vector<Takim> r = canli_takim_onerisi(p, "radyal_delme", &kutuphane);
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[0].no, 15);
  EXPECT_EQ(r[0].ofset, 15);
  EXPECT_EQ(r[1].no, 40);
  EXPECT_EQ(r[1].ofset, 40);

  const std::vector<Takim> iki_13 = {canli("doner_matkap", 13, "radyal"), canli("doner_matkap", 13, "radyal", 6.0)};
  Proje q;
  takimlari_koy(q, {takim("dis_kalem", 13)});
  EXPECT_EQ(nolar(canli_takim_onerisi(q, "radyal_delme", &iki_13)), (std::vector<std::int64_t>{14, 15}));

  Takim kendi_ofseti = canli("doner_matkap", 13, "radyal");
  kendi_ofseti.ofset = 7;
  const std::vector<Takim> tek = {kendi_ofseti};
  std::vector<Takim> bos_proje = canli_takim_onerisi(Proje(), "radyal_delme", &tek);
  ASSERT_EQ(bos_proje.size(), 1u);
  EXPECT_EQ(bos_proje[0].no, 13);
  EXPECT_EQ(bos_proje[0].ofset, 7);
}

TEST(CanliTakimOnerisi, FallsBackToThePresetsAndTheUserLibrary) {
  const std::vector<Takim> torna_kutuphanesi = {takim("dis_kalem", 1)};
  std::vector<Takim> r = canli_takim_onerisi(Proje(), "alin_cep", &torna_kutuphanesi);
  // The two axial end mills of the presets (Ø8 and Ø4), with their numbers.
  EXPECT_EQ(nolar(r), (std::vector<std::int64_t>{17, 21}));

  test::GeciciKlasor k;
  test::EvKlasoru ev(k.yol());
  // No library file: the built-in list, whose axial drill and 90° chamfer
  // tool both serve axial drilling.
  EXPECT_EQ(nolar(canli_takim_onerisi(Proje(), "eksenel_delme")), (std::vector<std::int64_t>{14, 22}));
  // Nothing anywhere suits an unknown type.
  EXPECT_TRUE(canli_takim_onerisi(Proje(), "bilinmeyen").empty());
}

TEST(CanliTakimEkle, AppendsTheProposedTools) {
  const std::vector<Takim> kutuphane = {canli("doner_matkap", 30, "radyal")};
  Proje p;
  takimlari_koy(p, {takim("dis_kalem", 1)});
  std::vector<Takim> r = canli_takim_ekle(p, "radyal_delme", &kutuphane);
  ASSERT_EQ(r.size(), 1u);
  ASSERT_EQ(p.takimlar.size(), 2u);
  EXPECT_EQ(p.takimlar[1]["no"], 30);
  EXPECT_TRUE(canli_takim_ekle(p, "radyal_delme", &kutuphane).empty());
}

TEST(EklenecekTakimlar, SavingAddsThemAndTheToolNumberFollows) {
  Proje p;
  takimlari_koy(p, {takim("dis_kalem", 1)});
  Islem isl = test::islem({{"id", 1}, {"tur", "radyal_delme"}, {"takim_no", 13}});
  isl._eklenecek_takimlar = {canli("doner_matkap", 13, "radyal"), canli("doner_matkap", 14, "radyal")};
  // Meanwhile T13 was taken.
  takimlari_koy(p, {takim("dis_kalem", 13)});
  std::vector<Takim> eklenen = eklenecek_takimlari_ekle(p, isl);
  EXPECT_EQ(nolar(eklenen), (std::vector<std::int64_t>{14, 15}));
  EXPECT_EQ(isl.takim_no(), 14);
  EXPECT_TRUE(isl._eklenecek_takimlar.empty());
  ASSERT_EQ(p.takimlar.size(), 4u);
  EXPECT_EQ(p.takimlar[3]["no"], 15);
}

TEST(TakimYokNedeni, NamesTheKindsThatWouldServe) {
  EXPECT_EQ(takim_yok_nedeni("delme"),
            "Projede bu işleme uygun takım yok (uygun takım türleri: Matkap, Kademeli matkap).");
  EXPECT_NE(takim_yok_nedeni("alin_cep").find("hazır canlı takımlarda"), std::string::npos);
  EXPECT_EQ(takim_yok_nedeni("bilinmeyen"), "Bu işlem türü için takım tanımlı değil.");
}

}  // namespace
}  // namespace redav::islem
