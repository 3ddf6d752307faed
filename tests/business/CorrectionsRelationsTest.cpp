// The corrections of pupil memberships made when a base opens: broken class relations deleted in
// one call, memberships ending after the year's last day brought back to it.
#include <gtest/gtest.h>

#include <vector>

#include "business/rules/VerRelationClasseEleve.h"
#include "database/services/ServiceVer_RelationRessourceEleve.h"
#include "foundation/core/ObjetInterfacable.h"
#include "platform/rtl/DateTime.h"
#include "tables/parameters/ParametresKel_Annee.h"
#include "tables/tables/TableKel_Classe.h"
#include "tables/tables/TableKel_Eleve.h"
#include "tables/tables/TableKel_Groupe.h"
#include "tables/tables/TableKel_Professeur.h"
#include "tables/tables/TableKel_RelationRessourceEleve.h"
#include "tests/business/BaseCouranteEssai.h"

namespace CorrectionsRelationsTest {
using namespace ql;
using namespace ql::essai_metier;
namespace V = ql::VerRelationClasseEleve;
using G = TypeGenreRessource;

// The membership service: notes the arrays it gets, raises on demand.
class TAppartenancesEssai : public TObjetInterfacable, public virtual IServiceRelationRessourceEleve {
 public:
  TAppartenancesEssai() : TObjetInterfacable(true) {}
  void AffecterEleveALaClasse(Cardinal, Cardinal, TDateTime, TDateTime) override { ADD_FAILURE(); }
  void AjouterEleveAuGroupe(Cardinal, Cardinal, TDateTime, TDateTime) override { ADD_FAILURE(); }
  void SupprimerEleveDuGroupe(Cardinal, Cardinal, TDateTime, TDateTime) override { ADD_FAILURE(); }
  IPtr<IResultat> ModifierDateFinTableau(TOpenArray<Cardinal> A, TDateTime AFin, TypeOptionOperationTableau O) override {
    ++Appels;
    Tableau.assign(A.begin(), A.end());
    Fin = AFin.Valeur;
    Option = O;
    if (Lever) throw Exception(u"refusé");
    return {};
  }
  IPtr<IResultat> SupprimerTableau(TOpenArray<Cardinal> A, bool AParEleve, bool ALiens, bool ADelegue,
                                   TypeOptionOperationTableau O) override {
    ++Appels;
    Tableau.assign(A.begin(), A.end());
    Drapeaux = AParEleve || ALiens || ADelegue;
    Option = O;
    if (Lever) throw Exception(u"refusé");
    return {};
  }
  int Appels = 0;
  std::vector<Cardinal> Tableau;
  double Fin = 0;
  bool Drapeaux = false;
  bool Lever = false;
  TypeOptionOperationTableau Option = TypeOptionOperationTableau::OOT_AnnulerSiErreur;
};

class CorrectionsRelations : public ::testing::Test {
 protected:
  void SetUp() override {
    Service = IPtr<TAppartenancesEssai>(Construire<TAppartenancesEssai>());
    B.Recenser<IServiceRelationRessourceEleve>(static_cast<IServiceRelationRessourceEleve*>(Service.get()));
    B.Base->ParametresAnnee->SetPremiereEtDerniereDate(EncodeDate(2024, 9, 2), EncodeDate(2025, 6, 27), true);
    Fin = B.Base->ParametresAnnee->DerniereDate().Valeur;
    Classe = BaseCouranteEssai::Creer<TypeClasse>(B.Base->XiClasse);
    Eleve = BaseCouranteEssai::Creer<TypeEleve>(B.Base->XiEleve);
  }
  Cardinal Relation(G AGenre, Cardinal ARessource, Cardinal AEleve, double ADebut, double AFin) {
    return BaseCouranteEssai::Creer<TypeRelationRessourceEleve>(B.Base->XiRelationRessourceEleve,
                                                                 [&](TypeRelationRessourceEleve& r) {
                                                                   r.GenreRessource = AGenre;
                                                                   r.NumeroRessource = ARessource;
                                                                   r.NumeroEleve = AEleve;
                                                                   r.DateDebut = TDateTime(ADebut);
                                                                   r.DateFin = TDateTime(AFin);
                                                                 });
  }
  BaseCouranteEssai B;
  IPtr<TAppartenancesEssai> Service;
  double Fin = 0;
  Cardinal Classe = 0, Eleve = 0;
};

TEST_F(CorrectionsRelations, RelationsDeClasseCasseesSupprimeesEnUnAppel) {
  const double debut = Fin - 100;
  Relation(G::Classe, Classe, Eleve, debut, Fin);                   // sound
  const Cardinal sansClasse = Relation(G::Classe, 0, Eleve, debut, Fin);
  const Cardinal sansEleve = Relation(G::Classe, Classe, 0, debut, Fin);
  const Cardinal aLEnvers = Relation(G::Classe, Classe, Eleve, Fin, debut);
  const Cardinal groupe = BaseCouranteEssai::Creer<TypeGroupe>(B.Base->XiGroupe);
  Relation(G::Groupe, groupe, Eleve, Fin, debut);                   // not a class relation
  V::CorrigerRelationsClasseEleve(false);
  EXPECT_EQ(Service->Appels, 0);
  V::CorrigerRelationsClasseEleve(true);
  EXPECT_EQ(Service->Appels, 1);
  EXPECT_EQ(Service->Tableau, (std::vector<Cardinal>{sansClasse, sansEleve, aLEnvers}));
  EXPECT_FALSE(Service->Drapeaux);
  EXPECT_EQ(Service->Option, TypeOptionOperationTableau::OOT_ContinuerSiErreur);
  Service->Lever = true;  // refused: the opening goes on
  EXPECT_NO_THROW(V::CorrigerRelationsClasseEleve(true));
}

TEST_F(CorrectionsRelations, RienACorrigerAucunAppel) {
  Relation(G::Classe, Classe, Eleve, Fin - 10, Fin);
  V::CorrigerRelationsClasseEleve(true);
  EXPECT_EQ(Service->Appels, 0);
}

TEST_F(CorrectionsRelations, FinsAuDelaDeLAnneeRameneesAuDernierJour) {
  const double sansFin = TXiRelationRessourceEleve::DateSansFin;
  const Cardinal groupe = BaseCouranteEssai::Creer<TypeGroupe>(B.Base->XiGroupe);
  const Cardinal professeur = BaseCouranteEssai::Creer<TypeProfesseur>(B.Base->XiProfesseur);
  const Cardinal groupeSansFin = Relation(G::Groupe, groupe, Eleve, Fin - 50, sansFin);
  const Cardinal classeApres = Relation(G::Classe, Classe, Eleve, Fin - 50, Fin + 1);
  Relation(G::Classe, Classe, Eleve, Fin - 50, Fin);      // ends on the last day: unchanged
  Relation(G::Classe, Classe, Eleve, Fin - 90, Fin - 60);  // earlier
  const Cardinal deProfesseur = Relation(G::Professeur, professeur, Eleve, 0, sansFin);
  // The base given, not the current one.
  B.Maj->MettreAJour(0, nullptr);
  V::CorrigerDatesFinRelationsRessourceEleve(*B.Base);
  EXPECT_EQ(Service->Appels, 1);
  EXPECT_EQ(Service->Tableau, (std::vector<Cardinal>{groupeSansFin, classeApres, deProfesseur}));
  EXPECT_EQ(Service->Fin, Fin);
  EXPECT_EQ(Service->Option, TypeOptionOperationTableau::OOT_ContinuerSiErreur);
  B.Maj->MettreAJour(0, B.Base.get());
}

TEST_F(CorrectionsRelations, FinsSansRelationAppelQuandMemeEtRefusAvale) {
  V::CorrigerDatesFinRelationsRessourceEleve(*B.Base);
  EXPECT_EQ(Service->Appels, 1);  // an empty array changes nothing
  EXPECT_TRUE(Service->Tableau.empty());
  Service->Lever = true;
  EXPECT_NO_THROW(V::CorrigerDatesFinRelationsRessourceEleve(*B.Base));
  B.Base->SetServices(nullptr);  // no service at all
  EXPECT_NO_THROW(V::CorrigerDatesFinRelationsRessourceEleve(*B.Base));
  B.Base->SetServices(B.Registre.get());
}

}  // namespace CorrectionsRelationsTest
