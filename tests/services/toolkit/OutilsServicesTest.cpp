// The write-service kit: the array form (options, failures, cancellations, the counting flag,
// the nil answer, the result's kind and table), the setter, replacement and cascade forms, and
// the array-length check, over the real school tables.
#include <gtest/gtest.h>

#include <vector>

#include "database/services/ResultatsServices.h"
#include "foundation/serialization/BinaryFormatter.h"
#include "foundation/values/LeverErreur.h"
#include "foundation/values/Resultat.h"
#include "platform/rtl/Streams.h"
#include "platform/rtl/Exception.h"
#include "services/toolkit/OutilsServices.h"
#include "services/toolkit/ResultatBaseKel.h"
#include "tables/tables/TableKel_Devoir.h"
#include "tests/services/ServicesEssai.h"

namespace ql {
namespace OutilsServicesTests {

using namespace OutilsServices;
using essai_services::BaseServicesEssai;
using O = TypeOptionOperationTableau;

struct Appels {
  std::vector<Cardinal> Vus;
};

// Element 2 is missing, element 3 is cancelled without error, the others pass.
void OperationEssai(Appels& AAppels, Cardinal ANumero) {
  AAppels.Vus.push_back(ANumero);
  if (ANumero == 2) throw EConvertError(u"Article inexistant");
  if (ANumero == 3) LeverAvecResultat<EResultat>(IPtr<IResultat>(Construire<TResultatBaseAnnulationTraitementSansErreur>()).get());
}

TEST(OutilsServices, ArrayFormUnderEachOption) {
  BaseServicesEssai b;
  const Cardinal tableau[] = {1, 2, 4, 3, 5};
  const TOpenArray<Cardinal> numeros(tableau, 5);
  struct Cas {
    O Option;
    CompteSucces Compte;
    Integer Succes;
  };
  for (const Cas c : {Cas{O::OOT_ContinuerSiErreur, CompteSucces::Oui, 3},
                      Cas{O::OOT_ContinuerSiErreurRetourSucces, CompteSucces::Oui, 3},
                      Cas{O::OOT_ContinuerSiErreur, CompteSucces::Non, 0}}) {
    SCOPED_TRACE(int(c.Option) * 10 + int(c.Compte));
    Appels appels;
    const IPtr<IResultat> r = Tableau(GenreResultat::Modification, b.Base->XiDevoir, numeros, c.Option, c.Compte,
                                      [&](Cardinal n) { OperationEssai(appels, n); });
    EXPECT_EQ(appels.Vus, (std::vector<Cardinal>{1, 2, 4, 3, 5}));
    ASSERT_TRUE(r);
    IPtr<IResultatOperationTableau> t;
    ASSERT_TRUE(Supports<IResultatOperationTableau>(r.get(), t));
    EXPECT_EQ(t->GetNombreSucces(), c.Succes);
    EXPECT_EQ(t->GetElementsEnErreur(), (TCardinalDynArray{2}));
    EXPECT_EQ(t->GetElementsAnnules(), (TCardinalDynArray{3}));
    EXPECT_TRUE(r->EstErreur());
    EXPECT_EQ(r->GetMessage(), u"Erreur(s) lors de la modification d'un tableau d'articles");
    ASSERT_EQ(r->NombreResultats(), 2);
    EXPECT_EQ(r->GetResultats()[0]->GetMessage(), u"Article inexistant");
  }
  // Stop at the first failure: the array result raised, the elements after it never run.
  Appels appels;
  try {
    Tableau(GenreResultat::Suppression, b.Base->XiDevoir, numeros, O::OOT_AnnulerSiErreur, CompteSucces::Oui,
            [&](Cardinal n) { OperationEssai(appels, n); });
    ADD_FAILURE();
  } catch (const EResultat& e) {
    EXPECT_EQ(e.Message(), u"Erreur(s) lors de la suppression d'un tableau d'articles");
  }
  EXPECT_EQ(appels.Vus, (std::vector<Cardinal>{1, 2}));
}

TEST(OutilsServices, ArrayFormWithoutFailureAnswersNilUnlessAskedForTheResult) {
  BaseServicesEssai b;
  const Cardinal tableau[] = {1, 4};
  for (const TOpenArray<Cardinal> numeros : {TOpenArray<Cardinal>(tableau, 2), TOpenArray<Cardinal>()}) {
    for (const O option : {O::OOT_AnnulerSiErreur, O::OOT_ContinuerSiErreur})
      EXPECT_FALSE(Tableau(GenreResultat::Creation, b.Base->XiDevoir, numeros, option, CompteSucces::Oui,
                           [](Cardinal) {}));
    const IPtr<IResultat> r = Tableau(GenreResultat::Creation, b.Base->XiDevoir, numeros,
                                      O::OOT_ContinuerSiErreurRetourSucces, CompteSucces::Oui, [](Cardinal) {});
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->EstErreur());
    EXPECT_EQ(r->GetMessage(), u"Erreur(s) lors de la création d'un tableau d'articles");
    IPtr<IResultatOperationTableau> t;
    ASSERT_TRUE(Supports<IResultatOperationTableau>(r.get(), t));
    EXPECT_EQ(t->GetNombreSucces(), Integer(numeros.size()));
  }
}

TEST(OutilsServices, SetterReplacementAndCreationForms) {
  BaseServicesEssai b;
  const Cardinal service = b.ServiceDeClasse(0, 0, 0);
  TypeDevoir devoir = b.Base->XiDevoir->NouvelArticle();
  devoir.NumeroService = service;
  devoir.Commentaire = u"DS";
  devoir.DateCreation = TDateTime(45000.5);
  const Cardinal n = CreerSurModele(b.Base->XiDevoir, devoir);
  TypeDevoir lu;
  b.Base->XiDevoir->LireVerifie(n, lu);
  EXPECT_EQ(lu.Commentaire, u"DS");

  ModifierChamp(b.Base->XiDevoir, n, &TypeDevoir::Commentaire, String(u"Contrôle"), Verification::Modifiable);
  b.Base->XiDevoir->LireVerifie(n, lu);
  EXPECT_EQ(lu.Commentaire, u"Contrôle");
  for (const Verification v : {Verification::Aucune, Verification::Existence, Verification::Modifiable})
    EXPECT_THROW(ModifierChamp(b.Base->XiDevoir, 99, &TypeDevoir::Commentaire, String(u"x"), v),
                 EExceptionArticleInexistant);

  // The stored identifier and the fields named stay; the rest is the record given.
  TypeDevoir remplacant = b.Base->XiDevoir->NouvelArticle();
  remplacant.NumeroService = service;
  remplacant.Commentaire = u"Oral";
  remplacant.DateCreation = TDateTime(1.0);
  Remplacer(b.Base->XiDevoir, n, remplacant, &TypeDevoir::DateCreation);
  b.Base->XiDevoir->LireVerifie(n, lu);
  EXPECT_EQ(lu.Commentaire, u"Oral");
  EXPECT_EQ(lu.DateCreation.Valeur, 45000.5);
  EXPECT_EQ(remplacant.Ident, lu.Ident);
  EXPECT_THROW(Remplacer(b.Base->XiDevoir, 99, remplacant), EExceptionArticleInexistant);
}

TEST(OutilsServices, CascadeRaisesOnlyAFailure) {
  EXPECT_NO_THROW(Cascade(nullptr));
  EXPECT_NO_THROW(Cascade(IPtr<IResultat>(Construire<TResultatBaseAnnulationTraitementSansErreur>())));
  const IPtr<IResultat> echec(Construire<TResultatErreurLogiqueMetier>());
  try {
    Cascade(echec);
    ADD_FAILURE();
  } catch (const EResultat& e) {
    EXPECT_EQ(e.Message(), u"Erreur logique metier");
  }
}

TEST(OutilsServices, LengthCheckAndFamilyResults) {
  EXPECT_NO_THROW(VerifierLongueur(3, 3));
  try {
    VerifierLongueur(2, 3);
    ADD_FAILURE();
  } catch (const ERangeError& e) {
    EXPECT_EQ(e.Message(), u"Valeur hors limites");
  }
}

TEST(OutilsServices, FamilyResultsAreFailuresThatTravelAsTheirClass) {
  const struct {
    TClasseObjetSerialisable Classe;
    const char16_t* Message;
  } resultats[] = {
      {TResultatCourrierModeleOriginalInexistant::ClasseSerialisable(),
       u"Le modèle original de la lettre type n'existe pas sur le disque."},
      {TResultatErreurFichierCourrier::ClasseSerialisable(), u"Erreur lors de la manipulation d'un fichier courrier"},
      {TResultatErreurLogiqueMetier::ClasseSerialisable(), u"Erreur logique metier"},
  };
  for (const auto& r : resultats) {
    SCOPED_TRACE(StringToUtf8(r.Message));
    IPtr<IResultat> original(dynamic_cast<IResultat*>(r.Classe->Creer(true)));
    ASSERT_TRUE(original);
    EXPECT_EQ(original->GetMessage(), r.Message);
    EXPECT_TRUE(original->EstErreur());
    TMemoryStream flux;
    IPtr<IFormatter> f(Construire<TBinaryFormatter>(nullptr, true, &flux, false));
    f->EcrireInterface(original.get(), TFSComplet::Format());
    flux.SetPosition(0);
    IPtr<IInterface> lu;
    f->LireInterface(TFSComplet::Format(), lu);
    IPtr<IResultat> copie;
    ASSERT_TRUE(Supports<IResultat>(lu.get(), copie));
    EXPECT_EQ(dynamic_cast<TObject*>(copie.get())->ClassType(), r.Classe->Classe);
    EXPECT_EQ(copie->GetMessage(), r.Message);
  }
}

}  // namespace OutilsServicesTests
}  // namespace ql
