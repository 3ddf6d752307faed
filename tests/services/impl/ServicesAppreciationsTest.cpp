// Period and annual appreciations: references checked (0 allowed where the record may do
// without), the evolution sign of rank 8, the unique keys, and replacement keeping the identifier.
#include <gtest/gtest.h>

#include "database/services/ServiceKel_Appreciation.h"
#include "database/services/ServiceKel_AppreciationAnnuelle.h"
#include "database/services/ServiceKel_AppreciationGenerique.h"
#include "tables/tables/TableKel_AppreciationGenerique.h"
#include "tables/tables/TableKel_FamilleGenerique.h"
#include "database/services/ServiceKel_Mention.h"
#include "database/services/ServiceKel_RelationPeriodeNotationEleve.h"
#include "services/impl/ImplServiceKel_RelationPeriodeNotationEleve.h"
#include "tables/tables/TableKel_Mention.h"
#include "tables/tables/TableKel_RelationPeriodeNotationEleve.h"
#include "tables/tables/TableKel_Appreciation.h"
#include "tables/tables/TableKel_AppreciationAnnuelle.h"
#include "tests/services/ServicesEssai.h"

namespace ql {
namespace ServicesAppreciationsTests {

using namespace essai_services;

TEST(ServiceAppreciation, TextsAndEvolutionSigns) {
  BaseServicesEssai b;
  const Cardinal eleve = b.Eleve(u"Alice"), classe = b.Classe(u"3A", 0), periode = b.Periode(u"T1");
  const auto service = b.Service<IServiceAppreciation>();
  const struct {
    Cardinal Rang;
    const char16_t* Texte;
    const char16_t* Intitule;
    TypeEvolution Evolution;
  } cas[] = {{8, u"+", u"", TypeEvolution::Hausse},
             {8, u"=", u"", TypeEvolution::sTable},
             {8, u"-", u"", TypeEvolution::Baisse},
             {8, u"bien", u"", TypeEvolution::Vide},
             {7, u"+", u"+", TypeEvolution::Vide}};
  Cardinal periodeCas = 0;
  for (const auto& c : cas) {
    SCOPED_TRACE(StringToUtf8(c.Texte));
    // One period per case: the key (pupil, class, service, period, rank) stays unique.
    const Cardinal p = b.Periode(u"P" + IntToStr(Integer(++periodeCas)));
    Cardinal n = 0;
    service->Creer(eleve, classe, 0, c.Rang, p, c.Texte, n);
    TypeAppreciation lu;
    b.Base->XiAppreciation->LireVerifie(n, lu);
    EXPECT_EQ(lu.Intitule, c.Intitule);
    EXPECT_EQ(lu.Evolution, c.Evolution);
  }
  Cardinal n = 0, autre = 0;
  service->Creer(0, classe, 0, 1, periode, u"Classe sérieuse", n);  // a class-level appreciation
  EXPECT_THROW(service->Creer(0, classe, 0, 1, periode, u"encore", autre), EExceptionCreationImpossible);
  EXPECT_THROW(service->Creer(eleve, 0, 0, 1, periode, u"x", autre), EExceptionArticleInexistant);
  EXPECT_THROW(service->Creer(999, classe, 0, 1, periode, u"x", autre), EExceptionArticleInexistant);

  TypeAppreciation modele;
  b.Base->XiAppreciation->LireVerifie(n, modele);
  const Cardinal ident = modele.Ident;
  modele.Ident = ident + 50;
  modele.Intitule = u"Classe agréable";
  service->Modifier(n, modele);
  TypeAppreciation lu;
  b.Base->XiAppreciation->LireVerifie(n, lu);
  EXPECT_EQ(lu.Ident, ident);
  EXPECT_EQ(lu.Intitule, u"Classe agréable");
  service->ModifierEvolution(n, TypeEvolution::Baisse);
  EXPECT_THROW(service->ModifierEvolution(n, static_cast<TypeEvolution>(9)), ERangeError);
  service->Supprimer(n);
  EXPECT_THROW(service->ModifierIntitule(n, u"x"), EExceptionArticleInexistant);
}

TEST(ServiceAppreciationAnnuelle, OnePerPupilLevelEquivalenceAndService) {
  BaseServicesEssai b;
  const Cardinal eleve = b.Eleve(u"Bruno"), niveau = b.Niveau(u"3E"), meta = b.MetaMatiere(u"FR");
  const auto service = b.Service<IServiceAppreciationAnnuelle>();
  Cardinal generale = 0, fr = 0, autre = 0;
  service->Creer(eleve, 0, niveau, 0, u"Bonne année", generale);
  service->Creer(eleve, meta, niveau, 0, u"Progrès en français", fr);
  EXPECT_THROW(service->Creer(eleve, 0, niveau, 0, u"encore", autre), EExceptionCreationImpossible);
  EXPECT_THROW(service->Creer(eleve, 0, 0, 0, u"x", autre), EExceptionArticleInexistant);
  EXPECT_THROW(service->Creer(0, 0, niveau, 0, u"x", autre), EExceptionArticleInexistant);
  service->ModifierLibelle(generale, u"Très bonne année");
  TypeAppreciationAnnuelle lu;
  b.Base->XiAppreciationAnnuelle->LireVerifie(generale, lu);
  EXPECT_EQ(lu.Libelle, u"Très bonne année");
  EXPECT_FALSE(lu.Prioritaire);
  // Moved onto the other's key: refused by the table.
  lu.NumeroMetaMatiere = meta;
  EXPECT_THROW(service->Modifier(generale, lu), EExceptionModificationImpossible);
  service->Supprimer(fr);
  EXPECT_THROW(service->Supprimer(fr), EExceptionArticleInexistant);
}

class TRelationPeriodeNotationEleveDefaillante : public TDefaillant<TServiceRelationPeriodeNotationEleve> {
 public:
  using TDefaillant<TServiceRelationPeriodeNotationEleve>::TDefaillant;
  void Supprimer(Cardinal ANumero) override {
    Appel();
    TServiceRelationPeriodeNotationEleve::Supprimer(ANumero);
  }
};

TEST(ServiceMention, DeletingAMentionTakesThePeriodRecordsThatCarryIt) {
  BaseServicesEssai b;
  const auto mentions = b.Service<IServiceMention>();
  Cardinal felicitations = 0, encouragements = 0;
  mentions->Creer(u"Félicitations", felicitations);
  mentions->Creer(u"Encouragements", encouragements);
  mentions->ModifierLibelle(felicitations, u"Félicitations du conseil");
  Cardinal doublon = 0;
  EXPECT_THROW(mentions->Creer(u"Encouragements", doublon), EExceptionCreationImpossible);
  const Cardinal t1 = b.Periode(u"T1"), t2 = b.Periode(u"T2");
  const auto periodes = b.Service<IServiceRelationPeriodeNotationEleve>();
  Cardinal autre = 0, n = 0;
  for (const char16_t* nom : {u"A", u"B", u"C"}) {
    const Cardinal e = b.Eleve(nom);
    periodes->Creer(e, t1, felicitations, n);
    periodes->Creer(e, t2, felicitations, n);
  }
  periodes->Creer(b.Eleve(u"D"), t1, encouragements, autre);
  TDefaillance defaillance;
  b.Recenser<TRelationPeriodeNotationEleveDefaillante>(defaillance);
  for (const Integer rang : {1, 6}) b.VerifierToutOuRien(defaillance, rang, [&] { mentions->Supprimer(felicitations); },
                          u"Erreur(s) lors de la suppression d'un tableau d'articles");
  mentions->Supprimer(felicitations);
  EXPECT_FALSE(b.Base->XiMention->ArticleExiste(felicitations));
  EXPECT_EQ(b.Base->XiRelationPeriodeNotationEleve->NombreArticles(), 1);
  EXPECT_TRUE(b.Base->XiRelationPeriodeNotationEleve->ArticleExiste(autre));
  EXPECT_THROW(mentions->Supprimer(felicitations), EExceptionArticleInexistant);
}

TEST(ServiceAppreciationGenerique, OneTextPerFamilyAndOwner) {
  BaseServicesEssai b;
  b.Base->XiFamilleGenerique->SuspendreVerifications(true);
  const Cardinal famille = BaseServicesEssai::Creer<TypeFamilleGenerique>(b.Base->XiFamilleGenerique,
                                                                          [](TypeFamilleGenerique& f) { f.Libelle = u"Travail"; });
  const Cardinal prof = b.Professeur(u"Martin");
  const auto service = b.Service<IServiceAppreciationGenerique>();
  Cardinal partage = 0, propre = 0, autre = 0;
  service->Creer(famille, u"Bon travail", 0, partage);
  service->Creer(famille, u"Bon travail", prof, propre);  // the teacher's own bank may hold it too
  EXPECT_THROW(service->Creer(famille, u"Bon travail", prof, autre), EExceptionCreationImpossible);
  EXPECT_THROW(service->Creer(0, u"x", 0, autre), EExceptionArticleInexistant);
  EXPECT_THROW(service->Creer(famille, u"x", 999, autre), EExceptionArticleInexistant);
  service->ModifierLibelle(propre, u"Très bon travail");
  service->Supprimer(partage, true);
  EXPECT_FALSE(b.Base->XiAppreciationGenerique->ArticleExiste(partage));
  const Cardinal tableau[] = {propre, partage};
  const IPtr<IResultat> r =
      service->SupprimerTableau(TOpenArray<Cardinal>(tableau, 2), TypeOptionOperationTableau::OOT_ContinuerSiErreur);
  IPtr<IResultatOperationTableau> t;
  ASSERT_TRUE(Supports<IResultatOperationTableau>(r.get(), t));
  EXPECT_EQ(t->GetNombreSucces(), 1);
  EXPECT_EQ(b.Base->XiAppreciationGenerique->NombreArticles(), 0);
}

}  // namespace ServicesAppreciationsTests
}  // namespace ql
