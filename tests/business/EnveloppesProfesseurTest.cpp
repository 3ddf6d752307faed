// The teacher wrappers: each row calls one wrapper and expects the call the service received.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "business/toolkit/Parcours.h"
#include "business/wrappers/VerEnveloppesProfesseur.h"
#include "database/services/ServiceKel_Authentifiant.h"
#include "database/services/ServiceKel_Professeur.h"
#include "tables/tables/TableKel_Authentifiant.h"
#include "tables/tables/TableKel_Professeur.h"
#include "tables/types/Type_LoginCrypte.h"
#include "tables/types/Type_MotDePasseCrypte.h"
#include "tests/business/BaseCouranteEssai.h"

namespace EnveloppesProfesseurTest {
using namespace ql;
using namespace ql::essai_metier;
namespace W = ql::VerEnveloppesProfesseur;

std::string Texte(Cardinal n) { return std::to_string(n); }
std::string Texte(bool b) { return b ? "vrai" : "faux"; }
std::string Texte(const String& s) { return StringToUtf8(s); }
std::string Texte(TOpenArray<Cardinal> t) {
  std::string s = "[";
  for (Cardinal n : t) s += (s.size() > 1 ? "," : "") + std::to_string(n);
  return s + "]";
}

// Records each call as "Operation arguments..."; raises when told to.
class TServicesEssai : public TObjetInterfacable, public virtual IServiceProfesseur, public virtual IServiceAuthentifiant {
 public:
  explicit TServicesEssai(TXiProfesseur* AProfesseurs) : TObjetInterfacable(true), Professeurs(AProfesseurs) {}

  template <typename... A>
  void Noter(const char* AOperation, const A&... AArguments) {
    std::string s = AOperation;
    ((s += " " + Texte(AArguments)), ...);
    Appels.push_back(s);
    if (Lever) throw Exception(u"refusé");
  }
  IPtr<IResultat> Resultat() { return nullptr; }

