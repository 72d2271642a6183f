// Lexer, value parser and entity table of the STEP reader.
#include <gtest/gtest.h>

#include "core/sayi.hpp"
#include "geometry/step/step_oku.hpp"

namespace redav::step_oku {
namespace {

// Test view of a value: i:1 (integer), r:1.5 (real), 'text', .ENUM., #12,
// $, bin"..", NAME(value), [a, b].
std::string dok(const StepDegeri& d) {
  switch (d.tur()) {
    case DegerTuru::Yok: return "$";
    case DegerTuru::Tamsayi: return "i:" + std::to_string(d.tamsayi());
    case DegerTuru::Gercek: return "r:" + kisa(d.gercek());
    case DegerTuru::Metin: return "'" + std::string(d.metin()) + "'";
    case DegerTuru::Enum: return "." + std::string(d.metin()) + ".";
    case DegerTuru::Ref: return "#" + std::to_string(d.ref());
    case DegerTuru::Ikili: return "bin" + std::string(d.metin());
    case DegerTuru::Tipli: return std::string(d.tipli_ad()) + "(" + dok(d.tipli_deger()) + ")";
    case DegerTuru::Liste: {
      std::string s = "[";
      for (std::size_t i = 0; i < d.liste().size(); ++i) s += (i ? ", " : "") + dok(d.liste()[i]);
      return s + "]";
    }
  }
  return "?";
}

std::string dok_liste(std::span<const StepDegeri> l) {
  std::string s = "[";
  for (std::size_t i = 0; i < l.size(); ++i) s += (i ? ", " : "") + dok(l[i]);
  return s + "]";
}

std::string dok(const Varlik& v) {
  if (v.bos()) return "<bos>";
  if (!v.karma()) return std::string(v.ad()) + dok_liste(v.argumanlar());
  std::string s = "*KARMA{";
  for (std::size_t i = 0; i < v.parcalar().size(); ++i)
    s += (i ? " " : "") + std::string(v.parcalar()[i].ad) + dok_liste(v.parcalar()[i].argumanlar);
  return s + "}";
}

std::string hata_metni(auto&& f) {
  try {
    f();
  } catch (const StepHatasi& e) {
    return e.what();
  }
  return "<hata yok>";
}

TEST(StepSozdizim, RecordsParseIntoNamesAndValues) {
  const std::pair<const char*, const char*> cases[] = {
      {"CARTESIAN_POINT('',(0.,0.,1.5))", "CARTESIAN_POINT['', [r:0, r:0, r:1.5]]"},
      {"FOO(1,1.,1E2,-0,.5)", "FOO[i:1, r:1, r:100, i:0, r:0.5]"},
      {"FOO(1E3,-.5,+3,1.E-05)", "FOO[r:1000, r:-0.5, i:3, r:1e-05]"},
      {"FOO('It''s','''','',\"0FF\")", "FOO['It's', ''', '', bin\"0FF\"]"},
      {"FOO('a\\X2\\00E9\\X0\\b')", "FOO['a\\X2\\00E9\\X0\\b']"},
      {"FOO($,*,#2)", "FOO[$, $, #2]"},
      {"FOO(.T.,.MILLI.,.5.)", "FOO[.T., .MILLI., .5.]"},
      {"FOO(LENGTH_MEASURE(2.5),BAR(),BAZ(1,2),Q((1,2)))",
       "FOO[LENGTH_MEASURE(r:2.5), BAR([]), BAZ([i:1, i:2]), Q([i:1, i:2])]"},
      {"FOO((1,2),(3,4))", "FOO[[i:1, i:2], [i:3, i:4]]"},
      {"FOO((1,,2),(1 2),(,1))", "FOO[[i:1, i:2], [i:1, i:2], [i:1]]"},
      {"cartesian_point('',(0.,0.,0.))", "CARTESIAN_POINT['', [r:0, r:0, r:0]]"},
      {"A(1) B", "A[i:1]"},
      {"FOO-BAR(1)", "FOO-BAR[i:1]"},
      {"A('line\nbreak;', 2)", "A['line\nbreak;', i:2]"},
      {"", "<bos>"},
      {"   \n ", "<bos>"},
      {"(GEOMETRIC_REPRESENTATION_CONTEXT(3)REPRESENTATION_CONTEXT('',''))",
       "*KARMA{GEOMETRIC_REPRESENTATION_CONTEXT[i:3] REPRESENTATION_CONTEXT['', '']}"},
      {"( LENGTH_UNIT() NAMED_UNIT(*) SI_UNIT(.MILLI.,.METRE.) )",
       "*KARMA{LENGTH_UNIT[] NAMED_UNIT[$] SI_UNIT[.MILLI., .METRE.]}"},
      {"(A(1) b(2) A(3))", "*KARMA{A[i:3] B[i:2]}"},
      {"FOO(1e400,-1e400,1e-400)", "FOO[r:inf, r:-inf, r:0]"},
  };
  for (auto [metin, beklenen] : cases) {
    VarlikPtr v = varlik_ayristir(metin);
    EXPECT_EQ(dok(*v), beklenen) << metin;
  }
}

TEST(StepSozdizim, FailuresCarryTheirExactTexts) {
  const std::pair<std::string, std::string> cases[] = {
      {"A(1;2)", "STEP sözdizimi: ';2)'"},
      {"FOO(.t.)", "STEP sözdizimi: '.t.)'"},
      {"A(1 ;'x')", "STEP sözdizimi: \" ;'x')\""},
      {"A(1;'x\")", "STEP sözdizimi: ';\\'x\")'"},
      {"A(1\n;\t\\)", "STEP sözdizimi: '\\n;\\t\\\\)'"},
      {std::string("A(1;\x01\x7f)"), "STEP sözdizimi: ';\\x01\\x7f)'"},
      {"A(1;ç\xc2\xa0)", "STEP sözdizimi: ';ç\\xa0)'"},
      {"A(1;" + std::string(50, 'x') + ")", "STEP sözdizimi: ';" + std::string(39, 'x') + "'"},
      {"A(1) %", "STEP sözdizimi: ' %'"},
      {"A('unclosed)", "STEP sözdizimi: \"'unclosed)\""},
      {"A(# 1)", "STEP sözdizimi: '# 1)'"},
      {"A(-x)", "STEP sözdizimi: '-x)'"},
      {"( LENGTH_UNIT() 5 )", "STEP karma varlık"},
      {"A(1,(2,3)", "STEP: liste kapanmadan kayıt bitti"},
      {"FOO(1,2", "STEP: liste kapanmadan kayıt bitti"},
      {"FOO", "STEP: liste kapanmadan kayıt bitti"},
      {"A(99999999999999999999)", "STEP: sayı çok büyük: 99999999999999999999"},
      {"A(" + std::string(1001, '(') + std::string(1001, ')') + ")", "STEP: iç içe liste çok derin"},
  };
  for (const auto& [metin, beklenen] : cases)
    EXPECT_EQ(hata_metni([&] { varlik_ayristir(metin); }), beklenen) << metin;
}

TEST(StepSozdizim, LexerTakesTheFirstAlternativeThatMatches) {
  const std::pair<const char*, const char*> cases[] = {
      {".5.", "enum:.5."}, {"-.5", "num:-.5"},      {"+3", "num:+3"},        {"1.E-05", "num:1.E-05"},
      {"1e", "num:1 kw:e"}, {"FOO-BAR_2", "kw:FOO-BAR_2"}, {"#12", "ref:#12"}, {"\"0aF\"", "bin:\"0aF\""},
      {"'a''b'", "str:'a''b'"}, {"'ab'''", "str:'ab'''"}, {"( ) , $ *", "sym:( sym:) sym:, sym:$ sym:*"},
  };
  for (auto [metin, beklenen] : cases) {
    std::string s;
    for (const Jeton& j : _jetonlar(metin)) s += (s.empty() ? "" : " ") + std::string(jeton_turu_adi(j.tur)) + ":" + std::string(j.metin);
    EXPECT_EQ(s, beklenen) << metin;
  }
  // A string left open after a doubled quote closes at that pair (regex backtracking).
  EXPECT_EQ(hata_metni([] { _jetonlar("'ab''"); }), "STEP sözdizimi: \"'\"");
}

TEST(StepSozdizim, DeeplyNestedListsParseWithoutRecursion) {
  std::string m = "A(" + std::string(900, '(') + "1" + std::string(900, ')') + ")";
  VarlikPtr v = varlik_ayristir(m);
  const StepDegeri* d = &v->argumanlar()[0];
  int derin = 0;
  while (d->liste_mi()) {
    d = &d->liste()[0];
    ++derin;
  }
  EXPECT_EQ(derin, 900);
  EXPECT_EQ(d->tamsayi(), 1);
}

std::string dosya(const std::string& veri) { return "ISO-10303-21;\nHEADER;\nENDSEC;\nDATA;\n" + veri + "ENDSEC;\n"; }

TEST(StepTablo, SplitsRecordsAndKeepsTheHeaderRaw) {
  Dosya d(dosya("#1=FOO('a;b');\n#2 = BAR(1)\n;\n#007=BAZ();\n#5=;\n"));
  EXPECT_EQ(d.boyut(), 4u);
  EXPECT_EQ(d.ham(1).value(), "FOO('a;b')");
  EXPECT_EQ(d.ham(2).value(), "BAR(1)\n");
  EXPECT_EQ(d.ham(7).value(), "BAZ()");
  EXPECT_TRUE(d[5].bos());
  EXPECT_EQ(d.tur(5), "*KARMA");
  EXPECT_EQ(d.baslik(), "ISO-10303-21;\nHEADER;\nENDSEC;\n");
  EXPECT_TRUE(d.uyarilar().empty());
}

TEST(StepTablo, CommentsGoExceptInsideStrings) {
  Dosya d(dosya("#1=FOO(1,/* #9=X(); */2);\n/* yorum\n #8=Y(); */#2=BAR('a/*b*/c');\n"));
  EXPECT_EQ(dok(d[1]), "FOO[i:1, i:2]");
  EXPECT_FALSE(d.ham(9));
  EXPECT_FALSE(d.ham(8));
  EXPECT_EQ(dok(d[2]), "BAR['a/*b*/c']");
  // An unclosed comment stays.
  Dosya e(dosya("#1=A(1);\n#2=B(2 /* açık);\n"));
  EXPECT_EQ(e.ham(2).value(), "B(2 /* açık)");
}

TEST(StepTablo, RecordBoundariesFollowTheNextRecordStart) {
  // A ";" followed by a record start ends the record even inside a string.
  Dosya d(dosya("#1=FOO('x;#7=Y(');\n#2=BAR(2);\n"));
  EXPECT_EQ(d.ham(1).value(), "FOO('x");
  EXPECT_EQ(d.ham(7).value(), "Y(')");
  // "# 12=" begins no record: the previous record runs on and fails to parse.
  Dosya e(dosya("#1=A(1);\n# 12=B(2);\n#3=C(3);\n"));
  EXPECT_EQ(e.ham(1).value(), "A(1);\n# 12=B(2)");
  EXPECT_EQ(hata_metni([&] { e[1]; }), "STEP sözdizimi: ';\\n# 12=B(2)'");
  EXPECT_EQ(dok(e[3]), "C[i:3]");
}

TEST(StepTablo, RepeatedIdKeepsFirstPlaceAndLastText) {
  Dosya d(dosya("#5=A(1);\n#6=B(2);\n#5=C(3);\n"));
  EXPECT_EQ(d.numaralar(), (std::vector<VarlikNo>{5, 6}));
  EXPECT_EQ(dok(d[5]), "C[i:3]");
  EXPECT_EQ(d.turune_gore({"C", "B"}), (std::vector<VarlikNo>{5, 6}));
}

TEST(StepTablo, KindsComeFromTheLeadingNameWithTheParsersRule) {
  Dosya d(dosya("#1=face_bound(1);\n#2=(A() B());\n#3=FOO-BAR(1);\n#4=ADVANCED_FACE();\n#5=FACE_SURFACE();\n"
                "#6=ADVANCED_FACE();\n"));
  EXPECT_EQ(d.tur(1), "FACE_BOUND");
  EXPECT_EQ(d.tur(2), "*KARMA");
  EXPECT_EQ(d.tur(3), "FOO-BAR");
  EXPECT_EQ(d[3].ad(), "FOO-BAR");
  EXPECT_EQ(d.tur(999), "*KARMA");
  EXPECT_EQ(d.turune_gore({"FACE_SURFACE", "ADVANCED_FACE"}), (std::vector<VarlikNo>{5, 4, 6}));
  EXPECT_EQ(d.turune_gore({"*KARMA"}), (std::vector<VarlikNo>{2}));
  EXPECT_EQ(d.turune_gore({"FOO-BAR", "FOO-BAR"}), (std::vector<VarlikNo>{3, 3}));
  EXPECT_TRUE(d.turune_gore({"YOK"}).empty());
}

TEST(StepTablo, LookupsAreCachedAndMissingIdsNameTheId) {
  Dosya d(dosya("#12=FOO(#13);\n#13=BAR(.T.);\n#14=BAD(1;2);\n"));
  const StepDegeri& ref = d[12].argumanlar()[0];
  EXPECT_EQ(&d[ref.ref()], &d[13]);  // a Ref and its id reach the same kept record
  EXPECT_EQ(hata_metni([&] { d[999]; }), "999");
  EXPECT_EQ(hata_metni([&] { d[14]; }), "STEP sözdizimi: ';2)'");
  EXPECT_EQ(hata_metni([&] { d[14]; }), "STEP sözdizimi: ';2)'");
}

TEST(StepTablo, RefusesTextWithoutDataOrRecords) {
  const std::pair<std::string, std::string> cases[] = {
      {"ISO-10303-21;\nHEADER;\nENDSEC;\ndata;\n#1=A();\nENDSEC;\n", "Geçerli bir STEP dosyası değil (DATA bölümü yok)."},
      {"HEADER;\nDATA ;\n#1=A();\nENDSEC;\n", "Geçerli bir STEP dosyası değil (DATA bölümü yok)."},
      {"HEADER;/* DATA; */\n#1=A();\nENDSEC;\n", "Geçerli bir STEP dosyası değil (DATA bölümü yok)."},
      {"", "Geçerli bir STEP dosyası değil (DATA bölümü yok)."},
      {"DATA;\nENDSEC;\n", "STEP dosyasında varlık bulunamadı."},
      {"DATA;\n#1=A(1,2", "STEP dosyasında varlık bulunamadı."},
  };
  for (const auto& [metin, beklenen] : cases) EXPECT_EQ(hata_metni([&] { Dosya d(metin); }), beklenen) << metin;
}

TEST(StepTablo, HeaderHoldingDataMarkerSplitsThere) {
  Dosya d("HEADER;\nFILE_DESCRIPTION(('x DATA; y'),'2;1');\nENDSEC;\nDATA;\n#1=A(1);\nENDSEC;\n");
  EXPECT_EQ(d.baslik(), "HEADER;\nFILE_DESCRIPTION(('x ");
  EXPECT_EQ(dok(d[1]), "A[i:1]");
}

TEST(StepTablo, TextThatBelongsToNoRecordIsReported) {
  Dosya d("DATA;\n#1=A(1);\n#2=B(2);\n#3=C(3,4");
  EXPECT_EQ(d.numaralar(), (std::vector<VarlikNo>{1, 2}));
  ASSERT_EQ(d.uyarilar().size(), 1u);
  EXPECT_EQ(d.uyarilar()[0],
            "STEP dosyası eksik: #3 kaydı bitmeden dosya sona eriyor (dosya kesik ya da ENDSEC yok); "
            "bu kayıt ve sonrası okunmadı.");
  // Without ENDSEC the last record never ends.
  Dosya e("DATA;\n#1=A(1);\n#2=B(2);\n");
  EXPECT_EQ(e.numaralar(), (std::vector<VarlikNo>{1}));
  EXPECT_EQ(e.uyarilar().size(), 1u);
}

TEST(StepTablo, SparseIdsAreFound) {
  Dosya d(dosya("#5=A(1);\n#900000000000=B(#5);\n#3=C();\n"));
  EXPECT_EQ(dok(d[900000000000]), "B[#5]");
  EXPECT_EQ(d.sira(3).value(), 2u);
  EXPECT_FALSE(d.sira(4));
}

TEST(StepTablo, Latin1BytesBecomeUtf8) {
  EXPECT_EQ(step_metni_coz("a\xe7" "b"), "açb");
  EXPECT_EQ(step_metni_coz("açb"), "açb");
  EXPECT_EQ(step_metni_coz("\xed\xa0\x80"), "í\xc2\xa0\xc2\x80");  // a surrogate is not UTF-8
}

}  // namespace
}  // namespace redav::step_oku
