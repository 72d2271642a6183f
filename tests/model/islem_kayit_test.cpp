#include <limits>
#include <memory>
#include <set>

#include <gtest/gtest.h>

#include "core/dil.hpp"
#include "core/hata.hpp"
#include "model/islem/derinlik.hpp"
#include "model/islem/devir.hpp"
#include "model/islem/islem.hpp"
#include "model/islem/tablolar.hpp"
#include "model/islem/yasam.hpp"
#include "model/islem/zincir_kimligi.hpp"
#include "model/proje.hpp"
#include "support/gecici_klasor.hpp"
#include "islem_yardim.hpp"

namespace redav::islem {
namespace {
using test::islem;

TEST(IslemTablolari, TypesCommandsAndGroupsAreComplete) {
  std::set<std::string_view> kodlar;
  for (const auto& s : TURLER) kodlar.insert(s.kod);
  EXPECT_EQ(kodlar.size(), 28u);
  EXPECT_EQ(TURLER.front().kod, "alin");
  EXPECT_EQ(TURLER[14].kod, "radyal_delme");
  EXPECT_EQ(TURLER.back().kod, "tezgah_komutu");
  // The live-tool group is rows 15 to 27, in order.
  for (std::size_t i = 0; i < FREZE_TURLERI.size(); ++i) EXPECT_EQ(FREZE_TURLERI[i], TURLER[14 + i].kod);
  for (std::string_view t : EKSENEL_ISLER) EXPECT_TRUE(freze_turu_mu(t)) << t;
  EXPECT_EQ(tur_adi("dis_kaba"), "Dış kaba tornalama");
  EXPECT_EQ(tur_adi("bilinmeyen"), "bilinmeyen");
  EXPECT_EQ(TEZGAH_KOMUTLARI.size(), 14u);
  EXPECT_EQ(komut_bul("ozel")->ad, "Özel satır");
  EXPECT_EQ(derinlik_modu_bul("nokta")->ad, "Seçilen noktaya kadar");
  EXPECT_EQ(ek_varsayilan("dis_dis"), ek_varsayilan("ic_dis"));
  EXPECT_EQ(ek_varsayilan("dis_kanal"), ek_varsayilan("ic_kanal"));
  EXPECT_EQ(ek_varsayilan("dis_finis"), ek_varsayilan("ic_finis"));
  EXPECT_TRUE(ek_varsayilan("dis_kaba").empty());
  EXPECT_EQ(ek_varsayilan("tezgah_komutu").size(), 7u);
}

TEST(IslemTablolari, FeatureKindsOfLiveToolTypes) {
  using V = std::vector<std::string_view>;
  EXPECT_EQ(oz_turleri("pah_freze"), (V{"eksenel", "cep"}));
  EXPECT_EQ(oz_turleri("duz_yuzey"), (V{"duz"}));
  EXPECT_EQ(oz_turleri("egik_delme"), (V{"egik"}));
  EXPECT_TRUE(oz_turleri("sarili_freze").empty());
  EXPECT_TRUE(oz_turleri("alin").empty());
  EXPECT_TRUE(oz_turleri("").empty());
  // Every live-tool type selects features unless its geometry is typed in.
  for (std::string_view t : FREZE_TURLERI) EXPECT_NE(oz_turleri(t).empty(), !parametrik_mi(t)) << t;
  for (std::string_view t : KARTEZYEN) EXPECT_TRUE(freze_turu_mu(t) && eksenel_is_mi(t)) << t;
  EXPECT_TRUE(kartezyen_mi("alin_cep"));
  EXPECT_FALSE(kartezyen_mi("yazi_kazima"));
}

TEST(IslemKaydi, ReadersGiveDefaultsForMissingAndHostileValues) {
  Islem bos;
  EXPECT_EQ(bos.id(), 0);
  EXPECT_EQ(bos.baglama(), 1);
  EXPECT_EQ(bos.takim_no(), 0);
  EXPECT_FALSE(bos.kapali());
  EXPECT_EQ(bos.teknoloji(), Json::object());

  Islem k = islem({{"id", "yedi"},
                   {"tur", 5},
                   {"ad", nullptr},
                   {"baglama", 1e300},
                   {"kapali", "evet"},
                   {"takim_no", Json::array()},
                   {"geometri", "zincir"},
                   {"teknoloji", 3.5},
                   {"hesaplandi", 1}});
  EXPECT_EQ(k.id(), 0);
  EXPECT_EQ(k.tur(), "");
  EXPECT_EQ(k.ad(), "");
  EXPECT_EQ(k.baglama(), 1);
  EXPECT_FALSE(k.kapali());
  EXPECT_EQ(k.takim_no(), 0);
  EXPECT_EQ(k.geometri(), Json::object());
  EXPECT_EQ(k.teknoloji(), Json::object());
  EXPECT_TRUE(k.hesaplandi());
  // Reading wrote nothing back.
  EXPECT_EQ(k.kayit["geometri"], "zincir");
}

TEST(IslemKaydi, RunTimeKeysNeverReachTheFileOrAWorkingCopy) {
  Islem i = islem({{"id", 4}, {"tur", "alin"}, {"_eski", 1}, {"gelecek", {1, 2}}});
  EXPECT_FALSE(i.kayit.contains("_eski"));
  i.kayit["_anahtar"] = "x";
  i._yol = std::make_shared<const Yol>();
  i._uyari = {"uyarı"};
  i._carp_bekliyor = true;
  EXPECT_EQ(i.sozluk(), (Json{{"id", 4}, {"tur", "alin"}, {"gelecek", {1, 2}}}));
  Islem c = i.kalici_kopya();
  EXPECT_EQ(c.kayit, i.sozluk());
  EXPECT_EQ(c._yol, nullptr);
  EXPECT_TRUE(c._uyari.empty());
  EXPECT_FALSE(c._carp_bekliyor);
  EXPECT_THROW(Islem::sozlukten(Json::array()), KullaniciHatasi);
}

TEST(YeniId, IsOneAboveEveryIdEverHandedOut) {
  Proje p;
  EXPECT_EQ(_yeni_id(p), 1);
  p.islemler = {islem({{"id", 1}}), islem({{"id", 2}}), islem({{"id", 7}})};
  EXPECT_EQ(_yeni_id(p), 8);
  p.islemler = {islem({{"tur", "alin"}}), islem({{"id", "9"}})};
  EXPECT_EQ(_yeni_id(p), 1);
}

TEST(YeniId, DeletedIdIsNeverReused) {
  Proje p;
  Islem& a = yeni_islem_ekle(p, islem({{"id", _yeni_id(p)}}), 0);
  EXPECT_EQ(a.id(), 1);
  yeni_islem_ekle(p, islem({{"id", _yeni_id(p)}}), 5);
  ASSERT_TRUE(islem_sil(p, 1));
  EXPECT_FALSE(islem_sil(p, 7));
  EXPECT_EQ(_yeni_id(p), 3);
  // Survives a save and load, and a file without the counter starts after
  // its largest id.
  Proje q = Proje::sozlukten(p.sozluk());
  EXPECT_EQ(q.son_islem_id, 2);
  EXPECT_EQ(_yeni_id(q), 3);
  Json eski = p.sozluk();
  eski.erase("son_islem_id");
  EXPECT_EQ(_yeni_id(Proje::sozlukten(eski)), 2);
  // A hostile counter cannot lower what the list holds.
  eski["son_islem_id"] = -50;
  EXPECT_EQ(_yeni_id(Proje::sozlukten(eski)), 2);
}

TEST(YeniId, ExhaustedIdsRaiseAClearMessage) {
  Proje p;
  p.islemler = {islem({{"id", std::numeric_limits<std::int64_t>::max()}})};
  EXPECT_THROW(_yeni_id(p), KullaniciHatasi);
}

TEST(KopyaIslem, IsAnIndependentRecordWithANewIdAndName) {
  Proje p;
  p.islemler = {islem({{"id", 3},
                       {"tur", "dis_kaba"},
                       {"ad", "Dış kaba tornalama"},
                       {"baglama", 2},
                       {"kapali", true},
                       {"takim_no", 4},
                       {"geometri", {{"parcalar", {1, 2}}, {"kaynak", {{"tur", "elle"}}}}},
                       {"hesaplandi", true}})};
  p.islemler[0]._yol = std::make_shared<const Yol>();
  p.islemler[0]._uyari = {"x"};
  Islem k = kopya_islem(p, p.islemler[0]);
  EXPECT_EQ(k.id(), 4);
  EXPECT_EQ(k.ad(), "Dış kaba tornalama (kopya)");
  EXPECT_FALSE(k.hesaplandi());
  EXPECT_TRUE(k.kapali());
  EXPECT_EQ(k.baglama(), 2);
  EXPECT_EQ(k.takim_no(), 4);
  EXPECT_EQ(k.geometri()["kaynak"], (Json{{"tur", "elle"}}));
  EXPECT_EQ(k._yol, nullptr);
  EXPECT_TRUE(k._uyari.empty());
  k.ic_kayit("geometri")["parcalar"][0] = 9;
  EXPECT_EQ(p.islemler[0].geometri()["parcalar"], Json({1, 2}));
  // A record without a name is named by the suffix alone.
  EXPECT_EQ(kopya_islem(p, islem({{"id", 1}})).ad(), " (kopya)");
}

TEST(KopyaIslem, NameSuffixFollowsTheChosenLanguage) {
  dil::sozluk_ayarla({{" (kopya)", " (copy)"}});
  dil::sec("en");
  Islem k = kopya_islem(Proje(), islem({{"ad", "Roughing"}}));
  dil::sec("tr");
  dil::sozluk_ayarla({});
  EXPECT_EQ(k.ad(), "Roughing (copy)");
}

TEST(EksikleriDoldur, FillsOnlyWhatIsMissingOrNull) {
  struct Durum {
    const char* ad;
    Json kayit;
    Json beklenen_tek;
  };
  const Json dis = ek_varsayilan("dis_dis");
  Json agiz3 = dis;
  agiz3["agiz"] = 3;
  Json tuhaf = {{"agiz", "üç"}};
  for (const auto& [k, v] : dis.items())
    if (k != "agiz") tuhaf[k] = v;
  const std::vector<Durum> durumlar = {
      {"thread without agiz", {{"tur", "dis_dis"}, {"teknoloji", {{"hatve", 2.0}}}}, [&] {
         Json t = {{"hatve", 2.0}};
         for (const auto& [k, v] : dis.items()) t[k] = v;
         return t;
       }()},
      {"agiz null", {{"tur", "ic_dis"}, {"teknoloji", {{"agiz", nullptr}}}}, [&] {
         Json t = {{"agiz", 1}};
         for (const auto& [k, v] : dis.items()) t[k] = v;
         return t;
       }()},
      {"agiz 3 kept", {{"tur", "dis_dis"}, {"teknoloji", agiz3}}, agiz3},
      {"wrong type kept", {{"tur", "dis_dis"}, {"teknoloji", {{"agiz", "üç"}}}}, tuhaf},
      {"roughing has nothing", {{"tur", "dis_kaba"}, {"teknoloji", {{"vc", 180}}}}, {{"vc", 180}}},
      {"parting without teknoloji", {{"tur", "kesme"}},
       {{"konum", "sag"}, {"pah", 0.0}, {"radyus", 0.0}, {"gaga", 0.0}}},
      {"unknown type", {{"tur", "gelecek_tur"}, {"teknoloji", {{"x", 1}}}}, {{"x", 1}}},
      {"teknoloji not a mapping", {{"tur", "alin"}, {"teknoloji", 7}}, {{"d_son", 0.0}}},
      {"type not text", {{"tur", 12}}, Json::object()},
  };
  for (const Durum& d : durumlar) {
    Islem i = islem(d.kayit);
    eksikleri_doldur(i);
    EXPECT_EQ(i.kayit["teknoloji"], d.beklenen_tek) << d.ad;
    Json bir = i.kayit;
    eksikleri_doldur(i);
    EXPECT_EQ(i.kayit, bir) << d.ad << ": second run changed the record";
  }
}

TEST(ProjeIslemleri, LoadingBackFillsAndKeepsUnknownKeys) {
  test::GeciciKlasor k;
  Proje p;
  p.islemler = {islem({{"id", 1}, {"tur", "dis_dis"}, {"teknoloji", {{"agiz", 2}}}, {"yeni_alan", "kalır"}})};
  p.islemler[0]._uyari = {"x"};
  p.kaydet(k / "a.dvp");
  Proje q = Proje::ac(k / "a.dvp");
  const Islem& i = q.islemler.at(0);
  EXPECT_EQ(i.kayit["yeni_alan"], "kalır");
  EXPECT_EQ(i.teknoloji()["agiz"], 2);
  EXPECT_EQ(i.teknoloji()["en_kucuk"], 0.05);
  EXPECT_TRUE(i._uyari.empty());
  EXPECT_EQ(test::dosyadan_oku(k / "a.dvp").find("_uyari"), std::string::npos);
}

TEST(IslemKaydi, NonFiniteValuesReadAsMissingOrWarn) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  Islem i = islem({{"id", nan},
                   {"tur", "delme"},
                   {"baglama", inf},
                   {"geometri", {{"uzatma_bas", nan}}},
                   {"teknoloji", {{"derinlik", inf}, {"devir_mod", "sabit"}, {"devir", nan}}},
                   {"baglanti", {{"guvenli", inf}, {"guvenli_z", nan}}}});
  EXPECT_EQ(i.id(), 0);
  EXPECT_EQ(i.baglama(), 1);
  EXPECT_EQ(guvenli_xz(i), (std::pair<double, double>{2.0, 2.0}));
  EXPECT_FALSE(_elle_devir(i.teknoloji()));
  DelmeDerinligi d = delme_derinligi(Proje(), IslemProfili{}, i);
  EXPECT_FALSE(d.derinlik);
  EXPECT_FALSE(d.uyari.empty());
  EXPECT_THROW(geometri_anahtari(i), KullaniciHatasi);
}

}  // namespace
}  // namespace redav::islem
