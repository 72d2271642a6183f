// STEP reader (ISO 10303-21; AP203, AP214, AP242): the public entry.
//
//   auto model = redav::step_oku::Model::oku(path);        // or ::metinden(text)
//   for (const Yuzey& y : model->yuzeyler) ...             // faces of the chosen body
//   model->kenarlar();                                     // every sampled edge once
//   model->govdeler / govde_no / govde_adlari();           // bodies of an assembly
//   model->uzunluk, aci, birim_adi, uyarilar;              // units and warnings
//
// Layers, lowest first:
//   vektor.hpp          3-vectors and ekle, cikar, carp, nokta_c, capraz, boy, birim, dik_vektor
//   yer.hpp             Yer (placement frame) and Donusum (rigid transform)
//   deger.hpp           StepDegeri, Varlik: parsed values and entities
//   sozdizim.hpp        the lexer (_jetonlar) and the record parser (varlik_ayristir)
//   varlik_tablosu.hpp  Dosya: the entity table of one file
//   model.hpp           Model, Yuzey, Kenar, GovdeKaydi
//
// Everything the model holds is in millimetres and radians, in the frame of
// the chosen body's assembly root. Hostile input never crashes or hangs the
// reader: lists are parsed iteratively, reference chains and assembly paths
// are bounded, B-spline sizes are checked before anything is expanded, and a
// broken face or edge becomes a warning ("Yüzey #… okunamadı: …",
// "Kenar #… okunamadı: …").
#pragma once

#include "geometry/step/deger.hpp"
#include "geometry/step/model.hpp"
#include "geometry/step/sozdizim.hpp"
#include "geometry/step/varlik_tablosu.hpp"
#include "geometry/step/vektor.hpp"
#include "geometry/step/yer.hpp"
