// A pupil's services and a service's pupils, the pupil's class texts, and the counts over a level.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "business/rules/VerEleve.h"
#include "business/toolkit/Parcours.h"
#include "platform/rtl/DateTime.h"
#include "tables/parameters/ParametresKel_Annee.h"
#include "tables/tables/TableKel_Classe.h"
#include "tables/tables/TableKel_Eleve.h"
#include "tables/tables/TableKel_Groupe.h"
#include "tables/tables/TableKel_Matiere.h"
#include "tables/tables/TableKel_Niveau.h"
#include "tables/tables/TableKel_Professeur.h"
#include "tables/tables/TableKel_RelationDevoirService.h"
#include "tables/tables/TableKel_RelationRessourceEleve.h"
#include "tables/tables/TableKel_Service.h"
#include "tables/tables/TableKel_SousMatiere.h"
#include "tests/business/BaseCouranteEssai.h"
#include "tests/business/InstantaneCurseurs.h"

namespace ServicesDeLEleveTest {
using namespace ql;
using namespace ql::essai_metier;
namespace V = ql::VerEleve;
using G = TypeGenreRessource;

class ServicesDeLEleve : public ::testing::Test {
 protected:
  void SetUp() override {
    B.Base->ParametresAnnee->SetPremiereEtDerniereDate(EncodeDate(2024, 9, 2), EncodeDate(2025, 6, 27), true);
    Debut = B.Base->ParametresAnnee->PremiereDate().Valeur;
    Fin = B.Base->ParametresAnnee->DerniereDate().Valeur;
    Niveau = BaseCouranteEssai::Creer<TypeNiveau>(B.Base->XiNiveau);
    ClasseB = Classe(u"4B");
    ClasseA = Classe(u"4A");
    Groupe = BaseCouranteEssai::Creer<TypeGroupe>(B.Base->XiGroupe, [](TypeGroupe& g) { g.NomVERDANE = u"Latin"; });
    Prof = BaseCouranteEssai::Creer<TypeProfesseur>(B.Base->XiProfesseur);
    Maths = Matiere(u"MATHS");
    Latin = Matiere(u"LATIN");
    Eleve1 = BaseCouranteEssai::Creer<TypeEleve>(B.Base->XiEleve);
    Eleve2 = BaseCouranteEssai::Creer<TypeEleve>(B.Base->XiEleve);
    Eleve3 = BaseCouranteEssai::Creer<TypeEleve>(B.Base->XiEleve);
    // Pupil 1: 4A the first half, then 4B; in the Latin group all year. Pupil 2: 4A all year.
    // Pupil 3: 4B, in the Latin group.
    Relation(G::Classe, ClasseA, Eleve1, Debut, Debut + 99);
    Relation(G::Classe, ClasseB, Eleve1, Debut + 100, Fin);
    Relation(G::Groupe, Groupe, Eleve1, Debut, Fin);
    Relation(G::Classe, ClasseA, Eleve2, Debut, Fin);
    Relation(G::Classe, ClasseB, Eleve3, Debut, Fin);
    Relation(G::Groupe, Groupe, Eleve3, Debut, Fin);
    MathsA = Service(TypeGenreService::GS_Matiere, Maths, ClasseA, 0, 0);
    MathsB = Service(TypeGenreService::GS_Matiere, Maths, ClasseB, 0, Prof);
    const Cardinal algebre = BaseCouranteEssai::Creer<TypeSousMatiere>(
        B.Base->GetTable<TXiSousMatiere>(), [&](TypeSousMatiere& m) { m.NumeroMatiereMere = Maths; });
    SousMathsB = Service(TypeGenreService::GS_SousMatiere, algebre, ClasseB, 0, 0);
    LatinA = Service(TypeGenreService::GS_Matiere, Latin, ClasseA, Groupe, 0);
    LatinGroupe = Service(TypeGenreService::GS_Matiere, Latin, 0, Groupe, 0);
  }
  Cardinal Classe(const String& ANom) {
    return BaseCouranteEssai::Creer<TypeClasse>(B.Base->XiClasse, [&](TypeClasse& c) {
      c.Nom = ANom;
      c.NumeroNiveau = Niveau;
    });
  }
  Cardinal Matiere(const String& ACode) {
    return BaseCouranteEssai::Creer<TypeMatiere>(B.Base->XiMatiere, [&](TypeMatiere& m) { m.Code = ACode; });
  }
  Cardinal Service(TypeGenreService AGenre, Cardinal AMatiere, Cardinal AClasse, Cardinal AGroupe, Cardinal AProf) {
    return BaseCouranteEssai::Creer<TypeService>(B.Base->XiService, [&](TypeService& s) {
      s.GenreService = AGenre;
      s.NumeroMatiere = AMatiere;
      s.NumeroClasse = AClasse;
      s.NumeroGroupe = AGroupe;
      s.NumeroProfesseur = AProf;
    });
  }
  void Relation(G AGenre, Cardinal ARessource, Cardinal AEleve, double ADebut, double AFin) {
    BaseCouranteEssai::Creer<TypeRelationRessourceEleve>(B.Base->XiRelationRessourceEleve,
                                                          [&](TypeRelationRessourceEleve& r) {
                                                            r.GenreRessource = AGenre;
                                                            r.NumeroRessource = ARessource;
                                                            r.NumeroEleve = AEleve;
                                                            r.DateDebut = TDateTime(ADebut);
                                                            r.DateFin = TDateTime(AFin);
                                                          });
  }
  TypePeriodeNotationCalcul Periode(double ADebut, double AFin) {
    TypePeriodeNotationCalcul p;
    p.DateDebutNotation = TDateTime(ADebut);
    p.DateFinNotation = TDateTime(AFin);
    return p;
  }
  static std::vector<Cardinal> Tries(std::vector<Cardinal> A) {
    std::sort(A.begin(), A.end());
    return A;
  }

