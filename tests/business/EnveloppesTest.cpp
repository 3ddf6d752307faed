// The success-flag wrapper kinds, through the group wrappers and a recording group service.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "business/toolkit/Enveloppes.h"
#include "business/toolkit/Parcours.h"
#include "business/wrappers/VerAppelsServices.h"
#include "database/services/ServiceKel_Groupe.h"
#include "engine/journal/ResultatOperationTableau.h"
#include "foundation/core/Trace.h"
#include "tables/tables/TableKel_Groupe.h"
#include "tests/business/BaseCouranteEssai.h"

namespace EnveloppesTest {
using namespace ql;
using namespace ql::essai_metier;

// Records every call; raises when told to; creates real group records so that cursors can move.
class TServiceGroupeEssai : public TObjetInterfacable, public virtual IServiceGroupe {
 public:
  explicit TServiceGroupeEssai(TXiGroupe* AGroupes) : TObjetInterfacable(true), Groupes(AGroupes) {}

  void Creer(const String& ANom, bool ACreeParTYM, bool AMAJAuto, Cardinal& ANumeroCree) override {
    Noter("Creer " + StringToUtf8(ANom) + (ACreeParTYM ? " tym" : "") + (AMAJAuto ? " maj" : ""));
    ANumeroCree = BaseCouranteEssai::Creer<TypeGroupe>(Groupes, [&](TypeGroupe& g) { g.NomVERDANE = ANom; });
  }
  void ModifierNomVERDANE(Cardinal N, const String& ANom) override {
    Noter("ModifierNomVERDANE " + std::to_string(N) + " " + StringToUtf8(ANom));
  }
  void ModifierNomGroupeGEP(Cardinal N, const String&) override { Noter("ModifierNomGroupeGEP " + std::to_string(N)); }
  void ModifierMAJAutoDepuisTYM(Cardinal N, bool V) override {
    Noter("ModifierMAJAutoDepuisTYM " + std::to_string(N) + (V ? " oui" : " non"));
  }
  void ModifierGenreNotation(Cardinal N, TypeGenreNotation G) override {
    Noter("ModifierGenreNotation " + std::to_string(N) + " " + std::to_string(Integer(G)));
  }
  void ActualiserGenreNotation(Cardinal N) override { Noter("ActualiserGenreNotation " + std::to_string(N)); }
  IPtr<IResultat> ReinitialiserNomsGroupeGEP(TypeOptionOperationTableau O) override {
    Noter("ReinitialiserNomsGroupeGEP " + std::to_string(Integer(O)));
    return Resultat({});
  }
  IPtr<IResultat> SupprimerTableau(TOpenArray<Cardinal> T, TypeOptionOperationTableau O) override {
    std::string s = "SupprimerTableau";
    for (Cardinal n : T) s += " " + std::to_string(n);
    Noter(s + " option " + std::to_string(Integer(O)));
    return Resultat(T);
  }

  TXiGroupe* Groupes;
  std::vector<std::string> Appels;
  bool Lever = false;
  bool ResultatNil = true;
  Cardinal ElementEnEchec = 0;

 private:
  void Noter(const std::string& AAppel) {
    Appels.push_back(AAppel);
    if (Lever) throw Exception(u"refusé par le service");
  }
  IPtr<IResultat> Resultat(TOpenArray<Cardinal> T) {
    if (ResultatNil && ElementEnEchec == 0) return nullptr;
    IPtr<TResultatOperationTableau> r(Construire<TResultatOperationTableau>());
    for (Cardinal n : T) n == ElementEnEchec ? r->AjouterElementEnErreur(n) : r->AjouterSucces();
    if (ElementEnEchec != 0 && T.empty()) r->AjouterElementEnErreur(ElementEnEchec);
    return IPtr<IResultat>(r.get());
  }
};

class Enveloppes : public ::testing::Test {
 protected:
  void SetUp() override {
    Service = IPtr<TServiceGroupeEssai>(Construire<TServiceGroupeEssai>(B.Base->XiGroupe));
    B.Recenser<IServiceGroupe>(Service.get());
    TTraceurParDefaut::Traceur()->SetOnTraceChangeEvent(TTraceChangeEvent(this, &Enveloppes::SurTrace));
  }
  void TearDown() override { TTraceurParDefaut::Traceur()->SetOnTraceChangeEvent(TTraceChangeEvent()); }
  void SurTrace(TCustomTraceur*, const String& ALigne) { Traces.push_back(StringToUtf8(ALigne)); }
  Cardinal GroupeCourant() { return Parcours::NumeroCourant(B.Base->XiGroupe); }

