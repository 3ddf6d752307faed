// The results the write services return or raise, the array-operation results with their
// factories, and the walk every <Op>Tableau operation makes over its record numbers.
#pragma once

#include "engine/journal/NetResultat.h"
#include "engine/journal/ResultatOperationTableau.h"

namespace ql {

// The results that only supply their message and flags.
#define QL_RESULTAT_SERVICE(Self, Parent_, Texte)                       \
  class Self : public Parent_ {                                         \
    QL_OBJET_SERIALISABLE(Self, Parent_)                                \
                                                                        \
   public:                                                              \
    using Parent_::Parent_;                                             \
    String GetMessage() override { return Texte; }                      \
  };

class TResultatBaseContexteIncorrect : public TResultat {
  QL_OBJET_SERIALISABLE(TResultatBaseContexteIncorrect, TResultat)

 public:
  using TResultat::TResultat;
  String GetMessage() override { return u"Contexte d'appel incorrect"; }
  bool EstErreur() override { return true; }
};

class TResultatBaseAnnulationTraitementAvecErreur : public TResultatBase {
  QL_OBJET_SERIALISABLE(TResultatBaseAnnulationTraitementAvecErreur, TResultatBase)

 public:
  using TResultatBase::TResultatBase;
  String GetMessage() override { return u"Erreur sur traitement comptabilisée dans les Echecs"; }
  bool EstAnnulation() override { return true; }
};

class TResultatBaseAnnulationTraitementSansErreur : public TResultat {
  QL_OBJET_SERIALISABLE(TResultatBaseAnnulationTraitementSansErreur, TResultat)

 public:
  using TResultat::TResultat;
  String GetMessage() override { return u"Erreur sur traitement comptabilisée dans les Succes"; }
  bool EstAnnulation() override { return true; }
};

QL_RESULTAT_SERVICE(TResultatBaseDroitsInsuffisants, TResultatBaseAnnulationTraitementAvecErreur,
                    u"Droits insuffisants")
QL_RESULTAT_SERVICE(TResultatBaseSuppressionElementImpossible, TResultatBase,
                    u"Erreur(s) lors de la suppression d'un article")
QL_RESULTAT_SERVICE(TResultatBaseModificationElementImpossible, TResultatBase,
                    u"Modification impossible")
QL_RESULTAT_SERVICE(TResultatBaseModificationElementParDefautImpossible, TResultatBase,
                    u"C'est un article par défaut !!")
QL_RESULTAT_SERVICE(TResultatLettreOriginaleInexistante, TResultatBase,
                    u"Le modèle original de la lettre type est introuvable sur le disque.")
QL_RESULTAT_SERVICE(TResultatRepertoireLettresOriginalesInexistant, TResultatBase,
                    u"Le répertoire contenant les lettres types originales n'existe pas.")
QL_RESULTAT_SERVICE(TResultatBaseLoginDejaUtilise, TResultatBase,
                    u"Cet identifiant est déjà utilisé !")

// A failure on a photo file: an error, so that an array operation counts the element as failed
// and a result-driven operation rolls back.
class TResultatErreurFichierPhoto : public TResultat {
  QL_OBJET_SERIALISABLE(TResultatErreurFichierPhoto, TResultat)

 public:
  using TResultat::TResultat;
  String GetMessage() override { return u"Erreur lors de la manipulation d'un fichier photo"; }
  bool EstErreur() override { return true; }
};

// The array results: an error when at least one element failed.
QL_RESULTAT_SERVICE(TResultatBaseSuppressionTableauPartielle, TResultatOperationTableau,
                    u"Erreur(s) lors de la suppression d'un tableau d'articles")
QL_RESULTAT_SERVICE(TResultatBaseModificationTableauPartielle, TResultatOperationTableau,
                    u"Erreur(s) lors de la modification d'un tableau d'articles")
QL_RESULTAT_SERVICE(TResultatBaseCreationTableauPartielle, TResultatOperationTableau,
                    u"Erreur(s) lors de la création d'un tableau d'articles")

#undef QL_RESULTAT_SERVICE

// Each makes the array result of its kind, with the flag as its way of writing record numbers
// (false: a missing record fails the serialisation).
void CreerResultatSuppressionTableau(bool ATolererArticlesInexistants,
                                     IPtr<IEditionResultatOperationTableau>& AResultat);
void CreerResultatModificationTableau(bool ATolererArticlesInexistants,
                                      IPtr<IEditionResultatOperationTableau>& AResultat);
void CreerResultatCreationTableau(bool ATolererArticlesInexistants,
                                  IPtr<IEditionResultatOperationTableau>& AResultat);

namespace ResultatsServices {

// One element's failure recorded in the array result: raises the array result when the option
// stops at the first error.
void AjouterEchec(IEditionResultatOperationTableau* AResultat, const Exception& AException,
                  Cardinal ANumero, TypeOptionOperationTableau AOption);
// The operation's answer: the array result, or nil (see the option).
IPtr<IResultat> Resultat(IEditionResultatOperationTableau* AResultat, TypeOptionOperationTableau AOption);

// Start-up: declares the results that travel with a call, in the order readers expect.
void Initialiser();

}  // namespace ResultatsServices

// The walk of an array operation: the single operation on each number in order, inside its own
// protection. A return counts a success unless ACompterSucces is false (the forms whose result
// reports failures only); an exception of the Exception family is recorded (see AjouterEchec);
// any other exception goes on as it is.
template <typename F>
IPtr<IResultat> ExecuterOperationTableau(IEditionResultatOperationTableau* AResultat,
                                         TOpenArray<Cardinal> ANumeros,
                                         TypeOptionOperationTableau AOption, bool ACompterSucces,
                                         F&& AOperation) {
  for (const Cardinal numero : ANumeros) {
    try {
      AOperation(numero);
    } catch (const Exception& e) {
      ResultatsServices::AjouterEchec(AResultat, e, numero, AOption);
      continue;
    }
    if (ACompterSucces) AResultat->AjouterSucces();
  }
  return ResultatsServices::Resultat(AResultat, AOption);
}

template <typename F>
IPtr<IResultat> ExecuterOperationTableau(IEditionResultatOperationTableau* AResultat,
                                         TOpenArray<Cardinal> ANumeros,
                                         TypeOptionOperationTableau AOption, F&& AOperation) {
  return ExecuterOperationTableau(AResultat, ANumeros, AOption, true, static_cast<F&&>(AOperation));
}

}  // namespace ql
