#include "render/kati/ciz.hpp"

#include <algorithm>
#include <cmath>

namespace redav::kati {
namespace {

// A NaN depth (from NaN view input) sorts first instead of breaking the sort.
double derinlik(double d) { return std::isnan(d) ? -INFINITY : d; }

Rgb taban_renk(const Etiket& et, const KatiSecenek& s) {
  if (const Rgb* r = std::get_if<Rgb>(&et)) return *r;
  const int e = std::get<int>(et);
  if (!s.renkler.empty()) {
    auto it = s.renkler.find(e);
    if (it != s.renkler.end()) return it->second;
  }
  return s.secili.count(e) ? SECIM : METAL;
}

}  // namespace

double parlaklik(double nx, double ny, double nd) {
  const double lam = nx * ISIK[0] + ny * ISIK[1] + nd * ISIK[2];
  return 0.3 + 0.5 * std::max(0.0, lam) + 0.3 * nd + 0.25 * std::pow(nd, 24);
}

KatiOgeleri kati_ogeleri(const Ag& ag, double yaw, double pitch, double olcek, EkranNoktasi kay,
                         const KatiSecenek& secenek) {
  const Gorunum g(yaw, pitch);
  const double cy = g.cy, sy = g.sy, cp = g.cp, sp = g.sp;
  const double ox = kay.x, oy = kay.y;
  const std::size_t n = static_cast<std::size_t>(ag.n());
  const std::vector<CosSin>& cs = ag.cs();
  const std::size_t m = cs.size();

  // Every ring projected once: m screen x, y and depths per ring.
  const std::vector<Nokta2>& halkalar = ag.halkalar();
  std::vector<double> hx(halkalar.size() * m), hy(halkalar.size() * m), hd(halkalar.size() * m);
  for (std::size_t h = 0; h < halkalar.size(); ++h) {
    const double z = halkalar[h].z, r = halkalar[h].r;
    const double zsy = -z * sy;
    for (std::size_t j = 0; j < m; ++j) {
      const double b = r * cs[j].c, cc = r * cs[j].s;
      const double z1 = zsy + cc * cy;
      hx[h * m + j] = ox + (z * cy + cc * sy) * olcek;
      hy[h * m + j] = oy - (b * cp - z1 * sp) * olcek;
      hd[h * m + j] = b * sp + z1 * cp;
    }
  }

  KatiOgeleri k;
  auto ekle = [&](double d, int tur, std::uint32_t bas, Rgb renk, Etiket et) {
    k.ogeler.push_back({derinlik(d), tur, bas, static_cast<std::uint32_t>(k.noktalar.size() - bas), renk, et});
  };

  if (n > 0 && m == n + 1) {
    const std::vector<CosSin>& orta = ag.orta();
    k.ogeler.reserve((ag.bantlar().size() + ag.kenar_halkalari().size()) * n + secenek.freze_poligonlari.size());
    k.noktalar.reserve(ag.bantlar().size() * n * 8 + ag.kenar_halkalari().size() * n * 4);
    for (const Bant& bant : ag.bantlar()) {
      const Rgb taban = taban_renk(bant.etiket, secenek);
      const std::size_t A = static_cast<std::size_t>(bant.ha) * m, B = static_cast<std::size_t>(bant.hb) * m;
      for (std::size_t i = 0; i < n; ++i) {
        const double nb = bant.nr * orta[i].c, nc = bant.nr * orta[i].s;
        const double z1n = -bant.nz * sy + nc * cy;
        const double nd = nb * sp + z1n * cp;
        if (nd <= 1e-06) continue;
        const double nx = bant.nz * cy + nc * sy;
        const double ny = nb * cp - z1n * sp;
        const Rgb renk = _rgb(taban, parlaklik(nx, ny, nd));
        const double d = 0.25 * (hd[A + i] + hd[A + i + 1] + hd[B + i + 1] + hd[B + i]);
        const auto bas = static_cast<std::uint32_t>(k.noktalar.size());
        k.noktalar.insert(k.noktalar.end(), {hx[A + i], hy[A + i], hx[A + i + 1], hy[A + i + 1], hx[B + i + 1],
                                             hy[B + i + 1], hx[B + i], hy[B + i]});
        ekle(d, 0, bas, renk, bant.etiket);
      }
    }
  }

  for (const FrezePoligonu& fp : secenek.freze_poligonlari) {
    if (fp.noktalar.size() < 3) continue;
    const auto bas = static_cast<std::uint32_t>(k.noktalar.size());
    double toplam = 0.0;
    for (const Vek3& p : fp.noktalar) {
      const Vek3 v = g.don(p);
      const EkranNoktasi e = ekrana(v, olcek, kay);
      k.noktalar.push_back(e.x);
      k.noktalar.push_back(e.y);
      toplam += v[2];
    }
    ekle(toplam / static_cast<double>(fp.noktalar.size()) + 1e-06, 0, bas, fp.renk, -1);
  }

  if (secenek.kenar_ciz && n > 0 && m == n + 1) {
    const double on = 0.004 * ag.olcu();
    for (int h : ag.kenar_halkalari()) {
      const std::size_t H = static_cast<std::size_t>(h) * m;
      for (std::size_t i = 0; i < n; ++i) {
        const auto bas = static_cast<std::uint32_t>(k.noktalar.size());
        k.noktalar.insert(k.noktalar.end(), {hx[H + i], hy[H + i], hx[H + i + 1], hy[H + i + 1]});
        ekle((hd[H + i] + hd[H + i + 1]) / 2.0 + on, 1, bas, KENAR_RGB, -1);
      }
    }
  }

  // Sorting (depth, position) pairs moves far less than sorting the items;
  // the position breaks ties, which keeps the sort stable.
  std::vector<std::pair<double, std::uint32_t>> sira(k.ogeler.size());
  for (std::size_t i = 0; i < k.ogeler.size(); ++i) sira[i] = {k.ogeler[i].d, static_cast<std::uint32_t>(i)};
  std::sort(sira.begin(), sira.end());
  std::vector<KatiOge> sirali;
  sirali.reserve(sira.size());
  for (const auto& [d, i] : sira) sirali.push_back(k.ogeler[i]);
  k.ogeler = std::move(sirali);
  return k;
}

KatiCizim ciz(const Ag& ag, double yaw, double pitch, double olcek, EkranNoktasi kay, Boyut boyut,
              const KatiSecenek& secenek) {
  KatiCizim c{RgbResim(boyut.W, boyut.H, secenek.zemin), {}, 0};
  const KatiOgeleri k = kati_ogeleri(ag, yaw, pitch, olcek, kay, secenek);
  c.secim.reserve(k.ogeler.size());
  for (const KatiOge& o : k.ogeler) {
    const std::span<const double> p = k.pts(o);
    if (o.tur == 0) {
      c.resim.cokgen(p, o.renk, &o.renk);
    } else {
      c.resim.cizgi(p[0], p[1], p[2], p[3], o.renk);
    }
    const int* e = std::get_if<int>(&o.et);
    if (o.tur == 0 && e && *e >= 0 && p.size() == 8) {
      SecimKaydi s{o.d, {}, *e};
      std::copy(p.begin(), p.end(), s.xy.begin());
      c.secim.push_back(s);
    }
  }
  c.adet = static_cast<int>(k.ogeler.size());
  return c;
}

}  // namespace redav::kati
