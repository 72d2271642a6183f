// What an interface gives the operation window model: the window's widgets
// as small ports (page builders by name, the page list, the status label,
// the picture canvas, message boxes, the template menu), its scheduler, and
// the way to the engine host. The classic window and the Qt dialog each
// fill it; tests use fakes.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/islem/islem.hpp"
#include "model/proje.hpp"
#include "render/tuval/tuval.hpp"
#include "ui/form/etiket.hpp"
#include "ui/servis/mesaj.hpp"
#include "ui/servis/motor_postaci.hpp"
#include "ui/servis/zamanlayici.hpp"

namespace redav {

// The engine host's side of saving. Called only on the engine thread, from
// work the window posts through the engine poster; it lives as long as the
// engine.
class IslemSahibi {
 public:
  virtual ~IslemSahibi() = default;

  // Puts `isl` into the project: in place of the operation whose id is that
  // of `orijinal` when the list has one, else as a new operation (right
  // after the operation with id `sonra` when given and present, else where
  // the host places new operations; the tools a new live-tool record lists
  // in `orijinal->_eklenecek_takimlar` are added with it). `orijinal` is
  // null for a copy. Marks `isl` and every later operation not computed,
  // selects it, and with `hesapla` computes all operations before it
  // returns. Errors reach the poster's caller as the engine reports them.
  virtual void _islem_kaydedildi(const Islem* orijinal, Islem isl, bool hesapla,
                                 std::optional<std::int64_t> sonra) = 0;

  // The project as it is now.
  virtual const Proje& proje() const = 0;
};

// Builders of the pages, by name ("Geometri" ... "Diğer"). A builder puts
// the page's widgets into the content area and registers its fields with
// IslemPenceresi::_alan (or shows what _sayfa_bag / _sayfa_diger return).
using SayfaTablosu = std::map<std::string, std::function<void()>, std::less<>>;

class IslemFormu {
 public:
  virtual ~IslemFormu() = default;

  virtual const SayfaTablosu& sayfa_kuruculari() const = 0;
  // Destroys the widgets of the open page (their holders stay readable).
  virtual void icerik_temizle() = 0;
  // Makes row `satir` the only selected row of the page list, without
  // running the list's selection handler.
  virtual void sayfa_satiri_sec(int satir) = 0;
  // The status line; every write sets a text and a colour.
  virtual Etiket& durum() = 0;
  // The 150 x 124 operation picture; null once it is gone.
  virtual TuvalArayuzu* resim() = 0;
  // Boxes owned by the window.
  virtual MesajKutulari& mesajlar() = 0;
  // Pop-up menu at the pointer with one entry per name; `secildi` runs with
  // the chosen index, never when the menu is left without a choice.
  virtual void sablon_menusu(const std::vector<std::string>& adlar, std::function<void(std::size_t)> secildi) = 0;
  // The scheduler of the window's thread.
  virtual Zamanlayici& zamanlayici() = 0;
  // Destroys the window.
  virtual void kapat() = 0;
  // Whether the widget with the keyboard focus takes typed text (an entry,
  // a spin box, an editable or read-only combo box, a text area): then the
  // + and - keys belong to it, not to the contour advance.
  virtual bool odak_yazi_alir() const = 0;

  // The engine poster and the host it posts to.
  virtual MotorPostaci& postaci() = 0;
  virtual IslemSahibi& sahip() = 0;
  // Opening the simulation at an operation and the G-code window for it.
  // The returned functions run on this thread after the engine has saved,
  // when the window may be gone: they must not refer to it.
  virtual std::function<void(std::int64_t isl_id)> simulasyon_acici() = 0;
  virtual std::function<void(std::int64_t isl_id)> gkod_acici() = 0;
  // Clears the chain the geometry page may have highlighted in the host's
  // 3D view; called once the window has closed.
  virtual void geometri_gizle() = 0;
};

}  // namespace redav