  void Creer(const String& N, const String& P, Cardinal& C) override {
    Noter("Creer", N, P);
    C = BaseCouranteEssai::Creer<TypeProfesseur>(Professeurs);
  }
  void ModifierSurModele(Cardinal N, TypeProfesseur&, bool R) override { Noter("ModifierSurModele", N, R); }
  void ModifierNom(Cardinal N, const String& V) override { Noter("ModifierNom", N, V); }
  void ModifierPrenom(Cardinal N, const String& V) override { Noter("ModifierPrenom", N, V); }
  void ModifierEmail(Cardinal N, const String& V, bool C) override { Noter("ModifierEmail", N, V, C); }
  void ModifierCivilite(Cardinal N, Cardinal V) override { Noter("ModifierCivilite", N, V); }
  IPtr<IResultat> ModifierCiviliteTableau(TTableau T, Cardinal V, TOption O) override {
    Noter("ModifierCiviliteTableau", T, V, Cardinal(O));
    return Resultat();
  }
  void ModifierDiscipline(Cardinal N, Cardinal V) override { Noter("ModifierDiscipline", N, V); }
  IPtr<IResultat> ModifierDisciplineTableau(TTableau T, Cardinal V, TOption O) override {
    Noter("ModifierDisciplineTableau", T, V, Cardinal(O));
    return Resultat();
  }
  void ModifierDateNaissance(Cardinal N, TDateTime) override { Noter("ModifierDateNaissance", N); }
  void ModifierVilleNaissance(Cardinal N, Cardinal V) override { Noter("ModifierVilleNaissance", N, V); }
  void ModifierNumeroInsee(Cardinal N, const String& V) override { Noter("ModifierNumeroInsee", N, V); }
  void ModifierCoordonnees(Cardinal N, const TypeCoordonnees&) override { Noter("ModifierCoordonnees", N); }
  void ModifierAccepteSMS(Cardinal N, bool V) override { Noter("ModifierAccepteSMS", N, V); }
  IPtr<IResultat> ModifierAccepteSMSTableau(TTableau T, bool V, TOption O) override {
    Noter("ModifierAccepteSMSTableau", T, V, Cardinal(O));
    return Resultat();
  }
  void ModifierAutorisation(Cardinal N, Cardinal V) override { Noter("ModifierAutorisation", N, V); }
  IPtr<IResultat> ModifierAutorisationTableau(TTableau T, Cardinal V, TOption O) override {
    Noter("ModifierAutorisationTableau", T, V, Cardinal(O));
    return Resultat();
  }
  void ModifierPays(Cardinal N, Cardinal V) override { Noter("ModifierPays", N, V); }
  IPtr<IResultat> ModifierPaysTableau(TTableau T, Cardinal V, TOption O) override {
    Noter("ModifierPaysTableau", T, V, Cardinal(O));
    return Resultat();
  }
  void ModifierLoginInternet(Cardinal N, const String& V) override { Noter("ModifierLoginInternet", N, V); }
  void ModifierNomJeuneFille(Cardinal N, const String& V) override { Noter("ModifierNomJeuneFille", N, V); }
  void ModifierInspecteur(Cardinal N, Cardinal V) override { Noter("ModifierInspecteur", N, V); }
  void ModifierMotDePasseQuillary(Cardinal N, const String& V, bool A) override {
    Noter("ModifierMotDePasseQuillary", N, V, A);
  }
  IPtr<IResultat> InitialiserMotDePasseQuillaryTableau(TTableau T) override {
    Noter("InitialiserMotDePasseQuillaryTableau", T);
    return Resultat();
  }
  void ModifierNumeroGeneration(Cardinal N, Cardinal V) override { Noter("ModifierNumeroGeneration", N, V); }
  void ModifierNUMEN(Cardinal N, const String& V) override { Noter("ModifierNUMEN", N, V); }
  void ModifierAutorisationConsultationCDT(Cardinal N, bool V) override { Noter("ModifierAutorisationConsultationCDT", N, V); }
  IPtr<IResultat> ModifierAutorisationConsultationCDTTableau(TTableau T, bool V, TOption O) override {
    Noter("ModifierAutorisationConsultationCDTTableau", T, V, Cardinal(O));
    return Resultat();
  }
  void RemplirTableauSansPhoto(TCardinalDynArray& T) override {
    Noter("RemplirTableauSansPhoto", Cardinal(T.Length()));
    T = TCardinalDynArray{4, 9};
  }
  IPtr<IResultat> SupprimerTableau(TTableau T, TOption O) override {
    Noter("SupprimerTableau", T, Cardinal(O));
    return Resultat();
  }
  void ModifierAdresse1(Cardinal N, const String& V) override { Noter("ModifierAdresse1", N, V); }
  void ModifierAdresse2(Cardinal N, const String& V) override { Noter("ModifierAdresse2", N, V); }
  void ModifierAdresse3(Cardinal N, const String& V) override { Noter("ModifierAdresse3", N, V); }
  void ModifierAdresse4(Cardinal N, const String& V) override { Noter("ModifierAdresse4", N, V); }
  void ModifierCodePostal(Cardinal N, const String& V) override { Noter("ModifierCodePostal", N, V); }
  void ModifierVille(Cardinal N, const String& V) override { Noter("ModifierVille", N, V); }
  void ModifierTelephoneFixe(Cardinal N, const String& V) override { Noter("ModifierTelephoneFixe", N, V); }
  void ModifierTelephonePortable(Cardinal N, const String& V) override { Noter("ModifierTelephonePortable", N, V); }
  void ModifierIndicatif(Cardinal N, const String& V) override { Noter("ModifierIndicatif", N, V); }
  void ModifierAccepteEmail(Cardinal N, bool V) override { Noter("ModifierAccepteEmail", N, V); }
  void ModifierAccepteCourrier(Cardinal N, bool V) override { Noter("ModifierAccepteCourrier", N, V); }
  void ModifierDestinataireInfosGenerales(Cardinal N, bool V) override { Noter("ModifierDestinataireInfosGenerales", N, V); }
  void ModifierDestinataireInfosParent(Cardinal N, bool V) override { Noter("ModifierDestinataireInfosParent", N, V); }
  void ModifierAuthentifiant(Cardinal N, const TypeAuthentifiant&, bool A) override { Noter("ModifierAuthentifiant", N, A); }
  void ModifierAuthentifiantENT(Cardinal N, const TypeAuthentifiant&, bool A) override { Noter("ModifierAuthentifiantENT", N, A); }
  void ModifierAuthentifiantCAS(Cardinal N, const TypeAuthentifiant&, bool A) override { Noter("ModifierAuthentifiantCAS", N, A); }
  void ModifierAuthentifiantQuillary(Cardinal N, const TypeAuthentifiant&, bool A) override { Noter("ModifierAuthentifiantQuillary", N, A); }
  void ModifierLoginCAS(Cardinal N, const String& V) override { Noter("ModifierLoginCAS", N, V); }
  void ModifierLoginENT(Cardinal N, const String& V) override { Noter("ModifierLoginENT", N, V); }
  void ModifierMotDePasseInternet(Cardinal N, const String& V, bool A) override { Noter("ModifierMotDePasseInternet", N, Cardinal(V.size()), A); }
  IPtr<IResultat> ModifierDiplomeTableau(TTableau T, Cardinal V, TOption O) override {
    Noter("ModifierDiplomeTableau", T, V, Cardinal(O));
    return Resultat();
  }
  IPtr<IResultat> ModifierGradeTableau(TTableau T, Cardinal V, TOption O) override {
    Noter("ModifierGradeTableau", T, V, Cardinal(O));
    return Resultat();
  }
  IPtr<IResultat> ModifierEchelonGradeTableau(TTableau T, Cardinal V, TOption O) override {
    Noter("ModifierEchelonGradeTableau", T, V, Cardinal(O));
    return Resultat();
  }
  IPtr<IResultat> ModifierModaliteAffectationTableau(TTableau T, Cardinal V, TOption O) override {
    Noter("ModifierModaliteAffectationTableau", T, V, Cardinal(O));
    return Resultat();
  }
  IPtr<IResultat> ModifierModaliteServiceTableau(TTableau T, Cardinal V, TOption O) override {
    Noter("ModifierModaliteServiceTableau", T, V, Cardinal(O));
    return Resultat();
  }
  IPtr<IResultat> ModifierDisciplineRecrutTableau(TTableau T, Cardinal V, TOption O) override {
    Noter("ModifierDisciplineRecrutTableau", T, V, Cardinal(O));
    return Resultat();
  }
  IPtr<IResultat> ModifierDestinataireInfosGeneralesTableau(TTableau T, bool V, TOption O) override {
    Noter("ModifierDestinataireInfosGeneralesTableau", T, V, Cardinal(O));
    return Resultat();
  }
  IPtr<IResultat> ModifierDestinataireInfosParentTableau(TTableau T, bool V, TOption O) override {
    Noter("ModifierDestinataireInfosParentTableau", T, V, Cardinal(O));
    return Resultat();
  }
  IPtr<IResultat> ModifierAccepteEmailTableau(TTableau T, bool V, TOption O) override {
    Noter("ModifierAccepteEmailTableau", T, V, Cardinal(O));
    return Resultat();
  }
  IPtr<IResultat> ModifierAccepteCourrierTableau(TTableau T, bool V, TOption O) override {
    Noter("ModifierAccepteCourrierTableau", T, V, Cardinal(O));
    return Resultat();
  }
  IPtr<IResultat> ModifierLoginInternetSelonModeTableau(TTableau T, TypeModeCalculLogin M, TOption O) override {
    Noter("ModifierLoginInternetSelonModeTableau", T, Cardinal(M), Cardinal(O));
    return Resultat();
  }
  IPtr<IResultat> ModifierLoginENTSelonModeTableau(TTableau T, TypeModeCalculLogin M, TOption O) override {
    Noter("ModifierLoginENTSelonModeTableau", T, Cardinal(M), Cardinal(O));
    return Resultat();
  }
  IPtr<IResultat> ModifierAleatoirementMotDePasseInternetTableau(TTableau T, TOption O) override {
    Noter("ModifierAleatoirementMotDePasseInternetTableau", T, Cardinal(O));
    return Resultat();
  }
  // The authenticator service (its SupprimerTableau is the one above: same signature).
  void Supprimer(Cardinal N) override { Noter("Authentifiant.Supprimer", N); }

