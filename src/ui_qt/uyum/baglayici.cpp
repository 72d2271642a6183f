#include "ui_qt/uyum/baglayici.hpp"

#include <stdexcept>

#include "ui/servis/hata.hpp"
#include "ui_qt/dil/kutu.hpp"

namespace redav::qt {

namespace {

QString metni(const Deger& d) { return QString::fromStdString(metin_bicimi(d)); }

void calistir(const std::function<void()>& komut, const char* baglam) {
  if (komut) sinirda(baglam, komut);
}

}  // namespace

QLineEdit* bag_metin(const VarP& var, QLineEdit* e, std::function<void()> bitti) {
  e->setText(metni(var->get()));
  QObject::connect(e, &QLineEdit::textChanged, e, [var](const QString& s) { var->_al(Deger{s.toStdString()}); });
  var->yazici_kur(_sessiz<QLineEdit>(e, [](QLineEdit* w, const Deger& v) { w->setText(metni(v)); }));
  if (bitti) {
    QObject::connect(e, &QLineEdit::editingFinished, e, [bitti = std::move(bitti)] { calistir(bitti, "Alan bitti"); });
  }
  return e;
}

QCheckBox* bag_onay(const VarP& var, QCheckBox* cb, std::function<void()> komut) {
  cb->setChecked(dogruluk(var->get()));
  QObject::connect(cb, &QCheckBox::toggled, cb, [var, komut = std::move(komut)](bool b) {
    var->_al(Deger{b});
    calistir(komut, "Onay kutusu");
  });
  var->yazici_kur(_sessiz<QCheckBox>(cb, [](QCheckBox* w, const Deger& v) { w->setChecked(dogruluk(v)); }));
  return cb;
}

QComboBox* bag_kutu(const VarP& var, QComboBox* cb, const std::vector<Deger>& degerler, std::function<void()> komut) {
  QStringList ogeler;
  for (const auto& d : degerler) ogeler << metni(d);
  cb->addItems(ogeler);
  if (!bos_mu(var->get())) dil::kutu_sec(cb, metin_bicimi(var->get()));
  QObject::connect(cb, &QComboBox::currentTextChanged, cb, [var, cb](const QString&) {
    var->_al(Deger{dil::kutu_oku(cb)});
  });
  if (komut) {
    QObject::connect(cb, &QComboBox::activated, cb, [komut = std::move(komut)](int) { calistir(komut, "Seçim kutusu"); });
  }
  var->yazici_kur(_sessiz<QComboBox>(cb, [](QComboBox* w, const Deger& v) {
    if (!bos_mu(v)) dil::kutu_sec(w, metin_bicimi(v));
  }));
  return cb;
}

QButtonGroup* bag_radyo(const VarP& var, const std::vector<std::pair<Deger, QRadioButton*>>& secenekler,
                        std::function<void()> komut) {
  if (secenekler.empty()) throw std::invalid_argument("bag_radyo: en az bir seçenek gerekir");
  auto* grup = new QButtonGroup(secenekler.front().second);
  std::vector<std::pair<Deger, QPointer<QRadioButton>>> tutulan;
  for (const auto& [deger, b] : secenekler) {
    grup->addButton(b);
    b->setChecked(deger == var->get());
    QObject::connect(b, &QRadioButton::clicked, b, [var, deger, komut](bool) {
      var->_al(deger);
      calistir(komut, "Seçenek düğmesi");
    });
    tutulan.emplace_back(deger, b);
  }
  var->yazici_kur([tutulan](const Deger& v) {
    bool var_olan = false;
    for (const auto& [deger, b] : tutulan) {
      if (!b) continue;
      var_olan = true;
      b->blockSignals(true);
      b->setChecked(deger == v);
      b->blockSignals(false);
    }
    return var_olan;
  });
  return grup;
}

}  // namespace redav::qt
