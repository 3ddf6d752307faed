// A colour set to and from its two stored forms: a "JEUCOULEURS" sub-tree of seven integers in a
// property tree, and an XML element of seven "COULEUR" elements. The set's name is never stored:
// it is found again among the skin's colour sets.
#pragma once

#include "foundation/core/ClasseNonInstanciable.h"
#include "foundation/core/I_Erreur.h"
#include "platform/xml/DocumentXml.h"

namespace ql {

class TProprietes;
struct TJeuxCouleurs;

namespace UtilitaireParamCouleurXml {
inline constexpr StringView RS_JeuNonReconnu = u"Jeux de couleurs non reconnu";
}  // namespace UtilitaireParamCouleurXml

class TUtilitaireParamCouleurXml : public TClasseNonInstanciable {
  QL_CLASS(TUtilitaireParamCouleurXml, TClasseNonInstanciable)

 public:
  // Adds "JEUCOULEURS" with the seven colours.
  static void EcrireJeuCouleursDansProprietes(TProprietes& AProprietes, const TJeuxCouleurs& AJeu);
  // Reads the seven colours (each must be there: EExceptionProprieteInexistante), then names the
  // set; a set the skin does not know raises EResultat "Jeux de couleurs non reconnu".
  static void LireJeuCouleursDansProprietes(TProprietes& AProprietes, TJeuxCouleurs& AJeu);
  // The XML form; nil when all went well.
  static IPtr<IErreur> EcrireJeuCouleurs(TElementXml AParent, StringView ANomElement, const TJeuxCouleurs& AJeu);
  static IPtr<IErreur> LireJeuCouleurs(TElementXml AElement, StringView AVersion, TJeuxCouleurs& AJeu);
  // True, with the name set, when the skin knows a set of these seven colours.
  static bool IdentifieNomJeuxCouleursFromCouleurs(TJeuxCouleurs& AJeu);
};

}  // namespace ql
