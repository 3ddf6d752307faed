// The pupil wrappers: fixed arguments, the schooling pair, the result left untested, the array
// skipped or not when empty, the out value on failure, the cursor after a creation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "business/toolkit/Parcours.h"
#include "business/wrappers/VerEnveloppesEleve.h"
#include "database/services/ServiceKel_Cours.h"
#include "database/services/ServiceKel_Eleve.h"
#include "engine/journal/ResultatOperationTableau.h"
#include "tables/tables/TableKel_Eleve.h"
#include "tables/types/Type_LoginCrypte.h"
#include "tests/business/BaseCouranteEssai.h"

namespace EnveloppesEleveTest {
using namespace ql;
using namespace ql::essai_metier;
namespace W = ql::VerEnveloppesEleve;

class TServicesEssai : public TObjetInterfacable, public virtual IServiceEleve, public virtual IServiceCours {
 public:
  explicit TServicesEssai(TXiEleve* AEleves) : TObjetInterfacable(true), Eleves(AEleves) {}
  void Noter(const std::string& AAppel) {
    Appels.push_back(AAppel);
    if (Lever) throw Exception(u"refusé");
  }
  IPtr<IResultat> Resultat() {
    if (!Echec) return nullptr;
    IPtr<TResultatOperationTableau> r(Construire<TResultatOperationTableau>());
    r->AjouterElementEnErreur(1);
    return IPtr<IResultat>(r.get());
  }
  static std::string N(Cardinal n) { return std::to_string(n); }

  void CreerDansClasse(const String&, const String&, TDateTime, Cardinal C, Cardinal& ANumeroCree) override {
    Noter("CreerDansClasse " + N(C));
    ANumeroCree = BaseCouranteEssai::Creer<TypeEleve>(Eleves);
  }
  void ModifierSurModele(Cardinal A, TypeEleve&, bool, bool) override { Noter("ModifierSurModele " + N(A)); }
  void ModifierNom(Cardinal A, const String&) override { Noter("ModifierNom " + N(A)); }
  void ModifierPrenom(Cardinal A, const String&) override { Noter("ModifierPrenom " + N(A)); }
  void ModifierEmail(Cardinal A, const String&, bool C) override { Noter("ModifierEmail " + N(A) + (C ? " vrai" : " faux")); }
  void ModifierLogin(Cardinal A, const String& L) override { Noter("ModifierLogin " + N(A) + " " + N(Cardinal(L.size()))); }
  void ModifierMotDePasse(Cardinal A, const String&, bool M) override { Noter("ModifierMotDePasse " + N(A) + (M ? " masqué" : "")); }
  void ModifierDateSortieEtablissement(Cardinal A, TDateTime, bool R) override {
    Noter("ModifierDateSortieEtablissement " + N(A) + (R ? " vrai" : " faux"));
  }
  void ModifierRegimeEleve(Cardinal A, Cardinal R) override { Noter("ModifierRegimeEleve " + N(A) + " " + N(R)); }
  void ModifierDateDebutScolariteActive(Cardinal A, TDateTime) override { Noter("ModifierDateDebutScolariteActive " + N(A)); }
  void ModifierDateDebutScolaritePrecedente(Cardinal A, TDateTime) override {
    Noter("ModifierDateDebutScolaritePrecedente " + N(A));
  }
  void ReserverIdPrvSiNonAttribue(Cardinal A, Cardinal& T) override {
    T = 77;
    Noter("ReserverIdPrvSiNonAttribue " + N(A));
  }
  IPtr<IResultat> ModifierRegimeTableau(TTableau T, Cardinal R, TOption O) override {
    Noter("ModifierRegimeTableau " + N(Cardinal(T.size())) + " " + N(R) + " option " + N(Cardinal(O)));
    return Resultat();
  }
  IPtr<IResultat> ModifierSexeTableau(TTableau T, Byte, TOption O) override {
    Noter("ModifierSexeTableau " + N(Cardinal(T.size())) + " option " + N(Cardinal(O)));
    return Resultat();
  }
  IPtr<IResultat> SupprimerLoginCASTableau(TTableau T, TOption O) override {
    Noter("SupprimerLoginCASTableau " + N(Cardinal(T.size())) + " option " + N(Cardinal(O)));
    return Resultat();
  }
  IPtr<IResultat> SupprimerTableau(TTableau T, bool G, bool R, TOption O) override {
    Noter("SupprimerTableau " + N(Cardinal(T.size())) + (G ? " parEleve" : "") + (R ? " responsables" : "") + " option " +
          N(Cardinal(O)));
    return Resultat();
  }
  void Supprimer(Cardinal C, const TypeOptionsSuppressionCours& O) override {
    Noter("Cours.Supprimer " + N(C) + (O.Contains(TypeOptionSuppressionCours::cAutoriserSuppressionVerrouilles) ? " verrouilles" : "") +
          (O.Contains(TypeOptionSuppressionCours::cSupprimerAussiSurDomaineCloture) ? " clotures" : "") +
          (O.Contains(TypeOptionSuppressionCours::cRaiseSiErreur) ? " raise" : ""));
  }

