// The time-grid labels and their block.
#include <gtest/gtest.h>

#include "database/blocks/NetParametresKel_Libelle.h"
#include "database/parameters/ParametresKel_Libelle.h"
#include "platform/rtl/Exception.h"
#include "tables/parameters/ParametresKel_Grille.h"
#include "tests/database/BaseVersionEssai.h"
#include "tests/database/JeuParametresEssai.h"

using namespace ql;

namespace ql::essai_jeux {
// The default grid: 2 places of 30 minutes per sequence, 10 sequences a day.
template <>
struct FabriqueJeu<TParametresLibelle> {
  static TParametresLibelle* Creer() {
    static const Possede<TParametresGrille> grille(Construire<TParametresGrille>());
    return Construire<TParametresLibelle>(grille.get());
  }
};
}  // namespace ql::essai_jeux

namespace ParametresLibelleTests {
using namespace ql::essai_jeux;
using namespace ql::ParametresKel_Libelle;
using J = TParametresLibelle;
constexpr auto Debut = TypePositionPlage::H_Debut;
constexpr auto Fin = TypePositionPlage::H_Fin;
constexpr auto Ecran = TypeSortie::Ecran;
constexpr auto Imprimante = TypeSortie::Imprimante;

TEST(ParametresLibelle, SettersOrdersReplayBlockAndRollback) {
  VerifierJeu<J, TNetParametresLibelle>({
      {"week A", [](J& j) { j.SetLibelleSemaineA(u"Semaine A"); }, 0, {u""}},
      {"week B", [](J& j) { j.SetLibelleSemaineB(u"Semaine B"); }, 1, {u""}},
      {"hour", [](J& j) { j.SetHeureLibelleHoraire(Fin, 3, EncodeTime(10, 5, 0, 0)); }, 4,
       {u"HORAIREPOS", u"HORAIREPLACE", u"HORAIREHEURE"}},
      {"shown", [](J& j) { j.SetAfficherHeureLibelleHoraire(Debut, 1, Imprimante, true); }, 5,
       {u"HORAIREPOS", u"HORAIREPLACE", u"HORAIRESORTIE", u"HORAIREVISIBLE"}},
      {"hour text", [](J& j) { j.SetStrLibelleHoraire(Debut, 2, u"midi"); }, 7,
       {u"HORAIREPOS", u"HORAIREPLACE", u"HORAIRESTRHEURE"}},
      {"sequence text", [](J& j) { j.SetStrSequence(4, u"M5"); }, 8, {u"PL", u"ST"}},
      {"sequence hidden", [](J& j) { j.SetAffichageSequence(9, Ecran, false); }, 9, {u"PL", u"TS", u"AF"}},
      {"numbered again", [](J& j) { j.RemplirSequencesParDefaut(); }, 10, {}},
      {"sequence text again", [](J& j) { j.SetStrSequence(0, u"M1"); }, 8, {u"PL", u"ST"}},
  });
}

TEST(ParametresLibelle, DefaultsFromEightOclockAndPlaceTexts) {
  BancJeu<J, TNetParametresLibelle> b;
  const J& j = *b.Jeu;
  ASSERT_EQ(j.GetLibellesHoraires()[Debut].size(), 21u);
  ASSERT_EQ(j.GetLibellesHoraires()[Fin].size(), 21u);
  EXPECT_EQ(j.GetStrHeure(Debut, 0), u"08h00");
  EXPECT_EQ(j.GetStrHeure(Fin, 0), u"08h30");
  EXPECT_FALSE(j.GetVisibiliteHeure(Debut, 1, Ecran));
  EXPECT_TRUE(j.GetVisibiliteHeure(Fin, 1, Imprimante));
  EXPECT_EQ(j.GetStrHeureFinPlace(19), u"18h00");
  EXPECT_EQ(j.GetStrHeureFinPlace(20), u"18h00");
  EXPECT_EQ(j.GetStrHeureDebutPlace(20), u"18h00");
  EXPECT_EQ(j.GetStrHeureFinPlace(4), u"10h30");  // the start of the next place
  EXPECT_EQ(j.GetLibelleSemaineA(), u"Q1");
  ASSERT_EQ(j.GetSequences().size(), 10u);
  EXPECT_EQ(j.GetStrSequence(9), u"10");
  EXPECT_TRUE(j.GetAffichageSequence(9, Imprimante));
  // Bounded getters past the end.
  EXPECT_EQ(j.GetHeure(Debut, 21), TDateTime());
  EXPECT_EQ(j.GetStrHeure(Fin, 99), u"");
  EXPECT_EQ(j.GetStrSequence(10), u"");
}

TEST(ParametresLibelle, EditingAnEndWithPropagationMovesEveryLaterLabel) {
  BancJeu<J, TNetParametresLibelle> b;
  J& j = *b.Jeu;
  ASSERT_EQ(j.GetStrHeure(Fin, 3), u"10h00");
  j.RemplirLibelleHeures(3, Fin, true, true, EncodeTime(10, 15, 0, 0));
  EXPECT_EQ(j.GetStrHeure(Debut, 3), u"09h30");
  EXPECT_EQ(j.GetStrHeure(Fin, 3), u"10h15");
  EXPECT_EQ(j.GetStrHeure(Debut, 4), u"10h15");
  EXPECT_EQ(j.GetStrHeure(Fin, 20), u"18h45");
  EXPECT_EQ(j.GetStrHeure(Fin, 2), u"09h30");
  ASSERT_FALSE(b.P->Ordres.empty());
  EXPECT_EQ(b.P->Ordres.back().Identifiant, 6);
  EXPECT_EQ(NomsDe(b.P->Ordres.back().Valeurs),
            (std::vector<String>{u"HORAIREPLACE", u"HORAIREPOS", u"HORAIREREPERCUTER", u"HORAIREDEPUISSAISIE",
                                 u"HORAIREHEURE"}));
  // The same time again: nothing at all.
  const std::size_t ordres = b.P->Ordres.size();
  const Integer debuts = b.P->Debuts;
  j.RemplirLibelleHeures(3, Fin, true, true, EncodeTime(10, 15, 0, 0));
  EXPECT_EQ(b.P->Ordres.size(), ordres);
  EXPECT_EQ(b.P->Debuts, debuts);

  // The orders replayed on a fresh set give the same labels.
  BancJeu<J, TNetParametresLibelle> rejoue;
  for (const auto& o : b.P->Ordres) {
    TDictionnaireParametres d;
    Remplir(d, o.Valeurs);
    rejoue.Jeu->AppliquerParametre(o.Identifiant, d);
  }
  EXPECT_EQ(rejoue.Jeu->GetLibellesHoraires(), j.GetLibellesHoraires());
}

TEST(ParametresLibelle, RebuildingTheLabels) {
  BancJeu<J, TNetParametresLibelle> b;
  J& j = *b.Jeu;
  j.RecalculerHeures(EncodeTime(7, 30, 0, 0));
  EXPECT_EQ(b.P->Debuts, 0);  // directly: no copy, no order
  EXPECT_TRUE(b.P->Ordres.empty());
  EXPECT_EQ(j.GetStrHeure(Debut, 0), u"07h30");
  EXPECT_EQ(j.GetStrHeure(Fin, 20), u"18h00");
  EXPECT_TRUE(j.GetVisibiliteHeure(Debut, 2, Ecran));
  j.ReinitialiserHeures();
  EXPECT_EQ(j.GetStrHeure(Debut, 0), u"08h00");
  EXPECT_EQ(j.GetStrHeure(Fin, 20), u"18h30");
  EXPECT_FALSE(b.P->Ordres.empty());
  // Vider leaves empty labels; the regeneration from an hour gives them back.
  j.ViderLibellesHoraires();
  EXPECT_EQ(j.GetStrHeure(Debut, 0), u"");
  j.RemplirLibelleHeures(0, Debut, false, false, EncodeTime(8, 0, 0, 0));
  EXPECT_EQ(j.GetStrHeure(Fin, 0), u"08h30");
  EXPECT_EQ(b.P->Ordres.back().Identifiant, 6);
}

TEST(ParametresLibelle, TextsToHoursAndBack) {
  struct Cas {
    const char16_t* Texte;
    Word H, M;
  };
  for (const Cas& c : {Cas{u"9h", 9, 0}, Cas{u"14h30", 14, 30}, Cas{u" 7 h 5 ", 7, 5}, Cas{u"11", 11, 0},
                       Cas{u"", 0, 0}, Cas{u"abc", 0, 0}, Cas{u"9hxx", 0, 0}, Cas{u"25h00", 0, 0},
                       Cas{u"-1h10", 0, 0}}) {
    SCOPED_TRACE(StringToUtf8(c.Texte));
    EXPECT_EQ(ConvertirChaineEnHeure(c.Texte), c.H + c.M == 0 ? TDateTime() : EncodeTime(c.H, c.M, 0, 0));
  }
  for (auto [avant, apres] : {std::pair{u"9h30", u"09h30"}, std::pair{u"09:30", u"09h30"},
                              std::pair{u"9:30", u"09h30"}, std::pair{u"10h30", u"10h30"}}) {
    String t = avant;
    NormaliserTexteHeure(t);
    EXPECT_EQ(t, String(apres));
  }
  EXPECT_EQ(FormaterHeureLibelle(EncodeTime(8, 0, 0, 0)), u"08h00");
}

TEST(ParametresLibelle, ReplayedOrdersOutOfRangeAreRefused) {
  BancJeu<J, TNetParametresLibelle> b;
  J& j = *b.Jeu;
  const auto appliquer = [&](Integer id, TableauParametres valeurs) {
    TDictionnaireParametres d;
    Remplir(d, valeurs);
    j.AppliquerParametre(id, d);
  };
  const auto C = [](Cardinal v, const char16_t* n) { return TParametresBase::CreerParametre(v, n); };
  const auto H = TParametresBase::CreerParametre(EncodeTime(9, 0, 0, 0), u"HORAIREHEURE");
  EXPECT_THROW(appliquer(4, {C(0, u"HORAIREPOS"), C(21, u"HORAIREPLACE"), H}), ERangeError);
  EXPECT_THROW(appliquer(4, {C(2, u"HORAIREPOS"), C(0, u"HORAIREPLACE"), H}), ERangeError);
  EXPECT_THROW(appliquer(9, {C(10, u"PL"), C(0, u"TS"), TParametresBase::CreerParametre(true, u"AF")}),
               ERangeError);
  EXPECT_THROW(appliquer(9, {C(0, u"PL"), C(2, u"TS"), TParametresBase::CreerParametre(true, u"AF")}),
               ERangeError);
  // 4 to 7 without all their values do nothing; 8 and 9 raise.
  appliquer(4, {C(0, u"HORAIREPOS"), H});
  EXPECT_ANY_THROW(appliquer(8, {C(0, u"PL")}));
  appliquer(2, {});
  appliquer(11, {});
  EXPECT_TRUE(b.P->Ordres.empty());
  EXPECT_EQ(j.GetStrHeure(Debut, 0), u"08h00");
}

// A day of two one-hour places: three labels per position.
struct BancCourt {
  Possede<TParametresGrille> Grille{Construire<TParametresGrille>()};
  Possede<J> Jeu;
  BancCourt() {
    Grille->SetPlacesParSequence(1);
    Grille->SetSequencesParJour(2);
    Jeu.reset(Construire<J>(Grille.get()));
    Jeu->InitialiserParDefaut();
  }
};

// Labels are whole minutes.
Octets Libelles(int premiereHeure, bool visibles) {
  Octets o;
  for (int i = 0; i < 3; ++i) o += Reel((premiereHeure + i) * 60 / 1440.0) + Bool(visibles) + Bool(visibles);
  return o;
}

TEST(ParametresLibelle, BlockBytes) {
  BancCourt b;
  Possede<TNetParametresLibelle> net(Construire<TNetParametresLibelle>(nullptr, b.Jeu.get()));
  const Octets attendu = Chaine("LIBL") + Chaine("Q1") + Chaine("Q2") + Canary + U32(3) +
                         Libelles(8, true) + Libelles(9, true) + Canary + Chaine("1") +
                         Bool(true) + Bool(true) + Chaine("2") + Bool(true) + Bool(true) + Canary;
  EXPECT_EQ(BlocDe(*net), attendu);
  // A grid changed without the labels following: as many sequences as the grid has, so that the
  // block reads back (the missing one empty, those past the grid left out).
  const Octets tete = attendu.substr(0, attendu.size() - 4 - 2 * (5 + 2) - 4);
  b.Grille->SetSequencesParJour(3);
  EXPECT_EQ(BlocDe(*net), tete + Canary + Chaine("1") + Bool(true) + Bool(true) + Chaine("2") + Bool(true) +
                              Bool(true) + Chaine("") + Bool(false) + Bool(false) + Canary);
  b.Grille->SetSequencesParJour(1);
  const Octets un = BlocDe(*net);
  EXPECT_EQ(un, tete + Canary + Chaine("1") + Bool(true) + Bool(true) + Canary);
  Possede<J> relu(Construire<J>(b.Grille.get()));
  relu->InitialiserParDefaut();
  Possede<TNetParametresLibelle> netRelu(Construire<TNetParametresLibelle>(nullptr, relu.get()));
  LireBloc(*netRelu, un);
  EXPECT_EQ(relu->GetSequences().size(), 1u);
}

// Older bases: a record per label, the last of each position dropped.
Octets Enregistrement(int taille, double heure, bool ecran, bool imprimante) {
  Octets e(std::size_t(taille), '\0');
  const std::size_t h = taille == 24 ? 8 : 16;
  e[0] = 5;
  std::memcpy(e.data() + h, &heure, 8);
  e[h + 8] = ecran;
  e[h + 9] = imprimante;
  return e;
}

TEST(ParametresLibelle, OlderLayouts) {
  struct Cas {
    const char* Nom;
    Integer Code;
    std::vector<Byte> Version;
    Octets Entete;
    int Taille;
  };
  for (const Cas& c : {Cas{"product 19, old name", 3, {19, 5}, Chaine("LIBH"), 32},
                       Cas{"product 10, no name", 3, {10}, Octets(), 24}}) {
    SCOPED_TRACE(c.Nom);
    BancCourt b;
    b.Jeu->SetLibelleSemaineA(u"X");
    Possede<TBaseVersionEssai> base(Construire<TBaseVersionEssai>(c.Code, c.Version));
    Possede<TNetParametresLibelle> net(Construire<TNetParametresLibelle>(base.get(), b.Jeu.get()));
    Octets octets = c.Entete;
    for (int pos = 0; pos < 2; ++pos) {
      octets += Enregistrement(c.Taille, (7 + pos) / 24.0, pos == 0, true);
      octets += Enregistrement(c.Taille, 12 / 24.0, false, true);
      octets += Enregistrement(c.Taille, 23 / 24.0, true, true);  // read and dropped
    }
    LireBloc(*net, octets);
    const J& j = *b.Jeu;
    EXPECT_EQ(j.GetLibelleSemaineA(), u"Q1");  // reset first
    EXPECT_EQ(j.GetStrHeure(Debut, 0), u"07h00");
    EXPECT_EQ(j.GetStrHeure(Fin, 0), u"08h00");
    EXPECT_EQ(j.GetStrHeure(Fin, 1), u"12h00");
    EXPECT_TRUE(j.GetVisibiliteHeure(Debut, 0, Ecran));
    EXPECT_FALSE(j.GetVisibiliteHeure(Fin, 0, Ecran));
    EXPECT_FALSE(j.GetVisibiliteHeure(Debut, 1, Ecran));
    EXPECT_EQ(j.GetStrHeure(Debut, 2), u"10h00");  // the default kept
  }
  // A 24-byte record whose text is longer than five characters gives nothing.
  {
    BancCourt b;
    Possede<TBaseVersionEssai> base(Construire<TBaseVersionEssai>(3, std::vector<Byte>{10}));
    Possede<TNetParametresLibelle> net(Construire<TNetParametresLibelle>(base.get(), b.Jeu.get()));
    Octets mauvais = Enregistrement(24, 7 / 24.0, true, true);
    mauvais[0] = 9;
    Octets octets = mauvais;
    for (int i = 0; i < 5; ++i) octets += Enregistrement(24, 7 / 24.0, true, true);
    LireBloc(*net, octets);
    EXPECT_EQ(b.Jeu->GetHeure(Debut, 0), TDateTime());
    EXPECT_FALSE(b.Jeu->GetVisibiliteHeure(Debut, 0, Imprimante));
    EXPECT_EQ(b.Jeu->GetStrHeure(Debut, 1), u"07h00");
  }
}

TEST(ParametresLibelle, TimetableBaseBefore1602HoldsSevenDroppedTexts) {
  for (const auto& [version, textes] : {std::pair{std::vector<Byte>{16, 0, 1}, true},
                                        std::pair{std::vector<Byte>{16, 0, 2}, false}}) {
    BancCourt b;
    Possede<TBaseVersionEssai> base(Construire<TBaseVersionEssai>(2, std::vector<Byte>(version)));
    Possede<TNetParametresLibelle> net(Construire<TNetParametresLibelle>(base.get(), b.Jeu.get()));
    Octets octets = Chaine("LIBL") + Chaine("A") + Chaine("B") + Canary + U32(3) + Libelles(7, false) +
                    Libelles(8, true);
    if (textes) {
      octets += Canary;
      for (int i = 0; i < 7; ++i) octets += Chaine("x");
    }
    octets += Canary + Chaine("S1") + Bool(false) + Bool(true) + Chaine("S2") + Bool(true) + Bool(false) + Canary;
    LireBloc(*net, octets);
    EXPECT_EQ(b.Jeu->GetLibelleSemaineB(), u"B");
    EXPECT_EQ(b.Jeu->GetStrHeure(Debut, 2), u"09h00");
    EXPECT_FALSE(b.Jeu->GetVisibiliteHeure(Debut, 2, Ecran));
    EXPECT_EQ(b.Jeu->GetStrSequence(1), u"S2");
    EXPECT_FALSE(b.Jeu->GetAffichageSequence(1, Imprimante));
  }
}

}  // namespace ParametresLibelleTests
