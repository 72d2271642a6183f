// The drilling drawing, item by item; later items cover earlier ones.
#include <algorithm>

#include "core/dil.hpp"
#include "core/sayi.hpp"
#include "render/delik_cizim/delik_cizim.hpp"

namespace redav::delik_cizim {

namespace {

const YaziTipi kOlcuYazi{"Segoe UI", 9, "bold"};

std::vector<double> duz(std::initializer_list<TuvalNoktasi> l) {
  std::vector<double> k;
  for (const TuvalNoktasi& n : l) {
    k.push_back(n.x);
    k.push_back(n.y);
  }
  return k;
}

std::string_view mod_etiketi(std::string_view mod) {
  if (mod == "geometri") return "geometriden";
  if (mod == "deger") return "değer";
  if (mod == "nokta") return "seçilen nokta";
  return {};
}

}  // namespace

std::string olcu_yazisi(const DelikCizimVerisi& d) {
  // -0.0 for a depth of 0 would print "Z-0.00".
  const double u_olc = -d.derin + 0.0;
  std::string s = "Z" + sabit(u_olc, 2) + " · L=" + fmt_g(d.derin) + " (" + dil::c(d.uc_haric ? "uç hariç" : "uç dahil");
  std::string_view etiket = mod_etiketi(d.mod);
  if (!etiket.empty()) s += ", " + dil::c(etiket);
  return s + ")";
}

void ciz(TuvalArayuzu& c, const EkranEslemesi& E, const DelikCizimVerisi* d, std::optional<Nokta2> nokta, bool yazi) {
  if (!d) return;
  const double Rd = d->R + d->off;
  const double off = d->off;

  for (double sg : {1.0, -1.0})
    c.create_line(duz({E(2.0, sg * Rd), E(d->u_tam, sg * Rd), E(d->u_uc, sg * off)}),
                  {{"fill", "#DC2626"}, {"width", 2}, {"dash", {6, 3}}});

  if (d->poli.size() >= 3) {
    std::vector<double> k;
    k.reserve(2 * d->poli.size());
    for (const Nokta2& q : d->poli) {
      TuvalNoktasi n = E(d->u_uc + q.z, off + q.r);
      k.push_back(n.x);
      k.push_back(n.y);
    }
    c.create_polygon(std::move(k), {{"fill", "#94A3B8"}, {"outline", "#334155"}, {"width", 1}, {"stipple", "gray50"}});
  }

  c.create_line(duz({E(6.0, off), E(d->u_uc, off)}), {{"fill", "#1D4ED8"}, {"width", 2}, {"arrow", "last"}});

  for (double u : d->gagalar) {
    TuvalNoktasi n = E(u, off);
    c.create_line({n.x, n.y - 5, n.x, n.y + 5}, {{"fill", "#1D4ED8"}, {"width", 2}});
  }

  c.create_line(duz({E(d->u_tam, Rd + 2), E(d->u_tam, -(Rd + 2))}), {{"fill", "#B91C1C"}, {"width", 3}});

  TuvalNoktasi uc = E(d->u_uc, off);
  c.create_oval({uc.x - 4, uc.y - 4, uc.x + 4, uc.y + 4}, {{"fill", "#B91C1C"}, {"outline", "white"}});

  // The depth L from the face, whether it ends at the shoulder or at the tip.
  const double u_olc = -d->derin;
  const double yo = Rd + std::max(4.0, 0.35 * d->R);
  TuvalNoktasi a = E(0.0, yo), b = E(u_olc, yo);
  c.create_line(duz({a, b}), {{"fill", "#7F1D1D"}, {"width", 1}, {"arrow", "both"}});
  for (double u : {0.0, u_olc})
    c.create_line(duz({E(u, Rd + 1), E(u, yo + 1.5)}), {{"fill", "#7F1D1D"}, {"width", 1}});

  if (yazi)
    c.create_text((a.x + b.x) / 2, std::min(a.y, b.y) - 4,
                  {{"text", olcu_yazisi(*d)}, {"anchor", "s"}, {"fill", "#7F1D1D"}, {"font", kOlcuYazi}});

  if (nokta) {
    TuvalNoktasi n = E(nokta->z, nokta->r);
    c.create_oval({n.x - 7, n.y - 7, n.x + 7, n.y + 7}, {{"outline", "#DC2626"}, {"width", 2}});
    c.create_line({n.x - 10, n.y, n.x + 10, n.y}, {{"fill", "#DC2626"}});
    c.create_line({n.x, n.y - 10, n.x, n.y + 10}, {{"fill", "#DC2626"}});
  }
}

}  // namespace redav::delik_cizim
