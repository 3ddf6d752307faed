// The exam-grade service: creation under the table's reference checks, the value and the whole
// record (the stored identifier kept), deletions alone and in arrays.
#include <gtest/gtest.h>

#include "database/services/ServiceKel_NoteExamen.h"
#include "tables/tables/TableKel_NoteExamen.h"
#include "tests/services/ServicesEssai.h"

namespace ql {
namespace ImplServiceKel_NoteExamenTests {

using namespace essai_services;

TEST(ServiceNoteExamen, WritesTheExamGradeTable) {
  BaseServicesEssai b;
  const Cardinal eleve = b.Eleve(u"Alice"), meta = b.MetaMatiere(u"FR"), periode = b.Periode(u"Brevet blanc");
  const auto service = b.Service<IServiceNoteExamen>();
  Cardinal n1 = 0, n2 = 0, n3 = 0;
  service->Creer(eleve, meta, periode, Note(14), n1);
  service->Creer(eleve, b.MetaMatiere(u"MATHS"), 0, NoteAbs, n2);
  // One exam grade per pupil and meta-subject: the table refuses a second.
  EXPECT_THROW(service->Creer(eleve, meta, 0, Note(1), n3), EExceptionCreationImpossible);
  // An unknown pupil is refused by the table itself.
  EXPECT_THROW(service->Creer(999, meta, periode, Note(1), n3), Exception);

  service->ModifierValeur(n1, Note(15, 50));
  TypeNoteExamen lu;
  b.Base->XiNoteExamen->LireVerifie(n1, lu);
  EXPECT_EQ(lu.Note, Note(15, 50));
  EXPECT_THROW(service->ModifierValeur(999, Note(1)), EExceptionArticleInexistant);

  const Cardinal identStocke = lu.Ident;
  TypeNoteExamen modele = lu;
  modele.Ident = lu.Ident + 1000;
  modele.Note = Note(9);
  service->ModifierValeurSurModele(n1, modele);
  b.Base->XiNoteExamen->LireVerifie(n1, lu);
  EXPECT_EQ(lu.Ident, identStocke);  // the record given took the stored identifier
  EXPECT_EQ(lu.Note, Note(9));
  EXPECT_NE(lu.Ident, 0u);

  const Cardinal tableau[] = {n1, 999, n2};
  const IPtr<IResultat> r = service->SupprimerTableau(TOpenArray<Cardinal>(tableau, 3),
                                                      TypeOptionOperationTableau::OOT_ContinuerSiErreur);
  IPtr<IResultatOperationTableau> t;
  ASSERT_TRUE(Supports<IResultatOperationTableau>(r.get(), t));
  EXPECT_EQ(t->GetNombreSucces(), 2);
  EXPECT_EQ(t->GetElementsEnErreur(), (TCardinalDynArray{999}));
  EXPECT_EQ(b.Base->XiNoteExamen->NombreArticles(), 0);
}

}  // namespace ImplServiceKel_NoteExamenTests
}  // namespace ql
