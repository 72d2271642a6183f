// Replay of recorded canvas commands with a Qt painter, and the styles it
// turns the classic canvas options into.
#pragma once

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPen>
#include <QPointF>

#include <optional>
#include <string_view>
#include <vector>

#include "render/tuval/tuval.hpp"

namespace redav::qt {

// The colour of option text `v`: "#RRGGBBAA" with its alpha, anything else
// as QColor reads it. An absent, empty or unreadable text gives `varsayilan`.
std::optional<QColor> _renk(const TuvalDegeri* v, std::optional<QColor> varsayilan = std::nullopt);

// Pen of the colour in option `anahtar` (`varsayilan` when absent or empty;
// null: no default, so no pen), width `width` (default 1), "round"
// `capstyle` (round cap and join), `joinstyle`, and the `dash` pattern in
// pen widths.
QPen _kalem(const Secenekler& kw, const char* varsayilan = "#000000", std::string_view anahtar = "fill");

// Brush of `fill` (none when absent or empty); `stipple` makes it
// translucent (alpha 90), `tarama` "/" or "\\" diagonal hatch lines.
QBrush _dolgu(const Secenekler& kw);

// QFont of a font option; absent or empty: "Segoe UI" 8.
QFont _yazi_tipi(const TuvalDegeri* f);

// One arrow head with its tip at b, pointing from a to b.
void _ok(QPainter& p, QPointF a, QPointF b, const Secenekler& kw);

// Draws the commands in order, later over earlier. Commands too short for
// their kind and unknown kinds are skipped; an option that cannot be used
// stops the replay with TuvalHatasi (what was drawn stays). Saved clips
// still open at the end are restored.
void oynat(QPainter& p, const std::vector<TuvalKomutu>& komutlar);

}  // namespace redav::qt
