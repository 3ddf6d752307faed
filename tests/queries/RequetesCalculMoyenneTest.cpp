// The average engine: one table of cases (mixed and plain scales, single entry, codes, options,
// tie rules, rounding modes and the cap), the statistics, then 10,000 random arrays computed
// again by a reference written here from the rules alone.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <random>
#include <vector>

#include "queries/data/Requetes_CalculMoyenne.h"
#include "tables/parameters/ParametresKel_Notation.h"
#include "tests/queries/BaseRequetesEssai.h"

namespace ql {
namespace RequetesCalculMoyenneTest {

using A = TypeArrondi;

// A mark from a real written in the case (12.5 -> 12.50).
TypeNote N(double x) {
  const Integer h = Integer(std::lround(x * 100));
  return TypeNote((h / 100) * 256 + h % 100);
}
constexpr TypeNote Abs = NoteAbsent, Disp = NoteDispense, NonNote = NoteNonNotee, NonSaisie = NoteNonSaisie,
                   Vide = NoteVide;

struct Entree {
  TypeNote Note;
  double Coefficient = 1;
  double Bareme = 20;
  bool Facultatif = false, Bonus = false, SiSup = false, Ramener = false;
};
Entree Note(double n, double c = 1, double b = 20) { return Entree{N(n), c, b}; }
Entree Code(TypeNote code) { return Entree{code}; }
Entree Facultative(double n) { return Entree{N(n), 1, 20, true}; }
Entree Bonus(double n, double c = 1) { return Entree{N(n), c, 20, false, true}; }
Entree SiSup(double n, double b = 20) { return Entree{N(n), 1, b, false, false, true}; }
Entree Ramenee(double n, double b) { return Entree{N(n), 1, b, false, false, false, true}; }

class RequetesCalculMoyenneTest : public ::testing::Test {
 protected:
  Possede<TBaseXiVer> Base = BaseRequetesEssai::CreerBase();
  TRequetesCalculMoyenne& Moteur = *Base->RequetesCalculMoyenne;

