#include "tables/tables/TableKel_ModeleOrientation.h"

#include <iterator>

namespace ql {
using namespace OutilsTables;

const StringView LibellesColonnesStatOrientation[NombreColonnesStatOrientation] = {u"Niveau",     u"Classe",
                                                                                   u"Nature",     u"Orientation",
                                                                                   u"Spécialité", u"Elève",
                                                                                   u"Sexe",       u"Dernier étab fréq",
                                                                                   u"Zone",       u"Secteur Activité",
                                                                                   u"CSP",        u"Options",
                                                                                   u"Cycle",      u"Etab Accueil",
                                                                                   u"Origine"};

const TypeTableauLargeurColonnesOrientation LargeursColonnesOrientationParDefaut = {{
    {50, 60, 80, 120, 120, 120, 120, 120, 120, 120},  // Niveau
    {60, 60, 80, 112, 112, 112, 112, 112, 112, 112},  // Classe
    {80, 80, 80, 82, 82, 82, 82, 82, 82, 82},         // Nature
    {60, 60, 80, 112, 112, 112, 112, 112, 112, 112},  // Orientation
    {60, 60, 80, 112, 112, 112, 112, 112, 112, 112},  // Specialite
    {50, 60, 80, 120, 120, 120, 120, 120, 120, 120},  // Eleve
    {30, 30, 30, 40, 40, 40, 40, 40, 40, 40},         // Sexe
    {50, 60, 80, 120, 120, 120, 120, 120, 120, 120},  // EtablissementOrigine
    {50, 60, 80, 120, 120, 120, 120, 120, 120, 120},  // Zone
    {50, 60, 80, 120, 120, 120, 120, 120, 120, 120},  // SecteurDActivite
    {50, 60, 80, 120, 120, 120, 120, 120, 120, 120},  // CSP
    {80, 80, 80, 100, 100, 100, 100, 100, 100, 100},  // Options
    {85, 85, 85, 50, 50, 50, 50, 50, 50, 50},         // Cycle
    {50, 60, 80, 120, 120, 120, 120, 120, 120, 120},  // Etablissement
    {40, 40, 50, 60, 60, 60, 60, 60, 60, 60},         // Origine
}};

namespace TableKel_ModeleOrientation {
namespace {
constexpr StringView LibellesPredefinis[] = {u"Standard", u"CSP", u"Secteur"};
}  // namespace
}  // namespace TableKel_ModeleOrientation

TXiModeleOrientation_Base::TXiModeleOrientation_Base() {
  IndexLibelle = DeclarerIndex(true, {u"Libelle"});
  IndexOrigine =
      DeclarerIndexFiltreMethode({u"OrigineCreation"}, Delegate<TypeModeIndexation(const TypeModeleOrientation&)>(
                                                           this, &TXiModeleOrientation_Base::FiltreOrigineCreation));
}

bool TXiModeleOrientation::EstModifiable(Cardinal ANumero) {
  return Champ(*this, ANumero, &TypeModeleOrientation::OrigineCreation,
               TypeOrigineCreationModeleOrientation::OCMO_Pre_Standard) ==
         TypeOrigineCreationModeleOrientation::OCMO_Utilisateur;
}

bool TXiModeleOrientation::EstSupprimable(Cardinal ANumero) { return EstModifiable(ANumero); }

void TXiModeleOrientation::InitialiserArticle(TypeModeleOrientation& AContenu) {
  TXiModeleOrientation_Base::InitialiserArticle(AContenu);
  AContenu.OrigineCreation = TypeOrigineCreationModeleOrientation::OCMO_Utilisateur;
  for (std::size_t c = 0; c < NombreColonnesStatOrientation; ++c) {
    AContenu.TabRangCol[c] = Cardinal(c + 1);
    AContenu.TabVisibleCol[c] = true;
  }
  AContenu.TabLargeurCol = LargeursColonnesOrientationParDefaut;
}

TypeModeIndexation TXiModeleOrientation::FiltreOrigineCreation(const TypeModeleOrientation& AContenu) {
  return FiltreOriginePredefinie(AContenu.OrigineCreation, 3);
}

TypeOrigineCreationModeleOrientation TXiModeleOrientation::OrigineCreationDepuisLibelle(StringView ALibelle) {
  const String libelle = Trim(ALibelle);
  const auto& libelles = TableKel_ModeleOrientation::LibellesPredefinis;
  for (std::size_t i = 0; i < std::size(libelles); ++i)
    if (AnsiSameText(libelle, libelles[i])) return TypeOrigineCreationModeleOrientation(i + 1);
  return TypeOrigineCreationModeleOrientation::OCMO_Utilisateur;
}

}  // namespace ql
