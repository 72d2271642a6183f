// Built-in dialects, the controller registry and the user posts file.
#include <filesystem>

#include <gtest/gtest.h>

#include "gcode/post/kontroller.hpp"
#include "support/gecici_klasor.hpp"

namespace redav {
namespace {

namespace fs = std::filesystem;
using Satirlar = std::vector<std::string>;
using test::dosyadan_oku;
using test::dosyaya_yaz;
using test::GeciciKlasor;

const Satirlar kYerlesik = {"Fanuc", "Siemens", "GSK", "Syntec", "Haas", "Mazak", "Okuma"};

TEST(Lehceler, BuiltInOrderAndSettings) {
  Satirlar adlar;
  for (const auto& [ad, s] : YERLESIK()) {
    adlar.push_back(ad);
    EXPECT_EQ(s->ayar.ad, ad);
    EXPECT_EQ(s->ayar.temel_ad, ad);
    EXPECT_TRUE(s->KULLANICI.empty());
  }
  EXPECT_EQ(adlar, kYerlesik);

  struct Durum {
    const char* ad;
    const char* aile;
    bool nokta;
    const char* uzanti;
    const char* g0;
    const char* kutupsal;
    bool sarili_mm;
  };
  const Durum tablo[] = {
      {"Fanuc", "fanuc", true, ".nc", "G00", "C", false},    {"Siemens", "siemens", false, ".mpf", "G0", "Y", true},
      {"GSK", "fanuc", true, ".nc", "G00", "C", false},      {"Syntec", "fanuc", true, ".nc", "G00", "C", false},
      {"Haas", "haas", true, ".nc", "G00", "Y", false},      {"Mazak", "fanuc", true, ".nc", "G00", "C", false},
      {"Okuma", "okuma", true, ".nc", "G00", "C", false},
  };
  for (const auto& d : tablo) {
    Post p(yerlesik_sinif(d.ad));
    EXPECT_EQ(p.aile, d.aile) << d.ad;
    EXPECT_EQ(p.nokta_zorunlu, d.nokta) << d.ad;
    EXPECT_EQ(p.uzanti, d.uzanti) << d.ad;
    EXPECT_EQ(p.G0, d.g0) << d.ad;
    EXPECT_EQ(p.kutupsal_eksen, d.kutupsal) << d.ad;
    EXPECT_EQ(p.sarili_mm, d.sarili_mm) << d.ad;
    EXPECT_TRUE(p.satir_no && p.f_modal && !p.m99 && p.satir_adim == 10) << d.ad;
  }
  EXPECT_EQ(yerlesik_sinif("Siemens")->ayar.aciklama, "Sinumerik 808D / 828D / 840D (torna)");
  EXPECT_EQ(yerlesik_sinif("Mazak")->ayar.aciklama, "Mazak EIA/ISO (Mazatrol değil)");
  EXPECT_EQ(yerlesik_sinif("Nope"), nullptr);
}

TEST(KullaniciPostlari, MissingFileGivesOnlyTheBuiltIns) {
  GeciciKlasor k;
  std::string hata;
  EXPECT_TRUE(kullanici_postlari(k / "yok.json", &hata).empty());
  EXPECT_TRUE(hata.empty());
  EXPECT_EQ(kontroller(k / "yok.json").adlar(), kYerlesik);
}

TEST(KullaniciPostlari, DefaultPathIsInTheHomeFolder) {
  GeciciKlasor k;
  test::EvKlasoru ev(k.yol());
  EXPECT_EQ(post_yolu(), k.yol() / ".dorvane_torna_postlar.json");
  ASSERT_TRUE(kullanici_postlari_yaz(Json{{"Benim", {{"temel", "Okuma"}}}}));
  EXPECT_TRUE(fs::exists(k / ".dorvane_torna_postlar.json"));
  EXPECT_EQ(kontroller().adlar().back(), "Benim");
}

TEST(KullaniciPostlari, ByteOrderMarkIsAccepted) {
  GeciciKlasor k;
  dosyaya_yaz(k / "p.json", "\xEF\xBB\xBF{\"Zeta\": {\"temel\": \"Siemens\"}}");
  std::string hata;
  Json d = kullanici_postlari(k / "p.json", &hata);
  EXPECT_TRUE(hata.empty());
  ASSERT_TRUE(d.contains("Zeta"));
}

TEST(KullaniciPostlari, UnparsableFileIsCopiedAsideAndReported) {
  const std::string bozuklar[] = {"[1, 2]", "42", "{\"a\": ", std::string("{\"\xFF\xFE\": {}}")};
  for (const auto& icerik : bozuklar) {
    GeciciKlasor k;
    fs::path p = k / "p.json";
    dosyaya_yaz(p, icerik);
    std::string hata;
    EXPECT_TRUE(kullanici_postlari(p, &hata).empty()) << icerik;
    EXPECT_FALSE(hata.empty()) << icerik;
    ASSERT_TRUE(fs::exists(k / "p.json.bozuk")) << icerik;
    EXPECT_EQ(dosyadan_oku(k / "p.json.bozuk"), icerik);
    EXPECT_EQ(kontroller(p).adlar(), kYerlesik);
    // A later save keeps the copy.
    ASSERT_TRUE(kullanici_postlari_yaz(Json::object(), p));
    EXPECT_EQ(dosyadan_oku(k / "p.json.bozuk"), icerik);
  }
}

TEST(KullaniciPostlari, WritesIndentedUtf8WithoutTrailingLineBreak) {
  GeciciKlasor k;
  fs::path p = k / "p.json";
  ASSERT_TRUE(kullanici_postlari_yaz(Json::object(), p));
  EXPECT_EQ(dosyadan_oku(p), "{}");
  Json d;
  d["Fanuc (tezgâhım)"] = {{"temel", "Fanuc"}, {"aciklama", ""}, {"sablon", {{"takim", "T{t2}\nM06"}}}};
  d["Alfa"] = {{"temel", "Haas"}, {"aciklama", "x"}, {"sablon", Json::object()}, {"satir_adim", 5}};
  ASSERT_TRUE(kullanici_postlari_yaz(d, p));
  std::string metin = dosyadan_oku(p);
  EXPECT_EQ(metin.substr(0, 32), "{\n \"Fanuc (tezgâhım)\": {\n  \"te");
  EXPECT_EQ(metin.back(), '}');
  EXPECT_NE(metin.find("\"T{t2}\\nM06\""), std::string::npos);
  Json geri = kullanici_postlari(p);
  EXPECT_EQ(geri.dump(), d.dump());  // same map in the same order
}

TEST(KullaniciPostlari, FailedSaveIsReportedAndKeepsTheOldFile) {
  GeciciKlasor k;
  fs::path p = k / "alt" / "p.json";  // the folder does not exist
  std::string hata;
  EXPECT_FALSE(kullanici_postlari_yaz(Json{{"A", {{"temel", "Fanuc"}}}}, p, &hata));
  EXPECT_FALSE(hata.empty());
  // A target that cannot be replaced (a folder with content) is a failure too.
  fs::path q = k / "p.json";
  fs::create_directories(q / "icerik");
  hata.clear();
  EXPECT_FALSE(kullanici_postlari_yaz(Json::object(), q, &hata));
  EXPECT_FALSE(hata.empty());
  EXPECT_TRUE(fs::is_directory(q / "icerik"));
}

TEST(Kontroller, UserPostsFollowInFileOrderAndReplaceBuiltInsInPlace) {
  GeciciKlasor k;
  fs::path p = k / "p.json";
  dosyaya_yaz(p, R"({"Zeta": {"temel": "Okuma", "aciklama": "", "sablon": {}},
                    "Haas": {"temel": "Fanuc", "aciklama": "", "sablon": {"c_ac": "M99"}},
                    "Alfa": {"temel": "Siemens", "aciklama": "", "sablon": {}},
                    "Beta": {"temel": "Yok", "aciklama": "  benim  ", "sablon": {}},
                    "Garip": "kayit degil"})");
  Kontroller r = kontroller(p);
  EXPECT_EQ(r.adlar(), (Satirlar{"Fanuc", "Siemens", "GSK", "Syntec", "Haas", "Mazak", "Okuma", "Zeta", "Alfa",
                                 "Beta", "Garip"}));
  const PostSinifi& haas = *r.at("Haas");
  EXPECT_EQ(haas.ayar.temel_ad, "Fanuc");
  EXPECT_EQ(haas.davranis, Davranis::Fanuc);
  EXPECT_EQ(haas.ayar.aciklama, "Fanuc 0i-TF / 0i-TD (ISO) — kullanıcı postu");
  EXPECT_EQ(r.at("Alfa")->ayar.aciklama, "Sinumerik 808D / 828D / 840D (torna) — kullanıcı postu");
  EXPECT_EQ(r.at("Beta")->ayar.temel_ad, "Fanuc");
  EXPECT_EQ(r.at("Beta")->ayar.aciklama, "  benim  ");
  EXPECT_EQ(r.at("Garip")->ayar.temel_ad, "Fanuc");
  EXPECT_EQ(r.at("Zeta")->ayar.ad, "Zeta");
  EXPECT_THROW(r.at("Yok"), std::out_of_range);
  EXPECT_EQ(r.get("Yok", temel_sinif()), temel_sinif());
  // The built-in list keeps its own Haas.
  EXPECT_EQ(yerlesik_sinif("Haas")->ayar.temel_ad, "Haas");

