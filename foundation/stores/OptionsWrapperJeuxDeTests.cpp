#include "foundation/stores/OptionsWrapperJeuxDeTests.h"

namespace ql {

namespace OptionsWrapperJeuxDeTests {

TypeOptionsJeuxDeTests Options;

const TypeOptionsJeuxDeTests& OptionsParDefaut() {
  static const TypeOptionsJeuxDeTests defauts;
  return defauts;
}

namespace Descriptions {
#define QL_OPTION(champ, texte) QL_INFO_OPTION(r, champ, texte)
std::vector<TypeInfoOpt> Construire() {
  const TypeOptionsJeuxDeTests& r = OptionsParDefaut();
  return {
      QL_OPTION(Booleen, "Une option vrai ou faux (inversée à chaque modification)"),
      QL_OPTION(NonSigne, "Un entier sans signe"),
      QL_OPTION(Entier, "Un entier signé"),
      QL_OPTION(Chaine, "Un texte"),
      QL_OPTION(Jour, "Une valeur choisie dans une liste"),
      QL_OPTION(Jours, "Un ensemble de valeurs d'une liste"),
      QL_OPTION(Groupe.Entier, "Un entier rangé dans un groupe"),
      QL_OPTION(Groupe.Texte, "Un texte rangé dans un groupe"),
  };
}
#undef QL_OPTION
}  // namespace Descriptions

const std::vector<TypeInfoOpt>& Description() {
  static const std::vector<TypeInfoOpt> d = Descriptions::Construire();
  return d;
}

}  // namespace OptionsWrapperJeuxDeTests

TOptionsWrapperJeuxDeTests::TOptionsWrapperJeuxDeTests()
    : TOptionsWrapperRTTI(&OptionsWrapperJeuxDeTests::Options, OptionsWrapperJeuxDeTests::OptionsParDefaut(),
                          OptionsWrapperJeuxDeTests::NomOptions, OptionsWrapperJeuxDeTests::Description()) {}

}  // namespace ql
