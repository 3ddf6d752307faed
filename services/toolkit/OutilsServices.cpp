#include "services/toolkit/OutilsServices.h"

#include "database/base/BaseXiVer.h"
#include "database/services/SerialisateursParametresServices.h"
#include "database/services/ServiceKelvra.h"
#include "foundation/values/LeverErreur.h"
#include "foundation/values/ProxyAutoServiceInvocable.h"
#include "foundation/values/Resultat.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/MessagesExceptions.h"

namespace ql::OutilsServices {

TBaseXiVer& BaseEcole(const TServiceKelvra& AService) {
  auto* base = dynamic_cast<TBaseXiVer*>(AService.GetBaseKel());
  if (!base) throw EInvalidOperation(u"Service sans base d'école");
  return *base;
}

void DeclarerNumeros(TProxyAutoServiceInvocable* AProxy, std::initializer_list<TDeclarationNumero> ADeclarations) {
  for (const TDeclarationNumero& d : ADeclarations) DeclarerParametreNumeroArticle(AProxy, d.Operation, d.Parametre, d.Table);
}

void DeclarerArticles(TProxyAutoServiceInvocable* AProxy, std::initializer_list<TDeclarationNumero> ADeclarations) {
  for (const TDeclarationNumero& d : ADeclarations) {
    const IPtr<ISerialisateurParametre> article(Construire<TSerialisateurArticle>(d.Table));
    AProxy->GetMethode(d.Operation)->AffecterSerialisateurParametre(d.Parametre, article.get());
  }
}

void Verifier(TXiClientServeur_* ATable, Cardinal ANumero, Verification AVerification) {
  switch (AVerification) {
    case Verification::Aucune:
      return;
    case Verification::Existence:
      ATable->VerifierArticleExiste(ANumero, false);
      return;
    case Verification::Modifiable:
      TServicesBase::VerifierArticleModifiable(ATable, ANumero);
      return;
  }
}

void Cascade(const IPtr<IResultat>& AResultat) {
  if (AResultat && AResultat->EstErreur()) LeverAvecResultat<EResultat>(AResultat.get());
}

IPtr<IEditionResultatOperationTableau> CreerResultat(GenreResultat AGenre, TXiClientServeur_* ATable) {
  IPtr<IEditionResultatOperationTableau> resultat;
  switch (AGenre) {
    case GenreResultat::Creation:
      CreerResultatCreationTableau(false, resultat);
      break;
    case GenreResultat::Modification:
      CreerResultatModificationTableau(false, resultat);
      break;
    case GenreResultat::Suppression:
      CreerResultatSuppressionTableau(false, resultat);
      break;
  }
  resultat->SetTable(ATable);
  return resultat;
}

void VerifierLongueur(std::size_t ALongueur, std::size_t ANombre) {
  if (ALongueur < ANombre) throw ERangeError(SValeurHorsLimites);
}

}  // namespace ql::OutilsServices
