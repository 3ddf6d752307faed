// The archived classes and the class - subject relations: creation, deletions alone and in
// arrays (counting successes or not), Construire's one relation per subject, and the relations
// derived from the ordinary courses of the base.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "database/services/ServiceKel_ClasseHistorique.h"
#include "database/services/ServiceKel_RelationClasseMatiere.h"
#include "foundation/values/Domaine.h"
#include "tables/tables/TableKel_ClasseHistorique.h"
#include "tables/tables/TableKel_Cours.h"
#include "tables/tables/TableKel_PartieDeClasse.h"
#include "tables/tables/TableKel_RelationClasseMatiere.h"
#include "tables/tables/TableKel_RelationCoursRessource.h"
#include "tests/services/ServicesEssai.h"

namespace ql {
namespace ServicesClassesTests {

using namespace essai_services;
using O = TypeOptionOperationTableau;

Integer NombreSucces(const IPtr<IResultat>& AResultat) {
  IPtr<IResultatOperationTableau> t;
  EXPECT_TRUE(Supports<IResultatOperationTableau>(AResultat.get(), t));
  return t ? t->GetNombreSucces() : -1;
}

TEST(ServiceClasseHistorique, ArchivedClassesComeAndGo) {
  BaseServicesEssai b;
  const auto service = b.Service<IServiceClasseHistorique>();
  Cardinal a = 0, c = 0;
  const Cardinal niveau = b.Niveau(u"3E");
  service->Creer(u"3E B", niveau, a);
  service->Creer(u"3E A", niveau, c);
  // The table refuses an archived class without level.
  Cardinal sansNiveau = 0;
  EXPECT_THROW(service->Creer(u"4E A", 0, sansNiveau), Exception);
  TypeClasseHistorique lu;
  b.Base->XiClasseHistorique->LireVerifie(a, lu);
  EXPECT_EQ(lu.Nom, u"3E B");
  service->Supprimer(a);
  EXPECT_THROW(service->Supprimer(a), EExceptionArticleInexistant);
  const Cardinal tableau[] = {a, c};
  const IPtr<IResultat> r = service->SupprimerTableau(TOpenArray<Cardinal>(tableau, 2), O::OOT_ContinuerSiErreur);
  EXPECT_EQ(NombreSucces(r), 1);
  EXPECT_EQ(b.Base->XiClasseHistorique->NombreArticles(), 0);
}

std::set<std::pair<Cardinal, Cardinal>> Relations(const BaseServicesEssai& b) {
  std::set<std::pair<Cardinal, Cardinal>> r;
  TypeRelationClasseMatiere lu;
  for (const Cardinal n : b.Base->XiRelationClasseMatiere->ListeNumerosArticles()) {
    b.Base->XiRelationClasseMatiere->LireVerifie(n, lu);
    r.insert({lu.NumeroClasse, lu.NumeroMatiere});
  }
  return r;
}

TEST(ServiceRelationClasseMatiere, ConstruireAddsOnlyTheMissingSubjects) {
  BaseServicesEssai b;
  const Cardinal classe = b.Classe(u"5A", 0), maths = b.Matiere(u"MATHS", 0), svt = b.Matiere(u"SVT", 0),
                 eps = b.Matiere(u"EPS", 0);
  const auto service = b.Service<IServiceRelationClasseMatiere>();
  Cardinal existante = 0;
  service->Creer(classe, maths, 4, existante);
  const Cardinal matieres[] = {maths, svt, eps, svt};
  service->Construire(classe, TOpenArray<Cardinal>(matieres, 4));
  EXPECT_EQ(Relations(b), (std::set<std::pair<Cardinal, Cardinal>>{{classe, maths}, {classe, svt}, {classe, eps}}));
  TypeRelationClasseMatiere lu;
  b.Base->XiRelationClasseMatiere->LireVerifie(existante, lu);
  EXPECT_EQ(lu.Poids, 4u);
  EXPECT_EQ(b.Base->XiRelationClasseMatiere->NombreArticles(), 3);
  EXPECT_THROW(service->Construire(0, TOpenArray<Cardinal>(matieres, 1)), EExceptionArticleInexistant);

  const Cardinal tableau[] = {existante, 999};
  const IPtr<IResultat> r = service->SupprimerTableau(TOpenArray<Cardinal>(tableau, 2), O::OOT_ContinuerSiErreur);
  EXPECT_EQ(NombreSucces(r), 0);  // this array form counts no success
  EXPECT_FALSE(b.Base->XiRelationClasseMatiere->ArticleExiste(existante));
}

TEST(ServiceRelationClasseMatiere, RelationsFromTheOrdinaryCourses) {
  BaseServicesEssai b;
  const Cardinal a = b.Classe(u"4A", 0), bb = b.Classe(u"4B", 0);
  b.Base->XiPartieDeClasse->SuspendreVerifications(true);
  b.Base->XiCours->SuspendreVerifications(true);
  b.Base->XiRelationCoursRessource->SuspendreVerifications(true);
  const Cardinal partieB = BaseServicesEssai::Creer<TypePartieDeClasse>(b.Base->XiPartieDeClasse, [&](TypePartieDeClasse& p) {
    p.Nom = u"4B groupe 1";
    p.NumeroClasse = bb;
  });
  auto cours = [&](Cardinal AMatiere, TypeStatutCours AStatut, TypeGenreRessource AGenre, Cardinal ARessource) {
    const Cardinal c = BaseServicesEssai::Creer<TypeCours>(b.Base->XiCours, [&](TypeCours& x) {
      x.NumeroMatiere = AMatiere;
      x.StatutCours = AStatut;
      x.DomaineCours = TypeDomaine::Plein();
    });
    BaseServicesEssai::Creer<TypeRelationCoursRessource>(b.Base->XiRelationCoursRessource,
                                                         [&](TypeRelationCoursRessource& r) {
                                                           r.NumeroCours = c;
                                                           r.GenreRessource = AGenre;
                                                           r.NumeroRessource = ARessource;
                                                           r.DomaineRelation = TypeDomaine::Plein();
                                                         });
  };
  const Cardinal francais = b.Matiere(u"FR", 0), latin = b.Matiere(u"LAT", 0), chant = b.Matiere(u"CHANT", 0);
  cours(francais, TypeStatutCours::EnseignementNormal, TypeGenreRessource::Classe, a);
  cours(latin, TypeStatutCours::EnseignementNormal, TypeGenreRessource::PartieDivision, partieB);
  cours(chant, TypeStatutCours::EnseignementAnnule, TypeGenreRessource::Classe, a);
  cours(chant, TypeStatutCours::EnseignementRemplacement, TypeGenreRessource::Classe, bb);
  b.Service<IServiceRelationClasseMatiere>()->CreerParDefautSelonCours();
  EXPECT_EQ(Relations(b), (std::set<std::pair<Cardinal, Cardinal>>{{a, francais}, {bb, latin}}));
}

}  // namespace ServicesClassesTests
}  // namespace ql
