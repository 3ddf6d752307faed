// The staff wrappers: the forms (plain, result, array), the logins passed as hexadecimal text and
// the identity deletions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "business/wrappers/VerEnveloppesPersonnel.h"
#include "database/services/ServiceKel_Authentifiant.h"
#include "database/services/ServiceKel_Personnel.h"
#include "engine/journal/ResultatOperationTableau.h"
#include "tables/tables/TableKel_Authentifiant.h"
#include "tables/tables/TableKel_Coordonnees.h"
#include "tables/tables/TableKel_Personnel.h"
#include "tables/types/Type_LoginCrypte.h"
#include "tests/business/BaseCouranteEssai.h"

namespace EnveloppesPersonnelTest {
using namespace ql;
using namespace ql::essai_metier;
namespace W = ql::VerEnveloppesPersonnel;

class TServicesEssai : public TObjetInterfacable, public virtual IServicePersonnel, public virtual IServiceAuthentifiant {
 public:
  TServicesEssai() : TObjetInterfacable(true) {}
  IPtr<IResultat> Noter(const std::string& AAppel) {
    Appels.push_back(AAppel);
    if (Lever) throw Exception(u"refusé");
    if (!Echec) return nullptr;
    IPtr<TResultatOperationTableau> r(Construire<TResultatOperationTableau>());
    r->AjouterElementEnErreur(1);
    return IPtr<IResultat>(r.get());
  }
  static std::string Tab(TTableau T) {
    std::string s;
    for (Cardinal n : T) s += " " + std::to_string(n);
    return s;
  }

