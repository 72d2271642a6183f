#include "ui/motor/kenarlar.hpp"

#include <algorithm>

#include "geometry/profil/profil.hpp"
#include "geometry/step/model.hpp"

namespace redav {

using step_oku::Kenar;
using step_oku::Vektor3;
using step_oku::VarlikNo;

EksenCercevesi eksen_cercevesi(const Profil* pr) {
  EksenCercevesi c;
  if (pr && pr->eksen) {
    c.o = pr->eksen->o();
    c.z = pr->eksen->z();
  } else {
    c.o = {0.0, 0.0, 0.0};
    c.z = {0.0, 0.0, 1.0};
  }
  c.x = step_oku::dik_vektor(c.z);
  c.y = step_oku::capraz(c.z, c.x);
  return c;
}

// Builds a list in place; the spans are set once the buffers stop growing.
struct KenarYapici {
  static KenarListesi yap(const std::vector<step_oku::Yuzey>& yuzeyler, const Profil* pr, const EksenCercevesi& c);
};

KenarHazirligi kenarlari_hazirla(const step_oku::Model* model, const Profil* pr) {
  if (!model) return {std::make_shared<const KenarListesi>(), std::nullopt};
  return kenarlari_hazirla(model->yuzeyler, pr);
}

KenarHazirligi kenarlari_hazirla(const std::vector<step_oku::Yuzey>& yuzeyler, const Profil* pr) {
  const EksenCercevesi c = eksen_cercevesi(pr);
  return {std::make_shared<const KenarListesi>(KenarYapici::yap(yuzeyler, pr, c)), c};
}

KenarListesi KenarYapici::yap(const std::vector<step_oku::Yuzey>& yuzeyler, const Profil* pr,
                              const EksenCercevesi& c) {
  std::vector<VarlikNo> freze_no;
  if (pr) {
    for (const auto* y : pr->freze) freze_no.push_back(y->no);
    std::sort(freze_no.begin(), freze_no.end());
  }

  // Face membership, keyed by the identity of the edge object: (edge, face)
  // pairs sorted by edge, faces of one edge kept in model order.
  std::vector<std::pair<const Kenar*, VarlikNo>> uyelik;
  for (const auto& y : yuzeyler) {
    for (const auto& d : y.donguler) {
      for (const auto& k : d.kenarlar) {
        if (k) uyelik.emplace_back(k.get(), y.no);
      }
    }
  }
  std::stable_sort(uyelik.begin(), uyelik.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  auto grup = [&](const Kenar* k) {
    auto it = std::lower_bound(uyelik.begin(), uyelik.end(), k, [](const auto& a, const Kenar* b) { return a.first < b; });
    return static_cast<std::size_t>(it - uyelik.begin());
  };

  // The frame in locals: the output's stores cannot alias it, so the loop
  // keeps it in registers. Same sums, in the same order, as cerceveye.
  const double ox = c.o.x, oy = c.o.y, oz = c.o.z;
  const double zx = c.z.x, zy = c.z.y, zz = c.z.z;
  const double xx = c.x.x, xy = c.x.y, xz = c.x.z;
  const double yx = c.y.x, yy = c.y.y, yz = c.y.z;
  auto donustur = [=](const std::vector<Vektor3>& kaynak, std::vector<Nokta3B>& hedef) {
    for (const Vektor3& p : kaynak) {
      const double vx = p.x - ox, vy = p.y - oy, vz = p.z - oz;
      hedef.push_back({(vx * zx + vy * zy) + vz * zz, (vx * xx + vy * xy) + vz * xz, (vx * yx + vy * yy) + vz * yz});
    }
  };

  // Each drawable edge once, where it is first met; its points in the frame.
  KenarListesi l;
  std::vector<char> verildi(uyelik.size(), 0);
  struct Aralik {
    std::size_t nokta, nokta_adet, yuzey, yuzey_adet;
    bool freze;
  };
  std::vector<Aralik> araliklar;
  std::size_t toplam = 0;
  for (const auto& y : yuzeyler) {
    for (const auto& d : y.donguler) {
      for (const auto& k : d.kenarlar) {
        if (k && k->noktalar.size() >= 2) toplam += k->noktalar.size();
      }
    }
  }
  l.noktalar_.reserve(toplam);
  for (const auto& y : yuzeyler) {
    for (const auto& d : y.donguler) {
      for (const auto& k : d.kenarlar) {
        if (!k || k->noktalar.size() < 2) continue;
        std::size_t g = grup(k.get());
        if (verildi[g]) continue;
        verildi[g] = 1;
        Aralik a{l.noktalar_.size(), k->noktalar.size(), l.yuzeyler_.size(), 0, false};
        donustur(k->noktalar, l.noktalar_);
        for (std::size_t i = g; i < uyelik.size() && uyelik[i].first == k.get(); ++i) {
          l.yuzeyler_.push_back(uyelik[i].second);
        }
        auto bas = l.yuzeyler_.begin() + static_cast<std::ptrdiff_t>(a.yuzey);
        std::sort(bas, l.yuzeyler_.end());
        l.yuzeyler_.erase(std::unique(bas, l.yuzeyler_.end()), l.yuzeyler_.end());
        a.yuzey_adet = l.yuzeyler_.size() - a.yuzey;
        for (std::size_t i = a.yuzey; i < l.yuzeyler_.size(); ++i) {
          if (std::binary_search(freze_no.begin(), freze_no.end(), l.yuzeyler_[i])) a.freze = true;
        }
        araliklar.push_back(a);
      }
    }
  }
  l.kenarlar_.reserve(araliklar.size());
  for (const auto& a : araliklar) {
    l.kenarlar_.push_back({std::span<const Nokta3B>(l.noktalar_.data() + a.nokta, a.nokta_adet), a.freze,
                           std::span<const VarlikNo>(l.yuzeyler_.data() + a.yuzey, a.yuzey_adet)});
  }
  return l;
}

namespace {

// Two samples of one vertex: the reader gives them the same coordinates;
// the tolerance only absorbs rounding of a transform.
bool bulusur(const Vektor3& a, const Vektor3& b) {
  Vektor3 f = step_oku::cikar(a, b);
  return step_oku::nokta_c(f, f) <= 1e-12;
}

}  // namespace

std::vector<FrezePoligonu> freze_poligonlari(const Profil& pr, const EksenCercevesi& c) {
  std::vector<FrezePoligonu> sonuc;
  for (const auto* y : pr.freze) {
    if (y->tur != "DUZLEM") continue;
    for (const auto& d : y->donguler) {
      if (!d.dis) continue;
      std::vector<const Kenar*> kenarlar;
      for (const auto& k : d.kenarlar) {
        if (k && !k->noktalar.empty()) kenarlar.push_back(k.get());
      }
      FrezePoligonu p;
      bool geri = false;
      if (kenarlar.size() >= 2) {
        const auto& a = kenarlar[0]->noktalar;
        const auto& b = kenarlar[1]->noktalar;
        bool son_bulusur = bulusur(a.back(), b.front()) || bulusur(a.back(), b.back());
        bool bas_bulusur = bulusur(a.front(), b.front()) || bulusur(a.front(), b.back());
        geri = !son_bulusur && bas_bulusur;
      }
      Vektor3 son{};
      for (std::size_t i = 0; i < kenarlar.size(); ++i) {
        const auto& n = kenarlar[i]->noktalar;
        if (i > 0) geri = !bulusur(n.front(), son) && bulusur(n.back(), son);
        if (geri) {
          for (auto it = n.rbegin(); it != n.rend(); ++it) p.noktalar.push_back(cerceveye(c, *it));
          son = n.front();
        } else {
          for (const auto& q : n) p.noktalar.push_back(cerceveye(c, q));
          son = n.back();
        }
      }
      if (p.noktalar.size() >= 3) sonuc.push_back(std::move(p));
    }
  }
  return sonuc;
}

}  // namespace redav
