// Media of exchange (uniqueness per direction, the fixed predefined media, their pictures and
// their origin from an older label), letters sent and communications.
#include <gtest/gtest.h>

#include "tables/tables/TableCP_FichierExterne.h"
#include "tables/tables/TableKel_Communication.h"
#include "tables/tables/TableKel_LettreEnvoyee.h"
#include "tests/tables/VieScolaireEssai.h"

namespace ql {
namespace MediasEtCommunicationsTest {

using OCM = TypeOrigineCreationMedia;
using V = std::vector<Cardinal>;

class MediasEtCommunicationsTest : public ::testing::Test, public TVieScolaireEssai {
 protected:
  Cardinal Media(const String& ALibelle, bool AEnvoi, OCM AOrigine = OCM::OCM_Utilisateur) {
    TypeMedia m = Medias->NouvelArticle();
    m.Libelle = ALibelle;
    m.Envoi = AEnvoi;
    m.OrigineCreation = AOrigine;
    return Medias->Creer(m);
  }
};

TEST_F(MediasEtCommunicationsTest, MediasParSens) {
  EXPECT_EQ(Medias->NouvelArticle().OrigineCreation, OCM::OCM_Utilisateur);
  const Cardinal envoi = Media(u"Pigeon", true);
  const Cardinal reception = Media(u"Pigeon", false);  // the same label, the other direction
  EXPECT_THROW(Media(u"Pigeon", true), EExceptionCreationImpossible);
  EXPECT_EQ(Medias->ChercherParLibelleEnvoi(u"Pigeon", true), envoi);
  EXPECT_EQ(Medias->ChercherParLibelleEnvoi(u"Pigeon", false), reception);
  EXPECT_EQ(Medias->ChercherParLibelleEnvoi(u"Corbeau", false), 0u);
  EXPECT_TRUE(Medias->EstEnvoi(envoi));
  EXPECT_FALSE(Medias->EstEnvoi(reception) || Medias->EstEnvoi(99));
  EXPECT_EQ(Medias->LibelleMedia(reception), u"Pigeon");
  EXPECT_EQ(Medias->LibelleMedia(99), u"");
  EXPECT_TRUE(Medias->EstModifiable(envoi) && Medias->EstSupprimable(envoi));
  EXPECT_FALSE(Medias->EstModifiable(99) || Medias->EstSupprimable(99));
  EXPECT_EQ(Medias->NomImageMedia(envoi), u"");
}

TEST_F(MediasEtCommunicationsTest, MediasPredefinis) {
  const Cardinal lettre = Media(u"Courrier", true, OCM::OCM_Pre_Lettre);
  const Cardinal lettreRecue = Media(u"Courrier", false, OCM::OCM_Pre_Lettre);
  const Cardinal sms = Media(u"SMS", true, OCM::OCM_Pre_SMS);
  const Cardinal telephone = Media(u"Téléphone", false, OCM::OCM_Pre_Telephone);
  EXPECT_THROW(Media(u"Lettre", true, OCM::OCM_Pre_Lettre), EExceptionCreationImpossible);
  Media(u"Autre", true);
  Media(u"Autre encore", true);  // the user's origin stays out of the origin index
  EXPECT_EQ(Medias->NumeroMediaLettre(), lettre);
  EXPECT_EQ(Medias->NumeroMediaSMS(), sms);
  EXPECT_EQ(Medias->ChercherParOrigineCreation(OCM::OCM_Pre_Lettre, false), lettreRecue);
  EXPECT_EQ(Medias->ChercherParOrigineCreation(OCM::OCM_Utilisateur, true), 0u);
  EXPECT_EQ(Medias->ChercherParOrigineCreation(OCM::OCM_Pre_Fax, true), 0u);
  for (Cardinal n : {lettre, lettreRecue, sms, telephone})
    EXPECT_FALSE(Medias->EstModifiable(n) || Medias->EstSupprimable(n)) << n;
  const struct {
    Cardinal Numero;
    const char16_t* Image;
  } images[] = {{lettre, u"NatureCourrier"},
                {lettreRecue, u"NatureCourrierReception"},
                {sms, u"NatureSMS"},
                {telephone, u"NatureTelephoneReception"},
                {99, u""}};
  for (const auto& i : images) EXPECT_EQ(Medias->NomImageMedia(i.Numero), i.Image) << i.Numero;
  TypeMedia m;
  Medias->Lire(telephone, m);
  EXPECT_TRUE(TXiMedia::EstTelephone(m));
  EXPECT_FALSE(TXiMedia::EstLettre(m) || TXiMedia::EstFax(m) || TXiMedia::EstMail(m) || TXiMedia::EstEntretien(m) ||
               TXiMedia::EstSMS(m));
}

TEST_F(MediasEtCommunicationsTest, OrigineDepuisLibelle) {
  const struct {
    const char16_t* Libelle;
    OCM Origine;
  } cas[] = {{u"COURRIER", OCM::OCM_Pre_Lettre}, {u"téléphone", OCM::OCM_Pre_Telephone},
             {u"Fax", OCM::OCM_Pre_Fax},         {u"e-mail", OCM::OCM_Pre_Mail},
             {u"EMail", OCM::OCM_Utilisateur},   {u"Entretien", OCM::OCM_Pre_Entretien},
             {u"sms", OCM::OCM_Pre_SMS},         {u"", OCM::OCM_Utilisateur}};
  for (const auto& c : cas)
    EXPECT_EQ(TXiMedia::OrigineCreationDepuisLibelle(c.Libelle), c.Origine) << StringToUtf8(c.Libelle);
}

// Letters sent and communications: the recipient and the target checked in the table of their
// kind, the finders by stored and by this product's kind, and the communications' media.
class LettresEtCommunicationsTest : public MediasEtCommunicationsTest {
 protected:
  LettresEtCommunicationsTest() {
    Assoc.Declarer(TypeGenreIndividuMessage::GIM_Professeur, Professeurs.get());
    Assoc.Declarer(TypeGenreIndividuMessage::GIM_Eleve, Eleves.get());
    Assoc.Declarer(TypeGenreIndividuMessage::GIM_Personnel, Personnels.get());
    LettresEnvoyees->SetAssocGenres(&Assoc);
    LettresEnvoyees->DeclarerReferences();
    Communications->DeclarerReferences();
    Alice = AjouterEleve(u"Alice");
    Prof = AjouterProfesseur(u"Martin");
  }
  Cardinal Lettre(TypeGenreIndividuMessage ADestinataire, Cardinal ANumeroDestinataire, TypeGenreIndividuMessage ACible,
                  Cardinal ANumeroCible) {
    TypeLettreEnvoyeeCP l = LettresEnvoyees->NouvelArticle();
    l._GenreDestinataire = GenreIndividuMessageEnEntier(ADestinataire);
    l.NumeroDestinataire = ANumeroDestinataire;
    l._GenreCible = GenreIndividuMessageEnEntier(ACible);
    l.NumeroCible = ANumeroCible;
    return LettresEnvoyees->Creer(l);
  }
  Cardinal Communication(Cardinal AEleve, Cardinal AMedia, Cardinal ALettre = 0) {
    TypeCommunication c = Communications->NouvelArticle();
    c.NumeroEleve = AEleve;
    c.NumeroMedia = AMedia;
    c.NumeroLettreEnvoyee = ALettre;
    return Communications->Creer(c);
  }