  BaseCouranteEssai B;
  IPtr<TServiceGroupeEssai> Service;
  std::vector<std::string> Traces;
};

TEST_F(Enveloppes, AppelSimpleVraiOuFauxSelonLException) {
  struct Cas {
    bool Lever;
    bool Attendu;
  };
  for (const Cas c : {Cas{false, true}, Cas{true, false}}) {
    Service->Lever = c.Lever;
    Service->Appels.clear();
    Traces.clear();
    EXPECT_EQ(VerAppelsServices::ModifierNomVERDANEGroupe(7, u"3A1"), c.Attendu);
    EXPECT_EQ(VerAppelsServices::ModifierGenreNotationGroupe(7, TypeGenreNotation::Semestrielle), c.Attendu);
    EXPECT_EQ(VerAppelsServices::ModifierMAJAutoDepuisTYMGroupe(7, true), c.Attendu);
    EXPECT_EQ(Service->Appels, (std::vector<std::string>{"ModifierNomVERDANE 7 3A1", "ModifierGenreNotation 7 2",
                                                          "ModifierMAJAutoDepuisTYM 7 oui"}));
    // Each swallowed failure leaves its text in the trace.
    EXPECT_EQ(Traces.size(), c.Lever ? 3u : 0u);
    if (c.Lever) {
      EXPECT_NE(Traces[0].find("refusé par le service"), std::string::npos);
    }
  }
}

TEST_F(Enveloppes, SansServiceRecenseLEnveloppeRepondFaux) {
  B.Registre->DefinirProxy(IServiceGroupe::IID, nullptr);
  EXPECT_FALSE(VerAppelsServices::ActualiserGenreNotationGroupe(1));
  EXPECT_EQ(VerAppelsServices::CreerGroupe(u"G", false, false), 0u);
  EXPECT_FALSE(VerAppelsServices::SupprimerGroupes({1}));
  ASSERT_FALSE(Traces.empty());
  EXPECT_NE(Traces[0].find("Service non recens"), std::string::npos);
}

TEST_F(Enveloppes, CreationRendLeNumeroEtPlaceLeCurseur) {
  const Cardinal n = VerAppelsServices::CreerGroupe(u"G1", true, false);
  EXPECT_NE(n, 0u);
  EXPECT_EQ(Service->Appels.back(), "Creer G1 tym");
  EXPECT_EQ(GroupeCourant(), 0u);  // kind N does not move the cursor

  EXPECT_TRUE(VerAppelsServices::CreerEtAccederGroupe(u"G2", false, true));
  const Cardinal g2 = GroupeCourant();
  EXPECT_NE(g2, 0u);
  EXPECT_NE(g2, n);

  // A refused creation answers 0 / false and leaves the cursor where it was.
  Service->Lever = true;
  EXPECT_EQ(VerAppelsServices::CreerGroupe(u"G3", false, false), 0u);
  EXPECT_FALSE(VerAppelsServices::CreerEtAccederGroupe(u"G4", false, false));
  EXPECT_EQ(GroupeCourant(), g2);
}

TEST_F(Enveloppes, CourantPasseLeNumeroSousLeCurseur) {
  const Cardinal g = BaseCouranteEssai::Creer<TypeGroupe>(B.Base->XiGroupe);
  Parcours::Acceder(B.Base->XiGroupe, g);
  EXPECT_TRUE(VerAppelsServices::ModifierNomVERDANEGroupeCourant(u"X"));
  EXPECT_TRUE(VerAppelsServices::ModifierGenreNotationGroupeCourant(TypeGenreNotation::Annuelle));
  EXPECT_EQ(Service->Appels, (std::vector<std::string>{"ModifierNomVERDANE " + std::to_string(g) + " X",
                                                        "ModifierGenreNotation " + std::to_string(g) + " 3"}));
}

TEST_F(Enveloppes, TableauVideSansAppelEtEchecSignale) {
  struct Cas {
    std::vector<Cardinal> Tableau;
    bool Lever;
    bool ResultatNil;
    Cardinal Echec;
    bool Attendu;
    bool Appele;
  };
  const Cas cas[] = {
      {{}, false, true, 0, true, false},         // empty: true, no call
      {{}, true, true, 0, true, false},          // empty: no call, so nothing can fail
      {{4, 5}, false, true, 0, true, true},      // nil result: no failure
      {{4, 5}, false, false, 0, true, true},     // a result without failure
      {{4, 5, 6}, false, false, 5, false, true}, // one element failed, the others were done
      {{4}, true, true, 0, false, true},         // raised
  };
  for (const Cas& c : cas) {
    Service->Appels.clear();
    Service->Lever = c.Lever;
    Service->ResultatNil = c.ResultatNil;
    Service->ElementEnEchec = c.Echec;
    EXPECT_EQ(VerAppelsServices::SupprimerGroupes(TOpenArray<Cardinal>(c.Tableau.data(), c.Tableau.size())), c.Attendu);
    EXPECT_EQ(!Service->Appels.empty(), c.Appele);
    if (c.Appele) {
      EXPECT_NE(Service->Appels[0].find("option 1"), std::string::npos) << Service->Appels[0];
    }
  }
}

TEST_F(Enveloppes, LeTableauSansTableauEstToujoursAppele) {
  EXPECT_TRUE(VerAppelsServices::ReinitialiserNomsGroupeGEP());
  EXPECT_EQ(Service->Appels, (std::vector<std::string>{"ReinitialiserNomsGroupeGEP 1"}));
  Service->ElementEnEchec = 3;
  EXPECT_FALSE(VerAppelsServices::ReinitialiserNomsGroupeGEP());
}

}  // namespace EnveloppesTest