  TXiProfesseur* Professeurs;
  std::vector<std::string> Appels;
  bool Lever = false;
};

class EnveloppesProfesseur : public ::testing::Test {
 protected:
  void SetUp() override {
    Services = IPtr<TServicesEssai>(Construire<TServicesEssai>(B.Base->XiProfesseur));
    B.Recenser<IServiceProfesseur>(static_cast<IServiceProfesseur*>(Services.get()));
    B.Recenser<IServiceAuthentifiant>(static_cast<IServiceAuthentifiant*>(Services.get()));
  }
  BaseCouranteEssai B;
  IPtr<TServicesEssai> Services;
};

TEST_F(EnveloppesProfesseur, ChaqueEnveloppeAppelleSonOperation) {
  const Cardinal prof = BaseCouranteEssai::Creer<TypeProfesseur>(B.Base->XiProfesseur);
  Parcours::Acceder(B.Base->XiProfesseur, prof);
  TypeLoginCrypte login;
  CrypterLogin(login, u"dupont");
  TypeMotDePasseCrypte mdp{};
  const std::vector<Cardinal> deux = {3, 5};
  const TOpenArray<Cardinal> t(deux.data(), deux.size());
  struct Cas {
    std::function<bool()> Appel;
    std::string Attendu;
  };
  const std::string p = std::to_string(prof);
  const Cas cas[] = {
      {[] { return W::ModifierNomProfesseur(7, u"Durand"); }, "ModifierNom 7 Durand"},
      {[] { return W::ModifierEmailProfesseur(7, u"a@b.fr"); }, "ModifierEmail 7 a@b.fr vrai"},
      {[] { return W::ModifierCiviliteProfesseurCourant(2); }, "ModifierCivilite " + p + " 2"},
      {[] { return W::ModifierDisciplineProfesseurCourant(4); }, "ModifierDiscipline " + p + " 4"},
      {[&] { return W::ModifierLoginInternetProfesseur(7, login); },
       "ModifierLoginInternet 7 " + StringToUtf8(LoginCrypteEnHexa(login))},
      {[&] { return W::ModifierMotDePasseQuillaryProfesseur(7, mdp); },
       "ModifierMotDePasseQuillary 7 " + StringToUtf8(MotDePasseCrypteEnHexa(mdp)) + " vrai"},
      {[&] { return W::SupprimerProfesseurs(t); }, "SupprimerTableau [3,5] 1"},
      {[&] { return W::ModifierAutorisationDesProfesseurs(t, 8); }, "ModifierAutorisationTableau [3,5] 8 1"},
      {[&] { return W::InitialiserMotDePasseQuillaryDesProfesseurs(t); }, "InitialiserMotDePasseQuillaryTableau [3,5]"},
      {[] { return W::ModifierAdresse2Professeur(7, u"rue"); }, "ModifierAdresse2 7 rue"},
      {[] { return W::ModifierIndicatifProfesseur(7, u"33"); }, "ModifierIndicatif 7 33"},
      {[] { return W::ModifierAccepteCourrierProfesseur(7, true); }, "ModifierAccepteCourrier 7 vrai"},
      {[] { return W::ModifierAuthentifiantCASProfesseur(7, TypeAuthentifiant{}, false); }, "ModifierAuthentifiantCAS 7 faux"},
      {[&] { return W::ModifierLoginENTProfesseur(7, login); }, "ModifierLoginENT 7 " + StringToUtf8(LoginCrypteEnHexa(login))},
      {[&] { return W::ModifierMotDePasseInternetProfesseur(7, mdp, true); },
       "ModifierMotDePasseInternet 7 " + std::to_string(MotDePasseCrypteEnHexa(mdp).size()) + " vrai"},
      {[&] { return W::ModifierGradeDesProfesseurs(t, 6); }, "ModifierGradeTableau [3,5] 6 1"},
      {[&] { return W::ModifierAccepteEmailDesProfesseurs(t, false); }, "ModifierAccepteEmailTableau [3,5] faux 1"},
      {[&] { return W::ModifierLoginENTSelonModeDesProfesseurs(t, TypeModeCalculLogin::MCL_Aleatoire); },
       "ModifierLoginENTSelonModeTableau [3,5] 2 1"},
      {[&] { return W::ModifierAleatoirementMotDePasseInternetDesProfesseurs(t); },
       "ModifierAleatoirementMotDePasseInternetTableau [3,5] 1"},
      {[] { return W::ModifierDiplomeDesProfesseurs({}, 1); }, ""},
      {[] { return W::SupprimerProfesseurs({}); }, ""},  // empty: no call
      {[] { return W::InitialiserMotDePasseQuillaryDesProfesseurs({}); }, ""},
  };
  for (const Cas& c : cas) {
    Services->Appels.clear();
    EXPECT_TRUE(c.Appel()) << c.Attendu;
    EXPECT_EQ(Services->Appels, c.Attendu.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.Attendu});
  }
  // The login's hexadecimal text is that of its scrambled form: 136 digits.
  EXPECT_EQ(LoginCrypteEnHexa(login).size(), 136u);

