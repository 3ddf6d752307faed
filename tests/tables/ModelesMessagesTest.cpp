// Letter and SMS templates and the message enumerations: labels and codes, the 32-bit stored
// forms, indexes, references, finders and protections.
#include <gtest/gtest.h>

#include "engine/base/ConfigurationFichierExterneVer.h"
#include "foundation/core/DictionnaireExtensions.h"
#include "tables/tables/TableCP_FichierExterne.h"
#include "tables/tables/TableKel_Entete.h"
#include "tables/tables/TableKel_LettreType.h"
#include "tables/tables/TableKel_SMSType.h"
#include "tables/types/Type_OptionVisibiliteMessage.h"
#include "tables/types/Type_OrigineCreationLettreType.h"
#include "tables/types/Type_OrigineCreationSMSType.h"

namespace ql {
namespace ModelesMessagesTest {

using CM = TypeCategorieMessage;
using GIM = TypeGenreIndividuMessage;
using OVM = TypeOptionVisibiliteMessage;
using V = std::vector<Cardinal>;

TEST(MessagesEnumerationsTest, LibellesDesCategories) {
  const std::vector<String> attendus{
      u"Récap. abs/ret", u"Absences", u"Retards", u"Punitions > Devoir", u"Punitions > Retenue",
      u"Punitions > Exclusion", u"Punitions > TIG", u"Punitions > Autre", u"Punitions > Récapitulatif", u"Sanction",
      u"Divers", u"Abs. repas", u"Abs. internat", u"Stage", u"Santé", u"Demande remplacement", u"Remplacement",
      u"Conseil", u"Session conseil", u"Rencontre", u"Responsable seul", u"Maître de stage seul", u"Mot de passe"};
  ASSERT_EQ(attendus.size(), 23u);
  for (Integer i = 0; i < 23; ++i) {
    EXPECT_EQ(LibelleCategorieMessage(CM(i)), attendus[std::size_t(i)]) << i;
    EXPECT_EQ(CategorieMessageEnEntier(CM(i)), i);
  }
  for (Integer i : {23, 100, 255}) {
    EXPECT_EQ(LibelleCategorieMessage(CM(i)), u"") << i;
    EXPECT_THROW(CategorieMessageEnEntier(CM(i)), ERangeError) << i;
  }
  EXPECT_EQ(ValeurCategorieMessage(17), 17);
}

TEST(MessagesEnumerationsTest, GenresDIndividusLibellesEtCodes) {
  struct Cas {
    GIM Genre;
    String Libelle;
    Integer Code;
  };
  for (const Cas& c : {Cas{GIM::GIM_Professeur, u"Professeur", 100}, Cas{GIM::GIM_Responsable, u"Responsable", 101},
                       Cas{GIM::GIM_Eleve, u"Elève", 102}, Cas{GIM::GIM_Personnel, u"Personnel", 103},
                       Cas{GIM::GIM_MaitreDeStage, u"Maître de stage", 104}, Cas{GIM::GIM_IPR, u"Inspecteur", 105},
                       Cas{GIM::GIM_RespEntreprise, u"Responsable d'entreprise", 106}}) {
    EXPECT_EQ(LibelleGenreIndividuMessage(c.Genre), c.Libelle);
    EXPECT_EQ(CodeGenreIndividuMessage(c.Genre), c.Code);
    EXPECT_EQ(GenreIndividuMessageEnEntier(c.Genre), c.Code - 100);
  }
  for (Integer i : {7, 200}) {
    EXPECT_EQ(LibelleGenreIndividuMessage(GIM(i)), u"");
    EXPECT_EQ(CodeGenreIndividuMessage(GIM(i)), 0);
    try {
      GenreIndividuMessageEnEntier(GIM(i));
      ADD_FAILURE() << i;
    } catch (const ERangeError& e) {
      EXPECT_EQ(e.Message(), u"Valeur hors limites");
    }
  }
}

TEST(MessagesEnumerationsTest, OriginesEtFormesStockees) {
  using O = TypeOrigineCreationLettreType;
  EXPECT_EQ(OrigineCreationLettreTypeEnEntier(O::OCLT_Utilisateur), 0);
  EXPECT_EQ(OrigineCreationLettreTypeEnEntier(O::OCLT_Pre_ProfMotDePasse), 22);
  EXPECT_EQ(OrigineCreationLettreTypeEnEntier(O::OCLT_Pre_ProfStage), 35);
  EXPECT_THROW(OrigineCreationLettreTypeEnEntier(O(36)), ERangeError);
  EXPECT_EQ(Integer(TypeOrigineCreationSMSType::OCSMST_Expl_ProfBonneRentree), 5);
  // Visibility sets held as 32-bit values, bit n for option n.
  using M = TMethodesEnsembleOptionVisibiliteMessage;
  EXPECT_EQ(M::EnsembleEnCardinal({OVM::OVM_VS}), 32u);
  EXPECT_EQ(M::EnsembleEnCardinal({OVM::OVM_Eleves, OVM::OVM_VS}), 36u);
  const TypeOptionsVisibiliteMessage quatre{OVM::OVM_Administrateur, OVM::OVM_Eleves, OVM::OVM_HTTP, OVM::OVM_VS};
  EXPECT_EQ(M::EnsembleEnCardinal(quatre), 45u);
  EXPECT_EQ(M::CardinalEnEnsemble(45), quatre);
  EXPECT_EQ(M::CardinalEnEnsemble(0xFFFFFFC0u), TypeOptionsVisibiliteMessage{});  // unknown bits dropped
  // Products: one byte, bit n for the product's value n.
  static_assert(sizeof(TypeProduitsMessage) == 1);
  EXPECT_EQ(TypeProduitsMessage{TypeProduitOrvalis::PO_VERDANE}.Octets()[0], 0x08);
  EXPECT_EQ(TypeProduitsMessage{TypeProduitOrvalis::PO_ZENTARO}.Octets()[0], 0x10);
}

class LettreTypeTest : public ::testing::Test {
 protected:
  LettreTypeTest() {
    Lettres->DeclarerReferences();
    TypeEnteteCP e = Entetes->NouvelArticle();
    e.Libelle = u"Direction";
    Entete = Entetes->Creer(e);
    Fichier1 = AjouterFichier(u"absence.rtf");
    Fichier2 = AjouterFichier(u"retard.rtf");
  }
  Cardinal AjouterFichier(const String& AChemin) {
    TypeFichierExterne f{0, TXiLettreType::GenreFichierExterneLettreType, AChemin, 10, {}};
    return Fichiers->Creer(f);
  }
  Cardinal Ajouter(const String& ALibelle, GIM ADestinataire, CM ACategorie, Cardinal AFichier,
                   Cardinal AEntete = 0, Cardinal ASuivante = 0) {
    TypeLettreTypeCP l = Lettres->NouvelArticle();
    l.Libelle = ALibelle;
    l._GenreDestinataire = GenreIndividuMessageEnEntier(ADestinataire);
    l._Categorie = CategorieMessageEnEntier(ACategorie);
    l.NumeroFichierExterne = AFichier;
    l.NumeroEntete = AEntete;
    l.IdentLettreTypeSuivante = ASuivante;
    return Lettres->Creer(l);
  }
  Cardinal IdentDe(Cardinal ANumero) {
    TypeLettreTypeCP l;
    Lettres->LireVerifie(ANumero, l);
    return l.Ident;
  }

