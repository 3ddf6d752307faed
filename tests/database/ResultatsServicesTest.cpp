// The services' results and exceptions: messages and flags, the array operations under each
// option, and the serialised forms that let them travel with a call.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "database/services/ExceptionsServices.h"
#include "database/services/ResultatsServices.h"
#include "foundation/serialization/BinaryFormatter.h"
#include "tests/database/BaseParametresEssai.h"

using namespace ql;

namespace ResultatsServicesTests {
using essai_base_parametres::TXiParamEssai;

TEST(ResultatsServices, MessagesAndFlags) {
  struct Cas {
    IPtr<IResultat> Resultat;
    const char16_t* Message;
    bool Erreur;
    bool Annulation;
  };
  const Cas cas[] = {
      {IPtr<IResultat>(Construire<TResultatBaseContexteIncorrect>()), u"Contexte d'appel incorrect", true, false},
      {IPtr<IResultat>(Construire<TResultatBaseAnnulationTraitementAvecErreur>()),
       u"Erreur sur traitement comptabilisée dans les Echecs", true, true},
      {IPtr<IResultat>(Construire<TResultatBaseAnnulationTraitementSansErreur>()),
       u"Erreur sur traitement comptabilisée dans les Succes", false, true},
      {IPtr<IResultat>(Construire<TResultatBaseDroitsInsuffisants>()), u"Droits insuffisants", true, true},
      {IPtr<IResultat>(Construire<TResultatBaseSuppressionElementImpossible>()),
       u"Erreur(s) lors de la suppression d'un article", true, false},
      {IPtr<IResultat>(Construire<TResultatBaseModificationElementImpossible>()), u"Modification impossible",
       true, false},
      {IPtr<IResultat>(Construire<TResultatBaseModificationElementParDefautImpossible>()),
       u"C'est un article par défaut !!", true, false},
      {IPtr<IResultat>(Construire<TResultatLettreOriginaleInexistante>()),
       u"Le modèle original de la lettre type est introuvable sur le disque.", true, false},
      {IPtr<IResultat>(Construire<TResultatRepertoireLettresOriginalesInexistant>()),
       u"Le répertoire contenant les lettres types originales n'existe pas.", true, false},
      {IPtr<IResultat>(Construire<TResultatBaseLoginDejaUtilise>()), u"Cet identifiant est déjà utilisé !", true,
       false},
      {IPtr<IResultat>(Construire<TResultatErreurFichierPhoto>()),
       u"Erreur lors de la manipulation d'un fichier photo", true, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(StringToUtf8(c.Message));
    EXPECT_EQ(c.Resultat->GetMessage(), c.Message);
    EXPECT_EQ(c.Resultat->EstErreur(), c.Erreur);
    EXPECT_EQ(c.Resultat->EstAnnulation(), c.Annulation);
    // Raised: the exception's class follows the cancellation flag, the message is the result's.
    try {
      c.Resultat->Declencher();
    } catch (EResultat& e) {
      EXPECT_EQ(e.ClassType() == EResultatAnnulation::ClassInfo(), c.Annulation);
      EXPECT_EQ(e.Message(), c.Message);
      EXPECT_TRUE(MemeObjet(e.GetResultat().get(), c.Resultat.get()));
    }
  }
}

// Five elements; the operation fails on the numbers given, raising what the case says.
struct OperationEssai {
  OperationEssai() = default;
  explicit OperationEssai(std::vector<Cardinal> echecs,
                          std::function<void()> lever = [] { throw Exception(u"échec"); })
      : Echecs(std::move(echecs)), Lever(std::move(lever)) {}
  std::vector<Cardinal> Echecs;
  std::function<void()> Lever = [] { throw Exception(u"échec"); };
  std::vector<Cardinal> Faits;
  void operator()(Cardinal n) {
    for (Cardinal e : Echecs)
      if (e == n) Lever();
    Faits.push_back(n);
  }
};

const std::vector<Cardinal> Cinq = {11, 12, 13, 14, 15};

IPtr<IResultat> Executer(OperationEssai& op, TypeOptionOperationTableau option,
                         const std::vector<Cardinal>& numeros = Cinq) {
  IPtr<IEditionResultatOperationTableau> r;
  CreerResultatModificationTableau(false, r);
  return ExecuterOperationTableau(r.get(), TOpenArray<Cardinal>(numeros.data(), numeros.size()),
                                  option, op);
}

IResultatOperationTableau* Tableau(const IPtr<IResultat>& r) {
  return dynamic_cast<IResultatOperationTableau*>(r.get());
}

TEST(ResultatsServices, AnEmptyArrayGivesAResultOnlyWhenAlwaysAskedFor) {
  OperationEssai op;
  EXPECT_FALSE(Executer(op, TypeOptionOperationTableau::OOT_AnnulerSiErreur, {}));
  EXPECT_FALSE(Executer(op, TypeOptionOperationTableau::OOT_ContinuerSiErreur, {}));
  const IPtr<IResultat> r = Executer(op, TypeOptionOperationTableau::OOT_ContinuerSiErreurRetourSucces, {});
  ASSERT_TRUE(r);
  EXPECT_EQ(Tableau(r)->GetNombreSucces(), 0);
  EXPECT_EQ(Tableau(r)->GetNombreElementsEnErreur(), 0);
  EXPECT_EQ(r->NombreResultats(), 0);
  EXPECT_FALSE(r->EstErreur());
  EXPECT_EQ(r->GetMessage(), u"Erreur(s) lors de la modification d'un tableau d'articles");
}

TEST(ResultatsServices, StoppingAtTheFirstErrorLeavesTheEarlierElementsDone) {
  OperationEssai op{{13}};
  try {
    Executer(op, TypeOptionOperationTableau::OOT_AnnulerSiErreur);
    ADD_FAILURE() << "no exception";
  } catch (EResultat& e) {
    IPtr<IResultat> r = e.GetResultat();
    ASSERT_TRUE(Tableau(r));
    EXPECT_EQ(r->NombreResultats(), 1);
    EXPECT_EQ(r->GetResultats()[0]->GetMessage(), u"échec");
    const TCardinalDynArray echecs = Tableau(r)->GetElementsEnErreur();
    EXPECT_EQ(std::vector<Cardinal>(echecs.begin(), echecs.end()), std::vector<Cardinal>{13});
    EXPECT_EQ(Tableau(r)->GetNombreSucces(), 2);
    EXPECT_TRUE(r->EstErreur());
  }
  EXPECT_EQ(op.Faits, (std::vector<Cardinal>{11, 12}));  // 14 and 15 not tried
}

TEST(ResultatsServices, GoingOnRecordsFailuresAndAnswersOnlyWhenSomethingHappened) {
  OperationEssai op{{12}};
  IPtr<IResultat> r = Executer(op, TypeOptionOperationTableau::OOT_ContinuerSiErreur);
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->EstErreur());
  EXPECT_EQ(Tableau(r)->GetNombreSucces(), 4);
  EXPECT_EQ(Tableau(r)->GetNombreElementsEnErreur(), 1);
  EXPECT_EQ(op.Faits, (std::vector<Cardinal>{11, 13, 14, 15}));

  OperationEssai sansEchec;
  EXPECT_FALSE(Executer(sansEchec, TypeOptionOperationTableau::OOT_ContinuerSiErreur));
  r = Executer(sansEchec, TypeOptionOperationTableau::OOT_ContinuerSiErreurRetourSucces);
  ASSERT_TRUE(r);
  EXPECT_EQ(Tableau(r)->GetNombreSucces(), 5);
  EXPECT_FALSE(r->EstErreur());
}

TEST(ResultatsServices, WhatAnElementsExceptionCarriesDecidesHowItCounts) {
  struct Cas {
    const char* Nom;
    std::function<IPtr<IResultat>()> Resultat;
    Integer Succes, Erreurs, Annules;
  };
  const Cas cas[] = {
      // A cancellation without error is cancelled, not failed: the array result is no error.
      {"cancellation without error", [] { return IPtr<IResultat>(Construire<TResultatBaseAnnulationTraitementSansErreur>()); }, 4, 0, 1},
      {"cancellation with error", [] { return IPtr<IResultat>(Construire<TResultatBaseDroitsInsuffisants>()); }, 4, 1, 1},
      // A photo-file failure is a failure.
      {"photo file", [] { return IPtr<IResultat>(Construire<TResultatErreurFichierPhoto>()); }, 4, 1, 0},
      {"plain result", [] { return IPtr<IResultat>(Construire<TResultat>()); }, 5, 0, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    OperationEssai op{{14}, [&c] { c.Resultat()->Declencher(); }};
    const IPtr<IResultat> r =
        Executer(op, TypeOptionOperationTableau::OOT_ContinuerSiErreurRetourSucces);
    ASSERT_TRUE(r);
    EXPECT_EQ(Tableau(r)->GetNombreSucces(), c.Succes);
    EXPECT_EQ(Tableau(r)->GetNombreElementsEnErreur(), c.Erreurs);
    EXPECT_EQ(Tableau(r)->GetElementsAnnules().Length(), c.Annules);
    EXPECT_EQ(r->EstErreur(), c.Erreurs > 0);
  }
  // An exception outside the Exception family goes on as it is.
  OperationEssai autre{{12}, [] { throw std::runtime_error("autre"); }};
  EXPECT_THROW(Executer(autre, TypeOptionOperationTableau::OOT_ContinuerSiErreur), std::runtime_error);
}

TEST(ResultatsServices, TheFactoriesMakeTheirKindWithTheirFlag) {
  IPtr<IEditionResultatOperationTableau> s, m, c;
  CreerResultatSuppressionTableau(false, s);
  CreerResultatModificationTableau(true, m);
  CreerResultatCreationTableau(false, c);
  auto objet = [](const IPtr<IEditionResultatOperationTableau>& r) {
    return dynamic_cast<TResultatOperationTableau*>(r.get());
  };
  EXPECT_EQ(objet(s)->ClassType(), TResultatBaseSuppressionTableauPartielle::ClassInfo());
  EXPECT_EQ(objet(m)->ClassType(), TResultatBaseModificationTableauPartielle::ClassInfo());
  EXPECT_EQ(objet(c)->ClassType(), TResultatBaseCreationTableauPartielle::ClassInfo());
  EXPECT_FALSE(objet(s)->GetTolererArticlesInexistants());
  EXPECT_TRUE(objet(m)->GetTolererArticlesInexistants());
  EXPECT_EQ(objet(s)->GetMessage(), u"Erreur(s) lors de la suppression d'un tableau d'articles");
  EXPECT_EQ(objet(c)->GetMessage(), u"Erreur(s) lors de la création d'un tableau d'articles");
}

TEST(ResultatsServices, ResultsTravelAndComeBackAsTheirClass) {
  for (const TClasseObjetSerialisable classe :
       {TResultatBaseDroitsInsuffisants::ClasseSerialisable(), TResultatErreurFichierPhoto::ClasseSerialisable(),
        TResultatBaseLoginDejaUtilise::ClasseSerialisable()}) {
    TMemoryStream flux;
    IPtr<IFormatter> f(Construire<TBinaryFormatter>(nullptr, true, &flux, false));
    IPtr<IResultat> original(dynamic_cast<IResultat*>(classe->Creer(true)));
    ASSERT_TRUE(original);
    f->EcrireInterface(original.get(), TFSComplet::Format());
    flux.SetPosition(0);
    IPtr<IInterface> lu;
    f->LireInterface(TFSComplet::Format(), lu);
    IPtr<IResultat> copie;
    ASSERT_TRUE(Supports<IResultat>(lu.get(), copie));
    EXPECT_EQ(dynamic_cast<TObject*>(copie.get())->ClassType(), classe->Classe);
    EXPECT_EQ(copie->GetMessage(), original->GetMessage());
  }
}

TEST(ExceptionsServices, MessagesAndTheirSerialisedForm) {
  Possede<TXiParamEssai> table(Construire<TXiParamEssai>());
  const EReferenceInvalide reference(table.get(), u"passage en argument", 12);
  EXPECT_EQ(reference.Message(), u"Référence TXiParamEssai 12 invalide lors de : passage en argument");
  const EContenuArticleAvecRefInvalide contenu(table.get());
  EXPECT_EQ(contenu.Message(), u"Article TXiParamEssai spécifié avec références invalides");
  EXPECT_EQ(EReferenceInvalide(u"texte").Numero, 0u);

  const EExceptionSerialisable* exceptions[] = {&reference, &contenu};
  for (const EExceptionSerialisable* e : exceptions) {
    TMemoryStream flux;
    IPtr<IFormatter> f(Construire<TBinaryFormatter>(nullptr, true, &flux, false));
    f->EcrireObjet(const_cast<EExceptionSerialisable*>(e), TFSComplet::Format());
    flux.SetPosition(0);
    Possede<TObject> lu(f->LireObjet(TFSComplet::Format()));
    ASSERT_TRUE(lu);
    EXPECT_EQ(lu->ClassType(), e->ClassType());
    EXPECT_EQ(dynamic_cast<Exception*>(lu.get())->Message(), e->Message());
    if (auto* r = dynamic_cast<EReferenceInvalide*>(lu.get())) {
      EXPECT_EQ(r->ClasseXi, TXiParamEssai::ClassInfo());
      EXPECT_EQ(r->Numero, 12u);
    }
    if (auto* c = dynamic_cast<EContenuArticleAvecRefInvalide*>(lu.get())) {
      EXPECT_EQ(c->ClasseXi, TXiParamEssai::ClassInfo());
    }
  }
  // The plain ones carry the raiser's message and come back raised as their class.
  EArgumentInvalide argument(u"Valeur de la contrainte incompatible avec le type de contrainte");
  try {
    argument.Lever();
  } catch (const EArgumentInvalide& e) {
    EXPECT_EQ(e.Message(), u"Valeur de la contrainte incompatible avec le type de contrainte");
  }
}

}  // namespace ResultatsServicesTests
