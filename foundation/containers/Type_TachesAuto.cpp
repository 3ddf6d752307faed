#include "foundation/containers/Type_TachesAuto.h"

namespace ql {

namespace {

template <typename Ensemble>
Cardinal EnCardinal(const Ensemble& AEnsemble) {
  static_assert(Ensemble::Taille == 1);
  return AEnsemble.Octets()[0];
}

template <typename Ensemble, typename E>
Ensemble EnEnsemble(Cardinal AValeur) {
  Ensemble r;
  for (int o = 0; o < 8; ++o)
    if ((AValeur >> o) & 1u) r.Include(static_cast<E>(o));  // ordinals outside the type are dropped
  return r;
}

}  // namespace

Cardinal TMethodesOptionsArchivage::EnsembleEnCardinal(const TypeOptionsArchivage& AEnsemble) {
  return EnCardinal(AEnsemble);
}

TypeOptionsArchivage TMethodesOptionsArchivage::CardinalEnEnsemble(Cardinal AValeur) {
  return EnEnsemble<TypeOptionsArchivage, TypeOptionArchivage>(AValeur);
}

Cardinal TMethodesModificationsExportAutoVD::EnsembleEnCardinal(
    const TypeModificationsExportAutoVD& AEnsemble) {
  return EnCardinal(AEnsemble);
}

TypeModificationsExportAutoVD TMethodesModificationsExportAutoVD::CardinalEnEnsemble(
    Cardinal AValeur) {
  return EnEnsemble<TypeModificationsExportAutoVD, TypeModificationExportAutoVD>(AValeur);
}

namespace Type_TachesAuto {

String VerifierInfoExportCasIdProduit(const TypeInfoExportCasIdProduit& AInfo,
                                      const String& ANumeroEtablissement) {
  if (!AInfo.RechercheParIdProduit) return String();
  if (AInfo.Destinataire == TypeDestExportCasIdProduit::DEIP_Aucun)
    return u"Vous devez spécifier par qui les données exportées peuvent être déchiffrées.";
  if (ANumeroEtablissement.empty()) return u"Le numéro de l'établissement ne doit pas être vide.";
  if (AInfo.CodeRapprochement.empty()) return u"Le code de rapprochement ne doit pas être vide.";
  if (AInfo.ExportAutoActif && AInfo.UrlExport.empty())
    return u"L'URL de destination ne doit pas être vide si l'export automatique est activé.";
  return String();
}

}  // namespace Type_TachesAuto

}  // namespace ql
