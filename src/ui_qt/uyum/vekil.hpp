// Proxies that give Qt widgets the classic label, listbox and treeview calls
// the shared window logic makes. None owns its widget. Programmatic
// changes are made with the widget's signals blocked, so selection
// callbacks run only for the user's changes (the tree's selection_set then
// calls its callback once itself). A proxy marked dead behaves like a
// destroyed widget.
#pragma once

#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QTreeWidget>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ui/form/agac.hpp"
#include "ui/form/etiket.hpp"
#include "ui/form/liste.hpp"
#include "ui/form/olu.hpp"

namespace redav::qt {

// Label proxy. The label shows plain text, never rich text.
class Etiket : public redav::Etiket, public Olu {
 public:
  explicit Etiket(QLabel* l);
  // Finding the label destroyed marks the proxy dead.
  void config(const EtiketAyari& a) override;
  std::string cget(std::string_view ad) const override;
  bool winfo_exists() const override { return !olu; }
  QLabel* l() const { return l_; }

 private:
  QPointer<QLabel> l_;
};

class ListeVekil : public Liste, public Olu {
 public:
  // `secim` is connected to the list's selection signal when given.
  explicit ListeVekil(QListWidget* w, std::function<void()> secim = {});
  std::vector<int> curselection() const override;
  void sil() override;
  void insert(const std::string& metin) override;
  void selection_set(int i) override;
  void selection_clear() override;
  void see(int i) override;
  bool winfo_exists() const override { return !olu; }
  QListWidget* w() const { return w_; }

 private:
  template <class F>
  void sessiz(F f);
  QPointer<QListWidget> w_;
};

class AgacVekil : public Agac, public Olu {
 public:
  using Agac::ekle;
  using Agac::exists;
  using Agac::selection_set;

  // `secim` becomes `_secim` and is connected to the tree's selection signal
  // when given.
  explicit AgacVekil(QTreeWidget* w, std::function<void()> secim = {});

  // A new top-level row registered under `iid`, for the page to decorate.
  QTreeWidgetItem* ekle_oge(const std::string& iid, const std::vector<std::string>& degerler);
  void ekle(const std::string& iid, const std::vector<std::string>& degerler) override { ekle_oge(iid, degerler); }
  std::vector<std::string> selection() const override;
  void selection_set(const std::vector<std::string>& iids) override;
  std::vector<std::string> get_children() const override;
  bool exists(const std::optional<std::string>& iid) const override;
  bool winfo_exists() const override { return !olu; }
  QTreeWidget* w() const { return w_; }

  // Called once after each programmatic selection_set; owners may set it later.
  std::function<void()> _secim;

 private:
  QPointer<QTreeWidget> w_;
  std::vector<std::pair<std::string, QTreeWidgetItem*>> ogeler_;
};

}  // namespace redav::qt