  IPtr<IResultat> Creer(const String& N, const String&, Cardinal& C) override {
    C = 42;
    return Noter("Creer " + StringToUtf8(N));
  }
  IPtr<IResultat> ModifierSurModele(Cardinal N, TypePersonnel& P) override {
    P.Nom = u"changé par le service";
    return Noter("ModifierSurModele " + std::to_string(N));
  }
#define QL_SIMPLE(Op, T) \
  void Op(Cardinal N, T) override { Noter(#Op " " + std::to_string(N)); }
#define QL_TABLEAU(Op, T) \
  IPtr<IResultat> Op(TTableau A, T, TOption O) override { return Noter(#Op + Tab(A) + " option " + std::to_string(int(O))); }
  QL_SIMPLE(ModifierCivilite, Cardinal)
  QL_TABLEAU(ModifierCiviliteTableau, Cardinal)
  QL_SIMPLE(ModifierNom, const String&)
  QL_SIMPLE(ModifierPrenom, const String&)
  QL_SIMPLE(ModifierFonction, Cardinal)
  QL_TABLEAU(ModifierFonctionTableau, Cardinal)
  QL_SIMPLE(ModifierAutorisation, Cardinal)
  QL_TABLEAU(ModifierAutorisationTableau, Cardinal)
  QL_SIMPLE(ModifierAutoriseSanction, bool)
  QL_TABLEAU(ModifierAutoriseSanctionTableau, bool)
  QL_SIMPLE(ModifierCoordonnees, TypeCoordonnees&)
  void ModifierAuthentifiant(Cardinal N, TypeAuthentifiant&, bool) override { Noter("ModifierAuthentifiant " + std::to_string(N)); }
  void ModifierLoginInternet(Cardinal N, const String& L) override { Noter("ModifierLoginInternet " + StringToUtf8(L)); }
  void ModifierMotDePasseInternet(Cardinal N, const String& M, bool) override {
    Noter("ModifierMotDePasseInternet " + std::to_string(M.size()));
  }
  QL_SIMPLE(ModifierLoginENT, const String&)
  QL_SIMPLE(ModifierLoginCAS, const String&)
  IPtr<IResultat> ModifierLoginENTTableau(TTableau A, TOption O) override { return Noter("ModifierLoginENTTableau" + Tab(A)); }
  QL_SIMPLE(ModifierDestinataireInfosGenerales, bool)
  QL_TABLEAU(ModifierDestinataireInfosGeneralesTableau, bool)
  QL_SIMPLE(ModifierDestinataireInfosParent, bool)
  QL_TABLEAU(ModifierDestinataireInfosParentTableau, bool)
  QL_SIMPLE(ModifierAvecSMS, bool)
  QL_TABLEAU(ModifierAvecSMSTableau, bool)
  QL_SIMPLE(ModifierAccepteEmail, bool)
  QL_TABLEAU(ModifierAccepteEmailTableau, bool)
  QL_SIMPLE(ModifierAccepteCourrier, bool)
  QL_TABLEAU(ModifierAccepteCourrierTableau, bool)
  QL_TABLEAU(ModifierPaysTableau, Cardinal)
  IPtr<IResultat> ModifierLoginSelonModeTableau(TTableau A, TypeModeCalculLogin M, TOption O) override {
    return Noter("ModifierLoginSelonModeTableau" + Tab(A) + " mode " + std::to_string(int(M)) + " option " +
                 std::to_string(int(O)));
  }
  IPtr<IResultat> AffecterMotDePasseAleatoireTableau(TTableau A, TOption) override {
    return Noter("AffecterMotDePasseAleatoireTableau" + Tab(A));
  }
  IPtr<IResultat> SupprimerTableau(TTableau A, TOption O) override {
    return Noter("SupprimerTableau" + Tab(A) + " option " + std::to_string(int(O)));
  }
  void Supprimer(Cardinal N) override { Noter("Authentifiant.Supprimer " + std::to_string(N)); }
#undef QL_SIMPLE
#undef QL_TABLEAU

  std::vector<std::string> Appels;
  bool Lever = false;
  bool Echec = false;
};

class EnveloppesPersonnel : public ::testing::Test {
 protected:
  void SetUp() override {
    Services = IPtr<TServicesEssai>(Construire<TServicesEssai>());
    B.Recenser<IServicePersonnel>(static_cast<IServicePersonnel*>(Services.get()));
    B.Recenser<IServiceAuthentifiant>(static_cast<IServiceAuthentifiant*>(Services.get()));
  }
  BaseCouranteEssai B;
  IPtr<TServicesEssai> Services;
};

TEST_F(EnveloppesPersonnel, LesTroisFormes) {
  Cardinal cree = 0;
  EXPECT_TRUE(W::CreerPersonnel(u"Martin", u"Léa", cree));
  EXPECT_EQ(cree, 42u);
  TypePersonnel p;
  p.Nom = u"original";
  EXPECT_TRUE(W::ModifierPersonnelSurModele(3, p));
  EXPECT_EQ(p.Nom, u"original");  // the service worked on a copy
  EXPECT_TRUE(W::ModifierFonctionPersonnelTableau({4, 5}, 2));
  EXPECT_TRUE(W::ModifierAvecSMSPersonnelTableau({}, true));  // empty: no call
  EXPECT_TRUE(W::ModifierLoginSelonModePersonnelTableau({6}, TypeModeCalculLogin::MCL_Aleatoire));
  EXPECT_TRUE(W::ModifierLoginSelonModePersonnelTableau({}, TypeModeCalculLogin::MCL_Nom));
  EXPECT_EQ(Services->Appels, (std::vector<std::string>{"Creer Martin", "ModifierSurModele 3",
                                                         "ModifierFonctionTableau 4 5 option 1",
                                                         "ModifierLoginSelonModeTableau 6 mode 2 option 1"}));
  Services->Echec = true;  // a result reporting a failure
  EXPECT_FALSE(W::CreerPersonnel(u"X", u"Y", cree));
  EXPECT_EQ(cree, 0u);
  EXPECT_FALSE(W::SupprimerPersonnelTableau({4}));
  EXPECT_TRUE(W::ModifierNomPersonnel(4, u"Z"));  // a plain call reads no result
  Services->Lever = true;
  EXPECT_FALSE(W::ModifierNomPersonnel(4, u"Z"));
}

TEST_F(EnveloppesPersonnel, LoginEnTexteHexadecimal) {
  TypeLoginCrypte login;
  CrypterLogin(login, u"martin");
  EXPECT_TRUE(W::ModifierLoginInternetPersonnel(2, login));
  EXPECT_EQ(Services->Appels.back(), "ModifierLoginInternet " + StringToUtf8(LoginCrypteEnHexa(login)));
}

TEST_F(EnveloppesPersonnel, SuppressionDesIdentites) {
  const Cardinal ident = BaseCouranteEssai::Creer<TypeAuthentifiant>(B.Base->XiAuthentifiant);
  const Cardinal sans = BaseCouranteEssai::Creer<TypePersonnel>(B.Base->XiPersonnel);
  const Cardinal avec = BaseCouranteEssai::Creer<TypePersonnel>(B.Base->XiPersonnel, [&](TypePersonnel& p) {
    p.NumeroAuthentifiantCAS = ident;
  });
  EXPECT_FALSE(W::SupprimerAuthentifiantCASPersonnel(sans));
  EXPECT_FALSE(W::SupprimerAuthentifiantENTPersonnel(avec));  // it has none
  EXPECT_FALSE(W::SupprimerAuthentifiantCASPersonnel(12345));
  EXPECT_TRUE(Services->Appels.empty());
  EXPECT_TRUE(W::SupprimerAuthentifiantCASPersonnel(avec));
  EXPECT_TRUE(W::SupprimerAuthentifiantsCASPersonnelTableau({sans, avec}));
  EXPECT_EQ(Services->Appels, (std::vector<std::string>{"Authentifiant.Supprimer " + std::to_string(ident),
                                                         "SupprimerTableau " + std::to_string(ident) + " option 1"}));
}

}  // namespace EnveloppesPersonnelTest
