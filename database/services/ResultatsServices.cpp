#include "database/services/ResultatsServices.h"

namespace ql {

namespace {
template <typename T>
void CreerResultatTableauServices(bool ATolerer, IPtr<IEditionResultatOperationTableau>& AResultat) {
  AResultat = IPtr<IEditionResultatOperationTableau>(Construire<T>());
  AResultat->SetTolererArticlesInexistants(ATolerer);
}
}  // namespace

void CreerResultatSuppressionTableau(bool ATolerer, IPtr<IEditionResultatOperationTableau>& AResultat) {
  CreerResultatTableauServices<TResultatBaseSuppressionTableauPartielle>(ATolerer, AResultat);
}

void CreerResultatModificationTableau(bool ATolerer, IPtr<IEditionResultatOperationTableau>& AResultat) {
  CreerResultatTableauServices<TResultatBaseModificationTableauPartielle>(ATolerer, AResultat);
}

void CreerResultatCreationTableau(bool ATolerer, IPtr<IEditionResultatOperationTableau>& AResultat) {
  CreerResultatTableauServices<TResultatBaseCreationTableauPartielle>(ATolerer, AResultat);
}

namespace ResultatsServices {

void AjouterEchec(IEditionResultatOperationTableau* AResultat, const Exception& AException,
                  Cardinal ANumero, TypeOptionOperationTableau AOption) {
  AResultat->AjouterException(AException, ANumero,
                              AOption != TypeOptionOperationTableau::OOT_AnnulerSiErreur);
}

IPtr<IResultat> Resultat(IEditionResultatOperationTableau* AResultat, TypeOptionOperationTableau AOption) {
  IPtr<IResultat> resultat;
  AResultat->GetResultat(AOption, resultat);
  return resultat;
}

void Initialiser() {
  for (const TClasseObjetSerialisable classe : {
           TResultatBaseContexteIncorrect::ClasseSerialisable(),
           TResultatBaseSuppressionTableauPartielle::ClasseSerialisable(),
           TResultatBaseModificationTableauPartielle::ClasseSerialisable(),
           TResultatBaseCreationTableauPartielle::ClasseSerialisable(),
           TResultatBaseDroitsInsuffisants::ClasseSerialisable(),
           TResultatBaseSuppressionElementImpossible::ClasseSerialisable(),
           TResultatBaseModificationElementImpossible::ClasseSerialisable(),
           TResultatBaseModificationElementParDefautImpossible::ClasseSerialisable(),
           TResultatBaseAnnulationTraitementAvecErreur::ClasseSerialisable(),
           TResultatBaseAnnulationTraitementSansErreur::ClasseSerialisable(),
           TResultatBaseLoginDejaUtilise::ClasseSerialisable(),
           TResultatErreurFichierPhoto::ClasseSerialisable(),
       })
    TObjetSerialisable::GetMetaInfoClasse(classe);
}

}  // namespace ResultatsServices

}  // namespace ql
