// Outline and dimension builders of the templates. Each takes the letter
// record of its template (as olcu() gives it) and returns new lists in the
// tool plane; none checks its letters against each other: degenerate values
// give degenerate outlines. A main letter missing from the record (a caller
// error) throws KullaniciHatasi("Parametrik takım ölçüsü eksik: <harf>").
// Dimension lines refer to the sharp geometry; the "r" line carries the
// letter value.
#pragma once

#include <vector>

#include "model/parametrik/tipler.hpp"

namespace redav::parametrik {

// External turning (dis_kaba, dis_kontur): nose from _uc_burun, shank on the
// +u side, table across the top end. Body 9 corners, insert 4, the nose of
// both rounded with "Ra" (0.8 when absent). 11 dimension lines.
ParametrikProfil _dis_tornalama(const OlcuSozlugu& d);
std::vector<OlcuCizgisi> _dis_tornalama_olcu(const OlcuSozlugu& d);

// External grooving (dis_kanal): cutting edge from (0, 0) to (A, 0), blade,
// shank and table reaching toward -u from the straight side u = A. Body 9
// corners, insert 4, both cutting corners rounded with "Ra" (0.2 when
// absent). 7 dimension lines.
ParametrikProfil _dis_kanal(const OlcuSozlugu& d);
std::vector<OlcuCizgisi> _dis_kanal_olcu(const OlcuSozlugu& d);

// External threading (dis_dis): triangular insert of profile angle "a°"
// (60 when absent) and height "D1" (5 when absent) under an upright shank.
// Body 9 corners, insert 3, the tip rounded with "Ra" (0.1 when absent).
// 9 dimension lines.
ParametrikProfil _dis_dis(const OlcuSozlugu& d);
std::vector<OlcuCizgisi> _dis_dis_olcu(const OlcuSozlugu& d);

// Internal turning bar (ic_kaba, ic_kontur, ic_yuz_ters): nose from
// _uc_burun, bar along +u above it. Body 7 corners, insert 4, the nose
// rounded with "Ra" (0.4 when absent). 9 dimension lines.
ParametrikProfil _ic_tornalama(const OlcuSozlugu& d);
std::vector<OlcuCizgisi> _ic_tornalama_olcu(const OlcuSozlugu& d);

// Internal grooving (ic_kanal): blade A wide and C high under the left end of
// the bar. Body 6 corners, insert 4 (at most 4 mm high), both cutting
// corners rounded with "Ra" (0.2 when absent). 5 dimension lines.
ParametrikProfil _ic_kanal(const OlcuSozlugu& d);
std::vector<OlcuCizgisi> _ic_kanal_olcu(const OlcuSozlugu& d);

// Internal threading (ic_dis): the threading triangle ("a°" 60, "D1" 4 when
// absent) under the front end of a bar. Body 8 corners, insert 3, the tip
// rounded with "Ra" (0.1 when absent). 6 dimension lines.
ParametrikProfil _ic_dis(const OlcuSozlugu& d);
std::vector<OlcuCizgisi> _ic_dis_olcu(const OlcuSozlugu& d);

}  // namespace redav::parametrik