  Post z = post_al(r, "Zeta");
  EXPECT_FALSE(z.kanal_cevrimi(30, -10, 20, -18, 0.5, 2.5, 0.5, 0.05));
  Post h = post_al(r, "Haas", std::nullopt, false);
  h.freze_basla(1000);
  EXPECT_EQ(h.satirlar, (Satirlar{"M05", "M99", "G28 H0.", "G97 S1000 M13", "G98"}));
  Post g = post_al(r, "Garip", std::nullopt, false);
  g.mil_dur();
  EXPECT_EQ(g.satirlar, Satirlar{"M05"});
}

TEST(Kontroller, FreshRegistrySeesASavedPost) {
  GeciciKlasor k;
  fs::path p = k / "p.json";
  std::size_t once = kontroller(p).size();
  ASSERT_TRUE(kullanici_postlari_yaz(Json{{"Yeni", {{"temel", "GSK"}}}}, p));
  EXPECT_EQ(kontroller(p).size(), once + 1);
}

TEST(PostAl, UnknownNameGivesTheBasePostAndNumberingChoiceWins) {
  Kontroller r = yerlesik_kontroller();
  EXPECT_EQ(post_al(r, "Yok").ad, "Fanuc");
  EXPECT_EQ(post_al(r, "").ad, "Fanuc");
  EXPECT_EQ(post_al(r, "Okuma").ad, "Okuma");

  r.ata("Numarali", _sinif("Numarali", Json{{"temel", "Fanuc"}, {"satir_no", true}, {"satir_adim", 5}}));
  Post a = post_al(r, "Numarali", std::nullopt, false);
  a.yaz("M05");
  Post b = post_al(r, "Numarali");
  b.yaz("M05");
  EXPECT_EQ(a.satirlar, Satirlar{"M05"});
  EXPECT_EQ(b.satirlar, Satirlar{"N5 M05"});
}

TEST(KullaniciPostu, OverridesExactlyTheTemplatesItSets) {
  for (const auto& [temel, taban] : YERLESIK()) {
    Json kayit = {{"temel", temel}, {"aciklama", ""}, {"sablon", {{"takim", "T{t}"}, {"punta_ileri", ""}}}};
    PostSinifiPtr s = _sinif("Benim", kayit);
    Post p(s), b(taban);
    for (const auto& alan : SABLON_ALANLARI) {
      std::string k(alan.anahtar);
      if (k == "takim") EXPECT_EQ(p.sablon(k), "T{t}");
      else if (k == "punta_ileri") EXPECT_EQ(p.sablon(k), "");
      else EXPECT_EQ(p.sablon(k), b.sablon(k)) << temel << " " << k;
    }
    EXPECT_EQ(p.davranis(), b.davranis());
    EXPECT_EQ(p.aile, b.aile);
    EXPECT_EQ(p.temel_ad, temel);
    EXPECT_EQ(p.ad, "Benim");
    // Everything but those templates writes as the base does.
    std::string ornek_p, ornek_b;
    for (Post* x : {&p, &b}) {
      x->program_basi(1, "A", 3000);
      x->devir(true, 200);
      x->freze_basla(1000);
      x->freze_hareket(0, 10.0, std::nullopt, 1.0, 0.0);
      x->freze_bitir();
      x->program_sonu();
    }
    EXPECT_EQ(p.satirlar, b.satirlar) << temel;
  }
}

}  // namespace
}  // namespace redav
