// E-mail templates, mentions, natures of orientation decisions and exam marks.
#include <gtest/gtest.h>

#include "tables/tables/TableKel_MailType.h"
#include "tables/tables/TableKel_Mention.h"
#include "tables/tables/TableKel_Nature.h"
#include "tables/tables/TableKel_NoteExamen.h"
#include "tests/tables/EnseignementEssai.h"

namespace ql {
namespace MailsMentionsNaturesTest {

using CMM = TypeCategorieModeleMail;
using OM = TypeOrigineCreationMention;
using ON = TypeOrigineCreationNature;

TEST(MailType, CategoriesEtNoms) {
  Possede<TXiMailType> t = CreerPossede<TXiMailType>();
  const auto mail = [&](CMM c, const String& nom) {
    TypeMailTypeCP m = t->NouvelArticle();
    m._Categorie = CategorieModeleMailEnEntier(c);
    m.Libelle = nom;
    m.Objet = u"Objet " + nom;
    return t->Creer(m);
  };
  const Cardinal zoe = mail(CMM::CMM_Divers, u"Zoé");
  const Cardinal alpha = mail(CMM::CMM_Divers, u"Alpha");
  const Cardinal cours = mail(CMM::CMM_FicheCours, u"Alpha");  // the same name in another category
  EXPECT_THROW(mail(CMM::CMM_Divers, u"Alpha"), EExceptionCreationImpossible);
  EXPECT_EQ(t->ListeParCategorieModeleMail(CMM::CMM_Divers), (std::vector<Cardinal>{alpha, zoe}));
  EXPECT_EQ(t->ListeParCategorie(0), (std::vector<Cardinal>{cours}));
  EXPECT_TRUE(t->ListeParCategorieModeleMail(CMM::CMM_FicheConseils).empty());
  for (Integer o = 0; o <= 3; ++o) EXPECT_EQ(CategorieModeleMailEnEntier(CMM(o)), o);
  EXPECT_THROW(CategorieModeleMailEnEntier(CMM(4)), ERangeError);
  EXPECT_THROW(t->ListeParCategorieModeleMail(CMM(200)), ERangeError);
}

TEST(Mention, PredefiniesModifiablesEtUniquesParOrigine) {
  Possede<TXiMention> t = CreerPossede<TXiMention>();
  const auto mention = [&](const String& libelle, OM origine) {
    TypeMention m = t->NouvelArticle();
    EXPECT_EQ(m.OrigineCreation, OM::OCMent_Utilisateur);
    m.Libelle = libelle;
    m.OrigineCreation = origine;
    return t->Creer(m);
  };
  const Cardinal enc = mention(u"Encouragements", OM::OCMent_Expl_Encouragements);
  EXPECT_THROW(mention(u"Encore", OM::OCMent_Expl_Encouragements), EExceptionCreationImpossible);
  const Cardinal a = mention(u"Bravo", OM::OCMent_Utilisateur);
  const Cardinal b = mention(u"Bien", OM::OCMent_Utilisateur);
  EXPECT_NE(a, b);
  EXPECT_TRUE(t->EstSupprimable(enc));
  EXPECT_TRUE(t->EstModifiable(enc));
  EXPECT_FALSE(t->EstSupprimable(99));
  EXPECT_FALSE(t->EstModifiable(99));
  EXPECT_EQ(t->LibelleMention(enc), u"Encouragements");
  EXPECT_EQ(t->LibelleMention(0), u"");
  EXPECT_EQ(t->ChercherParOrigineCreation(OM::OCMent_Expl_Encouragements), enc);
  EXPECT_EQ(t->ChercherParOrigineCreation(OM::OCMent_Utilisateur), 0u);
  EXPECT_EQ(t->ChercherParOrigineCreation(OM::OCMent_Expl_Felicitations), 0u);
}

TEST(Nature, PredefiniesProtegees) {
  Possede<TXiNature> t = CreerPossede<TXiNature>();
  const auto nature = [&](const String& libelle, ON origine, Cardinal ordre = 0) {
    TypeNature n = t->NouvelArticle();
    n.Libelle = libelle;
    n.OrigineCreation = origine;
    n.Ordre = ordre;
    return t->Creer(n);
  };
  const Cardinal perso = nature(u"Stage", ON::OCN_Utilisateur);
  EXPECT_EQ(t->ChercherParOrigineCreation(ON::OCN_Utilisateur), 0u);  // user natures are never searched
  EXPECT_EQ(t->NumeroNaturePassage(), 0u);
  const Cardinal passage = nature(u"Passage", ON::OCN_Pre_Passage);
  EXPECT_THROW(nature(u"Passage bis", ON::OCN_Pre_Passage), EExceptionCreationImpossible);
  EXPECT_THROW(nature(u"Stage", ON::OCN_Utilisateur), EExceptionCreationImpossible);
  EXPECT_EQ(t->NumeroNaturePassage(), passage);
  EXPECT_EQ(t->ChercherParLibelle(u"Stage"), perso);
  EXPECT_EQ(t->ChercherParLibelle(u"Autre"), 0u);
  EXPECT_FALSE(t->EstSupprimable(passage));
  EXPECT_FALSE(t->EstModifiable(passage));
  EXPECT_TRUE(t->EstSupprimable(perso));
  EXPECT_FALSE(t->EstSupprimable(99));
}

TEST(OriginesDepuisLibelles, MentionsEtNatures) {
  const std::pair<const char16_t*, OM> mentions[] = {
      {u"Félicitations", OM::OCMent_Expl_Felicitations},
      {u"FÉLICITATIONS", OM::OCMent_Expl_Felicitations},
      {u"Félicitations ", OM::OCMent_Utilisateur},  // blanks count for the mentions
      {u"encouragements", OM::OCMent_Expl_Encouragements},
      {u"Avertissement de travail", OM::OCMent_Expl_AvertissementDeTravail},
      {u"Avertissement de conduite", OM::OCMent_Expl_AvertissementDeConduite},
      {u"Avertissement", OM::OCMent_Utilisateur}};
  for (const auto& [libelle, origine] : mentions)
    EXPECT_EQ(TXiMention::OrigineCreationDepuisLibelle(libelle), origine) << StringToUtf8(libelle);
  const std::pair<const char16_t*, ON> natures[] = {
      {u"Apprentissage", ON::OCN_Pre_Apprentissage}, {u"Passage ", ON::OCN_Pre_Passage},
      {u"\tredoublement", ON::OCN_Pre_Redoublement}, {u"RÉORIENTATION", ON::OCN_Pre_ReOrientation},
      {u"Vie active", ON::OCN_Pre_VieActive},       {u"Vie  active", ON::OCN_Utilisateur}};
  for (const auto& [libelle, origine] : natures)
    EXPECT_EQ(TXiNature::OrigineCreationDepuisLibelle(libelle), origine) << StringToUtf8(libelle);
}

class NoteExamenTest : public ::testing::Test, protected TEnseignementEssai {
 protected:
  NoteExamenTest() {
    Notes->DeclarerReferences();
    TypeEleve e{};
    e.Nom = u"Dupont";
    Eleve = Eleves->Creer(e);
    TypeMetaMatiere m = Metas->NouvelArticle();
    m.Libelle = u"Français";
    Meta = Metas->Creer(m);
    Periode = AjouterPeriode(u"Bac blanc", TypeOrigineCreationPeriodeNotation::OCPN_Utilisateur);
  }
  Cardinal Note(Cardinal AEleve, Cardinal AMeta, Cardinal APeriode, TypeNote ANote = 3000) {
    TypeNoteExamen n{0, AEleve, AMeta, APeriode, ANote};
    return Notes->Creer(n);
  }
  Possede<TXiNoteExamen> Notes = CreerPossede<TXiNoteExamen>(Eleves.get(), Metas.get(), Periodes.get());
  Cardinal Eleve = 0, Meta = 0, Periode = 0;
};

TEST_F(NoteExamenTest, UneNoteParEleveEtMetaMatiere) {
  const Cardinal n = Note(Eleve, Meta, 0);  // no period
  EXPECT_NE(n, 0u);
  EXPECT_THROW(Note(Eleve, Meta, Periode), EExceptionCreationImpossible);  // another period: refused all the same
  ASSERT_TRUE(Notes->Supprimer(n));
  EXPECT_NE(Note(Eleve, Meta, Periode), 0u);
  EXPECT_THROW(Note(0, Meta, Periode), EExceptionReferencementInvalide);
  EXPECT_THROW(Note(Eleve, 0, Periode), EExceptionReferencementInvalide);
  EXPECT_THROW(Note(Eleve, Meta + 50, 0), EExceptionReferencementInvalide);  // no such meta-subject
  EXPECT_THROW(Eleves->Supprimer(Eleve), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(Metas->Supprimer(Meta), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(Periodes->Supprimer(Periode), EExceptionReferencementArticleSurSuppression);
}

}  // namespace MailsMentionsNaturesTest
}  // namespace ql
