// Report-card templates over their letterheads.
#include "tables/tables/TableKel_Bulletin.h"

#include <gtest/gtest.h>

#include "platform/rtl/ChainesRessources.h"
#include "tables/tables/TableKel_Entete.h"

namespace ql {
namespace TableKel_BulletinTest {

using AG = TypeAppreciationGenerale;

class BulletinTest : public ::testing::Test {
 protected:
  BulletinTest() {
    Bulletins->DeclarerReferences();
    TypeEnteteCP e = Entetes->NouvelArticle();
    e.Libelle = u"Principal";
    Entete = Entetes->Creer(e);
    Entetes->SetNumeroEntetePrincipale(Entete);
  }
  Cardinal Ajouter(const String& ANom,
                   TypeOrigineCreationBulletin AOrigine = TypeOrigineCreationBulletin::OCB_Utilisateur) {
    TypeBulletin b = Bulletins->NouvelArticle();
    b.Nom = ANom;
    b.OrigineCreation = AOrigine;
    return Bulletins->Creer(b);
  }

  Possede<TXiEntete> Entetes = CreerPossede<TXiEntete>();
  Possede<TXiBulletin> Bulletins = CreerPossede<TXiBulletin>(Entetes.get());
  Cardinal Entete = 0;
};

TEST_F(BulletinTest, ValeursParDefaut) {
  const TypeBulletin b = Bulletins->NouvelArticle();
  EXPECT_EQ(b.Titre, u"Bulletin du <<Période>>");
  EXPECT_EQ(b.NomEntete, u"ORVALIS");
  EXPECT_EQ(b.NumeroEntete, Entete);
  EXPECT_TRUE(b.AfficherEnTete && b.AfficherNaissance && b.AfficherEffectif && b.AfficherProfPrincipal &&
              b.DestinataireFormatEnveloppe && b.AfficherMoyenneEleve && b.AfficherMoyenneEleveEnGras &&
              b.AfficherMoyenneClasse && b.AfficherMoyenneGenerale && b.AfficherAbsences_Pied &&
              b.AfficherRetards_Pied && b.OrientationPortrait);
  EXPECT_FALSE(b.AfficherMEF || b.AfficherECTS || b.AfficherNomCoSignataire || b.AfficherCoSignature);
  EXPECT_EQ(b.AfficherDestinataire, TypeAffichageDestinataire::AD_AfficherAdresse);
  EXPECT_EQ(b.NombreAppreciations, 3u);
  const std::pair<const char16_t*, bool> colonnes[] = {{u"Appréciations", true}, {u"Progression", false},
                                                        {u"Conseil", false}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(b.Appreciations[i].IntituleBulletin, colonnes[i].first);
    EXPECT_EQ(bool(b.Appreciations[i].Affiche), colonnes[i].second);
  }
  const std::pair<const char16_t*, bool> conseil[] = {
      {u"Assiduité", false},         {u"Autonomie", false},
      {u"Appréciation globale", true}, {u"Compliments - Encouragements - Félicitations", false},
      {u"Avertissement - Blâme", false}, {u"Commentaire", false},
      {u"Appréciation CPE", true},   {u"Mentions", false}};
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(b.AppreciationsGenerales.Valeurs[i].IntituleBulletin, conseil[i].first);
    EXPECT_EQ(bool(b.AppreciationsGenerales.Valeurs[i].Affiche), conseil[i].second);
  }
  EXPECT_EQ(b.NombreAppreciationsGenerales, 3u);
  const bool orientation[] = {false, true, true, true, true, false, false};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(bool(b.OrientationVisible.Valeurs[i]), orientation[i]) << i;
  EXPECT_EQ(b.NomSignataire, u"Le Chef d'Etablissement");
  EXPECT_EQ(b.NomCoSignataire, u"Le Chef d'Etablissement-Adjoint");
  EXPECT_EQ(b.ASSR.IntituleBulletin, u"Attestation Scolaire de Sécurité Routière ");
  EXPECT_EQ(b.B2I.IntituleBulletin, u"Brevet Informatique et Internet");
  EXPECT_EQ(b.AFPS.IntituleBulletin, u"Unité d'enseignement \"Prévention et secours civiques de niveau 1\"");
  EXPECT_FALSE(b.ASSR.Affiche || b.B2I.Affiche || b.AFPS.Affiche);
  for (const TypeEsthetiqueBulletin& e : b.EsthetiqueBulletin.Valeurs) {
    EXPECT_EQ(e.CouleurFond, 16777215);
    EXPECT_FALSE(e.AvecCadre);
  }
  for (ByteBool p : b.AffichageCompetence.AfficherPilier.Valeurs) EXPECT_FALSE(p);
  EXPECT_EQ(b.EvolutionEleve.GenreEvolution, TypeModeCalculEvolution::ASaisir);
}

TEST_F(BulletinTest, StandardProtegeEtRetrouveParOrigine) {
  const Cardinal perso = Ajouter(u"Perso");
  EXPECT_EQ(Bulletins->ChercherParOrigineCreation(TypeOrigineCreationBulletin::OCB_Pre_Standard), 0u);
  const Cardinal standard = Ajouter(u"Standard", TypeOrigineCreationBulletin::OCB_Pre_Standard);
  EXPECT_THROW(Ajouter(u"Autre standard", TypeOrigineCreationBulletin::OCB_Pre_Standard), EExceptionCreationImpossible);
  EXPECT_THROW(Ajouter(u"Perso"), EExceptionCreationImpossible);
  EXPECT_EQ(Bulletins->ChercherParOrigineCreation(TypeOrigineCreationBulletin::OCB_Pre_Standard), standard);
  EXPECT_EQ(Bulletins->ChercherParOrigineCreation(TypeOrigineCreationBulletin::OCB_Utilisateur), 0u);
  EXPECT_EQ(Bulletins->ListeParEntete(Entete), (std::vector<Cardinal>{perso, standard}));
  EXPECT_TRUE(Bulletins->EstSupprimable(standard));
  Bulletins->ProtegerBulletin(standard);
  Bulletins->SetBulletinStandard(standard);
  EXPECT_FALSE(Bulletins->EstModifiable(standard) || Bulletins->EstSupprimable(standard));
  EXPECT_TRUE(Bulletins->EstModifiable(perso) && Bulletins->EstSupprimable(perso));
  EXPECT_EQ(Bulletins->BulletinStandard(), standard);
  // A letterhead in use stays.
  EXPECT_THROW(Entetes->Supprimer(Entete), EExceptionReferencementArticleSurSuppression);
  Bulletins->Vider();
  EXPECT_EQ(Bulletins->BulletinStandard(), 0u);
  EXPECT_TRUE(Bulletins->EstSupprimable(standard));
}

TEST_F(BulletinTest, ECTSEtNomStandard) {
  EXPECT_TRUE(Bulletins->AucunBulletinAvecECTS());
  const Cardinal b = Ajouter(u"B");
  EXPECT_TRUE(Bulletins->AucunBulletinAvecECTS());
  TypeBulletin contenu;
  Bulletins->Lire(b, contenu);
  contenu.AfficherECTS = true;
  Bulletins->Modifier(b, contenu);
  EXPECT_FALSE(Bulletins->AucunBulletinAvecECTS());
  struct Cas {
    const char16_t* Nom;
    bool Attendu;
  };
  for (const Cas& cas : {Cas{u"Standard", true}, Cas{u"STANDARD", true}, Cas{u"standard", true},
                         Cas{u"Standard ", false}, Cas{u"Standards", false}, Cas{u"", false}})
    EXPECT_EQ(TXiBulletin::EstNomStandard(cas.Nom), cas.Attendu) << StringToUtf8(cas.Nom);
}

// The report card's texts are resource strings: a language module's routine replaces them.
TEST_F(BulletinTest, TextesTraduitsParLeModuleDeLangue) {
  struct TTraduction {
    ChainesRessources::TRoutinesRessources Avant;
    TTraduction() {
      ChainesRessources::TRoutinesRessources r;
      r.LoadResString = [](const TResStringRec& ARessource) {
        const String nom = ARessource.Nom;
        if (nom == u"TableKel_Bulletin_RS_Standard") return String(u"Standard EN");
        if (nom == u"TableKel_Bulletin_RS_Titre") return String(u"Report for <<Période>>");
        return String(ARessource.Texte);
      };
      Avant = ChainesRessources::Remplacer(r);
    }
    ~TTraduction() { ChainesRessources::Remplacer(Avant); }
  };
  {
    TTraduction traduction;
    EXPECT_TRUE(TXiBulletin::EstNomStandard(u"standard en"));
    EXPECT_FALSE(TXiBulletin::EstNomStandard(u"Standard"));
    EXPECT_EQ(Bulletins->NouvelArticle().Titre, u"Report for <<Période>>");
    EXPECT_EQ(Bulletins->NouvelArticle().NomSignataire, u"Le Chef d'Etablissement");
  }
  EXPECT_EQ(Bulletins->NouvelArticle().Titre, u"Bulletin du <<Période>>");
}

TEST_F(BulletinTest, FormesAnciennes) {
  // Byte 0 shown, byte 1 the mode, two reserved bytes, then the tolerance little-endian.
  const Byte octets[8] = {1, 2, 0, 0, 0x19, 0, 0, 0};
  TypeNetEvolutionEleveVERAvant11 ancienne;
  std::memcpy(&ancienne, octets, 8);
  EXPECT_TRUE(ancienne.Affiche);
  EXPECT_EQ(ancienne.GenreEvolution, TypeModeCalculEvolution::ComparaisonClasse);
  EXPECT_EQ(ancienne.Tolerance, 25u);
  TypeEvolutionEleve evolution;
  OutilsTables::CopierChampsDeMemeNom(ancienne, evolution);
  EXPECT_TRUE(evolution.Affiche);
  EXPECT_EQ(evolution.Tolerance, 25u);
}

}  // namespace TableKel_BulletinTest
}  // namespace ql