  TypeTableauDeNotes Tableau(const std::vector<Entree>& AEntrees) {
    TypeTableauDeNotes t;
    InitialiserTableauDeNotes(t);
    for (const Entree& e : AEntrees)
      Moteur.AjouterNote(e.Note, N(e.Coefficient), e.Facultatif, e.Bonus, e.SiSup, N(e.Bareme), e.Ramener, t);
    return t;
  }
};

TEST_F(RequetesCalculMoyenneTest, Moyennes) {
  struct Cas {
    const char* Nom;
    std::vector<Entree> Entrees;
    bool Options;
    TypeNote Resultat;
    A Arrondi = A::PasDArrondi;
    double Meilleure = 1, MoinsBonne = 1;
    double BaremeResultat = 20;
  };
  const std::vector<Cas> cas{
      {"vide", {}, true, Vide},
      {"deux notes", {Note(12), Note(16)}, true, N(14)},
      {"meilleure note doublee", {Note(12), Note(16)}, true, N(14.67), A::PasDArrondi, 2},
      {"moins bonne note doublee", {Note(12), Note(16)}, true, N(13.33), A::PasDArrondi, 1, 2},
      {"une seule note: les deux facteurs", {Note(12), Code(Abs)}, true, N(12), A::PasDArrondi, 2, 3},
      {"egalite meilleure: la derniere a ponderation superieure ou egale", {Note(16, 1), Note(16, 2), Note(10)}, true, N(15),
       A::PasDArrondi, 2},
      {"egalite moins bonne: une ponderation strictement superieure", {Note(10, 1), Note(10, 2), Note(16)}, true, N(11),
       A::PasDArrondi, 1, 2},
      {"baremes melanges", {Note(15, 1, 40), Note(10)}, true, N(8.33)},
      {"ramenee sur 20", {Ramenee(15, 40), Note(10)}, true, N(8.75)},
      {"baremes melanges sans options", {Note(15, 3, 40), Note(10)}, false, N(8.33)},
      {"simple sans options: coefficients ignores", {Note(12, 3), Note(16)}, false, N(14)},
      {"bonus au numerateur", {Note(10), Note(12), Bonus(16)}, true, N(14)},
      {"bonus sous la moitie", {Note(10), Note(12), Bonus(10)}, true, N(11)},
      {"facultatives au-dessus de la moyenne", {Note(10), Note(12), Facultative(10), Facultative(13)}, true,
       N(11.67)},
      {"seulement des facultatives", {Facultative(8), Facultative(14)}, true, N(11)},
      {"seulement des bonus comptes en entier", {Bonus(8), Bonus(14)}, true, N(11)},
      {"une seule note: coefficient ignore", {Note(13, 0)}, true, N(13)},
      {"une seule note sur 40 ramenee", {Note(30, 1, 40)}, true, N(15)},
      {"une seule note, sur un autre bareme de resultat", {Note(30, 1, 40)}, false, N(30), A::PasDArrondi, 1, 1, 40},
      {"arrondie, plafonnee au bareme par defaut", {Note(30, 1, 40)}, true, N(20), A::PasDArrondi, 1, 1, 40},
      {"une seule note sous la moitie", {SiSup(9)}, true, Vide},
      {"une seule note sous la moitie sans options", {SiSup(9)}, false, N(9)},
      {"un seul code", {Code(Disp)}, true, Disp},
      {"codes egaux", {Code(Abs), Code(Abs)}, true, Abs},
      {"non saisie cede", {Code(NonSaisie), Code(Abs)}, true, Abs},
      {"deux codes differents", {Code(Abs), Code(Disp)}, true, Vide},
      {"non saisie et vide", {Code(NonSaisie), Code(Vide)}, true, NonSaisie},
      {"si superieure a la moitie", {SiSup(9), Note(12), Note(14)}, true, N(13)},
      {"aucune normale au-dessus: ni facultatives, bonus seuls", {SiSup(8), SiSup(10), Facultative(15), Bonus(16)},
       true, N(16)},
      {"arrondi demi-point superieur", {Note(12), Note(12.02)}, true, N(12.5), A::DemiPointSuperieur},
      {"arrondi point superieur plafonne", {Note(19.99), Note(19.99)}, true, N(20), A::PointSuperieur},
      {"plafond du bareme", {Note(20), Bonus(20, 3)}, true, N(20)},
      {"bareme 0 pris comme 20", {Note(15, 1, 0), Note(10)}, true, N(12.5)},
      {"bareme 0 seul", {Note(15, 1, 0)}, true, N(15)},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const TypeTableauDeNotes t = Tableau(c.Entrees);
    EXPECT_EQ(Moteur.CalculerMoyenneSurBareme(t, c.Options, N(c.Meilleure), N(c.MoinsBonne), c.Arrondi,
                                              N(c.BaremeResultat)),
              c.Resultat);
  }
}

TEST_F(RequetesCalculMoyenneTest, ArrondisEtPlafond) {
  struct Cas {
    double Note;
    A Arrondi;
    double Resultat;
  };
  for (const Cas& c : {Cas{12.01, A::DemiPointSuperieur, 12.5}, Cas{12, A::DemiPointSuperieur, 12},
                       Cas{12.25, A::DemiPointLePlusProche, 12.5}, Cas{12.24, A::DemiPointLePlusProche, 12},
                       Cas{19.99, A::PointSuperieur, 20}, Cas{12.5, A::PointLePlusProche, 13},
                       Cas{12.49, A::PointLePlusProche, 12}, Cas{12.01, A::DixiemePointSuperieur, 12.1},
                       Cas{12.05, A::DixiemePointLePlusProche, 12.1}, Cas{12.04, A::DixiemePointLePlusProche, 12},
                       Cas{12.37, A::PasDArrondi, 12.37}, Cas{23, A::PasDArrondi, 20}, Cas{19.8, A::PointSuperieur, 20},
                       Cas{25, A(9), 20}}) {
    TypeNote n = N(c.Note);
    Moteur.ArrondirNote(n, c.Arrondi);
    EXPECT_EQ(n, N(c.Resultat)) << c.Note << " " << int(c.Arrondi);
  }
  TypeNote code = Abs;
  Moteur.ArrondirNote(code, A::PointSuperieur);
  EXPECT_EQ(code, Abs);
}

TEST_F(RequetesCalculMoyenneTest, FractionsBonusEtBaremesLus) {
  EXPECT_EQ(Moteur.GetBaremeParDefaut(), N(20));
  EXPECT_EQ(Moteur.GetMoitieBareme(), N(10));
  EXPECT_EQ(Moteur.GetDeuxCinquiemesBareme(), N(8));
  EXPECT_EQ(Moteur.GetTroisCinquiemesBareme(), N(12));
  EXPECT_EQ(Moteur.GetBaremeEntier(), 20);
  EXPECT_EQ(Moteur.GetMoitieDuBareme(N(15)), N(7.5));
  Base->ParametresNotation->SetBaremeServiceNotation(N(17.5));
  EXPECT_EQ(Moteur.GetDeuxCinquiemesBareme(), N(7));
  EXPECT_EQ(Moteur.GetMoitieBareme(), N(8.75));
  Base->ParametresNotation->SetBaremeServiceNotation(N(20));
  struct Bonus {
    double Note, Valeur;
    bool Malus;
    double Resultat;
  };
  for (const Bonus& b : {Bonus{12, 3, false, 15}, Bonus{18, 3, false, 20}, Bonus{5, 7, true, 0}, Bonus{12, 2.5, true, 9.5}})
    EXPECT_EQ(Moteur.AppliquerBonusMalus(N(b.Note), TypeNote(N(b.Valeur) | (b.Malus ? 0x8000 : 0))), N(b.Resultat));
  EXPECT_EQ(Moteur.AppliquerBonusMalus(Abs, N(3)), Abs);
  struct Texte {
    const char16_t* Texte;
    double Bareme;
  };
  for (const Texte& t : {Texte{u"", 20}, Texte{u"abc", 20}, Texte{u"150", 20}, Texte{u"40", 40}, Texte{u"0", 20},
                         Texte{u"-5", 20}, Texte{u"12,5", 12.5}})
    EXPECT_EQ(Moteur.LireBareme(t.Texte), N(t.Bareme)) << StringToUtf8(t.Texte);
}

TEST_F(RequetesCalculMoyenneTest, Statistiques) {
  const TypeTableauDeNotes quatre = Tableau({Note(8), Note(10), Note(15), Note(17)});
  EXPECT_EQ(Moteur.CalculerMediane(quatre), N(12.5));
  EXPECT_EQ(Moteur.CalculerMediane(Tableau({Note(15), Note(8), Note(10)})), N(10));
  EXPECT_EQ(Moteur.CalculerMediane(Tableau({Bonus(12)})), NonSaisie);
  EXPECT_EQ(Moteur.GetNoteMaximale(quatre), N(17));
  EXPECT_EQ(Moteur.GetNoteMinimale(quatre), N(8));
  EXPECT_EQ(Moteur.GetNoteMaximale(Tableau({})), Vide);
  EXPECT_EQ(Moteur.GetNoteMinimale(Tableau({Code(Abs)})), NonSaisie);
  // Other scales compare by value / scale; without a mark the lowest is "none", not the scale.
  const TypeTableauDeNotes melange = Tableau({Note(30, 1, 40), Note(14), Note(9, 1, 10)});
  EXPECT_EQ(Moteur.GetNoteMaximale(melange), N(9));
  EXPECT_EQ(Moteur.GetNoteMinimale(melange), N(14));
  EXPECT_EQ(Moteur.GetNoteMinimale(Tableau({Note(40, 1, 40)})), N(40));
  EXPECT_EQ(Moteur.GetNoteMinimale(Tableau({Code(Abs), Entree{Abs, 1, 40}})), NonSaisie);
  // Bonus marks set aside when normal marks exist.
  EXPECT_EQ(Moteur.GetNoteMaximale(Tableau({Note(11), Bonus(19)})), N(11));
  TypeNote haut = 1, bas = 1;
  Moteur.CalculerEcartsMoyens(quatre, haut, bas, N(12), A::PasDArrondi);
  EXPECT_EQ(haut, N(4));
  EXPECT_EQ(bas, N(3));
  Moteur.CalculerEcartsMoyens(quatre, haut, bas, Abs, A::PasDArrondi);
  EXPECT_EQ(haut, 0);
  EXPECT_EQ(bas, 0);
  EXPECT_EQ(Moteur.NombreDeNotesDansIntervalle(quatre, N(10), N(15)), 2);
  EXPECT_EQ(Moteur.NombreDeNotesDansIntervalle(Tableau({Note(30, 1, 40), Note(9)}), N(10), N(20)), 1);
  EXPECT_DOUBLE_EQ(Moteur.PourcentageDeNotesDansIntervalle(Tableau({Note(8), Note(10), Note(15)}), N(10), N(15), 2),
                   66.66);
  // Optional marks in the count never take the share above 100 %.
  EXPECT_DOUBLE_EQ(Moteur.PourcentageDeNotesDansIntervalle(Tableau({Note(12), Facultative(13)}), N(10), N(15), 0), 100);
  EXPECT_DOUBLE_EQ(Moteur.PourcentageDeNotesDansIntervalle(Tableau({Facultative(13)}), N(10), N(15), 0), 0);
  TypeTableauDeNotes tri = Tableau({Note(15), Note(8), Code(Abs), Note(8, 2)});
  Moteur.TrierNotes(tri);
  EXPECT_EQ(tri.FTableNotes[0], N(8));
  EXPECT_EQ(tri.FTableCoefficients[0], N(2));  // equal keys in reverse order
  EXPECT_EQ(tri.FTableNotes[2], N(15));
  EXPECT_EQ(tri.FTableNotes[3], Abs);
}

TEST_F(RequetesCalculMoyenneTest, Harmonisation) {
  // Mean 10, deviations 2 above and 4 below, moved to mean 12 with deviations 3 and 2.
  EXPECT_EQ(Moteur.HarmoniserNote(N(10), N(10), N(2), N(4), N(12), N(3), N(2)), N(12));
  EXPECT_EQ(Moteur.HarmoniserNote(N(14), N(10), N(2), N(4), N(12), N(3), N(2)), N(18));
  EXPECT_EQ(Moteur.HarmoniserNote(N(20), N(10), N(2), N(4), N(12), N(3), N(2)), N(20));  // capped
  EXPECT_EQ(Moteur.HarmoniserNote(N(6), N(10), N(2), N(4), N(12), N(3), N(2)), N(10));
  EXPECT_EQ(Moteur.HarmoniserNote(N(0), N(10), N(2), N(1), N(12), N(3), N(2)), N(0));
  EXPECT_EQ(Moteur.HarmoniserNote(N(14), N(10), 0, N(4), N(12), N(3), N(2)), N(12));
  EXPECT_EQ(Moteur.HarmoniserNote(Abs, N(10), N(2), N(4), N(12), N(3), N(2)), Abs);
  TypeNote note = 0, haut = 0, bas = 0;
  Moteur.CalculerHarmonisation(N(14), N(1), N(2), N(10), N(2), N(4), N(12), N(3), N(2), note, haut, bas);
  EXPECT_EQ(note, N(18));
  EXPECT_EQ(haut, N(1.5));
  EXPECT_EQ(bas, N(1));
}

// ---- The reference: the rules computed again in hundredths, without the engine's helpers ----
namespace Reference {

using H = long long;  // hundredths
H Cent(TypeNote n) { return H(n >> 8) * 100 + (n & 0xFF); }
TypeNote Marque(H h) {
  if (h > 12799) h = 12799;
  return TypeNote((h / 100) * 256 + h % 100);
}
// Through reals, truncated to the hundredth after a guard of 0.01.
H ProduitReel(H a, H b) {
  const double x = (double(a / 100) + double(a % 100) / 100.0) * (double(b / 100) + double(b % 100) / 100.0);
  H w = H(std::trunc(x));
  H h = H(std::trunc((x - std::trunc(x)) * 100.0 + 0.01));
  if (h == 100) ++w, h = 0;
  return w * 100 + h;
}
H ProduitEntier(H s, H c) { return s * c / 100; }
std::optional<H> Quotient(H a, H b) {
  if (b == 0) return std::nullopt;
  return (200 * a + b) / (2 * b);
}
H Moitie(H b) { return (b + 1) / 2; }
bool Chiffree(TypeNote n) { return n < 65529; }

struct E {
  TypeNote N;
  H C, B;
  bool Fac, Bon, Sup, Ram;
};

H Ramener(H n, H b, H d) { return *Quotient(ProduitReel(n, d), b); }

// The average of a working list, before rounding; nullopt for -2.
std::optional<H> MoyenneDe(const std::vector<E>& w, bool mixte, H d) {
  bool normalesOuFac = false;
  for (const E& e : w)
    if (Chiffree(e.N) && !e.Bon) normalesOuFac = true;
  H num = 0, den = 0;
  for (const E& e : w) {
    if (!Chiffree(e.N)) continue;
    H n = Cent(e.N), b = e.B;
    if (e.Ram) n = Ramener(n, b, d), b = d;
    const bool ecarte = e.Bon && normalesOuFac;
    if (ecarte) {
      if (n > Moitie(b)) num += ProduitEntier(n - Moitie(b), e.C);
      continue;
    }
    num += ProduitReel(n, e.C);
    den += mixte ? ProduitReel(e.Ram ? d : e.B, e.C) : e.C;
  }
  if (mixte) {
    auto q = Quotient(ProduitEntier(num, d), den);
    return q;
  }
  return Quotient(num, den);
}

H Arrondir(H h, int mode) {
  const double x = double(h) / 100.0;
  double r = x;
  switch (mode) {
    case 1: r = double(H(std::trunc(x * 100 + 49.9)) / 50) / 2; break;
    case 2: r = double(H(std::trunc(x * 100 + 99.9)) / 100); break;
    case 3: r = double(H(std::trunc(x * 100 + 9.9)) / 10) / 10; break;
    case 4: r = std::nearbyint(x * 2 + 0.0001) / 2; break;
    case 5: r = std::nearbyint(x + 0.0001); break;
    case 6: r = std::nearbyint(x * 10 + 0.0001) / 10; break;
    default: return h;
  }
  H w = H(std::trunc(r));
  H c = H(std::trunc((r - std::trunc(r)) * 100 + 0.01));
  if (c == 100) ++w, c = 0;
  return w * 100 + c;
}

TypeNote Moyenne(const std::vector<E>& es, bool options, int mode, H d) {
  bool mixte = false;
  int normales = 0, facs = 0, bonus = 0;
  for (const E& e : es) {
    if (e.B != d) mixte = true;
    if (!Chiffree(e.N)) continue;
    if (e.Bon) ++bonus;
    if (e.Fac) ++facs;
    if (!e.Bon && !e.Fac) ++normales;
  }
  if (es.empty()) return NoteVide;
  const auto finir = [&](std::optional<H> m) -> TypeNote {
    if (!m) return NoteVide;
    H v = std::min<H>(*m, 12799);
    if (options) v = std::min(Arrondir(v, mode), d);
    return Marque(v);
  };
  if (es.size() == 1) {
    const E& e = es[0];
    if (!Chiffree(e.N)) return e.N;
    const H n = Cent(e.N);
    if (options && e.Sup && !(n > Moitie(mixte ? e.B : d))) return NoteVide;
    return finir(mixte ? Ramener(n, e.B, d) : n);
  }
  if (normales + facs + bonus == 0) {
    TypeNote r = NoteVide;
    for (const E& e : es) {
      if (e.N == NoteVide || e.N == r) continue;
      if (r == NoteNonSaisie || r == NoteVide) { r = e.N; continue; }
      if (e.N == NoteNonSaisie) continue;
      return NoteVide;
    }
    return r;
  }
  if (!options) {
    H somme = 0, baremes = 0;
    for (const E& e : es)
      if (Chiffree(e.N)) somme += Cent(e.N), baremes += e.B;
    if (mixte) return finir(Quotient(ProduitEntier(somme, d), baremes));
    return finir((2 * somme + (normales + facs + bonus)) / (2 * (normales + facs + bonus)));
  }
  const auto passe = [&](const E& e) { return !e.Sup || Cent(e.N) > Moitie(e.B); };
  std::vector<E> w;
  if (normales) {
    for (const E& e : es)
      if (!e.Fac && !e.Bon && passe(e)) w.push_back(e);
    if (facs) {
      const auto a = MoyenneDe(w, mixte, d);
      if (a)
        for (const E& e : es) {
          if (!e.Fac || !Chiffree(e.N)) continue;
          const H n = Cent(e.N);
          if (e.Sup && !(n > Moitie(mixte ? e.B : d))) continue;
          if (mixte && Ramener(n, e.B, d) > *a) w.push_back(e);
          if (!mixte && n > *a) w.push_back(E{e.N, e.C, d, true, e.Bon, e.Sup, false});
        }
    }
  } else if (facs) {
    for (const E& e : es)
      if (e.Fac && passe(e)) w.push_back(e);
  } else {
    w = es;
  }
  if (normales || facs)
    for (const E& e : es)
      if (e.Bon && Cent(e.N) > Moitie(e.B) && passe(e)) w.push_back(e);
  return finir(MoyenneDe(w, mixte, d));
}

}  // namespace Reference

TEST_F(RequetesCalculMoyenneTest, DixMilleTableauxContreLaReference) {
  std::mt19937 alea(20260901);
  const auto tirer = [&](int n) { return int(alea() % unsigned(n)); };
  const Reference::H baremes[] = {2000, 2000, 2000, 1000, 4000, 500, 10000, 1550};
  const Reference::H coefficients[] = {100, 100, 200, 50, 300, 150, 25, 0};
  const TypeNote codes[] = {NoteAbsent, NoteDispense, NoteNonSaisie, NoteVide, NoteNonNotee};
  int comparees = 0;
  for (int essai = 0; essai < 10000; ++essai) {
    const int nombre = tirer(7);
    std::vector<Reference::E> es;
    TypeTableauDeNotes t;
    InitialiserTableauDeNotes(t);
    for (int i = 0; i < nombre; ++i) {
      Reference::E e{};
      e.B = baremes[tirer(8)];
      e.C = coefficients[tirer(8)];
      const int genre = tirer(20);
      e.N = genre == 0 ? codes[tirer(5)] : Reference::Marque(Reference::H(alea() % unsigned(e.B + 1)));
      e.Bon = genre >= 1 && genre <= 2;
      e.Fac = genre >= 3 && genre <= 4;
      e.Sup = tirer(8) == 0;
      e.Ram = tirer(4) == 0;
      if (!Reference::Chiffree(e.N)) e.C = 0;
      es.push_back(e);
      Moteur.AjouterNote(e.N, Reference::Marque(e.C), e.Fac, e.Bon, e.Sup, Reference::Marque(e.B), e.Ram, t);
    }
    const bool options = tirer(4) != 0;
    const int mode = tirer(7);
    const TypeNote attendu = Reference::Moyenne(es, options, mode, 2000);
    const TypeNote obtenu = Moteur.CalculerMoyenne(t, options, 256, 256, TypeArrondi(mode));
    ASSERT_EQ(obtenu, attendu) << "essai " << essai << " options " << options << " arrondi " << mode;
    ++comparees;
  }
  EXPECT_EQ(comparees, 10000);
}

}  // namespace RequetesCalculMoyenneTest
}  // namespace ql
