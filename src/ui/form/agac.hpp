// A flat tree of rows addressed by key texts (the classic treeview), as the
// window logic sees it. Whole numbers address the row of their decimal
// text. Only rows added with ekle() belong to it. A programmatic
// selection_set() changes the rows silently, then calls the selection
// callback once; while the tree is gone selection() is empty and
// selection_set() does nothing, while get_children() and exists() still
// answer from the added keys.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace redav {

class Agac {
 public:
  virtual ~Agac() = default;
  // Adds a row at the end with one column text per value; a key added again
  // keeps its first position and refers to the new row.
  virtual void ekle(const std::string& iid, const std::vector<std::string>& degerler) = 0;
  // Keys of the selected rows, in the order they were added.
  virtual std::vector<std::string> selection() const = 0;
  // The named rows become the whole selection (unknown keys are ignored).
  virtual void selection_set(const std::vector<std::string>& iids) = 0;
  virtual std::vector<std::string> get_children() const = 0;
  virtual bool exists(const std::optional<std::string>& iid) const = 0;
  virtual bool winfo_exists() const = 0;

  void ekle(std::int64_t iid, const std::vector<std::string>& d) { ekle(std::to_string(iid), d); }
  void selection_set(const std::string& iid) { selection_set(std::vector<std::string>{iid}); }
  void selection_set(std::int64_t iid) { selection_set(std::vector<std::string>{std::to_string(iid)}); }
  void selection_set(const std::vector<std::int64_t>& iids) {
    std::vector<std::string> l;
    for (auto i : iids) l.push_back(std::to_string(i));
    selection_set(l);
  }
  bool exists(std::int64_t iid) const { return exists(std::optional<std::string>(std::to_string(iid))); }
};

}  // namespace redav
