// Dossier elements: the by-kind reference to the attached event, the finders the write services
// of punishments and sanctions rely on, and the staff member behind an element.
#include <gtest/gtest.h>

#include "tables/tables/TableKel_ActeurDossier.h"
#include "tables/tables/TableKel_Communication.h"
#include "tables/tables/TableKel_Dossier.h"
#include "tables/tables/TableKel_ElementDossier.h"
#include "tables/tables/TableKel_LieuDossier.h"
#include "tables/tables/TableKel_NaturePunition.h"
#include "tables/tables/TableKel_NatureSanction.h"
#include "tables/tables/TableKel_ObjetDossier.h"
#include "tables/tables/TableKel_Punition.h"
#include "tables/tables/TableKel_Sanction.h"
#include "tests/tables/VieScolaireEssai.h"

namespace ql {
namespace ElementsDossierTest {

using GE = TypeGenreElementDossier;
using V = std::vector<Cardinal>;

class ElementsDossierTest : public ::testing::Test, public TVieScolaireEssai {
 protected:
  ElementsDossierTest() {
    Assoc.Declarer(GE::GE_Absence, Absences.get());
    Assoc.Declarer(GE::GE_Retard, Retards.get());
    Assoc.Declarer(GE::GE_Dispense, Dispenses.get());
    Assoc.Declarer(GE::GE_Punition, Punitions.get());
    Assoc.Declarer(GE::GE_Sanction, Sanctions.get());
    Assoc.Declarer(GE::GE_Communication, Communications.get());
    Elements->SetAssocGenres(&Assoc);
    for (TXiClientServeur_* t :
         std::initializer_list<TXiClientServeur_*>{Dossiers.get(), NaturesPunition.get(), Punitions.get(),
                                                   NaturesSanction.get(), Sanctions.get(), Elements.get()})
      t->DeclarerReferences();
    Alice = AjouterEleve(u"Alice");
    Surveillant = AjouterPersonnel(u"Martin");
    Cpe = AjouterPersonnel(u"Durand");
    Insulte = Objet(u"Insulte", true);
    Bavardage = Objet(u"Bavardage", false);
    TypeNaturePunition np = NaturesPunition->NouvelArticle();
    np.Libelle = u"Retenue";
    Retenue = NaturesPunition->Creer(np);
    TypeNatureSanction ns = NaturesSanction->NouvelArticle();
    ns.Libelle = u"Exclusion";
    Exclusion = NaturesSanction->Creer(ns);
  }
  Cardinal Objet(const String& ALibelle, bool ADossierObligatoire) {
    TypeObjetDossier o = Objets->NouvelArticle();
    o.Libelle = ALibelle;
    o.DossierObligatoire = ADossierObligatoire;
    return Objets->Creer(o);
  }
  Cardinal Dossier(Cardinal AObjet) {
    TypeDossier d = Dossiers->NouvelArticle();
    d.NumeroEleve = Alice;
    d.NumeroObjetDossier = AObjet;
    return Dossiers->Creer(d);
  }
  Cardinal Punition(Cardinal AObjet) {
    TypePunition p = Punitions->NouvelArticle();
    p.NumeroEleve = Alice;
    p.NumeroNaturePunition = Retenue;
    p.NumeroObjetDossier = AObjet;
    p.NumeroPersonnelDemandeur = Surveillant;
    return Punitions->Creer(p);
  }
  Cardinal Sanction(Cardinal AObjet) {
    TypeSanction s = Sanctions->NouvelArticle();
    s.NumeroEleve = Alice;
    s.NumeroNatureSanction = Exclusion;
    s.NumeroObjetDossier = AObjet;
    s.NumeroPersonnel = Cpe;
    return Sanctions->Creer(s);
  }
  Cardinal Retard() {
    TypeRetard r = Retards->NouvelArticle();
    r.NumeroEleve = Alice;
    return Retards->Creer(r);
  }
  Cardinal Absence() {
    TypeAbsenceEleve a = Absences->NouvelArticle();
    a.NumeroEleve = Alice;
    return Absences->Creer(a);
  }
  Cardinal Communication(Cardinal APersonnel) {
    TypeCommunication c = Communications->NouvelArticle();
    c.NumeroEleve = Alice;
    c.NumeroPersonnel = APersonnel;
    return Communications->Creer(c);
  }
  Cardinal Element(Cardinal ADossier, GE AGenre, Cardinal AElement) {
    TypeElementDossier e = Elements->NouvelArticle();
    e.NumeroDossier = ADossier;
    e.GenreElement = AGenre;
    e.NumeroElement = AElement;
    return Elements->Creer(e);
  }

