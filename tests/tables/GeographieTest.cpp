// Departments, countries, towns, contact details and the contact parameters.
#include <gtest/gtest.h>

#include "EtablissementsEssai.h"
#include "foundation/values/DictionnaireParametres.h"
#include "foundation/values/ParametreString.h"

namespace ql {
namespace GeographieTest {

TEST(Departement, NormaliserCode) {
  struct Cas {
    const char16_t* Code;
    const char16_t* Attendu;
  };
  const Cas cas[] = {{u" 1 ", u"001"}, {u"75", u"075"}, {u"2a", u"2A"},  {u"971", u"971"},
                     {u"", u""},       {u"\t5\n", u"005"}, {u"2B", u"2B"}, {u"1234", u"1234"}};
  for (const Cas& c : cas)
    EXPECT_EQ(TableKel_Departement::NormaliserCodeDepartement(c.Code), c.Attendu) << StringToUtf8(c.Code);
}

class GeographieTest : public ::testing::Test, protected EtablissementsEssai::TCoordonneesEssai {
 protected:
  GeographieTest() {
    Contact->InitialiserParDefaut();
    Villes->DeclarerReferences();
    Coordonnees->DeclarerReferences();
    Paris = AjouterDepartement(u"075", u"Paris");
    Essonne = AjouterDepartement(u"091", u"Essonne");
    France = AjouterPays(u"FR", u"France", u"Française");
  }
  Cardinal AjouterDepartement(const String& ACode, const String& ALibelle) {
    TypeDepartement d = Departements->NouvelArticle();
    d.Code = ACode;
    d.Libelle = ALibelle;
    return Departements->Creer(d);
  }
  Cardinal AjouterPays(const String& ACode, const String& ANom, const String& ANationalite) {
    TypePays p = Pays->NouvelArticle();
    p.Code = ACode;
    p.Nom = ANom;
    p.Nationalite = ANationalite;
    return Pays->Creer(p);
  }
  Cardinal AjouterVille(const String& ALibelle, Cardinal ADepartement) {
    TypeVille v = Villes->NouvelArticle();
    v.Libelle = ALibelle;
    v.NumeroDepartement = ADepartement;
    return Villes->Creer(v);
  }

