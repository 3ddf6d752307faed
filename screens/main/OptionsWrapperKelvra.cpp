#include "screens/main/OptionsWrapperKelvra.h"

#include <cstddef>

namespace ql {

namespace OptionsWrapperKelvra {

namespace {

template <typename C>
Integer DecalageKelvra(const C TypeOptionsKelvra::*AChamp) {
  static const TypeOptionsKelvra modele{};
  return static_cast<Integer>(reinterpret_cast<const std::byte*>(&(modele.*AChamp)) -
                              reinterpret_cast<const std::byte*>(&modele));
}

TypeDescriptionOptions ConstruireDescriptionKelvra() {
  // The attributes live as long as the description that points to them: the program's life.
  static const DeclNomOptions nom(NomOptions);
  static const DeclOption debug(u"active le mode de debug (accès aux menus + infos détaillées)");
  static const DeclOption stage(
      u"VERDANE - Paramètre > Abs : activer l'option qui permet de ne pas compter les DJ où l'élève est en stage");
  TypeDescriptionOptions d;
  d.Nom = &nom;
  d.Champs.push_back(TypeChampOption{u"debug", TypeGenreOption::goBoolean, DecalageKelvra(&TypeOptionsKelvra::debug),
                                     Integer(sizeof(bool)), &debug, {}, {}});
  d.Champs.push_back(TypeChampOption{u"EnleveDJOuLEleveEstEnStageDansLeDecompteDesAbsences", TypeGenreOption::goBoolean,
                                     DecalageKelvra(&TypeOptionsKelvra::EnleveDJOuLEleveEstEnStageDansLeDecompteDesAbsences),
                                     Integer(sizeof(bool)), &stage, {}, {}});
  return d;
}

}  // namespace

const TypeDescriptionOptions& Description() {
  static const TypeDescriptionOptions d = ConstruireDescriptionKelvra();
  return d;
}

void Initialiser() { TOptionsWrapper::ChargerDepuisFichier(TOptionsWrapperKelvra::ClassInfo()); }

}  // namespace OptionsWrapperKelvra

TOptionsWrapperKelvra::TOptionsWrapperKelvra()
    : TOptionsWrapperRTTI(&OptionsKelvra::Options(), TypeOptionsKelvra{}, OptionsWrapperKelvra::NomOptions,
                          OptionsWrapper::DecrireOptions(OptionsWrapperKelvra::Description())) {}

}  // namespace ql
