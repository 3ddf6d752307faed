// Company texts: the name with its contact person, the address and its one-line form, the
// contact person's names and telephones, trades in the order of their links, the insurer (empty
// when it is no more), the head office's texts through the company, the message interface (never a
// département), and the empty text of an unknown company.
#include <gtest/gtest.h>

#include "queries/texts/RequetesVisu_Entreprise.h"
#include "tables/tables/TableKel_Civilite.h"
#include "tables/tables/TableKel_CompagnieAssurance.h"
#include "tables/tables/TableKel_Coordonnees.h"
#include "tables/tables/TableKel_DomaineProfessionnel.h"
#include "tables/tables/TableKel_Entreprise.h"
#include "tables/tables/TableKel_Metier.h"
#include "tables/tables/TableKel_RelationEntrepriseMetier.h"
#include "tables/tables/TableKel_SiegeSocial.h"
#include "tables/tables/TableKel_Ville.h"
#include "tests/queries/BaseRequetesEssai.h"

namespace ql {
namespace RequetesVisuEntrepriseTest {

using namespace BaseRequetesEssai;
using M = TypeModeNomEtPrenom;

class RequetesVisuEntrepriseTest : public ::testing::Test {
 protected:
  Possede<TBaseXiVer> Base = CreerBase();
  TBaseXiVer& B = *Base;
  const TRequetesVisuEntreprise& R = *Base->RequetesVisuEntreprise;

