#include "ui_qt/uyum/vekil.hpp"

#include <algorithm>
#include <set>

#include "ui/servis/hata.hpp"

namespace redav::qt {

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

// Blocks the widget's signals around f and always unblocks them.
template <class W, class F>
void sessizce(W* w, F&& f) {
  struct Acici {
    W* w;
    ~Acici() { w->blockSignals(false); }
  } a{w};
  w->blockSignals(true);
  f();
}

}  // namespace

Etiket::Etiket(QLabel* l) : l_(l) {
  if (l) l->setTextFormat(Qt::PlainText);
}

void Etiket::config(const EtiketAyari& a) {
  if (olu) return;
  if (!l_) {
    olu = true;
    return;
  }
  if (a.text) l_->setText(qs(*a.text));
  if (a.foreground && !a.foreground->empty()) l_->setStyleSheet("color: " + qs(*a.foreground) + ";");
}

std::string Etiket::cget(std::string_view ad) const {
  if (olu || !l_ || ad != "text") return {};
  return l_->text().toStdString();
}

ListeVekil::ListeVekil(QListWidget* w, std::function<void()> secim) : w_(w) {
  if (secim) {
    QObject::connect(w, &QListWidget::itemSelectionChanged, w,
                     [secim = std::move(secim)] { sinirda("Liste seçimi", secim); });
  }
}

template <class F>
void ListeVekil::sessiz(F f) {
  if (olu || !w_) return;
  sessizce(w_.data(), f);
}

std::vector<int> ListeVekil::curselection() const {
  std::vector<int> s;
  if (olu || !w_) return s;
  for (QListWidgetItem* i : w_->selectedItems()) s.push_back(w_->row(i));
  std::sort(s.begin(), s.end());
  return s;
}

void ListeVekil::sil() {
  sessiz([this] { w_->clear(); });
}

void ListeVekil::insert(const std::string& metin) {
  if (olu || !w_) return;
  w_->addItem(qs(metin));
}

void ListeVekil::selection_set(int i) {
  sessiz([this, i] { w_->setCurrentRow(i); });
}

void ListeVekil::selection_clear() {
  sessiz([this] { w_->clearSelection(); });
}

void ListeVekil::see(int i) {
  if (olu || !w_ || i < 0 || i >= w_->count()) return;
  w_->scrollToItem(w_->item(i));
}

AgacVekil::AgacVekil(QTreeWidget* w, std::function<void()> secim) : _secim(secim), w_(w) {
  if (secim) {
    QObject::connect(w, &QTreeWidget::itemSelectionChanged, w,
                     [secim = std::move(secim)] { sinirda("Ağaç seçimi", secim); });
  }
}

QTreeWidgetItem* AgacVekil::ekle_oge(const std::string& iid, const std::vector<std::string>& degerler) {
  QStringList s;
  for (const auto& d : degerler) s << qs(d);
  auto* oge = new QTreeWidgetItem(s);
  w_->addTopLevelItem(oge);
  for (auto& [k, o] : ogeler_) {
    if (k == iid) {
      o = oge;
      return oge;
    }
  }
  ogeler_.emplace_back(iid, oge);
  return oge;
}

std::vector<std::string> AgacVekil::selection() const {
  std::vector<std::string> s;
  if (olu || !w_) return s;
  for (const auto& [k, o] : ogeler_) {
    if (o->isSelected()) s.push_back(k);
  }
  return s;
}

void AgacVekil::selection_set(const std::vector<std::string>& iids) {
  if (olu) return;
  std::set<std::string> istenen(iids.begin(), iids.end());
  sessizce(w_.data(), [&] {
    for (const auto& [k, o] : ogeler_) o->setSelected(istenen.count(k) > 0);
  });
  if (auto f = _secim) sinirda("Ağaç seçimi", f);
}

std::vector<std::string> AgacVekil::get_children() const {
  std::vector<std::string> s;
  for (const auto& [k, o] : ogeler_) s.push_back(k);
  return s;
}

bool AgacVekil::exists(const std::optional<std::string>& iid) const {
  if (!iid) return false;
  return std::any_of(ogeler_.begin(), ogeler_.end(), [&](const auto& p) { return p.first == *iid; });
}

}  // namespace redav::qt