  Services->Lever = true;
  for (const Cas& c : cas) {
    if (!c.Attendu.empty()) {
      EXPECT_FALSE(c.Appel()) << c.Attendu;
    }
  }
}

TEST_F(EnveloppesProfesseur, CreationEtListes) {
  EXPECT_NE(W::CreerProfesseur(u"A", u"B"), 0u);
  EXPECT_TRUE(W::CreerProfesseurEtAcceder(u"C", u"D"));
  EXPECT_NE(Parcours::NumeroCourant(B.Base->XiProfesseur), 0u);
  TCardinalDynArray sansPhoto{1, 2, 3};
  EXPECT_TRUE(W::ProfesseursSansPhoto(sansPhoto));
  EXPECT_EQ(Services->Appels.back(), "RemplirTableauSansPhoto 0");  // emptied before the call
  EXPECT_EQ(sansPhoto.Length(), 2);
  Services->Appels.clear();
  EXPECT_TRUE(W::ModifierNumeroGenerationDesProfesseurs({4, 6}, 9));
  EXPECT_EQ(Services->Appels, (std::vector<std::string>{"ModifierNumeroGeneration 4 9", "ModifierNumeroGeneration 6 9"}));
  Services->Lever = true;
  EXPECT_EQ(W::CreerProfesseur(u"E", u"F"), 0u);
}

