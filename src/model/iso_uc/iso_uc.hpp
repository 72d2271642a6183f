// ISO designations of turning inserts (ISO 1832), external holders
// (ISO 5608) and boring bars (ISO 6261), and the insert outline. Pure
// functions over read-only tables: callable from any thread.
//
//   tablolar.hpp     the code tables and their lookups
//   uc_kodu.hpp      insert designations: uc_coz, uc_kodu, uc_boyu_kodu, delik_cap
//   tutucu_kodu.hpp  holder and bar designations: tutucu_coz, bara_coz, el_konumu,
//                    tutucu_kodu, bara_kodu
//   profil.hpp       insert outline: uc_profili, yerlestir_uc, kenar_acilari
#pragma once

#include "model/iso_uc/profil.hpp"
#include "model/iso_uc/tablolar.hpp"
#include "model/iso_uc/tutucu_kodu.hpp"
#include "model/iso_uc/uc_kodu.hpp"
