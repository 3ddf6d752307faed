// Media of exchange: uniqueness per direction, the fixed predefined media, their pictures and
// their origin from an older label.
#include <gtest/gtest.h>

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
  } cas[] = {{u"COURRIER", OCM::OCM_Pre_Lettre},  {u"téléphone", OCM::OCM_Pre_Telephone},
             {u"Fax", OCM::OCM_Pre_Fax},          {u"e-mail", OCM::OCM_Pre_Mail},
             {u"EMail", OCM::OCM_Utilisateur},    {u"Entretien", OCM::OCM_Pre_Entretien},
             {u"sms", OCM::OCM_Pre_SMS},          {u"", OCM::OCM_Utilisateur}};
  for (const auto& c : cas)
    EXPECT_EQ(TXiMedia::OrigineCreationDepuisLibelle(c.Libelle), c.Origine) << StringToUtf8(c.Libelle);
}

}  // namespace MediasEtCommunicationsTest
}  // namespace ql
