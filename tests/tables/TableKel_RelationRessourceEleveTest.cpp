// Pupil memberships over periods, with the kinds associated as the school base does.
#include "tables/tables/TableKel_RelationRessourceEleve.h"

#include <gtest/gtest.h>

#include "tables/tables/TableKel_Classe.h"
#include "tables/tables/TableKel_Eleve.h"
#include "tables/tables/TableKel_Groupe.h"
#include "tables/tables/TableKel_PartieDeClasse.h"

namespace ql {
namespace TableKel_RelationRessourceEleveTest {

using GR = TypeGenreRessource;
using V = std::vector<Cardinal>;
using X = TXiRelationRessourceEleve;

// A day of the school year 2026-2027, or of the year given.
TDateTime J(Word AMois, Word AJour, Word AAnnee = 0) {
  return EncodeDate(AAnnee != 0 ? AAnnee : AMois >= 9 ? 2026 : 2027, AMois, AJour);
}
const TDateTime SansFin(X::DateSansFin);

bool Egal(const TypeEnsembleCardinal& AEnsemble, std::initializer_list<Cardinal> AValeurs) {
  return AEnsemble.EgalTableau(AValeurs);
}

class RelationRessourceEleveTest : public ::testing::Test {
 protected:
  RelationRessourceEleveTest() {
    Assoc->Declarer(GR::Classe, Classes.get());
    Assoc->Declarer(GR::Groupe, Groupes.get());
    Assoc->Declarer(GR::PartieDivision, Parties.get());
    Relations->SetAssocGenres(Assoc.get());
    Relations->DeclarerReferences();
    for (TXiClientServeur_* t : std::initializer_list<TXiClientServeur_*>{Classes.get(), TableEleves.get(), Groupes.get()})
      t->SuspendreVerifications(true);
    for (const String nom : {u"A", u"B"}) {
      TypeClasse c{};
      c.Nom = nom;
      (nom == u"A" ? ClasseA : ClasseB) = Classes->Creer(c);
    }
    TypeGroupe g{};
    g.NomTym = g.NomVERDANE = u"Latin";
    Latin = Groupes->Creer(g);
    for (const String nom : {u"Paul", u"Léa", u"Marc"}) {
      TypeEleve e{};
      e.Nom = nom;
      Eleves.push_back(TableEleves->Creer(e));
    }
  }
  Cardinal Ajouter(GR AGenre, Cardinal ARessource, Cardinal AEleve, TDateTime ADebut, TDateTime AFin) {
    TypeRelationRessourceEleve r = Relations->NouvelArticle();
    r.GenreRessource = AGenre;
    r.NumeroRessource = ARessource;
    r.NumeroEleve = AEleve;
    r.DateDebut = ADebut;
    r.DateFin = AFin;
    return Relations->Creer(r);
  }