  Possede<TXiEntete> Entetes = CreerPossede<TXiEntete>();
  Possede<TXiFichierExterne> Fichiers = CreerPossede<TXiFichierExterne>();
  Possede<TXiLettreType> Lettres = CreerPossede<TXiLettreType>(Entetes.get(), Fichiers.get());
  Cardinal Entete = 0, Fichier1 = 0, Fichier2 = 0;
};

TEST_F(LettreTypeTest, NouveauModeleEtReferences) {
  const TypeLettreTypeCP vide = Lettres->NouvelArticle();
  EXPECT_EQ(vide._OrigineCreation, 0);
  EXPECT_EQ(vide._Categorie, 0);
  EXPECT_EQ(vide._GenreDestinataire, 0);
  EXPECT_EQ(vide.NumeroEntete + vide.NumeroFichierExterne + vide.IdentLettreTypeSuivante, 0u);
  EXPECT_FALSE(vide.FichierPresent || vide.ProposeeParDefaut || vide.EstExtrait);
  EXPECT_TRUE(vide.ProduitsUtilisateurs.Empty());

  // A document is required; a letterhead and a follow-up must exist when given.
  EXPECT_THROW(Ajouter(u"Sans document", GIM::GIM_Responsable, CM::CM_Absence, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(Ajouter(u"Document perdu", GIM::GIM_Responsable, CM::CM_Absence, 99), EExceptionReferencementInvalide);
  EXPECT_THROW(Ajouter(u"Entête perdu", GIM::GIM_Responsable, CM::CM_Absence, Fichier1, 99),
               EExceptionReferencementInvalide);
  const Cardinal rappel = Ajouter(u"1er rappel", GIM::GIM_Responsable, CM::CM_Absence, Fichier1, Entete);
  EXPECT_THROW(Ajouter(u"Suite perdue", GIM::GIM_Responsable, CM::CM_Absence, Fichier1, 0, 999),
               EExceptionReferencementInvalide);
  const Cardinal envoi =
      Ajouter(u"1er envoi", GIM::GIM_Responsable, CM::CM_Absence, Fichier1, 0, IdentDe(rappel));
  // What a template uses cannot go.
  EXPECT_THROW(Entetes->Supprimer(Entete), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(Fichiers->Supprimer(Fichier1), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(Lettres->Supprimer(rappel), EExceptionReferencementArticleSurSuppression);
  Lettres->Supprimer(envoi);
  Lettres->Supprimer(rappel);
  Entetes->Supprimer(Entete);
  Fichiers->Supprimer(Fichier1);
  EXPECT_EQ(Lettres->NombreArticles(), 0);
}

TEST_F(LettreTypeTest, NomsUniquesParDestinataireEtRecherches) {
  const Cardinal profAbs = Ajouter(u"Absence", GIM::GIM_Professeur, CM::CM_Absence, Fichier1);
  const Cardinal respAbs = Ajouter(u"Absence", GIM::GIM_Responsable, CM::CM_Absence, Fichier1, Entete);
  EXPECT_THROW(Ajouter(u"Absence", GIM::GIM_Responsable, CM::CM_Retard, Fichier2), EExceptionCreationImpossible);
  const Cardinal respAvis = Ajouter(u"Avis", GIM::GIM_Responsable, CM::CM_Absence, Fichier2, 0, IdentDe(respAbs));
  const Cardinal respRetard = Ajouter(u"Retard", GIM::GIM_Responsable, CM::CM_Retard, Fichier2, Entete);
  const Cardinal respAccord = Ajouter(u"Accord", GIM::GIM_Responsable, CM::CM_Absence, Fichier2);

  TypeLettreTypeCP cle{};
  cle.Libelle = u"absence";
  EXPECT_EQ(Lettres->ChercherParLibelle(cle), profAbs);  // first in label order
  cle.Libelle = u"Inconnue";
  EXPECT_EQ(Lettres->ChercherParLibelle(cle), 0u);
  EXPECT_EQ(Lettres->ListeParLibelle(u"Absence"), (V{profAbs, respAbs}));
  struct Cas {
    GIM Destinataire;
    CM Categorie;
    V Attendus;
  };
  for (const Cas& c : {Cas{GIM::GIM_Responsable, CM::CM_Absence, {respAbs, respAccord, respAvis}},
                       Cas{GIM::GIM_Professeur, CM::CM_Absence, {profAbs}},
                       Cas{GIM::GIM_Responsable, CM::CM_Retard, {respRetard}},
                       Cas{GIM::GIM_Eleve, CM::CM_Absence, {}}})
    EXPECT_EQ(Lettres->ListeParGenreDestinataireCategorie(c.Destinataire, c.Categorie), c.Attendus);
  EXPECT_EQ(Lettres->ListeParValeursGenreDestinataireCategorie(1, 2), (V{respRetard}));
  EXPECT_THROW(Lettres->ListeParGenreDestinataireCategorie(GIM(7), CM::CM_Absence), ERangeError);
  EXPECT_EQ(Lettres->ListeParEntete(Entete), (V{respAbs, respRetard}));
  EXPECT_EQ(Lettres->ListeParEntete(0), (V{profAbs, respAvis, respAccord}));
  EXPECT_EQ(Lettres->ListeParFichierExterne(Fichier2), (V{respAvis, respRetard, respAccord}));
  EXPECT_EQ(Lettres->ListeParLettreTypeSuivante(IdentDe(respAbs)), (V{respAvis}));
  EXPECT_EQ(Lettres->ListeParLettreTypeSuivante(0), (V{profAbs, respAbs, respRetard, respAccord}));
}

TEST_F(LettreTypeTest, AccesseursEtFormesConverties) {
  TypeLettreTypeCP l = Lettres->NouvelArticle();
  l.Libelle = u"Retenue";
  l._Categorie = CategorieMessageEnEntier(CM::CM_Retenue);
  l._GenreDestinataire = GenreIndividuMessageEnEntier(GIM::GIM_MaitreDeStage);
  l.NumeroFichierExterne = Fichier1;
  l.NumeroEntete = Entete;
  l.FichierPresent = true;
  const Cardinal n = Lettres->Creer(l);
  EXPECT_TRUE(Lettres->EstFichierPresent(n));
  EXPECT_EQ(Lettres->LibelleLettreType(n), u"Retenue");
  EXPECT_EQ(Lettres->CategorieLettreType(n), 4);
  EXPECT_EQ(Lettres->GenreDestinataireLettreType(n), 4);
  EXPECT_EQ(Lettres->NumeroEnteteLettreType(n), Entete);
  for (Cardinal absent : {0u, 77u}) {
    EXPECT_FALSE(Lettres->EstFichierPresent(absent));
    EXPECT_EQ(Lettres->LibelleLettreType(absent), u"");
    EXPECT_EQ(Lettres->CategorieLettreType(absent), 0);
    EXPECT_EQ(Lettres->NumeroEnteteLettreType(absent), 0u);
  }
  EXPECT_EQ(TXiLettreType::Categorie(l), CM::CM_Retenue);
  EXPECT_EQ(TXiLettreType::GenreDestinataire(l), GIM::GIM_MaitreDeStage);
  l._Categorie = 0x100 + 9;  // the low byte only
  EXPECT_EQ(TXiLettreType::Categorie(l), CM::CM_Sanction);
  EXPECT_EQ(TXiLettreTypeCP::NomFichierLettreType(u"Convocation.rtf"), u"Convocation.rtf");
  // Without external-file configuration there is no root folder.
  EXPECT_EQ(Lettres->RepertoireRacineFichiers(), u"");
}

TEST_F(LettreTypeTest, ModelesProteges) {
  const Cardinal n = Ajouter(u"Certificat", GIM::GIM_Responsable, CM::CM_Divers, Fichier1);
  EXPECT_TRUE(Lettres->EstSupprimable(n));
  Lettres->ProtegerLettreType(n);
  Lettres->ProtegerLettreType(40);
  EXPECT_FALSE(Lettres->EstSupprimable(n));
  EXPECT_FALSE(Lettres->EstSupprimable(40));
  EXPECT_TRUE(Lettres->EstModifiable(n));  // its text may change
  Lettres->DebuterTransaction();
  Lettres->ProtegerLettreType(Ajouter(u"Décharge", GIM::GIM_Responsable, CM::CM_Divers, Fichier1));
  Lettres->AnnulerTransaction();
  EXPECT_EQ(Lettres->EtatPropre().Proteges.Count(), 2);
  Lettres->Vider();
  EXPECT_TRUE(Lettres->EstSupprimable(n));
  EXPECT_EQ(Lettres->EtatPropre().Proteges.Count(), 0);
}

TEST(LettreTypeRepertoireTest, RacineDesDocumentsDesModeles) {
  class TRepertoires : public TObjetInterfacable, public virtual IRepertoireRacineParCle {
   public:
    TRepertoires() : TObjetInterfacable(true) {}
    String GetRepertoireRacine(const String& ACle) override {
      return ACle.empty() ? String(u"/essai/Defaut/") : u"/essai/" + ACle + u"/";
    }
  };
  TSingletonDictionnaireExtensions::AjouterExtension(IRepertoireRacineParCle::IID,
                                                     IPtr<IInterface>(Construire<TRepertoires>()).get());
  Possede<TXiEntete> entetes = CreerPossede<TXiEntete>();
  Possede<TXiFichierExterne> fichiers = CreerPossede<TXiFichierExterne>();
  fichiers->SetInstanciateurConfiguration(IPtr<IInstanciateurConfigurationFichierExterne>(
      Construire<TInstanciateurConfigurationFichierExterneVer>(nullptr, [] { return Cardinal(12); })).get());
  fichiers->ReinitialiserConfiguration(u"/bases/college.qly");
  Possede<TXiLettreType> lettres = CreerPossede<TXiLettreType>(entetes.get(), fichiers.get());
  const String racine = lettres->RepertoireRacineFichiers();
  EXPECT_FALSE(racine.empty());
  EXPECT_EQ(racine, fichiers->RepertoireRacineGenre(2));
  TSingletonDictionnaireExtensions::SupprimerExtension(IRepertoireRacineParCle::IID);
}

class SMSTypeTest : public ::testing::Test {
 protected:
  Cardinal Ajouter(const String& ALibelle, GIM ADestinataire, CM ACategorie) {
    TypeSMSTypeCP s = SMS->NouvelArticle();
    s.Libelle = ALibelle;
    s._GenreDestinataire = GenreIndividuMessageEnEntier(ADestinataire);
    s._Categorie = CategorieMessageEnEntier(ACategorie);
    s.Texte = u"Votre enfant " + ALibelle;
    return SMS->Creer(s);
  }
  Possede<TXiSMSType> SMS = CreerPossede<TXiSMSType>();
};

TEST_F(SMSTypeTest, NomsUniquesEtRecherches) {
  const Cardinal absResp = Ajouter(u"Absent", GIM::GIM_Responsable, CM::CM_Absence);
  const Cardinal retardResp = Ajouter(u"En retard", GIM::GIM_Responsable, CM::CM_Retard);
  const Cardinal absentProf = Ajouter(u"Absent", GIM::GIM_Professeur, CM::CM_Divers);
  // Same name and recipient, or same name and category: refused.
  EXPECT_THROW(Ajouter(u"Absent", GIM::GIM_Responsable, CM::CM_Divers), EExceptionCreationImpossible);
  EXPECT_THROW(Ajouter(u"Absent", GIM::GIM_Eleve, CM::CM_Absence), EExceptionCreationImpossible);
  const Cardinal avisResp = Ajouter(u"Absence ouverte", GIM::GIM_Responsable, CM::CM_Absence);

  TypeSMSTypeCP cle{};
  cle._GenreDestinataire = 1;
  cle.Libelle = u"Absent";
  EXPECT_EQ(SMS->ChercherPar_GenreDestinataireLibelle(cle), absResp);
  cle._GenreDestinataire = 2;
  EXPECT_EQ(SMS->ChercherPar_GenreDestinataireLibelle(cle), 0u);
  EXPECT_EQ(SMS->ListeParGenreDestinataireLibelle(GIM::GIM_Professeur, u"Absent"), (V{absentProf}));
  EXPECT_EQ(SMS->ListeParGenreDestinataireLibelle(GIM::GIM_Eleve, u"Absent"), V{});
  EXPECT_EQ(SMS->ListeParGenreDestinataireCategorie(GIM::GIM_Responsable, CM::CM_Absence), (V{avisResp, absResp}));  // by label
  EXPECT_EQ(SMS->ListeParGenreDestinataireCategorie(GIM::GIM_Responsable, CM::CM_Retard), (V{retardResp}));
  EXPECT_EQ(SMS->ListeParValeursGenreDestinataireCategorie(0, 1), V{});
  EXPECT_EQ(SMS->LibelleSMSType(retardResp), u"En retard");
  EXPECT_EQ(SMS->LibelleSMSType(0), u"");
  TypeSMSTypeCP lu;
  SMS->LireVerifie(absentProf, lu);
  EXPECT_EQ(TXiSMSType::Categorie(lu), CM::CM_Divers);
  EXPECT_EQ(TXiSMSType::GenreDestinataire(lu), GIM::GIM_Professeur);
}

TEST_F(SMSTypeTest, ModelesProteges) {
  const Cardinal n = Ajouter(u"Bonne rentrée", GIM::GIM_Professeur, CM::CM_Divers);
  const Cardinal libre = Ajouter(u"Réunion", GIM::GIM_Professeur, CM::CM_Divers);
  SMS->ProtegerSMSType(n);
  EXPECT_FALSE(SMS->EstModifiable(n) || SMS->EstSupprimable(n));
  EXPECT_TRUE(SMS->EstModifiable(libre) && SMS->EstSupprimable(libre));
  SMS->Vider();
  EXPECT_TRUE(SMS->EstModifiable(n) && SMS->EstSupprimable(n));
}

}  // namespace ModelesMessagesTest
}  // namespace ql
