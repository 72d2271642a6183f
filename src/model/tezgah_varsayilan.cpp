// The built-in machines: typical small, medium and large two-axis lathes,
// live-tool (C), Y-axis and counter-spindle turning centres, one or more per
// controller. Dimensions in mm (X values on the diameter), speeds in rev/min.
#include "model/tezgah_kutuphane.hpp"

namespace redav::tezgah {

const std::vector<Tezgah>& varsayilan_tezgahlar() {
  static const std::vector<Tezgah> liste = [] {
    std::vector<Tezgah> v;
    {
      Tezgah t;
      t.ad = "Genel 2 eksen torna (Fanuc)";
      t.aciklama = "Genel amaçlı 2 eksen CNC torna: 200 mm ayna, 12 istasyonlu taret, punta.";
      v.push_back(std::move(t));
    }
    {
      Tezgah t;
      t.ad = "Küçük 2 eksen torna (GSK)";
      t.kontrol = "GSK";
      t.max_devir = 5000;
      t.ayna_cap = 160.0;
      t.cene_boy = 30.0;
      t.cene_yukseklik = 28.0;
      t.mil_deligi = 42.0;
      t.taret_istasyon = 8;
      t.takim_degistirme_x = 150.0;
      t.takim_degistirme_z = 120.0;
      t.x_kurs = 160.0;
      t.z_kurs = 300.0;
      t.aciklama = "Küçük 2 eksen CNC torna: 160 mm ayna, 8 istasyonlu taret, punta.";
      v.push_back(std::move(t));
    }
    {
      Tezgah t;
      t.ad = "Orta 2 eksen torna (Syntec)";
      t.kontrol = "Syntec";
      t.max_devir = 4000;
      t.ayna_cap = 210.0;
      t.cene_boy = 45.0;
      t.cene_yukseklik = 38.0;
      t.mil_deligi = 62.0;
      t.taret_istasyon = 12;
      t.takim_degistirme_x = 240.0;
      t.takim_degistirme_z = 200.0;
      t.x_kurs = 260.0;
      t.z_kurs = 550.0;
      t.aciklama = "Orta boy 2 eksen CNC torna: 210 mm ayna, 12 istasyonlu taret, punta.";
      v.push_back(std::move(t));
    }
    {
      Tezgah t;
      t.ad = "Büyük 2 eksen torna (Okuma)";
      t.kontrol = "Okuma";
      t.max_devir = 2500;
      t.ayna_cap = 315.0;
      t.cene_boy = 60.0;
      t.cene_yukseklik = 50.0;
      t.mil_deligi = 91.0;
      t.taret_istasyon = 12;
      t.takim_degistirme_x = 400.0;
      t.takim_degistirme_z = 300.0;
      t.x_kurs = 420.0;
      t.z_kurs = 1000.0;
      t.aciklama = "Büyük 2 eksen CNC torna: 315 mm ayna, 91 mm mil deliği, punta.";
      v.push_back(std::move(t));
    }
    {
      Tezgah t;
      t.ad = "Canlı takımlı torna, C ekseni (Haas)";
      t.kontrol = "Haas";
      t.max_devir = 4000;
      t.ayna_cap = 210.0;
      t.cene_boy = 45.0;
      t.cene_yukseklik = 38.0;
      t.mil_deligi = 58.0;
      t.taret_istasyon = 12;
      t.takim_degistirme_x = 240.0;
      t.takim_degistirme_z = 200.0;
      t.x_kurs = 250.0;
      t.z_kurs = 530.0;
      t.c_ekseni = true;
      t.doner_max_devir = 4000;
      t.aciklama = "C eksenli, canlı takımlı CNC torna: 210 mm ayna, 12 istasyon.";
      v.push_back(std::move(t));
    }
    {
      Tezgah t;
      t.ad = "Canlı takımlı torna, C ekseni (Siemens)";
      t.kontrol = "Siemens";
      t.max_devir = 5000;
      t.ayna_cap = 165.0;
      t.cene_boy = 35.0;
      t.cene_yukseklik = 30.0;
      t.mil_deligi = 46.0;
      t.taret_istasyon = 12;
      t.takim_degistirme_x = 180.0;
      t.takim_degistirme_z = 150.0;
      t.x_kurs = 200.0;
      t.z_kurs = 400.0;
      t.c_ekseni = true;
      t.doner_max_devir = 5000;
      t.aciklama = "Kompakt C eksenli, canlı takımlı CNC torna: 165 mm ayna.";
      v.push_back(std::move(t));
    }
    {
      Tezgah t;
      t.ad = "Y eksenli torna (Mazak)";
      t.kontrol = "Mazak";
      t.max_devir = 5000;
      t.ayna_cap = 210.0;
      t.cene_boy = 45.0;
      t.cene_yukseklik = 38.0;
      t.mil_deligi = 61.0;
      t.taret_istasyon = 12;
      t.takim_degistirme_x = 250.0;
      t.takim_degistirme_z = 200.0;
      t.x_kurs = 260.0;
      t.z_kurs = 600.0;
      t.c_ekseni = true;
      t.y_ekseni = true;
      t.ic_sogutma = true;
      t.doner_max_devir = 6000;
      t.aciklama = "C ve Y eksenli torna-freze merkezi: 210 mm ayna, canlı takım.";
      v.push_back(std::move(t));
    }
    {
      Tezgah t;
      t.ad = "Büyük Y eksenli torna (Okuma)";
      t.kontrol = "Okuma";
      t.max_devir = 3000;
      t.ayna_cap = 254.0;
      t.cene_boy = 55.0;
      t.cene_yukseklik = 45.0;
      t.mil_deligi = 80.0;
      t.taret_istasyon = 12;
      t.takim_degistirme_x = 340.0;
      t.takim_degistirme_z = 250.0;
      t.x_kurs = 350.0;
      t.z_kurs = 800.0;
      t.c_ekseni = true;
      t.y_ekseni = true;
      t.ic_sogutma = true;
      t.doner_max_devir = 4500;
      t.aciklama = "Büyük C ve Y eksenli torna-freze merkezi: 254 mm ayna.";
      v.push_back(std::move(t));
    }
    {
      Tezgah t;
      t.ad = "Karşı aynalı torna (Fanuc)";
      t.kontrol = "Fanuc";
      t.max_devir = 5000;
      t.ayna_cap = 210.0;
      t.cene_boy = 45.0;
      t.cene_yukseklik = 38.0;
      t.mil_deligi = 61.0;
      t.taret_istasyon = 12;
      t.takim_degistirme_x = 250.0;
      t.takim_degistirme_z = 200.0;
      t.x_kurs = 260.0;
      t.z_kurs = 600.0;
      t.karsi_ayna = true;
      t.c_ekseni = true;
      t.punta = false;
      t.ic_sogutma = true;
      t.doner_max_devir = 6000;
      t.karsi_b_geri = 350.0;
      t.aciklama = "Karşı aynalı (alt milli), C eksenli torna: parça aktarma ile iki yüz işleme.";
      v.push_back(std::move(t));
    }
    {
      Tezgah t;
      t.ad = "Karşı aynalı Y eksenli torna (Siemens)";
      t.kontrol = "Siemens";
      t.max_devir = 5000;
      t.ayna_cap = 210.0;
      t.cene_boy = 45.0;
      t.cene_yukseklik = 38.0;
      t.mil_deligi = 65.0;
      t.taret_istasyon = 12;
      t.takim_degistirme_x = 260.0;
      t.takim_degistirme_z = 220.0;
      t.x_kurs = 280.0;
      t.z_kurs = 650.0;
      t.karsi_ayna = true;
      t.c_ekseni = true;
      t.y_ekseni = true;
      t.punta = false;
      t.ic_sogutma = true;
      t.doner_max_devir = 6000;
      t.karsi_b_geri = 400.0;
      t.aciklama = "Karşı aynalı, C ve Y eksenli torna-freze merkezi.";
      v.push_back(std::move(t));
    }
    return v;
  }();
  return liste;
}

}  // namespace redav::tezgah
