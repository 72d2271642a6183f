// The controller registry: the built-in dialects and the user posts of the
// user posts file, by name. The registry is an explicit object, built anew
// from the file on request and passed to whoever needs it.
#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/json.hpp"
#include "gcode/post/lehceler.hpp"
#include "gcode/post/post.hpp"
#include "model/tezgah.hpp"

namespace redav {

// An ordered map from post name to dialect.
class Kontroller {
 public:
  using Girdi = std::pair<std::string, PostSinifiPtr>;

  // Sets the dialect of a name: an existing name keeps its place, a new one
  // goes to the end.
  void ata(std::string ad, PostSinifiPtr sinif);

  // The dialect of a name, or null.
  PostSinifiPtr bul(std::string_view ad) const;
  // The dialect of a name, or `varsayilan`.
  PostSinifiPtr get(std::string_view ad, PostSinifiPtr varsayilan) const;
  // The dialect of a name; throws std::out_of_range when the name is absent.
  const PostSinifiPtr& at(std::string_view ad) const;
  bool icerir(std::string_view ad) const { return sira_.count(ad) != 0; }

  std::size_t size() const { return girdiler_.size(); }
  std::vector<std::string> adlar() const;
  const std::vector<Girdi>& girdiler() const { return girdiler_; }
  auto begin() const { return girdiler_.begin(); }
  auto end() const { return girdiler_.end(); }

 private:
  std::vector<Girdi> girdiler_;
  std::map<std::string, std::size_t, std::less<>> sira_;
};

// The user posts: a JSON object from post name to user post record
// (`temel`, `aciklama`, `sablon`, and the format settings that differ).
// An empty path means post_yolu(). A missing file gives an empty object. A
// file that cannot be read or parsed, or holds no JSON object, also gives an
// empty object; it is then copied aside so that a later save cannot destroy
// it, and `hata` (when given) receives the reason.
Json kullanici_postlari(const std::filesystem::path& yol = {}, std::string* hata = nullptr);

// Writes the whole map of user posts atomically (indentation 1, UTF-8 kept,
// no line break after the last brace). False, and `hata`, when it failed;
// the previous file is then unchanged.
bool kullanici_postlari_yaz(const Json& postlar, const std::filesystem::path& yol = {},
                            std::string* hata = nullptr);

// The dialect of a user post: its base (`temel`, the base dialect when that
// names no built-in one) with the post's name, the base's `temel_ad`, the
// record as KULLANICI, and the record's description (else the base's
// followed by " — kullanıcı postu").
PostSinifiPtr _sinif(std::string_view ad, const Json& kayit);

// A dialect for previewing a record being edited: its base with the record as
// KULLANICI and nothing else changed.
PostSinifiPtr onizleme_sinifi(const Json& kayit);

// The built-in dialects only, in their order.
Kontroller yerlesik_kontroller();

// The registry: the built-in dialects, then the user posts in file order; a
// user post under a built-in name takes that name's place. `yol` and `hata`
// as for kullanici_postlari.
Kontroller kontroller(const std::filesystem::path& yol = {}, std::string* hata = nullptr);

// A new post object of the named dialect (the base dialect when the name is
// absent from the registry), with the machine record and the numbering choice.
Post post_al(const Kontroller& kayit, std::string_view kontrol, std::optional<Tezgah> tezgah = std::nullopt,
             std::optional<bool> satir_numarasi = std::nullopt);

}  // namespace redav
