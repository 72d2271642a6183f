// Column models of the raw stock and of the finished part of a project, in
// part coordinates (u = part z).
#pragma once

#include <optional>

#include "geometry/profil/profil.hpp"
#include "model/proje.hpp"
#include "model/stok/stok.hpp"

namespace redav {

// The raw stock: Stok::ham_poligondan of ham_poligonu(proje, pr) over the
// stock's and the part's z range widened by 5 mm; column width `du` when
// given and not 0, else from the length. An empty stock section gives a
// model with every column empty. Throws KullaniciHatasi as Stok::bos does.
Stok stok_ham(const Proje& proje, const Profil& pr, std::optional<double> du = std::nullopt);

// The finished part (pr.donguler) on exactly the grid of `sablon`.
Stok stok_hedef(const Profil& pr, const Stok& sablon);

}  // namespace redav
