// The push button of the Qt dialogs: never a default button, so Enter in a
// field never presses it; its command runs with no arguments and an
// exception it throws stops at the button and goes to the error handler.
#pragma once

#include <QIcon>
#include <QPushButton>
#include <QString>

#include <functional>

namespace redav::qt {

// `ad` sets the object name ("birincil" primary, "kucuk" small) when not
// empty; `ikon` names a line icon (16 pixels) when not empty.
QPushButton* _dugme(const QString& metin, std::function<void()> komut, const QString& ad = {},
                    const QString& ikon = {});

// Where _dugme takes its icons from (the built-in icon set installs itself
// here); without one, buttons get no icon.
void simge_saglayici_kur(std::function<QIcon(const QString& ad, int boyut)> f);

}  // namespace redav::qt
