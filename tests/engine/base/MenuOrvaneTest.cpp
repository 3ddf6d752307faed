#include "engine/base/MenuOrvane.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include "engine/base/ServiceVerifiables.h"
#include "foundation/values/Erreur.h"
#include "foundation/stores/OptionsCommunProduits.h"
#include "foundation/stores/SauvegardeurXML.h"
#include "platform/xml/DocumentXml.h"

namespace ql {

class TVerifiableMenu : public TCustomVerifiable {
  QL_CLASS(TVerifiableMenu, TCustomVerifiable)

 public:
  TVerifiableMenu() : TCustomVerifiable(true) { FVerificationActive = false; }
  void Verifier(TypeOptionsVerification AOptions, IPtr<IErreur>& AErreur) override {
    OptionsRecues = AOptions;
    AErreur = Erreur;
  }
  TypeOptionsVerification OptionsRecues;
  IPtr<IErreur> Erreur;
};

class TElementMenuEssai : public TObjetInterfacable, public IElementMenuACocher {
  QL_CLASS(TElementMenuEssai, TObjetInterfacable)

 public:
  TElementMenuEssai() : TObjetInterfacable(true) {}
  bool GetCoche() override { return FCoche; }
  void SetCoche(bool ACoche) override { FCoche = ACoche; }
  bool FCoche = false;
};

}  // namespace ql

using namespace ql;
using enum TypeOptionVerification;

namespace {

class MenuOrvaneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fichier = Utf8ToString(testing::TempDir()) + u"/menu_orvane_machine.xml";
    std::filesystem::remove(StringToUtf8(fichier));
    MenuOrvane::DefinirFichierReglagesMachine(fichier);
    MenuOrvane::DefinirProcedureAfficherMessage([this](const String& titre, const String& texte) {
      titres.push_back(titre);
      textes.push_back(texte);
    });
  }
  void TearDown() override {
    MenuOrvane::DefinirFichierReglagesMachine(String());
    MenuOrvane::DefinirProcedureAfficherMessage(nullptr);
    OptionsCommunProduits::Options.VerifRegistreMenuOrvane = true;
    std::filesystem::remove(StringToUtf8(fichier));
    TSingletonVerifiables::Finaliser();
  }
  void EcrireReglage(const TProprietes::TypeValeurProp& valeur) {
    TProprietes arbre;
    arbre.Affecter(MenuOrvane::CheminReglage, valeur);
    TDocumentXml document;
    TSauvegardeurXML::EcrireXML(arbre, document.CreerRacine(u"Reglages"));
    document.SauverFichier(fichier);
  }

  String fichier;
  std::vector<String> titres, textes;
};

TEST_F(MenuOrvaneTest, VisibiliteSelonOptionEtReglage) {
  EXPECT_FALSE(TMenuOrvane::EstVisible());  // no settings file
  OptionsCommunProduits::Options.VerifRegistreMenuOrvane = false;
  EXPECT_TRUE(TMenuOrvane::EstVisible());  // any machine
  OptionsCommunProduits::Options.VerifRegistreMenuOrvane = true;

  const struct {
    TProprietes::TypeValeurProp Valeur;
    bool Visible;
  } cas[] = {
      {TProprietes::TypeValeurProp::DepuisChaine(u"1"), true},
      {TProprietes::TypeValeurProp::DepuisChaine(u"11"), false},  // begins with the text
      {TProprietes::TypeValeurProp::DepuisChaine(u""), false},
      {TProprietes::TypeValeurProp::DepuisChaine(u"0"), false},
      {TProprietes::TypeValeurProp::DepuisInteger(1), false},  // not a text
  };
  for (std::size_t i = 0; i < std::size(cas); ++i) {
    EcrireReglage(cas[i].Valeur);
    EXPECT_EQ(TMenuOrvane::EstVisible(), cas[i].Visible) << "case " << i;
  }
  // A file that cannot be read enables nothing.
  std::ofstream(StringToUtf8(fichier)) << "<Reglages><pas fini";
  EXPECT_FALSE(TMenuOrvane::EstVisible());
}

TEST_F(MenuOrvaneTest, VerificationManuelle) {
  auto* v = Construire<TVerifiableMenu>();
  IPtr<IVerifiable> garde(v);
  TMenuOrvane::VerifierBaseManuellement(v);
  EXPECT_EQ(TChaineVerification::StrOptionsVerification(v->OptionsRecues), u"[OV_AvecMessage..OV_InvocationManuelle]");
  ASSERT_EQ(titres.size(), 1u);
  EXPECT_TRUE(std::regex_match(StringToUtf8(titres[0]),
                               std::regex("Aucune erreur base de données détectée ! \\([0-9]+ ms\\)")))
      << StringToUtf8(titres[0]);
  EXPECT_EQ(textes[0], u"");
  EXPECT_TRUE(v->GetVerificationActive());

  v->SetVerificationActive(false);
  v->Erreur = IPtr<IErreur>(Construire<TErreur>(u"Base incohérente"));
  v->Erreur->AjouterResultat(IPtr<IErreur>(Construire<TErreur>(u"Table A")).get());
  v->Erreur->AjouterResultat(IPtr<IErreur>(Construire<TErreur>(u"Table B")).get());
  TMenuOrvane::VerifierBaseManuellement(v);
  ASSERT_EQ(titres.size(), 2u);
  EXPECT_TRUE(std::regex_match(StringToUtf8(titres[1]), std::regex("Erreur base de données \\([0-9]+ ms\\)")));
  EXPECT_EQ(textes[1], u"Base incohérente\r\n\r\nDétail :\r\nTable A\r\nTable B");
  EXPECT_FALSE(v->GetVerificationActive());
}

TEST_F(MenuOrvaneTest, CorrectionDeLaBase) {
  auto* v = Construire<TVerifiableMenu>();
  IPtr<IVerifiable> garde(v);
  v->Erreur = IPtr<IErreur>(Construire<TErreur>(u"Corrigé"));
  TMenuOrvane::CorrigerBase(v);
  EXPECT_EQ(TChaineVerification::StrOptionsVerification(v->OptionsRecues),
            u"[OV_AvecCorrection,OV_AvecMessage..OV_InvocationManuelle]");
  EXPECT_EQ(titres, (std::vector<String>{u"Correction base de données"}));
  EXPECT_EQ(textes, (std::vector<String>{u"Corrigé"}));  // no sub-result: no detail
  EXPECT_FALSE(v->GetVerificationActive());
  v->Erreur = nullptr;
  TMenuOrvane::CorrigerBase(v);
  EXPECT_EQ(titres.back(), u"Aucune correction nécessaire de la base de données !");
  EXPECT_EQ(textes.back(), u"");
  EXPECT_TRUE(v->GetVerificationActive());
}

TEST_F(MenuOrvaneTest, BasculeDuServiceDesVerifiables) {
  auto* v = Construire<TVerifiableMenu>();
  IPtr<IVerifiable> garde(v);
  auto* element = Construire<TElementMenuEssai>();
  IPtr<IElementMenuACocher> gardeElement(element);
  TMenuOrvane::ActiverDesactiverVerificateurBase(element, v);
  EXPECT_TRUE(element->FCoche);
  EXPECT_TRUE(TSingletonVerifiables::GetServiceActif());
  EXPECT_TRUE(v->GetVerificationActive());
  v->SetVerificationActive(false);
  TMenuOrvane::ActiverDesactiverVerificateurBase(element, v);
  EXPECT_FALSE(element->FCoche);
  EXPECT_FALSE(TSingletonVerifiables::GetServiceActif());
  EXPECT_TRUE(v->GetVerificationActive());
}

}  // namespace
