// A list of text rows as the window logic sees it (the classic listbox),
// rows addressed by 0-based number. Programmatic changes are silent: the
// list's selection callback runs only for the user's changes. While the
// list is gone every call does nothing and curselection() is empty.
#pragma once

#include <string>
#include <vector>

namespace redav {

class Liste {
 public:
  virtual ~Liste() = default;
  // Selected rows, ascending.
  virtual std::vector<int> curselection() const = 0;
  // Removes every row ("delete 0 end").
  virtual void sil() = 0;
  // Appends a row at the end ("insert end").
  virtual void insert(const std::string& metin) = 0;
  // Makes row i the current, selected row.
  virtual void selection_set(int i) = 0;
  virtual void selection_clear() = 0;
  // Scrolls row i into view; nothing outside 0 .. rows - 1.
  virtual void see(int i) = 0;
  virtual bool winfo_exists() const = 0;
};

}  // namespace redav