  Possede<TXiFichierExterne> FichiersExternes = CreerPossede<TXiFichierExterne>();
  Possede<TXiLettreEnvoyee> LettresEnvoyees =
      CreerPossede<TXiLettreEnvoyee>(Entetes.get(), FichiersExternes.get(), LettresTypes.get());
  Possede<TXiCommunication> Communications = CreerPossede<TXiCommunication>(
      Eleves.get(), LettresEnvoyees.get(), Medias.get(), Personnels.get(), SMSTypes.get());
  Cardinal Alice = 0, Prof = 0;
};

TEST_F(LettresEtCommunicationsTest, DestinataireEtCibleSelonLeurGenre) {
  using G = TypeGenreIndividuMessage;
  EXPECT_THROW(Lettre(G::GIM_Eleve, Alice + 40, G::GIM_Eleve, Alice), EExceptionReferencementInvalide);
  EXPECT_THROW(Lettre(G::GIM_Professeur, Prof, G::GIM_Eleve, 77), EExceptionReferencementInvalide);
  const Cardinal sansDestinataire = Lettre(G::GIM_Eleve, 0, G::GIM_Eleve, Alice);
  const Cardinal auProf = Lettre(G::GIM_Professeur, Prof, G::GIM_Eleve, Alice);
  const Cardinal aLEleve = Lettre(G::GIM_Eleve, Alice, G::GIM_Eleve, Alice);
  // The same number under another kind is another person.
  EXPECT_EQ(LettresEnvoyees->ListeParDestinataire(Alice, G::GIM_Eleve), V{aLEleve});
  EXPECT_EQ(LettresEnvoyees->ListeParDestinataire(Prof, G::GIM_Professeur), V{auProf});
  EXPECT_EQ(LettresEnvoyees->ListeParDestinataire(Prof, GenreIndividuMessageEnEntier(G::GIM_Professeur)), V{auProf});
  EXPECT_EQ(LettresEnvoyees->ListeParCible(Alice, G::GIM_Eleve), (V{sansDestinataire, auProf, aLEleve}));
  EXPECT_EQ(LettresEnvoyees->ListeParCible(Alice, G::GIM_Professeur), V{});
  EXPECT_THROW(LettresEnvoyees->ListeParCible(Alice, TypeGenreIndividuMessage(9)), ERangeError);
  TypeLettreEnvoyeeCP l;
  LettresEnvoyees->Lire(auProf, l);
  EXPECT_EQ(TXiLettreEnvoyee::GenreCible(l), G::GIM_Eleve);
  l._GenreCible = 0x0300 + 1;  // only the low byte is the kind
  EXPECT_EQ(TXiLettreEnvoyee::GenreCible(l), G::GIM_Responsable);
  EXPECT_THROW(Eleves->Supprimer(Alice), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(Professeurs->Supprimer(Prof), EExceptionReferencementArticleSurSuppression);
  EXPECT_EQ(TXiLettreEnvoyeeCP::NomFichierLettre(u"lettre.odt"), u"lettre.odt");
}

TEST_F(LettresEtCommunicationsTest, ModeleEnteteEtFichier) {
  const Cardinal modele = AjouterLettreType(u"Convocation");
  TypeFichierExterne f{};
  f.CheminRelatif = u"lettres/l1.odt";
  const Cardinal fichier = FichiersExternes->Creer(f);
  TypeLettreEnvoyeeCP l = LettresEnvoyees->NouvelArticle();
  l.NumeroLettreType = modele;
  l.NumeroEntete = Entetes->NumeroEntetePrincipale();
  l.NumeroFichierExterne = fichier;
  l.Media = {TypeMediaMessage::MLE_Lettre, TypeMediaMessage::MLE_Courriel};
  const Cardinal n = LettresEnvoyees->Creer(l);
  EXPECT_EQ(LettresEnvoyees->ListeParLettreType(modele), V{n});
  EXPECT_EQ(LettresEnvoyees->ListeParEntete(Entetes->NumeroEntetePrincipale()), V{n});
  EXPECT_THROW(FichiersExternes->Supprimer(fichier), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(LettresTypes->Supprimer(modele), EExceptionReferencementArticleSurSuppression);
  l.NumeroFichierExterne = 99;
  EXPECT_THROW(LettresEnvoyees->Modifier(n, l), EExceptionReferencementInvalide);
}

TEST_F(LettresEtCommunicationsTest, Communications) {
  const TypeCommunication defaut = Communications->NouvelArticle();
  EXPECT_EQ(defaut.NumeroMedia + defaut.NumeroPersonnel + defaut.NumeroSMSType + defaut.NumeroLettreEnvoyee, 0u);
  const Cardinal recu = Media(u"Appel reçu", false);
  const Cardinal emis = Media(u"Appel passé", true);
  EXPECT_THROW(Communication(0, recu), EExceptionReferencementInvalide);
  const Cardinal lettre =
      Lettre(TypeGenreIndividuMessage::GIM_Eleve, Alice, TypeGenreIndividuMessage::GIM_Eleve, Alice);
  const Cardinal c1 = Communication(Alice, recu);
  const Cardinal c2 = Communication(Alice, emis, lettre);
  const Cardinal c3 = Communication(Alice, 0);
  EXPECT_TRUE(Communications->EstReception(c1));
  EXPECT_FALSE(Communications->EstReception(c2) || Communications->EstReception(c3) ||
               Communications->EstReception(99));
  EXPECT_EQ(Communications->ListeParEleve(Alice), (V{c1, c3, c2}));  // by letter sent, then date
  EXPECT_EQ(Communications->ListeParMedia(recu), V{c1});
  EXPECT_EQ(Communications->ListeParLettreEnvoyee(lettre), V{c2});
  EXPECT_EQ(Communications->ListeParPersonnel(0), (V{c1, c2, c3}));
  // A medium or a letter sent named by a communication stays.
  EXPECT_THROW(Medias->Supprimer(recu), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(LettresEnvoyees->Supprimer(lettre), EExceptionReferencementArticleSurSuppression);
  TypeCommunication c;
  Communications->Lire(c3, c);
  c.NumeroPersonnel = AjouterPersonnel(u"Dupont");
  c.NumeroSMSType = AjouterSMSType(u"Rappel");
  Communications->Modifier(c3, c);
  EXPECT_EQ(Communications->ListeParPersonnel(c.NumeroPersonnel), V{c3});
  EXPECT_THROW(SMSTypes->Supprimer(c.NumeroSMSType), EExceptionReferencementArticleSurSuppression);
}

}  // namespace MediasEtCommunicationsTest
}  // namespace ql
