// The built-in line icons and status dots of the Qt interface, drawn in
// code on transparent pixmaps: no icon file is read. Every icon is drawn on
// a 24 x 24-unit canvas (origin top left, y downwards) scaled to the pixel
// size asked for, once per key, and kept for the life of the process.
// Both factories run on the Qt thread only.
#pragma once

#include <QColor>
#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPixmap>
#include <QString>

#include <array>
#include <cstddef>

namespace redav::qt {

// The palette.
extern const QColor MAVI;       // blue accent
extern const QColor MAVI_ACIK;  // light-blue fills
extern const QColor KOYU;       // dark slate line colour
extern const QColor TURUNCU;    // stock, milling edges
extern const QColor YESIL;      // cutting moves
extern const QColor KIRMIZI;    // rapid move

// The names of the line icons, in the order the drawing routine tests them.
inline constexpr std::array<const char*, 26> SimgeAdi = {
    "ac",   "proje", "kaydet",     "ham",  "baglama",   "tezgah", "takim", "ekle", "hesapla",
    "simulasyon", "gkod", "teklif", "ayar", "kutuphane", "post",   "izo",   "on",   "ust",
    "uc",   "sigdir", "kati",      "tel",  "yol",       "freze",  "taret", "eski"};

// Largest icon or dot size accepted, in pixels.
inline constexpr int EN_BUYUK_BOYUT = 4096;

// The line icon `ad` (exact, case-sensitive; any other name gives a dark
// square outline) at `boyut` pixels: one pixmap of boyut and one of
// 2 * boyut pixels, each drawn at its own scale. The same key gives the
// same icon on every call. Throws std::invalid_argument for a size outside
// 1 .. EN_BUYUK_BOYUT, std::runtime_error when a pixmap or painter cannot
// be made and std::logic_error without a Qt application or off its thread;
// nothing is cached then, so a later request draws again.
QIcon simge(const QString& ad, int boyut = 32);

// A filled round status dot of colour `renk` (a text QColor accepts) and
// diameter `boyut`, centred in a pixmap of 2 * boyut pixels. Keyed by the
// colour text as given. Throws like `simge`.
QIcon nokta(const QString& renk, int boyut = 10);

// The pen of the drawings: colour `c`, width `w` in canvas units, solid,
// round caps and joins.
QPen _kalem(const QColor& c = KOYU, double w = 1.6);

// Draws the icon `ad` in canvas units on `p`, which already maps the
// canvas onto its pixmap. Leaves the pen, brush and font changed.
void _ciz(const QString& ad, QPainter& p);

// The outline of the gear of "ayar": 16 vertices alternating between the
// radii 9.5 and 7 around (12, 12), closed.
QPainterPath _disli_yolu();

// Makes `_dugme` take its button icons from `simge`.
void simge_saglayicisini_kur();

// For tests: pixmaps drawn so far by both factories, and cached icons.
std::size_t cizim_sayisi();
std::size_t onbellek_boyutu();

}  // namespace redav::qt
