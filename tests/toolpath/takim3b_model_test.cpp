// The tool solid of a record: builder and sizes by kind, shortening, the
// live-tool holder.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "model/takim/tablolar.hpp"
#include "takim3b_fikstur.hpp"
#include "toolpath/takim3b/matkap.hpp"
#include "toolpath/takim3b/model.hpp"
#include "toolpath/takim3b/torna.hpp"

namespace {

using namespace redav;
using namespace redav::takim3b;
using test::kapsam;
using test::takim;

TEST(Takim3BModel, DiameterAndLengthOfRotatingTools) {
  struct Durum {
    double cap, max_derinlik, D, Lmax;
  };
  const Durum tablo[] = {
      {10.0, 6.0, 10.0, 10.0},   // default record: Lmax raised to D
      {0.0, 6.0, 6.0, 6.0},      // no diameter: 6
      {0.2, 6.0, 0.5, 6.0},      // floor 0.5
      {-4.0, 6.0, 0.5, 6.0},     // negative: floor too
      {8.0, 0.0, 8.0, 24.0},     // no depth: 3 D
      {8.0, 40.0, 8.0, 40.0},
      {8.0, -5.0, 8.0, 8.0},
  };
  for (const Durum& d : tablo) {
    Takim t = takim("matkap");
    t.cap = d.cap;
    t.max_derinlik = d.max_derinlik;
    const DonenOlcu o = donen_olcu(t);
    EXPECT_EQ(o.D, d.D) << d.cap << " " << d.max_derinlik;
    EXPECT_EQ(o.Lmax, d.Lmax) << d.cap << " " << d.max_derinlik;
    // A plain drill shows them: radius D / 2, shank end at Lmax + 2 D.
    t.tur = "";
    const Yuzler y = model(t).yuzler;
    EXPECT_NEAR(test::en_buyuk_yaricap(y), d.D / 2, 1e-12);
    EXPECT_EQ(kapsam(y, [](Rgb) { return true; }).en_buyuk[2], d.Lmax + 2 * d.D);
  }
}

TEST(Takim3BModel, BuilderAndArgumentsByKind) {
  struct Durum {
    const char* ad;
    std::function<void(Takim&)> ayar;
    std::function<Yuzler()> beklenen;
    Cer cer;
  };
  const Durum tablo[] = {
      {"dis_kalem", [](Takim&) {}, [] { return _uc_ve_tutucu(takim("dis_kalem"), false); }, Cer::torna},
      {"ic_kalem", [](Takim&) {}, [] { return _uc_ve_tutucu(takim("ic_kalem"), true); }, Cer::torna},
      {"dis_kanal", [](Takim&) {}, [] { return _kanal(takim("dis_kanal")); }, Cer::torna},
      {"ic_kanal", [](Takim&) {}, [] { return _kanal(takim("ic_kanal")); }, Cer::torna},
      {"kesme", [](Takim&) {}, [] { return _kanal(takim("kesme")); }, Cer::torna},
      {"dis_dis", [](Takim&) {}, [] { return _dis(takim("dis_dis")); }, Cer::torna},
      {"ic_dis", [](Takim&) {}, [] { return _dis(takim("ic_dis")); }, Cer::torna},
      {"punta", [](Takim& t) { t.uc_acisi = 0; }, [] { return _punta(10, 90, 40); }, Cer::donen},
      {"punta", [](Takim& t) { t.uc_acisi = 60; t.cap = 4; }, [] { return _punta(4, 60, 30); }, Cer::donen},
      {"matkap", [](Takim& t) { t.matkap_tipi = "takma"; }, [] { Takim t = takim("matkap"); t.matkap_tipi = "takma"; return _matkap_tipli(t, 10, 10); }, Cer::donen},
      {"rayba", [](Takim& t) { t.max_derinlik = 30; }, [] { return _rayba(10, 30, 60); }, Cer::donen},
      {"kilavuz", [](Takim& t) { t.hatve = 0; }, [] { return _kilavuz(10, 1.0, 30); }, Cer::donen},
      {"kilavuz", [](Takim& t) { t.hatve = 1.5; t.max_derinlik = 20; }, [] { return _kilavuz(10, 1.5, 40); }, Cer::donen},
      {"kademeli_matkap", [](Takim& t) { t.cap2 = 0; }, [] { return _kademeli(6, 10, 20, 118, 40); }, Cer::donen},
      {"kademeli_matkap", [](Takim& t) { t.cap2 = 14; t.basamak_boy = 12; t.uc_acisi = 130; }, [] { return _kademeli(10, 14, 12, 130, 40); }, Cer::donen},
      {"kademeli_matkap", [](Takim& t) { t.cap2 = -3; }, [] { return _kademeli(6, 10, 20, 118, 40); }, Cer::donen},
      {"bilinmeyen", [](Takim&) {}, [] { return _matkap(10, 118, 10, 30); }, Cer::donen},
      {"", [](Takim& t) { t.uc_acisi = 140; }, [] { return _matkap(10, 118, 10, 30); }, Cer::donen},
  };
  for (const Durum& d : tablo) {
    Takim t = takim(d.ad);
    d.ayar(t);
    const TakimModeli m = model(t);
    EXPECT_EQ(m.cer, d.cer) << d.ad;
    EXPECT_TRUE(m.yuzler == d.beklenen()) << d.ad;
  }
}

TEST(Takim3BModel, LiveToolsGetTheirHolderAfterTheirBody) {
  struct Durum {
    const char* tur;
    std::function<Yuzler()> govde;
  };
  const Durum tablo[] = {
      {"doner_matkap", [] { return _matkap(10, 118, 10, 35); }},
      {"doner_kilavuz", [] { return _kilavuz(10, 1.0, 30); }},
      {"parmak_freze", [] { return _freze(10, 10, 35, 4); }},
  };
  for (const Durum& d : tablo) {
    const Yuzler govde = d.govde();
    const double w0 = kapsam(govde, [](Rgb) { return true; }).en_buyuk[2];
    Yuzler beklenen = govde;
    const Yuzler tutucu = _canli_govde(10, w0);
    beklenen.insert(beklenen.end(), tutucu.begin(), tutucu.end());
    const TakimModeli m = model(takim(d.tur));
    EXPECT_EQ(m.cer, Cer::donen);
    EXPECT_TRUE(m.yuzler == beklenen) << d.tur;
  }
}

TEST(Takim3BModel, EndMillTenByTwentyFive) {
  Takim t = takim("parmak_freze");
  t.max_derinlik = 25;
  t.agiz = 0;  // as 4
  const Yuzler y = model(t).yuzler;
  const auto kesici = kapsam(y, Rgb{150, 158, 172});
  EXPECT_EQ(kesici.en_buyuk[2], 25.0);
  const auto tutucu = kapsam(y, CANLI);
  EXPECT_EQ(tutucu.en_kucuk[2], 50.0);
  EXPECT_EQ(tutucu.en_buyuk[2], 120.0);
  EXPECT_EQ(y.size(), _freze(10, 25, 50, 4).size() + 98u);
}

TEST(Takim3BModel, NoHolderForFixedToolsAndTurningTools) {
  for (const char* tur : {"matkap", "punta", "kilavuz", "rayba", "kademeli_matkap", "dis_kalem", "ic_kalem", "dis_kanal", "ic_dis"})
    EXPECT_EQ(kapsam(model(takim(tur)).yuzler, CANLI).yuz, 0u) << tur;
}

TEST(Takim3BModel, ShortenedCopies) {
  Takim dis = takim("dis_kanal");
  dis.tutucu_boy = 0;
  dis.sap_b = 0;
  EXPECT_DOUBLE_EQ(kisa_kopya(dis).tutucu_boy, 55.0);
  Takim kalem = takim("dis_kalem");
  EXPECT_DOUBLE_EQ(kisa_kopya(kalem).tutucu_boy, 55.0);
  kalem.tutucu_boy = 40;
  EXPECT_EQ(kisa_kopya(kalem).tutucu_boy, 40.0);

  Takim bara = takim("ic_kalem");
  bara.bara_cap = 20;
  bara.tutucu_boy = 300;
  EXPECT_EQ(kisa_kopya(bara).tutucu_boy, 120.0);
  bara.bara_cap = 0;
  bara.tutucu_boy = 0;
  EXPECT_EQ(kisa_kopya(bara).tutucu_boy, 96.0);
  EXPECT_EQ(kisa_kopya(bara).max_derinlik, bara.max_derinlik);

  Takim matkap = takim("matkap");
  matkap.cap = 2;
  matkap.max_derinlik = 0;
  const Takim k = kisa_kopya(matkap);
  EXPECT_EQ(k.max_derinlik, 24.0);
  EXPECT_EQ(donen_olcu(k).Lmax, 24.0);
  EXPECT_EQ(k.tutucu_boy, matkap.tutucu_boy);
  matkap.cap = 20;
  matkap.max_derinlik = 0;
  EXPECT_EQ(kisa_kopya(matkap).max_derinlik, 50.0);
}

TEST(Takim3BModel, ShortModelLeavesTheCallersRecordAlone) {
  Takim t = takim("dis_kanal");
  t.tutucu_boy = 300;
  const TakimModeli m = model(t, true);
  EXPECT_EQ(t.tutucu_boy, 300.0);
  EXPECT_DOUBLE_EQ(kapsam(m.yuzler, GOVDE_A).en_buyuk[1], 10.0 + 55.0);
  EXPECT_TRUE(m.yuzler == model(kisa_kopya(t)).yuzler);

  Takim kalem = takim("dis_kalem");
  const TakimModeli mk = model(kalem, true);
  EXPECT_EQ(kalem.tutucu_boy, 0.0);
  const auto sap = kapsam(mk.yuzler, GOVDE_A);
  EXPECT_DOUBLE_EQ(sap.en_buyuk[1] - sap.en_kucuk[1], 55.0);

  Takim bara = takim("ic_kalem");
  bara.bara_cap = 20;
  bara.tutucu_boy = 300;
  const auto govde = kapsam(model(bara, true).yuzler, GOVDE_A);
  EXPECT_DOUBLE_EQ(govde.en_buyuk[0] - govde.en_kucuk[0], 120.0 - 2.0);  // the bar starts 2 into the head
  EXPECT_EQ(bara.tutucu_boy, 300.0);

  Takim d = takim("doner_matkap");
  d.max_derinlik = 200;
  const TakimModeli md = model(d, true);
  EXPECT_EQ(d.max_derinlik, 200.0);
  EXPECT_EQ(kapsam(md.yuzler, HSS).en_buyuk[2], 60.0);  // 6 x 10
}

TEST(Takim3BModel, SameSolidsOnSeveralThreadsAtOnce) {
  std::vector<Takim> takimlar;
  for (const auto& [tur, ad] : takim::TURLER) takimlar.push_back(takim(std::string(tur).c_str()));
  std::vector<Yuzler> tek;
  for (const Takim& t : takimlar) tek.push_back(model(t).yuzler);

  std::vector<std::vector<Yuzler>> sonuc(4);
  std::vector<std::thread> is;
  for (auto& s : sonuc)
    is.emplace_back([&takimlar, &s] {
      for (const Takim& t : takimlar) s.push_back(model(t).yuzler);
    });
  for (std::thread& t : is) t.join();
  for (const auto& s : sonuc) EXPECT_TRUE(s == tek);
}

TEST(Takim3BModel, FrameNames) {
  EXPECT_EQ(cer_adi(Cer::torna), "torna");
  EXPECT_EQ(cer_adi(Cer::donen), "donen");
}

}  // namespace
