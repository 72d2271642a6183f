#include "ui/islem_penceresi/tablolar.hpp"

#include <algorithm>

#include "core/platform.hpp"
#include "core/sayi.hpp"
#include "core/sayi_oku.hpp"
#include "model/islem/tablolar.hpp"

namespace redav {

namespace {

template <std::size_t N>
bool icinde(const std::array<std::string_view, N>& tablo, std::string_view s) {
  return std::find(tablo.begin(), tablo.end(), s) != tablo.end();
}

AlanTanimi G(std::string a, std::string e) { return {std::move(a), std::move(e), AlanTuru::gercek()}; }
AlanTanimi T(std::string a, std::string e) { return {std::move(a), std::move(e), AlanTuru::tam()}; }
AlanTanimi B(std::string a, std::string e) { return {std::move(a), std::move(e), AlanTuru::bayrak()}; }
AlanTanimi M(std::string a, std::string e) { return {std::move(a), std::move(e), AlanTuru::metin()}; }
AlanTanimi S(std::string a, std::string e, std::vector<Secenek> c) {
  return {std::move(a), std::move(e), AlanTuru::secim(std::move(c))};
}

std::vector<AlanTanimi> haric(const std::vector<AlanTanimi>& l, std::initializer_list<std::string_view> atla) {
  std::vector<AlanTanimi> r;
  for (const AlanTanimi& a : l)
    if (std::find(atla.begin(), atla.end(), a.anahtar) == atla.end()) r.push_back(a);
  return r;
}

std::map<std::string, std::vector<AlanTanimi>, std::less<>> tablo() {
  const AlanTanimi gaga = G("gaga", "Gagalama mm (0 = yok)");
  const AlanTanimi uc_haric = B("uc_haric", "Derinlik silindir boyu (uç hariç)");
  const AlanTanimi ek_derinlik = G("ek_derinlik", "Boydan delikte çıkış payı mm");
  const AlanTanimi ap_z = G("ap_z", "Paso derinliği (Z) mm");
  const AlanTanimi yan_adim = G("yan_adim", "Yan adım (% takım çapı)");
  const AlanTanimi duvar_payi = G("pay", "Duvar finiş payı mm");

  std::map<std::string, std::vector<AlanTanimi>, std::less<>> t;
  t["alin"] = {
      {"mod", "İşleme", AlanTuru::duz_secim({"kaba+finis", "kaba"})},
      G("ap", "Paso derinliği (Z) mm"),
      G("pay_z", "Finiş payı Z (kaba modunda) mm"),
      G("d_son", "Bitiş çapı Ø mm (0 = merkez ya da delik ağzı)"),
  };
  t["punta"] = {G("punta_cap", "Yüzeyde punta çapı mm"), G("derinlik", "Derinlik mm (0 = çaptan)")};
  t["delme"] = {
      G("derinlik", "Delik derinliği mm (bitmiş alından)"),
      uc_haric,
      gaga,
      S("gaga_tipi", "Gagalamada",
        {{"tam", "Tam boşaltma (delikten çık)"}, {"kirma", "Talaş kırma (kısa geri)"}}),
      G("gaga_geri", "Talaş kırmada geri çekilme mm"),
      G("bekleme", "Dipte bekleme s"),
      M("bas_z", "Kesmeye başlama Z (önceden delinmişse; boş = alından)"),
  };
  t["dis_kanal"] = {
      G("pay_x", "Finiş payı (çapta) mm"),
      G("pay_z", "Finiş payı Z (duvarlarda) mm"),
      G("adim", "Dalma adımı mm"),
      B("finis", "Yan tornalama — dalmalardan sonra iki duvardan ortaya"),
      S("yan_ilk", "Yan tornalamada önce",
        {{"z0", "Z0 tarafındaki duvardan"}, {"ayna", "Ayna tarafındaki duvardan"}}),
      G("bindirme", "Ortada bindirme mm"),
      G("f_finis", "Finiş ilerlemesi mm/dev"),
      G("gaga", "Dalmada gagalama mm (0 = yok)"),
      G("gaga_geri", "Gagada geri çekilme mm"),
      B("dongu", "Döngü kullan (G75, dip düzse)"),
      B("sadece_kalan", "Yalnız kalan malzeme (boşaltılmış yerde dalış / finiş yok)"),
      G("egim", "Eğik kanal: dalış açısı ° (0 = X yönünde)"),
  };
  t["ic_kanal"] = haric(t["dis_kanal"], {"dongu", "egim"});
  t["dis_dis"] = {
      G("hatve", "Hatve mm"),
      G("derinlik", "Diş derinliği mm (0 = otomatik)"),
      T("paso", "Paso sayısı (0 = otomatik)"),
      G("giris", "Giriş mesafesi mm"),
      G("cikis_payi", "Bitişte bırakılan mm"),
      T("bos_paso", "Boş paso sayısı"),
      G("ilk_paso", "İlk paso derinliği mm (0 = otomatik)"),
      G("en_kucuk", "En küçük paso mm"),
      G("giris_acisi", "Yanal giriş açısı ° (0 = radyal, 30 = kanattan)"),
      T("agiz", "Ağız sayısı (çok ağızlı diş)"),
      G("konik", "Koniklik: çap farkı (bitiş − başlangıç) mm"),
      B("dongu", "Döngü kullan (G76 / G92)"),
  };
  t["ic_dis"] = t["dis_dis"];
  t["kesme"] = {
      G("u_kes", "Kesme konumu Z mm"),
      S("konum", "Kesme konumu takımın",
        {{"sag", "Sağ kenarı (parça tarafı)"}, {"sol", "Sol kenarı"}, {"orta", "Ortası"}}),
      G("pah", "Parça köşesine pah mm (0 = yok)"),
      G("radyus", "Parça köşesine radyüs mm (0 = yok)"),
      gaga,
      G("yavas_bolge", "Sonda yavaş bölge mm"),
  };
  t["radyal_delme"] = {gaga, uc_haric, B("iki_taraf", "Boydan delikleri iki taraftan del (C+180°)"), ek_derinlik};
  t["eksenel_delme"] = {gaga, uc_haric, ek_derinlik};
  t["duz_yuzey"] = {G("ap", "Paso derinliği (radyal) mm"), yan_adim, G("pay", "Finiş payı mm")};
  t["raybalama"] = {G("derinlik", "Rayba derinliği mm (bitmiş alından)")};
  t["kilavuz"] = {G("hatve", "Hatve mm"), G("derinlik", "Kılavuz derinliği mm (bitmiş alından)")};
  t["kilavuz_radyal"] = {G("hatve", "Hatve mm"), G("dip_payi", "Kör delikte dipten bırakılan mm"), ek_derinlik};
  t["kilavuz_eksenel"] = t["kilavuz_radyal"];
  t["alin_kontur"] = {ap_z, yan_adim, G("pay", "Finiş payı mm")};
  t["alin_cep"] = {
      ap_z,
      yan_adim,
      duvar_payi,
      S("giris", "Malzemeye giriş",
        {{"dik", "Dik dalış"}, {"rampa", "Rampa (açılı, gidip gelerek)"}, {"helis", "Helis (sarmal)"}}),
      G("giris_acisi", "Rampa / helis açısı °"),
  };
  t["egik_delme"] = {gaga, uc_haric};
  t["delik_freze"] = {G("ap_z", "Helis adımı (turda inilen) mm"), duvar_payi, ek_derinlik};
  t["pah_freze"] = {G("pah", "Pah boyu mm"), G("uc_payi", "Takım ucu pah dibinin altında mm")};
  t["profil_freze"] = {
      ap_z,
      duvar_payi,
      G("giris_r", "Giriş / çıkış yayı yarıçapı mm (0 = yok)"),
      B("telafi", "Takım yarıçap telafisi G41 (yol parça ölçüsünde)"),
  };
  t["sarili_freze"] = {
      G("cap", "Silindir çapı mm"),
      M("noktalar", "Noktalar \"Z,C; Z,C; …\" (C derece)"),
      G("derinlik", "Kanal derinliği mm"),
      G("ap", "Paso derinliği mm"),
  };
  t["yazi_kazima"] = {
      M("metin", "Metin"),
      G("yukseklik", "Harf yüksekliği mm"),
      G("derinlik", "Kazıma derinliği mm"),
      S("konum", "Yazı yeri", {{"alin", "Alın (XY / kutupsal)"}, {"silindir", "Silindir (sarılı)"}}),
      G("x", "Alın: sol alt köşe X mm"),
      G("y", "Alın: sol alt köşe Y mm"),
      G("aci", "Alın: döndürme açısı °"),
      G("z_yuzey", "Alın: yüzey Z mm"),
      G("cap", "Silindir: çap mm"),
      G("z", "Silindir: yazı tabanı Z mm"),
      G("c", "Silindir: başlangıç açısı C °"),
  };
  std::vector<Secenek> komutlar;
  for (const islem::KodAd& k : islem::TEZGAH_KOMUTLARI) komutlar.push_back({std::string(k.kod), std::string(k.ad)});
  t["tezgah_komutu"] = {
      S("komut", "Komut", std::move(komutlar)),
      G("sure", "Bekleme / cihaz süresi s"),
      G("aci", "Mil yönlendirme açısı °"),
      G("z", "Çubuk çekme: yakalama Z mm"),
      G("boy", "Çubuk çekme: çekme boyu mm"),
      G("f_cek", "Çubuk çekme ilerlemesi mm/dk"),
      // A backslash and "n" in the line mark a line break.
      M("satir", "Özel satır (\\n ile çok satır)"),
  };
  return t;
}

const AlanTanimi* bul(const std::vector<AlanTanimi>& l, std::string_view anahtar) {
  for (const AlanTanimi& a : l)
    if (a.anahtar == anahtar) return &a;
  return nullptr;
}

}  // namespace

bool geometrisiz_mi(std::string_view tur) { return icinde(GEOMETRISIZ, tur); }
bool tornalama_mi(std::string_view tur) { return icinde(TORNALAMA, tur); }
bool bos_olabilir_mi(std::string_view anahtar) { return icinde(BOS_OLABILIR, anahtar); }

std::filesystem::path sablon_yolu() { return ev_dosyasi(std::string(SABLON_DOSYASI)); }

AlanTuru AlanTuru::duz_secim(const std::vector<std::string>& degerler) {
  AlanTuru t{AlanTipi::DuzSecim, {}};
  for (const std::string& d : degerler) t.secenekler.push_back({d, d});
  return t;
}

const std::map<std::string, std::vector<AlanTanimi>, std::less<>>& TEK_ALANLARI() {
  static const auto t = tablo();
  return t;
}

const std::vector<AlanTanimi>& tek_alanlari(std::string_view tur) {
  static const std::vector<AlanTanimi> bos;
  const auto& t = TEK_ALANLARI();
  auto it = t.find(tur);
  return it == t.end() ? bos : it->second;
}

const std::vector<AlanTanimi>& BAG_ALANLARI() {
  static const std::vector<AlanTanimi> l = {
      G("guvenli", "Güvenli mesafe (yaklaşma / geri çekilme) mm"),
      G("guvenli_z", "Güvenli mesafe Z (alın / boy yönünde) mm"),
      B("takim_degistirmeye_don", "İşlem başında takım değiştirme noktasına git"),
  };
  return l;
}

const std::vector<AlanTanimi>& DIGER_ALANLARI() {
  static const std::vector<AlanTanimi> l = {
      M("aciklama", "Açıklama (G-kodda yorum)"),
      B("m01", "İşlem sonunda isteğe bağlı durdurma (M01)"),
  };
  return l;
}

const AlanTuru* alan_turu(std::string_view tur, std::string_view hedef, std::string_view anahtar) {
  const AlanTanimi* a = nullptr;
  if (hedef == "teknoloji") {
    a = bul(tek_alanlari(tur), anahtar);
  } else if (hedef == "baglanti") {
    a = bul(BAG_ALANLARI(), anahtar);
  } else if (hedef == "diger") {
    a = bul(DIGER_ALANLARI(), anahtar);
  }
  return a ? &a->tur : nullptr;
}

std::string _f(const Json& v, int b) {
  if (v.is_boolean()) return v.get<bool>() ? "1" : "0";
  if (v.is_number()) return _f(v.get<double>(), b);
  if (v.is_null()) return "";
  if (v.is_string()) {
    const std::string& s = v.get_ref<const std::string&>();
    if (auto x = sayi_oku(s, Virgul::Red)) return _f(*x, b);
    return s;
  }
  return v.dump();
}

}  // namespace redav
