// Small drawings of the turning technology page: the mode tile icons and
// the roughing scheme. Canvas pixels, y downward.
#include "core/dil.hpp"
#include "ui/islem_penceresi/pencere.hpp"

namespace redav {

namespace {

constexpr const char* kMavi = "#2563EB";
constexpr const char* kKirmizi = "#DC2626";

}  // namespace

void _mod_simge(TuvalArayuzu& c, std::string_view deger, bool ic) {
  c.create_rectangle({4, 8, 56, 32}, {{"fill", "#BFDBFE"}, {"outline", kMavi}, {"width", 1}});
  if (ic) c.create_rectangle({4, 16, 56, 24}, {{"fill", "white"}, {"outline", kMavi}, {"width", 1}});
  const Secenekler okla = {{"fill", kKirmizi}, {"width", 1}, {"arrow", "last"}, {"arrowshape", {4, 5, 2}}};
  if (deger == "boyuna") {
    // Inner passes one pixel apart so all three fit inside the bore.
    static constexpr double kIc[] = {19, 20, 21};
    static constexpr double kDis[] = {6, 9, 12};
    for (double y : ic ? kIc : kDis) c.create_line({54, y, 18, y}, okla);
    return;
  }
  for (double x : {52.0, 46.0, 40.0}) {
    if (ic) {
      c.create_line({x, 18, x, 23}, {{"fill", kKirmizi}, {"width", 1}});
    } else {
      c.create_line({x, 2, x, 14}, okla);
    }
  }
}

void _sema_ciz(TuvalArayuzu& c, bool ic) {
  c.configure("white");
  c.create_line({20, 100, 120, 100, 120, 60, 280, 60}, {{"fill", kMavi}, {"width", 2}});
  c.create_line({20, 92, 128, 92, 128, 52, 280, 52}, {{"fill", kKirmizi}, {"dash", {4, 2}}, {"width", 1}});
  for (double y : {30.0, 40.0}) {
    c.create_line({280, y, 140, y}, {{"fill", "#6B7280"}, {"width", 1}});
    c.create_line({140, y, 134, y + 6}, {{"fill", "#6B7280"}, {"width", 1}});
  }
  const YaziTipi f{"Segoe UI", 8};
  auto yazi = [&](double x, double y, const std::string& t, const char* renk) {
    c.create_text(x, y, {{"text", t}, {"fill", renk}, {"font", f}, {"anchor", "center"}});
  };
  yazi(210, 22, dil::c("aşağı adım"), "#374151");
  yazi(70, 84, dil::c("X / Z ofset"), kKirmizi);
  yazi(70, 112, dil::c("profil") + (ic ? dil::c(" (iç)") : std::string()), kMavi);
  yazi(150, 12, dil::c("45° geri çekilme"), "#6B7280");
}

}  // namespace redav
