#include "foundation/stores/ConvertisseurRessourceHistorique.h"

#include "foundation/core/TypesUtiles.h"
#include "platform/rtl/MessagesExceptions.h"

namespace ql {

void TConvertisseurRessourceHistorique::AjouterTranslation(Cardinal ancienneValeur,
                                                           Cardinal nouvelleValeur, bool marque) {
  TTranslateurCardinal::AjouterTranslation(ancienneValeur, nouvelleValeur);
  FMarques[ancienneValeur] = marque;
}

void TConvertisseurRessourceHistorique::ModifierTranslation(Cardinal ancienneValeur,
                                                            Cardinal nouvelleValeur, bool marque) {
  TTranslateurCardinal::ModifierTranslation(ancienneValeur, nouvelleValeur);
  FMarques[ancienneValeur] = marque;
}

Cardinal TConvertisseurRessourceHistorique::TranslaterAvecMarque(Cardinal ancienneValeur,
                                                                 bool& marque) {
  const auto trouve = FMarques.find(ancienneValeur);
  marque = trouve != FMarques.end() && trouve->second;
  return Translater(ancienneValeur);
}

void TConvertisseurClasseHistorique::AjouterInfos(Cardinal ancienneValeur,
                                                  const TypeInfosResurrectionClasse& infos) {
  if (!FInfos.emplace(ancienneValeur, infos).second) throw EListError(SDoublonsNonAutorises);
}

Cardinal TConvertisseurClasseHistorique::NumeroNiveau(Cardinal ancienneValeur) const {
  const auto trouve = FInfos.find(ancienneValeur);
  return trouve == FInfos.end() ? 0 : trouve->second.NumeroNiveau;
}

void TConvertisseurEleveHistorique::AffecterInfos(Cardinal ancienneValeur,
                                                  const TypeInfosEleveHistorique& infos) {
  FInfos[ancienneValeur] = infos;
}

TypeInfosEleveHistorique TConvertisseurEleveHistorique::GetInfos(Cardinal ancienneValeur) const {
  const auto trouve = FInfos.find(ancienneValeur);
  return trouve == FInfos.end() ? TypeInfosEleveHistorique() : trouve->second;
}

Cardinal TConvertisseurEleveHistorique::ResponsableDeValeur(Cardinal numero) {
  for (const auto& [ancienne, marque] : Marques()) {
    if (marque && Translater(ancienne) == numero) return GetInfos(ancienne).NumeroResponsable;
  }
  return 0;
}

}  // namespace ql