  TXiEleve* Eleves;
  std::vector<std::string> Appels;
  bool Lever = false;
  bool Echec = false;
};

class EnveloppesEleve : public ::testing::Test {
 protected:
  void SetUp() override {
    Services = IPtr<TServicesEssai>(Construire<TServicesEssai>(B.Base->XiEleve));
    B.Recenser<IServiceEleve>(static_cast<IServiceEleve*>(Services.get()));
    B.Recenser<IServiceCours>(static_cast<IServiceCours*>(Services.get()));
  }
  std::string Dernier() { return Services->Appels.empty() ? "" : Services->Appels.back(); }
  BaseCouranteEssai B;
  IPtr<TServicesEssai> Services;
};

TEST_F(EnveloppesEleve, ArgumentsFixesEtCouples) {
  EXPECT_TRUE(W::ModifierEmail(3, u"x@y.fr"));
  EXPECT_EQ(Dernier(), "ModifierEmail 3 vrai");
  EXPECT_TRUE(W::ModifierDateSortieEtablissement(3, TDateTime(45000)));
  EXPECT_EQ(Dernier(), "ModifierDateSortieEtablissement 3 vrai");
  EXPECT_TRUE(W::ModifierDateDebutScolarite(3, TDateTime(45000), true));
  EXPECT_EQ(Dernier(), "ModifierDateDebutScolaritePrecedente 3");
  EXPECT_TRUE(W::ModifierDateDebutScolarite(3, TDateTime(45000), false));
  EXPECT_EQ(Dernier(), "ModifierDateDebutScolariteActive 3");
  TypeLoginCrypte login;
  CrypterLogin(login, u"eleve");
  EXPECT_TRUE(W::ModifierLogin(3, login));
  EXPECT_EQ(Dernier(), "ModifierLogin 3 136");  // the hexadecimal text of the 68 bytes
  EXPECT_TRUE(W::SupprimerCours(9));
  EXPECT_EQ(Dernier(), "Cours.Supprimer 9 verrouilles clotures");
}

TEST_F(EnveloppesEleve, TableauxVidesEtResultats) {
  EXPECT_TRUE(W::SupprimerTableau({}));
  EXPECT_TRUE(W::ModifierRegimeTableau({}, 2));
  EXPECT_TRUE(Services->Appels.empty());  // both skip an empty array
  EXPECT_TRUE(W::ModifierSexeTableau({}, 1));
  EXPECT_EQ(Dernier(), "ModifierSexeTableau 0 option 1");  // called all the same
  EXPECT_TRUE(W::SupprimerTableau({4, 5}));
  EXPECT_EQ(Dernier(), "SupprimerTableau 2 parEleve option 1");
  Services->Echec = true;
  EXPECT_FALSE(W::SupprimerTableau({4, 5}));
  EXPECT_TRUE(W::SupprimerLoginCASTableau({4}));  // one failure: the result is not tested
  EXPECT_EQ(Dernier(), "SupprimerLoginCASTableau 1 option 0");
}

TEST_F(EnveloppesEleve, CreationEtValeurDeSortie) {
  const Cardinal avant = BaseCouranteEssai::Creer<TypeEleve>(B.Base->XiEleve);
  Parcours::Acceder(B.Base->XiEleve, avant);
  EXPECT_TRUE(W::CreerEleveDansClasse(u"A", u"B", TDateTime(), 2));
  const Cardinal cree = Parcours::NumeroCourant(B.Base->XiEleve);
  EXPECT_NE(cree, avant);
  EXPECT_NE(cree, 0u);
  EXPECT_TRUE(W::ModifierNomEleveCourant(u"C"));
  EXPECT_EQ(Dernier(), "ModifierNom " + std::to_string(cree));
  Cardinal idprv = 0;
  EXPECT_TRUE(W::ReserverIdPrvSiNonAttribue(3, idprv));
  EXPECT_EQ(idprv, 77u);
  Services->Lever = true;
  EXPECT_FALSE(W::ReserverIdPrvSiNonAttribue(3, idprv));
  EXPECT_EQ(idprv, 0xFFFFFFFFu);
  EXPECT_FALSE(W::CreerEleveDansClasse(u"D", u"E", TDateTime(), 2));
  EXPECT_EQ(Parcours::NumeroCourant(B.Base->XiEleve), cree);  // left where it was
}

}  // namespace EnveloppesEleveTest
