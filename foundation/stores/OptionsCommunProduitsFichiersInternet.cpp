#include "foundation/stores/OptionsCommunProduitsFichiersInternet.h"

namespace ql::OptionsCommunProduitsFichiersInternet {

TypeOptionsCommunProduitsFichiersInternet Options;

const TypeOptionsCommunProduitsFichiersInternet& OptionsParDefaut() {
  static const TypeOptionsCommunProduitsFichiersInternet defauts;
  return defauts;
}

void Initialiser() { Options = OptionsParDefaut(); }

namespace {

#define QL_OPTION(champ, texte) QL_INFO_OPTION(r, champ, texte)

std::vector<TypeInfoOpt> Construire() {
  const TypeOptionsCommunProduitsFichiersInternet& r = OptionsParDefaut();
  return {
      QL_OPTION(ActiverRegroupement, "Activer le regroupement des fichiers internet"),
      QL_OPTION(ActiverLectureRessource,
                "Activer la lecture des fichiers internet dans un fichier ressource"),
      QL_OPTION(InclureFichiersDebug, "Inclure les fichiers de debug"),
      QL_OPTION(Offuscateur.ActiverOffuscateurJs, "Activer offuscateur Javascript"),
      QL_OPTION(Offuscateur.ActiverOffuscateurCss, "Activer offuscateur Css"),
      QL_OPTION(Offuscateur.ActiverTrace, "Activer trace offuscateur"),
      QL_OPTION(Offuscateur.SupprimerCommentaires, "Supprimer les commentaires"),
      QL_OPTION(Offuscateur.SupprimerCaracteresInutile,
                "Supprimer les caracteres inutiles (fichiers Js)"),
      QL_OPTION(Offuscateur.SupprimerAssert, "Supprimer les assert (fichiers Js)"),
      QL_OPTION(Offuscateur.SupprimerZonesDebug,
                "Supprimer les zones DEBUG \"/*[IFDEBUG]*/\""),
      QL_OPTION(Offuscateur.MaxCaracteresLigne,
                "Nombre Max de caracteres par ligne (0 : pas de contrôle)"),
  };
}

#undef QL_OPTION

}  // namespace

const std::vector<TypeInfoOpt>& Description() {
  static const std::vector<TypeInfoOpt> d = Construire();
  return d;
}

}  // namespace ql::OptionsCommunProduitsFichiersInternet