TEST_F(EnveloppesProfesseur, AuthentifiantsCAS) {
  const Cardinal sans = BaseCouranteEssai::Creer<TypeProfesseur>(B.Base->XiProfesseur);
  const Cardinal cas = BaseCouranteEssai::Creer<TypeAuthentifiant>(B.Base->XiAuthentifiant);
  const Cardinal avec = BaseCouranteEssai::Creer<TypeProfesseur>(B.Base->XiProfesseur, [&](TypeProfesseur& p) {
    p.NumeroAuthentifiantCAS = cas;
  });
  const std::string c = std::to_string(cas);
  EXPECT_TRUE(W::SupprimerAuthentifiantCASProfesseur(sans));
  EXPECT_TRUE(Services->Appels.empty());  // no CAS login: no call
  EXPECT_TRUE(W::SupprimerAuthentifiantCASProfesseur(avec));
  EXPECT_EQ(Services->Appels, (std::vector<std::string>{"Authentifiant.Supprimer " + c}));
  Services->Appels.clear();
  EXPECT_TRUE(W::SupprimerAuthentifiantsCASDesProfesseurs({sans, 999, avec}));
  EXPECT_EQ(Services->Appels, (std::vector<std::string>{"SupprimerTableau [" + c + "] 1"}));
}

}  // namespace EnveloppesProfesseurTest
