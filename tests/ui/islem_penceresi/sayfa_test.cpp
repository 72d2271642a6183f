// Opening, the frame texts, page switching, the link and other pages, the
// picture and the turning page's mode tiles.
#include <gtest/gtest.h>

#include "sahte_pencere.hpp"

namespace redav {
namespace {

using test::islem_kaydi;
using test::PencereDuzeni;

TEST(IslemPenceresiSayfa, FirstPageFollowsTheType) {
  struct Durum {
    const char* tur;
    const char* sayfa;
    int satir;
  };
  const Durum durumlar[] = {
      {"alin", "Takım", 1},          {"kesme", "Takım", 1},       {"tezgah_komutu", "Takım", 1},
      {"sarili_freze", "Takım", 1},  {"yazi_kazima", "Takım", 1}, {"dis_kaba", "Geometri", 0},
      {"radyal_delme", "Geometri", 0}, {"delme", "Geometri", 0},
  };
  for (const Durum& d : durumlar) {
    PencereDuzeni p;
    IslemPenceresi& w = p.ac(islem_kaydi(d.tur, 1));
    EXPECT_EQ(w.aktif_sayfa, d.sayfa) << d.tur;
    EXPECT_EQ(p.kurulan, std::vector<std::string>{d.sayfa}) << d.tur;
    EXPECT_EQ(p.port.secilen_satirlar, std::vector<int>{d.satir}) << d.tur;
  }
}

TEST(IslemPenceresiSayfa, TitleAndHeaderNameTheType) {
  PencereDuzeni p;
  IslemPenceresi& w = p.ac(islem_kaydi("alin", 1));
  EXPECT_EQ(w.baslik(), "İşlem — Alın tornalama");
  EXPECT_EQ(w.tur_etiketi(), "Alın tornalama");
  PencereDuzeni q;
  IslemPenceresi& x = q.ac(islem_kaydi("yeni_tur", 1));
  EXPECT_EQ(x.baslik(), "İşlem — yeni_tur");
  EXPECT_EQ(x.tur_etiketi(), "");
}

TEST(IslemPenceresiSayfa, SwitchKeepsValidTypedValuesAndDropsUnreadableOnes) {
  PencereDuzeni p;
  IslemPenceresi& w = p.ac(islem_kaydi("dis_kanal", 1, {{"pay_x", 0.2}, {"adim", 2.0}, {"gaga", 0.0}}));
  p.sayfa("Teknoloji");
  p.yaz("pay_x", std::string("0,35"));
  p.yaz("adim", std::string("iki"));
  p.yaz("yan_ilk", std::string("Ayna tarafındaki duvardan"));
  p.sayfa("Diğer");
  // Dropped without a message.
  EXPECT_EQ(p.port.durum_.text, "");
  p.sayfa("Teknoloji");
  EXPECT_EQ(p.goster_deger("pay_x"), Deger(std::string("0.35")));
  EXPECT_EQ(p.goster_deger("adim"), Deger(std::string("2")));
  EXPECT_EQ(p.goster_deger("yan_ilk"), Deger(std::string("Ayna tarafındaki duvardan")));
  EXPECT_EQ(w.isl.teknoloji()["yan_ilk"], "ayna");
  EXPECT_EQ(w.isl.teknoloji()["adim"], 2.0);
  // Only the open page's rows are registered.
  EXPECT_EQ(w.form.size(), 12u);
  EXPECT_EQ(p.port.temizlenen, 4);
  EXPECT_EQ(p.port.secilen_satirlar, (std::vector<int>{0, 2, 4, 2}));
}

TEST(IslemPenceresiSayfa, SelectingThePageOnShowRebuildsIt) {
  PencereDuzeni p;
  IslemPenceresi& w = p.ac(islem_kaydi("punta", 1, {{"derinlik", 3.0}}));
  p.sayfa("Teknoloji");
  p.yaz("derinlik", std::string("4"));
  p.sayfa("Teknoloji");
  EXPECT_EQ(p.kurulan, (std::vector<std::string>{"Geometri", "Teknoloji", "Teknoloji"}));
  EXPECT_EQ(p.goster_deger("derinlik"), Deger(std::string("4")));
  EXPECT_THROW(w._sayfa("Ayarlar"), std::invalid_argument);
  EXPECT_EQ(w.aktif_sayfa, "Teknoloji");
}

TEST(IslemPenceresiSayfa, PictureIsDrawnLaterAndNotAfterClosing) {
  PencereDuzeni p;
  IslemPenceresi& w = p.ac(islem_kaydi("alin", 1));
  EXPECT_TRUE(p.port.resim_.komutlar.empty());
  p.port.zaman.ilerlet(60);
  ASSERT_EQ(p.port.resim_.komutlar.size(), 1u);
  const TuvalKomutu& k = p.port.resim_.komutlar[0];
  EXPECT_EQ(k.tur, "yazi");
  EXPECT_EQ(k.k, (std::vector<double>{4, 120}));
  EXPECT_EQ(k.kw.metin("text"), "Alın tornalama");
  EXPECT_EQ(k.kw.metin("anchor"), "sw");
  EXPECT_EQ(k.kw.metin("fill"), "#374151");

  PencereDuzeni q;
  IslemPenceresi& x = q.ac(islem_kaydi("alin", 1));
  x._kapat();
  EXPECT_EQ(q.port.zaman.ilerlet(100), 0);
  EXPECT_TRUE(q.port.resim_.komutlar.empty());

  PencereDuzeni r;
  r.ac(islem_kaydi("alin", 1));
  r.port.resim_var = false;
  r.port.zaman.ilerlet(60);
  // A window destroyed before its picture leaves nothing behind to run.
  PencereDuzeni s;
  s.ac(islem_kaydi("alin", 1));
  s.w.reset();
  EXPECT_EQ(s.port.zaman.ilerlet(100), 0);
  (void)w;
}

TEST(IslemPenceresiSayfa, LinkPageSetsTheZDistanceForTurningOnly) {
  struct Durum {
    const char* tur;
    Json baglanti;
    std::vector<std::string> alanlar;
    Json guvenli_z;  // null: not set
  };
  const Durum durumlar[] = {
      {"dis_kaba", {{"guvenli", 3.5}}, {"guvenli", "guvenli_z", "takim_degistirmeye_don"}, 3.5},
      {"dis_kaba", Json::object(), {"guvenli", "guvenli_z", "takim_degistirmeye_don"}, 2.0},
      {"dis_kaba", {{"guvenli", 3.0}, {"guvenli_z", 1.0}}, {"guvenli", "guvenli_z", "takim_degistirmeye_don"}, 1.0},
      {"alin_cep", {{"guvenli", 3.0}}, {"guvenli", "takim_degistirmeye_don"}, nullptr},
  };
  for (const Durum& d : durumlar) {
    PencereDuzeni p;
    Islem o = islem_kaydi(d.tur, 1);
    o.kayit["baglanti"] = d.baglanti;
    p.proje().islemler.push_back(o);
    IslemPenceresi& w = p.ac(o);
    p.sayfa("Bağlantı");
    std::vector<std::string> adlar;
    for (const FormAlani& f : p.son_icerik.alanlar) adlar.push_back(f.anahtar);
    EXPECT_EQ(adlar, d.alanlar) << d.tur;
    EXPECT_EQ(p.son_icerik.not_metni,
              "Yaklaşma havadan güvenli mesafeyle yapılır; her paso sonunda 45° geri çekilme vardır.");
    if (d.guvenli_z.is_null()) {
      EXPECT_FALSE(w.isl.baglanti().contains("guvenli_z")) << d.tur;
    } else {
      EXPECT_EQ(w.isl.baglanti()["guvenli_z"], d.guvenli_z) << d.baglanti.dump();
      EXPECT_EQ(p.goster_deger("guvenli_z"), Deger(_f(d.guvenli_z)));
    }
    // Only the working copy holds the default.
    EXPECT_EQ(p.proje().islemler[0].kayit, o.kayit);
  }
}

TEST(IslemPenceresiSayfa, PagesAddTheirMissingRecordsToTheWorkingCopy) {
  PencereDuzeni p;
  Islem o = islem_kaydi("alin", 1);
  IslemPenceresi& w = p.ac(o);
  ASSERT_FALSE(w.isl.kayit.contains("diger"));
  p.sayfa("Diğer");
  EXPECT_EQ(w.isl.kayit["diger"], Json::object());
  p.sayfa("Bağlantı");
  EXPECT_EQ(w.isl.kayit["baglanti"], (Json{{"guvenli_z", 2.0}}));
}

TEST(IslemPenceresiSayfa, DisableSwitchIsWrittenAtOnceAndSavedWithTheOperation) {
  PencereDuzeni p;
  p.takim_ekle(1);
  Islem o = islem_kaydi("alin", 3);
  o.kayit["diger"] = {{"aciklama", "  ön yüz "}, {"m01", false}};
  p.proje().islemler.push_back(o);
  IslemPenceresi& w = p.ac(o);
  p.sayfa("Diğer");
  EXPECT_EQ(p.son_icerik.kapali_etiketi, "İşlemi kapat (hesaplanmaz, koda girmez)");
  ASSERT_TRUE(p.son_icerik.kapali_var);
  EXPECT_EQ(p.son_icerik.kapali_var->get(), Deger(false));
  EXPECT_EQ(p.goster_deger("aciklama"), Deger(std::string("  ön yüz ")));
  p.son_icerik.kapali_var->_al(true);
  w.kapali_degisti();
  EXPECT_EQ(w.isl.kayit["kapali"], true);
  // Rebuilt, the page shows the switch as toggled.
  p.sayfa("Diğer");
  EXPECT_EQ(p.son_icerik.kapali_var->get(), Deger(true));
  p.yaz("m01", true);
  ASSERT_TRUE(w._kaydet(false));
  p.port.postaci_.calistir();
  const Islem& s = p.proje().islemler[0];
  EXPECT_TRUE(s.kapali());
  EXPECT_EQ(s.diger(), (Json{{"aciklama", "  ön yüz "}, {"m01", true}}));
}

TEST(IslemPenceresiSayfa, ModeSelectionColoursTheTilesAndStoresTheMode) {
  PencereDuzeni p;
  IslemPenceresi& w = p.ac(islem_kaydi("dis_kaba", 1, {{"kesme_yonu", "boyuna"}}));
  std::map<std::string, std::string> renk;
  w._mod_var = yeni_var(std::string("boyuna"));
  for (const char* m : {"boyuna", "alin"})
    w._mod_c.emplace_back(m, [&renk, m](std::string_view r) { renk[m] = std::string(r); });
  w._mod_sec("alin");
  EXPECT_EQ(renk["alin"], "#2563EB");
  EXPECT_EQ(renk["boyuna"], "#E5E7EB");
  EXPECT_EQ(w.isl.teknoloji()["kesme_yonu"], "alin");
  EXPECT_EQ(w._mod_var->get(), Deger(std::string("alin")));
  // An old mode without a tile is stored all the same; every tile is grey.
  w._mod_sec("eski");
  EXPECT_EQ(w.isl.teknoloji()["kesme_yonu"], "eski");
  EXPECT_EQ(renk["alin"], "#E5E7EB");
  EXPECT_EQ(renk["boyuna"], "#E5E7EB");
}

TEST(IslemPenceresiSayfa, TurningPageReopensOnTheSubTabShownLast) {
  PencereDuzeni p;
  IslemPenceresi& w = p.ac(islem_kaydi("dis_kaba", 1));
  EXPECT_EQ(w.tek_sekme_secimi(3), 0);
  w.tek_sekme_degisti(2);
  p.sayfa("Diğer");
  p.sayfa("Teknoloji");
  EXPECT_EQ(w.tek_sekme_secimi(3), 2);
  EXPECT_EQ(w.tek_sekme_secimi(2), 0);
  EXPECT_EQ(sema_satir_sayisi(3), 6);
  EXPECT_EQ(sema_satir_sayisi(9), 9);
}

std::vector<std::vector<double>> cizgiler(const KayitTuvali& c) {
  std::vector<std::vector<double>> l;
  for (const TuvalKomutu& k : c.komutlar)
    if (k.tur == "cizgi") l.push_back(k.k);
  return l;
}

TEST(IslemPenceresiSayfa, ModeIconsDrawThePassesInsideTheBody) {
  KayitTuvali dis(60, 40), ic(60, 40), alin_dis(60, 40), alin_ic(60, 40);
  _mod_simge(dis, "boyuna", false);
  _mod_simge(ic, "boyuna", true);
  _mod_simge(alin_dis, "alin", false);
  _mod_simge(alin_ic, "alin", true);
  EXPECT_EQ(cizgiler(dis), (std::vector<std::vector<double>>{{54, 6, 18, 6}, {54, 9, 18, 9}, {54, 12, 18, 12}}));
  EXPECT_EQ(cizgiler(ic), (std::vector<std::vector<double>>{{54, 19, 18, 19}, {54, 20, 18, 20}, {54, 21, 18, 21}}));
  EXPECT_EQ(cizgiler(alin_dis), (std::vector<std::vector<double>>{{52, 2, 52, 14}, {46, 2, 46, 14}, {40, 2, 40, 14}}));
  EXPECT_EQ(cizgiler(alin_ic), (std::vector<std::vector<double>>{{52, 18, 52, 23}, {46, 18, 46, 23}, {40, 18, 40, 23}}));
  // The bore is drawn white over the body for inner turning only.
  ASSERT_EQ(ic.komutlar[1].tur, "dikdortgen");
  EXPECT_EQ(ic.komutlar[1].k, (std::vector<double>{4, 16, 56, 24}));
  EXPECT_EQ(ic.komutlar[1].kw.metin("fill"), "white");
  EXPECT_EQ(dis.komutlar[1].tur, "cizgi");
  EXPECT_EQ(dis.komutlar[1].kw.metin("arrow"), "last");
  EXPECT_FALSE(alin_ic.komutlar[2].kw.var_mi("arrow"));
  EXPECT_EQ(dis.komutlar[1].kw.metin("fill"), "#DC2626");
}

TEST(IslemPenceresiSayfa, RoughingSchemeNamesTheInnerProfile) {
  KayitTuvali dis(300, 120), ic(300, 120);
  _sema_ciz(dis, false);
  _sema_ciz(ic, true);
  std::vector<std::string> yazilar;
  for (const TuvalKomutu& k : ic.komutlar)
    if (k.tur == "yazi") yazilar.push_back(k.kw.metin("text"));
  EXPECT_EQ(yazilar, (std::vector<std::string>{"aşağı adım", "X / Z ofset", "profil (iç)", "45° geri çekilme"}));
  EXPECT_EQ(dis.komutlar[0].k, (std::vector<double>{20, 100, 120, 100, 120, 60, 280, 60}));
  EXPECT_EQ(dis.komutlar[1].kw.bul("dash")->metin_bicimi(), "4 2");
  EXPECT_EQ(cizgiler(dis).size(), 6u);
  EXPECT_EQ(dis.zemin, "white");
}

}  // namespace
}  // namespace redav