  BaseCouranteEssai B;
  double Debut = 0, Fin = 0;
  Cardinal Niveau = 0, ClasseA = 0, ClasseB = 0, Groupe = 0, Prof = 0, Maths = 0, Latin = 0;
  Cardinal Eleve1 = 0, Eleve2 = 0, Eleve3 = 0;
  Cardinal MathsA = 0, MathsB = 0, SousMathsB = 0, LatinA = 0, LatinGroupe = 0;
};

TEST_F(ServicesDeLEleve, ServicesPeresDeLEleveSurUnePeriode) {
  // First half: 4A's own service, and the Latin group's service of 4A; no sub-subject service.
  EXPECT_EQ(TEleve::ListeNumeroServicesPeresEleve(Eleve1, TDateTime(Debut), TDateTime(Debut + 50)),
            (std::vector<Cardinal>{MathsA, LatinA}));
  EXPECT_EQ(Parcours::NumeroCourant(B.Base->XiEleve), Eleve1);  // left on the pupil
  EXPECT_EQ(TEleve::ListeNumeroServicesPeresEleve(Eleve1, TDateTime(Debut + 150), TDateTime(Fin)),
            (std::vector<Cardinal>{MathsB}));
  const InstantaneCurseurs avant(*B.Base);
  EXPECT_TRUE(TEleve::TrouverMatiereDansServicesDeLEleve(Latin, Eleve1));
  EXPECT_FALSE(TEleve::TrouverMatiereDansServicesDeLEleve(Latin, Eleve2));
  EXPECT_EQ(TEleve::ListeServicesDansLaMatiereNumeroPourEleveNumero(Maths, Eleve1),
            (std::vector<Cardinal>{MathsA, MathsB}));
  EXPECT_TRUE(avant.Inchanges());
}

TEST_F(ServicesDeLEleve, ElevesDUnService) {
  const auto annee = Periode(Debut, Fin);
  EXPECT_EQ(Tries(TEleve::ListeElevesDuServiceNumero(MathsA, annee)), (std::vector<Cardinal>{Eleve1, Eleve2}));
  EXPECT_EQ(TEleve::ListeElevesDuServiceNumero(MathsA, Periode(Debut + 150, Fin)), std::vector<Cardinal>{Eleve2});
  // The group's pupils, those also in the service's class over the period.
  EXPECT_EQ(TEleve::ListeElevesDuServiceNumero(LatinGroupe, annee), (std::vector<Cardinal>{Eleve1, Eleve3}));
  EXPECT_EQ(TEleve::ListeElevesDuServiceNumero(LatinA, annee), std::vector<Cardinal>{Eleve1});
  EXPECT_EQ(TEleve::ListeElevesDuServiceNumero(LatinA, Periode(Debut + 150, Fin)), std::vector<Cardinal>{});
  EXPECT_EQ(TEleve::ListeElevesDuServiceNumero(999, annee), std::vector<Cardinal>{});
}

TEST_F(ServicesDeLEleve, ProfesseurNiveauEtTextesDeClasses) {
  Parcours::Acceder(B.Base->XiProfesseur, Prof);
  Parcours::Acceder(B.Base->XiEleve, Eleve1);
  EXPECT_FALSE(V::EleveCourantAProfesseurCourant(TDateTime(Debut), TDateTime(Debut + 50)));
  EXPECT_TRUE(V::EleveCourantAProfesseurCourant(TDateTime(Debut), TDateTime(Fin)));
  Parcours::Acceder(B.Base->XiNiveau, Niveau);
  EXPECT_EQ(V::NombreDElevesDuNiveauCourant(), 4);  // pupil 1 counted in both classes
  const InstantaneCurseurs avant(*B.Base);
  EXPECT_EQ(StringToUtf8(V::StrClassesEleveSurLaPeriode(Eleve1, TDateTime(Debut), TDateTime(Fin))), "4A, 4B");
  EXPECT_EQ(StringToUtf8(V::StrClassesEleveSurLaPeriode(Eleve1, TDateTime(Fin - 1), TDateTime(Fin))), "4B");
  EXPECT_EQ(StringToUtf8(V::StrClasseDeLEleveSurLaPeriode(Eleve1, TDateTime(Debut), TDateTime(Fin))), "4B");
  EXPECT_EQ(StringToUtf8(V::StrClasseDeLEleveSurLaPeriode(Eleve1, TDateTime(Debut), TDateTime(Debut + 10))), "4A");
  EXPECT_TRUE(avant.Inchanges());
  EXPECT_EQ(StringToUtf8(V::StrDerniereClasseEleveCourantSurLaPeriode(TDateTime(Debut), TDateTime(Fin))), "4B");
  EXPECT_EQ(StringToUtf8(V::StrClasseEleveCourantALaDate(TDateTime(Debut + 5))), "4A");
  EXPECT_EQ(StringToUtf8(V::StrClasseEleveCourantALaDate(TDateTime(Fin + 5))), "");
}

}  // namespace ServicesDeLEleveTest