  Cardinal Coordonnees(const char16_t* AAdresse1, const char16_t* AVille = nullptr) {
    TypeCoordonnees c = B.XiCoordonnees->NouvelArticle();
    c.Adresse1 = AAdresse1;
    c.CodePostal = u"69001";
    c.NumeroVille = c.NumeroDepartement = c.NumeroPays = 0;
    c.TelephoneFixe = u"0478000000";
    c.Email = u"contact@garage.fr";
    if (AVille) {
      TypeVille v = B.XiVille->NouvelArticle();
      v.Libelle = AVille;
      v.NumeroDepartement = 0;
      c.NumeroVille = Creer(B.XiVille, v);
    }
    return Creer(B.XiCoordonnees, c);
  }
  Cardinal Metier(const char16_t* ALibelle) {
    TypeMetier m = B.XiMetier->NouvelArticle();
    m.Libelle = ALibelle;
    return Creer(B.XiMetier, m);
  }
  void Exerce(Cardinal AEntreprise, Cardinal AMetier) {
    TypeRelationEntrepriseMetier r = B.XiRelationEntrepriseMetier->NouvelArticle();
    r.NumeroEntreprise = AEntreprise;
    r.NumeroMetier = AMetier;
    Creer(B.XiRelationEntrepriseMetier, r);
  }
  TypeEntreprise Entreprise(const char16_t* ARaisonSociale) {
    TypeEntreprise e = B.XiEntreprise->NouvelArticle();
    e.RaisonSociale = ARaisonSociale;
    e.NumeroCoordonnees = e.NumeroDomaineProfessionnel = e.NumeroCiviliteResponsable = 0;
    e.NumeroFonctionResponsable = e.NumeroCompagnieAssurance = e.NumeroSiegeSocial = 0;
    return e;
  }
};

TEST_F(RequetesVisuEntrepriseTest, EntrepriseEtResponsable) {
  TypeCivilite civ = B.XiCivilite->NouvelArticle();
  civ.Nom = u"M.";
  TypeCompagnieAssurance a = B.XiCompagnieAssurance->NouvelArticle();
  a.Nom = u"MUTUELLE";
  TypeDomaineProfessionnel d = B.XiDomaineProfessionnel->NouvelArticle();
  d.Libelle = u"Automobile";
  TypeEntreprise e = Entreprise(u"GARAGE DU CENTRE");
  e.NumeroCoordonnees = Coordonnees(u"12 rue Haute", u"Lyon");
  e.NumeroCiviliteResponsable = Creer(B.XiCivilite, civ);
  e.NomResponsable = u"BERNARD";
  e.PrenomResponsable = u"Paul";
  e.NumeroCompagnieAssurance = Creer(B.XiCompagnieAssurance, a);
  e.NumeroDomaineProfessionnel = Creer(B.XiDomaineProfessionnel, d);
  e.TelephoneFixeResponsable = u"0102030405";
  e.EmailResponsable = u"pb@garage.fr";
  e.TelephoneMobileResponsable = {u"+33", u"0612345678"};
  e.Commentaire = u"Ouvert\r\nle samedi";
  e.NoSIRET = u"111";
  e.NoURSSAF = u"222";
  e.NoAPE = u"45.20A";
  e.PoliceAssurance = u"P-7";
  e.Hebergement = true;
  const Cardinal garage = Creer(B.XiEntreprise, e);
  TypeEntreprise sansContact = Entreprise(u"BOULANGERIE");
  sansContact.NumeroCoordonnees = Coordonnees(u"");
  const Cardinal boulangerie = Creer(B.XiEntreprise, sansContact);
  // Its insurer was deleted behind it: the number designates no record.
  sansContact.NumeroCompagnieAssurance = 9999;
  B.XiEntreprise->RemplacerArticle(boulangerie, sansContact);

  struct Cas {
    Cardinal Entreprise;
    const char16_t *NomEtResponsable, *Adresse1, *SurUneLigne, *Ville, *Domaine, *Compagnie, *Civilite, *NomPrenom,
        *Portable, *Commentaire;
    bool Hebergement;
  };
  for (const Cas& k :
       {Cas{garage, u"GARAGE DU CENTRE, M. BERNARD", u"12 rue Haute", u"12 rue Haute   ", u"Lyon", u"Automobile",
            u"MUTUELLE", u"M.", u"BERNARD Paul", u"(+33) 06 12 34 56 78", u"Ouvert le samedi", true},
        Cas{boulangerie, u"BOULANGERIE", u"", u"   ", u"", u"", u"", u"", u"", u"", u"", false},
        Cas{0, u"", u"", u"", u"", u"", u"", u"", u"", u"", u"", false},
        Cas{9999, u"", u"", u"", u"", u"", u"", u"", u"", u"", u"", false}}) {
    SCOPED_TRACE(k.Entreprise);
    EXPECT_EQ(R.StrNomEntrepriseEtResponsable(k.Entreprise), k.NomEtResponsable);
    EXPECT_EQ(R.StrAdresse1(k.Entreprise), k.Adresse1);
    EXPECT_EQ(R.StrAdresseSurUneLigne(k.Entreprise), k.SurUneLigne);
    EXPECT_EQ(R.StrVille(k.Entreprise), k.Ville);
    EXPECT_EQ(R.StrDomaineProfessionnel(k.Entreprise), k.Domaine);
    EXPECT_EQ(R.StrCompagnieAssurance(k.Entreprise), k.Compagnie);
    EXPECT_EQ(R.StrCiviliteResponsable(k.Entreprise), k.Civilite);
    EXPECT_EQ(R.StrNomEtPrenomResponsable(k.Entreprise, M::MNP_Nom_Prenom), k.NomPrenom);
    EXPECT_EQ(R.StrTelephonePortableResponsable(k.Entreprise), k.Portable);
    EXPECT_EQ(R.StrCommentaire(k.Entreprise, false), k.Commentaire);
    EXPECT_EQ(R.EstHebergement(k.Entreprise), k.Hebergement);
    EXPECT_EQ(R.StrCodeDepartement(k.Entreprise), u"");
  }
  EXPECT_EQ(R.StrNomEntreprise(garage), u"GARAGE DU CENTRE");
  EXPECT_EQ(R.StrCommentaire(garage, true), u"Ouvert\r\nle samedi");
  EXPECT_EQ(R.StrNomResponsable(garage), u"BERNARD");
  EXPECT_EQ(R.StrPrenomResponsable(garage), u"Paul");
  EXPECT_EQ(R.StrEmailResponsable(garage), u"pb@garage.fr");
  EXPECT_EQ(R.StrCodePostal(garage), u"69001");
  EXPECT_EQ(R.StrEmail(garage), u"contact@garage.fr");
  EXPECT_EQ(R.StrTelephoneFixe(garage, true), u"04 78 00 00 00");
  EXPECT_EQ(R.StrSIRET(garage) + R.StrURSSAF(garage) + R.StrAPE(garage) + R.StrPoliceAssurance(garage),
            u"11122245.20AP-7");
  // The record in hand gives what its number gives.
  EXPECT_EQ(R.StrNomEntrepriseEtResponsable(e), u"GARAGE DU CENTRE, M. BERNARD");
  EXPECT_EQ(R.StrNomEtPrenomSelonMode(e, M::MNP_Civ_Nom_Prenom), u"M. BERNARD Paul");
}

TEST_F(RequetesVisuEntrepriseTest, TelephonesDuResponsable) {
  TypeEntreprise e = Entreprise(u"GARAGE");
  e.TelephoneFixeResponsable = u"0102030405";
  const Cardinal avec = Creer(B.XiEntreprise, e);
  const Cardinal sans = Creer(B.XiEntreprise, Entreprise(u"VIDE"));
  struct Cas {
    Cardinal Entreprise;
    bool Formate;
    const char16_t *Fixe, *Fax;
  };
  for (const Cas& k : {Cas{avec, true, u"01 02 03 04 05", u""}, Cas{avec, false, u"0102030405", u""},
                       Cas{sans, true, u"", u""}, Cas{0, true, u"", u""}}) {
    EXPECT_EQ(R.StrTelephoneFixeResponsable(k.Entreprise, k.Formate), k.Fixe);
    EXPECT_EQ(R.StrFaxResponsable(k.Entreprise, k.Formate), k.Fax);
  }
}

TEST_F(RequetesVisuEntrepriseTest, MetiersDansLOrdreDesLiens) {
  const Cardinal boulanger = Metier(u"Boulanger"), patissier = Metier(u"Pâtissier"), vendeur = Metier(u"Vendeur");
  const Cardinal boulangerie = Creer(B.XiEntreprise, Entreprise(u"BOULANGERIE"));
  const Cardinal autre = Creer(B.XiEntreprise, Entreprise(u"AUTRE"));
  Exerce(boulangerie, vendeur);
  Exerce(boulangerie, boulanger);
  Exerce(autre, patissier);
  Exerce(boulangerie, patissier);
  EXPECT_EQ(R.StrMetiersDEntreprise(boulangerie), u"Boulanger,Pâtissier,Vendeur");
  EXPECT_EQ(R.StrMetiersDEntreprise(autre), u"Pâtissier");
  EXPECT_EQ(R.StrMetiersDEntreprise(0), u"");
}

TEST_F(RequetesVisuEntrepriseTest, SiegeSocialParLEntreprise) {
  TypeSiegeSocial s = B.XiSiegeSocial->NouvelArticle();
  s.Nom = u"HOLDING";
  s.NumeroCoordonnees = Coordonnees(u"2 avenue Foch", u"Paris");
  s.NumeroCompagnieAssurance = 0;
  s.NoSIRET = u"999";
  TypeEntreprise filiale = Entreprise(u"FILIALE");
  filiale.NumeroSiegeSocial = Creer(B.XiSiegeSocial, s);
  const Cardinal avec = Creer(B.XiEntreprise, filiale), sans = Creer(B.XiEntreprise, Entreprise(u"SEULE"));
  struct Cas {
    Cardinal Entreprise;
    const char16_t *Nom, *Adresse1, *Ville, *Siret;
  };
  for (const Cas& k : {Cas{avec, u"HOLDING", u"2 avenue Foch", u"Paris", u"999"}, Cas{sans, u"", u"", u"", u""},
                       Cas{9999, u"", u"", u"", u""}}) {
    EXPECT_EQ(R.StrNomSiegeSocial(k.Entreprise), k.Nom);
    EXPECT_EQ(R.StrAdresse1SiegeSocial(k.Entreprise), k.Adresse1);
    EXPECT_EQ(R.StrVilleSiegeSocial(k.Entreprise), k.Ville);
    EXPECT_EQ(R.StrSIRETSiegeSocial(k.Entreprise), k.Siret);
  }
}

TEST_F(RequetesVisuEntrepriseTest, DestinataireDeMessages) {
  TypeCivilite civ = B.XiCivilite->NouvelArticle();
  civ.Nom = u"Mme";
  TypeEntreprise e = Entreprise(u"PRESSING");
  e.NumeroCiviliteResponsable = Creer(B.XiCivilite, civ);
  e.NomResponsable = u"LEROY";
  e.PrenomResponsable = u"Anne";
  e.NumeroCoordonnees = Coordonnees(u"3 quai Sud", u"Lyon");
  const Cardinal pressing = Creer(B.XiEntreprise, e);
  IRequetesVisuIndividuMessage& m = *Base->RequetesVisuEntreprise;
  EXPECT_EQ(m.CiviliteIndividuNumero(pressing), u"Mme");
  EXPECT_EQ(m.NomEtPrenomIndividuNumero(pressing, Byte(M::MNP_Civ_Nom)), u"Mme LEROY");
  EXPECT_EQ(m.Adresse1IndividuNumero(pressing), u"3 quai Sud");
  EXPECT_EQ(m.CodePostalIndividuNumero(pressing), u"69001");
  EXPECT_EQ(m.VilleIndividuNumero(pressing), u"Lyon");
  EXPECT_EQ(m.DepartementIndividuNumero(pressing), u"");
  EXPECT_EQ(m.NomEtPrenomIndividuNumero(0, Byte(M::MNP_Civ_Nom)), u"");
}

}  // namespace RequetesVisuEntrepriseTest
}  // namespace ql