  Cardinal Paris, Essonne, France;
};

TEST_F(GeographieTest, DepartementsEtPays) {
  EXPECT_EQ(Departements->ChercherParCode(u"75"), Paris);
  EXPECT_EQ(Departements->ChercherParCodeExact(u"75"), 0u);
  EXPECT_EQ(Departements->ChercherParCode(u" 91"), Essonne);
  EXPECT_EQ(Departements->CodeDepartement(Essonne), u"091");
  EXPECT_EQ(Departements->CodeDepartement(99), u"");
  EXPECT_THROW(AjouterDepartement(u"075", u"Autre"), EExceptionCreationImpossible);

  EXPECT_EQ(Pays->ChercherParNom(u"FRANCE"), France);
  EXPECT_EQ(Pays->NomPays(France), u"France");
  EXPECT_EQ(Pays->NomPays(0), u"");
  // Nationality and name are unique; the code is not.
  EXPECT_THROW(AjouterPays(u"XX", u"Autre", u"Française"), EExceptionCreationImpossible);
  EXPECT_NE(AjouterPays(u"FR", u"Guyane", u"Guyanaise"), 0u);
}

TEST_F(GeographieTest, VillesEtRechercheTolerante) {
  const Cardinal evryEssonne = AjouterVille(u"Évry", Essonne);
  const Cardinal etampes = AjouterVille(u"Étampes", Essonne);
  const Cardinal paris = AjouterVille(u"Paris", Paris);
  const Cardinal sansDepartement = AjouterVille(u"Tahiti", 0);
  EXPECT_THROW(AjouterVille(u"ÉVRY", Essonne), EExceptionCreationImpossible);
  EXPECT_THROW(AjouterVille(u"Lyon", 77), EExceptionReferencementInvalide);

  EXPECT_EQ(Villes->ChercherParLibelleDepartement(u"évry", Essonne), evryEssonne);
  EXPECT_EQ(Villes->ChercherParLibelleDepartement(u"Évry", Paris), 0u);
  EXPECT_EQ(Villes->ListeParDepartement(Essonne), (std::vector<Cardinal>{evryEssonne, etampes}));

  EXPECT_EQ(Villes->SelectionParLibelle(u"EVRY", false), evryEssonne);
  EXPECT_EQ(Villes->SelectionParLibelle(u"etampes", false), etampes);
  EXPECT_EQ(Villes->SelectionParLibelle(u"Evr", false), 0u);
  EXPECT_EQ(Villes->SelectionParLibelle(u"evry", true), 0u);  // it has a department
  EXPECT_EQ(Villes->SelectionParLibelle(u"tahiti", true), sansDepartement);
  // The same label in a second department: accepted, and the label becomes ambiguous.
  AjouterVille(u"Evry", Paris);
  EXPECT_EQ(Villes->SelectionParLibelle(u"Évry", false), 0u);

  EXPECT_EQ(Villes->LibelleVille(paris), u"Paris");
  EXPECT_EQ(Villes->LibelleVilleEtDepartement(paris), u"Paris (075)");
  EXPECT_EQ(Villes->LibelleVilleEtDepartement(sansDepartement), u"Tahiti");
  EXPECT_EQ(Villes->CodeDepartementEtLibelleVille(paris), u"075 Paris");
  EXPECT_EQ(Villes->CodeDepartementEtLibelleVille(sansDepartement), u"Tahiti");
  EXPECT_EQ(Villes->LibelleVilleEtDepartement(999), u"");
  EXPECT_EQ(Villes->CodeDepartementEtLibelleVille(0), u"");
  // A department with towns cannot go.
  EXPECT_THROW(Departements->Supprimer(Essonne), EExceptionReferencementArticleSurSuppression);
}

TEST_F(GeographieTest, CoordonneesParDefautEtAccesseurs) {
  TypeCoordonnees c = Coordonnees->NouvelArticle();
  EXPECT_TRUE(bool(c.CourrierPapierAutorise));
  EXPECT_FALSE(bool(c.SMSAutorise));
  EXPECT_FALSE(bool(c.EmailAutorise));
  EXPECT_FALSE(bool(c.AdressePrivee));
  EXPECT_EQ(c.TelephonePortable.Indicatif, u"+33");

  const Cardinal evry = AjouterVille(u"Évry", Essonne);
  c.NumeroVille = evry;
  c.NumeroPays = France;
  c.Email = u"vie.scolaire@example.org";
  const Cardinal n = Coordonnees->Creer(c);
  TypeCoordonnees d = Coordonnees->NouvelArticle();
  d.NumeroDepartement = Paris;
  d.NumeroVille = evry;
  const Cardinal m = Coordonnees->Creer(d);

  EXPECT_EQ(Coordonnees->NumeroDepartementEffectif(n), Essonne);  // from its town
  EXPECT_EQ(Coordonnees->NumeroDepartementEffectif(m), Paris);    // its own comes first
  EXPECT_THROW(Coordonnees->NumeroDepartementEffectif(99), EExceptionArticleInexistant);
  EXPECT_EQ(Coordonnees->ListeParVille(evry), (std::vector<Cardinal>{n, m}));
  EXPECT_EQ(Coordonnees->ListeParDepartement(Paris), std::vector<Cardinal>{m});
  EXPECT_EQ(Coordonnees->ListeParPays(France), std::vector<Cardinal>{n});
  EXPECT_EQ(Coordonnees->LibelleVilleCoordonnees(n), u"Évry");
  EXPECT_EQ(Coordonnees->NomPaysCoordonnees(n), u"France");
  EXPECT_EQ(Coordonnees->NomPaysCoordonnees(m), u"");
  EXPECT_EQ(Coordonnees->EmailCoordonnees(n), u"vie.scolaire@example.org");
  EXPECT_EQ(Coordonnees->EmailCoordonnees(77), u"");
  EXPECT_EQ(Coordonnees->NumeroVilleCoordonnees(77), 0u);
  EXPECT_THROW(Villes->Supprimer(evry), EExceptionReferencementArticleSurSuppression);

  // The prefix read at creation time.
  Contact->SetIndicatifTelephonique(u"+262");
  EXPECT_EQ(Coordonnees->NouvelArticle().TelephonePortable.Indicatif, u"+262");
}

class TPersistanceContactEssai : public TObjetInterfacable, public virtual IPersistanceParametresBase {
 public:
  TPersistanceContactEssai() : TObjetInterfacable(false) {}
  void DebuterModification() override { ++Debuts; }
  void EnregistrerModification(Integer AIdentifiant, const TableauParametres& AParametres,
                               bool) override {
    ASSERT_EQ(AParametres.size(), 1u);
    auto* p = dynamic_cast<TParametreString*>(AParametres[0].get());
    ASSERT_NE(p, nullptr);
    Ordres.push_back({AIdentifiant, p->GetNom(), p->GetValeur()});
  }
  bool EnregistrementInutile() override { return Rejeu; }
  struct Ordre {
    Integer Id;
    String Nom, Valeur;
    bool operator==(const Ordre&) const = default;
  };
  Integer Debuts = 0;
  bool Rejeu = false;
  std::vector<Ordre> Ordres;
};

TEST(ParametresContact, IndicatifEtOrdres) {
  Possede<TPersistanceContactEssai> persistance = CreerPossede<TPersistanceContactEssai>();
  Possede<TParametresContact> p = CreerPossede<TParametresContact>();
  p->SetPersistance(persistance.get());
  p->InitialiserParDefaut();
  EXPECT_EQ(p->GetIndicatifTelephonique(), u"+33");
  EXPECT_EQ(persistance->Debuts, 0);  // defaults record nothing

  p->SetIndicatifTelephonique(u"+33");
  EXPECT_TRUE(persistance->Ordres.empty());
  p->SetIndicatifTelephonique(u"+590");
  EXPECT_EQ(persistance->Ordres, (std::vector<TPersistanceContactEssai::Ordre>{{0, u"", u"+590"}}));

  // Replayed orders: applied through the setter, not recorded again; unknown ids ignored.
  persistance->Rejeu = true;
  TDictionnaireParametres ordre;
  ordre.AddOrSetValue(u"", Construire<TParametreString>(u"", String(u"+687")));
  p->AppliquerParametre(0, ordre);
  EXPECT_EQ(p->GetIndicatifTelephonique(), u"+687");
  p->AppliquerParametre(1, ordre);
  p->AppliquerParametre(-5, ordre);
  EXPECT_EQ(p->GetIndicatifTelephonique(), u"+687");
  EXPECT_EQ(persistance->Ordres.size(), 1u);
  p->SetPersistance(nullptr);
}

}  // namespace GeographieTest
}  // namespace ql