  Possede<TXiActeurDossier> Acteurs = CreerPossede<TXiActeurDossier>();
  Possede<TXiLieuDossier> Lieux = CreerPossede<TXiLieuDossier>();
  Possede<TXiObjetDossier> Objets = CreerPossede<TXiObjetDossier>();
  Possede<TXiDossier> Dossiers = CreerPossede<TXiDossier>(Acteurs.get(), Eleves.get(), Lieux.get(), Objets.get(),
                                                          Personnels.get(), Professeurs.get());
  Possede<TXiNaturePunition> NaturesPunition = CreerPossede<TXiNaturePunition>(LettresTypes.get(), SMSTypes.get());
  Possede<TXiPunition> Punitions =
      CreerPossede<TXiPunition>(Eleves.get(), LettresTypes.get(), Matieres.get(), NaturesPunition.get(), Objets.get(),
                                Personnels.get(), Professeurs.get(), SMSTypes.get());
  Possede<TXiNatureSanction> NaturesSanction = CreerPossede<TXiNatureSanction>(LettresTypes.get(), SMSTypes.get());
  Possede<TXiSanction> Sanctions = CreerPossede<TXiSanction>(Eleves.get(), LettresTypes.get(), NaturesSanction.get(),
                                                             Objets.get(), Personnels.get(), SMSTypes.get());
  // Its own references (the letters sent) are not the point here.
  Possede<TXiCommunication> Communications =
      CreerPossede<TXiCommunication>(Eleves.get(), nullptr, Medias.get(), Personnels.get(), SMSTypes.get());
  Possede<TXiElementDossier> Elements =
      CreerPossede<TXiElementDossier>(Absences.get(), Communications.get(), Dispenses.get(), Dossiers.get(),
                                      Punitions.get(), Retards.get(), Sanctions.get());
  Cardinal Alice = 0, Surveillant = 0, Cpe = 0, Insulte = 0, Bavardage = 0, Retenue = 0, Exclusion = 0;
};

TEST_F(ElementsDossierTest, ReferenceParGenreEtSuppressionsRefusees) {
  const TypeElementDossier neuf = Elements->NouvelArticle();
  EXPECT_EQ(neuf.NumeroDossier + neuf.NumeroElement, 0u);
  EXPECT_FALSE(neuf.PublicationWeb);
  const Cardinal dossier = Dossier(Insulte);
  const Cardinal retard = Retard();
  // No punishment bears that number: refused as a punishment, accepted as a lateness.
  ASSERT_EQ(Punitions->ListeNumerosArticles().size(), 0u);
  EXPECT_THROW(Element(dossier, GE::GE_Punition, retard), EExceptionReferencementInvalide);
  const Cardinal e = Element(dossier, GE::GE_Retard, retard);
  EXPECT_THROW(Element(dossier, GE::GE_Retard, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(Element(0, GE::GE_Retard, retard), EExceptionReferencementInvalide);
  EXPECT_THROW(Element(dossier, GE::GE_Absence, 99), EExceptionReferencementInvalide);
  EXPECT_THROW(Dossiers->Supprimer(dossier), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(Retards->Supprimer(retard), EExceptionReferencementArticleSurSuppression);
  // The same event twice in one dossier is not refused.
  const Cardinal encore = Element(dossier, GE::GE_Retard, retard);
  EXPECT_EQ(Elements->ListeParDossier(dossier), (V{e, encore}));
  EXPECT_EQ(Elements->ListeParGenreElementElement(retard, GE::GE_Retard), (V{e, encore}));
  EXPECT_EQ(Elements->ListeParGenreElementElement(retard, GE::GE_Absence), V{});
  Elements->Supprimer(e);
  Elements->Supprimer(encore);
  Retards->Supprimer(retard);
  Dossiers->Supprimer(dossier);
}

TEST_F(ElementsDossierTest, DossiersDeElementParObjetEtSanctions) {
  const Cardinal punition = Punition(Insulte);
  const Cardinal d1 = Dossier(Insulte), d2 = Dossier(Bavardage), d3 = Dossier(Insulte);
  Element(d3, GE::GE_Punition, punition);
  Element(d2, GE::GE_Punition, punition);
  Element(d1, GE::GE_Punition, punition);
  EXPECT_EQ(Elements->ListeDossiersDeElementParObjet(punition, GE::GE_Punition, Insulte), (V{d3, d1}));
  EXPECT_EQ(Elements->ListeDossiersDeElementParObjet(punition, GE::GE_Punition, Bavardage), V{d2});
  EXPECT_EQ(Elements->ListeDossiersDeElementParObjet(punition, GE::GE_Sanction, Insulte), V{});
  EXPECT_FALSE(Elements->ContientSanction(d1));
  Element(d1, GE::GE_Sanction, Sanction(Insulte));
  EXPECT_TRUE(Elements->ContientSanction(d1));
  EXPECT_FALSE(Elements->ContientSanction(d2));
  EXPECT_FALSE(Elements->ContientSanction(99));
}

TEST_F(ElementsDossierTest, PunitionsNecessitantLeDossier) {
  const Cardinal seule = Punition(Insulte), partagee = Punition(Insulte), libre = Punition(Bavardage);
  const Cardinal d1 = Dossier(Insulte), d2 = Dossier(Insulte);
  Element(d1, GE::GE_Punition, seule);
  Element(d1, GE::GE_Punition, partagee);
  Element(d2, GE::GE_Punition, partagee);
  Element(d1, GE::GE_Punition, libre);
  Element(d1, GE::GE_Retard, Retard());
  // The shared punishment is needed by neither dossier; the one without obligation by none.
  EXPECT_EQ(Elements->NombrePunitionsNecessitantLeDossier(d1), 1);
  EXPECT_EQ(Elements->NombrePunitionsNecessitantLeDossier(d2), 0);
  EXPECT_EQ(Elements->NombrePunitionsNecessitantLeDossier(99), 0);
}

TEST_F(ElementsDossierTest, DossierCreePourElement) {
  const Cardinal punition = Punition(Insulte), sanction = Sanction(Insulte);
  const Cardinal pourPunition = Dossier(Insulte), pourSanction = Dossier(Insulte), autreObjet = Dossier(Bavardage);
  const Cardinal ep = Element(pourPunition, GE::GE_Punition, punition);
  const Cardinal es = Element(pourSanction, GE::GE_Sanction, sanction);
  const Cardinal eo = Element(autreObjet, GE::GE_Punition, punition);
  EXPECT_TRUE(Elements->DossierCreePourElement(ep));
  EXPECT_TRUE(Elements->DossierCreePourElement(es));
  EXPECT_FALSE(Elements->DossierCreePourElement(eo));
  EXPECT_FALSE(Elements->DossierCreePourElement(99));
  // A lateness alone in a dossier, and a punishment whose dossier holds a second element.
  const Cardinal pourRetard = Dossier(Insulte);
  EXPECT_FALSE(Elements->DossierCreePourElement(Element(pourRetard, GE::GE_Retard, Retard())));
  Element(pourPunition, GE::GE_Absence, Absence());
  EXPECT_FALSE(Elements->DossierCreePourElement(ep));
}

TEST_F(ElementsDossierTest, NumeroPersonnelDeElement) {
  const Cardinal dossier = Dossier(Insulte);
  EXPECT_EQ(Elements->NumeroPersonnelDeElement(Element(dossier, GE::GE_Punition, Punition(Insulte))), Surveillant);
  EXPECT_EQ(Elements->NumeroPersonnelDeElement(Element(dossier, GE::GE_Sanction, Sanction(Insulte))), Cpe);
  EXPECT_EQ(Elements->NumeroPersonnelDeElement(Element(dossier, GE::GE_Communication, Communication(Cpe))), Cpe);
  EXPECT_EQ(Elements->NumeroPersonnelDeElement(Element(dossier, GE::GE_Absence, Absence())), 0u);
  EXPECT_EQ(Elements->NumeroPersonnelDeElement(Element(dossier, GE::GE_Retard, Retard())), 0u);
  EXPECT_EQ(Elements->NumeroPersonnelDeElement(99), 0u);
}

}  // namespace ElementsDossierTest
}  // namespace ql
