// Combo boxes hold their Turkish source values whatever language is shown:
// these read and choose items by source text.
#pragma once

#include <QComboBox>
#include <Qt>

#include <string>
#include <string_view>

namespace redav::dil {

// Item data role under which a translated item keeps its source text.
inline constexpr int KAYNAK_ROLU = Qt::UserRole + 1000;

// The source-language text of the current item. Turkish chosen: the current
// text. English: the source text kept with the current item when the item
// shows the current text, else the current text.
std::string kutu_oku(const QComboBox* cb);

// Makes current the item whose source value is `v`. English: the first item
// whose shown text or kept source text equals it; otherwise (and always
// with Turkish) setCurrentText, which leaves a non-editable box unchanged
// when no item has that text.
void kutu_sec(QComboBox* cb, std::string_view v);

}  // namespace redav::dil