  Possede<TAssocParGenreValeurEtTable> Assoc = CreerPossede<TAssocParGenreValeurEtTable>();
  // Their records are made directly: their own references are not the point.
  Possede<TXiClasse> Classes = CreerPossede<TXiClasse>(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                       nullptr, nullptr, nullptr, nullptr, nullptr);
  Possede<TXiEleve> TableEleves = CreerPossede<TXiEleve>(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                         nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                         nullptr, nullptr, nullptr, nullptr, nullptr);
  Possede<TXiGroupe> Groupes = CreerPossede<TXiGroupe>(nullptr, nullptr, nullptr, nullptr);
  Possede<TXiPartieDeClasse> Parties = CreerPossede<TXiPartieDeClasse>(nullptr, nullptr, nullptr, nullptr);
  Possede<X> Relations = CreerPossede<X>(Classes.get(), TableEleves.get(), Groupes.get(), Parties.get());
  Cardinal ClasseA = 0, ClasseB = 0, Latin = 0;
  std::vector<Cardinal> Eleves;
};

TEST_F(RelationRessourceEleveTest, DefautsEtRefus) {
  const TypeRelationRessourceEleve d = Relations->NouvelArticle();
  EXPECT_EQ(d.GenreRessource, GR::Classe);
  EXPECT_EQ(d.DateDebut.Valeur, 0.0);
  EXPECT_EQ(d.DateFin.Valeur, 9223372036854775808.0);
  const Cardinal paul = Eleves[0];
  const Cardinal r = Ajouter(GR::Classe, ClasseA, paul, J(9, 1), J(12, 31));
  EXPECT_EQ(Relations->ChercherParGenreRessourceRessourceEleveDateFin(GR::Classe, ClasseA, paul, J(12, 31)), r);
  EXPECT_EQ(Relations->ChercherParGenreRessourceRessourceEleveDateFin(GR::Classe, ClasseA, paul, J(12, 30)), 0u);
  // The same pupil, resource and end date once only; references checked by kind.
  EXPECT_THROW(Ajouter(GR::Classe, ClasseA, paul, J(10, 1), J(12, 31)), EExceptionCreationImpossible);
  EXPECT_THROW(Ajouter(GR::Classe, 99, paul, J(9, 1), SansFin), EExceptionReferencementInvalide);
  EXPECT_THROW(Ajouter(GR::Groupe, ClasseB + 5, paul, J(9, 1), SansFin), EExceptionReferencementInvalide);
  EXPECT_THROW(Ajouter(GR::Classe, ClasseA, 0, J(9, 1), SansFin), EExceptionReferencementInvalide);
  EXPECT_THROW(Ajouter(GR::Classe, 0, paul, J(9, 1), SansFin), EExceptionReferencementInvalide);
  EXPECT_NE(Ajouter(GR::Groupe, Latin, paul, J(9, 1), SansFin), 0u);
}

TEST_F(RelationRessourceEleveTest, Chevauchements) {
  const Cardinal paul = Eleves[0];
  const Cardinal trimestre = Ajouter(GR::Classe, ClasseA, paul, J(9, 1), J(12, 31));
  const Cardinal latin = Ajouter(GR::Groupe, Latin, paul, J(11, 1), SansFin);
  const struct {
    TDateTime Debut, Fin;
    bool Classe, Groupe;
  } cas[] = {{J(12, 31), J(1, 15), true, true},  {J(8, 1, 2026), J(9, 1), true, false},
             {J(1, 1), J(1, 31), false, true},   {J(8, 1, 2026), J(8, 31, 2026), false, false},
             {J(10, 31), J(10, 31), true, false}, {J(11, 1), J(11, 1), true, true},
             {J(6, 1), SansFin, false, true}};
  for (const auto& c : cas) {
    EXPECT_EQ(Relations->ExisteRelationSurPeriode(paul, GR::Classe, ClasseA, c.Debut, c.Fin), c.Classe)
        << c.Debut.Valeur << " " << c.Fin.Valeur;
    EXPECT_EQ(Relations->ExisteRelationSurPeriode(paul, GR::Groupe, Latin, c.Debut, c.Fin), c.Groupe)
        << c.Debut.Valeur << " " << c.Fin.Valeur;
    EXPECT_EQ(Relations->SelectionParEleveGenreRessource(paul, GR::Classe, c.Debut, c.Fin),
              c.Classe ? V{trimestre} : V{});
    EXPECT_EQ(Relations->ListeParEleveGenreRessourceSurPeriode(GR::Groupe, paul, c.Debut, c.Fin),
              c.Groupe ? V{latin} : V{});
    EXPECT_EQ(Relations->ListeParRessourceSurPeriode(GR::Groupe, Latin, c.Debut, c.Fin), c.Groupe ? V{latin} : V{});
    EXPECT_EQ(Relations->NombreRelationsSurPeriode(GR::Classe, c.Debut, c.Fin), c.Classe ? 1 : 0);
  }
}

TEST_F(RelationRessourceEleveTest, ChangementDeClasse) {
  const Cardinal paul = Eleves[0], lea = Eleves[1], marc = Eleves[2];
  const Cardinal a = Ajouter(GR::Classe, ClasseA, paul, J(9, 1), J(1, 4));
  const Cardinal b = Ajouter(GR::Classe, ClasseB, paul, J(1, 5), SansFin);
  const Cardinal leaA = Ajouter(GR::Classe, ClasseA, lea, J(9, 1), SansFin);
  const Cardinal marcA = Ajouter(GR::Classe, ClasseA, marc, J(9, 1), J(10, 15));
  EXPECT_TRUE(Egal(Relations->RessourcesDeEleveALaDate(GR::Classe, paul, J(1, 4)), {ClasseA}));
  EXPECT_TRUE(Egal(Relations->RessourcesDeEleveALaDate(GR::Classe, paul, J(1, 5)), {ClasseB}));
  EXPECT_TRUE(Egal(Relations->SelectionParEleveGenreRessourceDateFin(GR::Classe, paul, J(1, 1), J(1, 31)),
                   {ClasseA, ClasseB}));
  EXPECT_TRUE(Egal(Relations->RessourcesDeEleveALaDate(GR::Groupe, paul, J(1, 4)), {}));
  EXPECT_TRUE(Egal(Relations->ElevesDeRessourceSurPeriode(ClasseA, GR::Classe, J(1, 1), J(1, 31)), {paul, lea}));
  EXPECT_TRUE(Egal(Relations->ElevesDeRessourceSurPeriode(ClasseA, GR::Classe, J(2, 1), J(2, 1)), {lea}));
  // Every pupil ever a member, the ones who left included.
  EXPECT_TRUE(Egal(Relations->ElevesDeRessource(ClasseA, GR::Classe), {paul, lea, marc}));

  // Index orders: by end date then pupil; by kind, end date, resource.
  EXPECT_EQ(Relations->ListeParGenreRessourceRessource(ClasseA, GR::Classe), (V{marcA, a, leaA}));
  EXPECT_EQ(Relations->ListeParEleve(paul), (V{a, b}));
  EXPECT_EQ(Relations->ListeParEleveGenreRessourceRessource(paul, GR::Classe, ClasseB), V{b});
  EXPECT_EQ(Relations->ListeParGenreRessourceEleve(GR::Classe, paul).size(), 2u);
  EXPECT_NE(Relations->PremiereRelationParGenreRessourceEleve(GR::Classe, paul), 0u);
  EXPECT_EQ(Relations->PremiereRelationParGenreRessourceEleve(GR::Groupe, paul), 0u);
  EXPECT_EQ(Relations->ListeParGenreRessourceSurPeriode(GR::Classe, J(1, 1), J(1, 31)), (V{a, leaA, b}));
}

TEST_F(RelationRessourceEleveTest, DerniereRelationEtRelationsIncoherentes) {
  const Cardinal paul = Eleves[0];
  const Cardinal premiere = Ajouter(GR::Groupe, Latin, paul, J(9, 1), J(11, 30));
  const Cardinal seconde = Ajouter(GR::Groupe, Latin, paul, J(12, 1), J(3, 31));
  EXPECT_EQ(Relations->ListeRelationsSurPeriode(paul, GR::Groupe, Latin, J(11, 15), J(12, 15)), (V{premiere, seconde}));
  EXPECT_EQ(Relations->DerniereRelationSurPeriode(paul, GR::Groupe, Latin, J(11, 15), J(12, 15)), seconde);
  EXPECT_EQ(Relations->DerniereRelationSurPeriode(paul, GR::Groupe, Latin, J(9, 1), J(9, 2)), premiere);
  EXPECT_EQ(Relations->DerniereRelationSurPeriode(paul, GR::Groupe, Latin, J(5, 1), J(5, 2)), 0u);
  const Cardinal envers = Ajouter(GR::Groupe, Latin, Eleves[1], J(6, 1), J(5, 1));
  EXPECT_EQ(Relations->SelectionParGenreRessource(GR::Groupe), V{envers});
  EXPECT_EQ(Relations->SelectionParGenreRessource(GR::Classe), V{});
}

}  // namespace TableKel_RelationRessourceEleveTest
}  // namespace ql
