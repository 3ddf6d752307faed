#include "tables/tables/TableKel_OrientationEleve.h"

#include "tables/tables/TableKel_Eleve.h"
#include "tables/tables/TableKel_Etablissement.h"
#include "tables/tables/TableKel_Orientation.h"
#include "tables/tables/TableKel_Specialite.h"
#include "tables/tables/TableKel_Zone.h"

namespace ql {
using namespace OutilsTables;
using TOrE = TypeOrientationEleve;

namespace TableKel_OrientationEleve {
namespace {
// Text field AChamp of record N of a table known only as a table of the base; empty when N is
// no record or the record has no such text field.
String TexteChampArticle(const TXiClientServeur_* ATable, Cardinal ANumero, std::string_view AChamp) {
  if (!ATable || !ATable->ArticleExiste(ANumero)) return String();
  const PTypeInfo type = ATable->Descripteur().TypeInfo;
  for (const TFieldInfo& champ : type->Fields)
    if (champ.Name == AChamp && champ.Type == TypeInfoOf<String>())
      return *reinterpret_cast<const String*>(static_cast<const std::byte*>(ATable->ContenuDe(ANumero)) + champ.Offset);
  return String();
}
}  // namespace
}  // namespace TableKel_OrientationEleve

TXiOrientationEleve_Base::TXiOrientationEleve_Base(TXiEleve* AEleves, TXiEtablissement* AEtablissements,
                                                   TXiClientServeur_* AOptions, TXiOrientation* AOrientations,
                                                   TXiSpecialite* ASpecialites, TXiZone* AZones)
    : FEleves(AEleves),
      FEtablissements(AEtablissements),
      FOptions(AOptions),
      FOrientations(AOrientations),
      FSpecialites(ASpecialites),
      FZones(AZones) {
  IndexEleveGenreOrdre = DeclarerIndex(true, {u"NumeroEleve", u"GenreOrientation", u"Ordre"});
  IndexEtablissement = DeclarerIndex(false, {u"NumeroEtablissement"});
  IndexOption = DeclarerIndex(false, {u"NumeroOption"});
  IndexOrientation = DeclarerIndex(false, {u"NumeroOrientation"});
  IndexSpecialite = DeclarerIndex(false, {u"NumeroSpecialite"});
  IndexZone = DeclarerIndex(false, {u"NumeroZone"});
}

void TXiOrientationEleve_Base::DeclarerReferences() {
  TXiClientServeur<TOrE>::DeclarerReferences();
  DeclarerReference(u"NumeroEleve", FEleves, false);
  DeclarerReference(u"NumeroEtablissement", FEtablissements, true);
  DeclarerReference(u"NumeroOption", FOptions, true);
  DeclarerReference(u"NumeroOrientation", FOrientations, true);
  DeclarerReference(u"NumeroSpecialite", FSpecialites, true);
  DeclarerReference(u"NumeroZone", FZones, true);
}

void TXiOrientationEleve::InitialiserArticle(TOrE& AContenu) {
  TXiOrientationEleve_Base::InitialiserArticle(AContenu);
  AContenu.NumeroOrientation = 0;
  AContenu.NumeroSpecialite = 0;
  AContenu.NumeroEtablissement = 0;
  AContenu.NumeroOption = 0;
  AContenu.NumeroZone = 0;
}

Cardinal TXiOrientationEleve::ChercherParEleveGenreOrientationOrdre(Cardinal AEleve, TypeGenreOrientation AGenre,
                                                                    Cardinal AOrdre) {
  return ChercherPar(IndexEleveGenreOrdre, &TOrE::NumeroEleve, AEleve, &TOrE::GenreOrientation, AGenre, &TOrE::Ordre,
                     AOrdre);
}
std::vector<Cardinal> TXiOrientationEleve::ListeParEleve(Cardinal AEleve) {
  return ListePar(IndexEleveGenreOrdre, &TOrE::NumeroEleve, AEleve);
}
std::vector<Cardinal> TXiOrientationEleve::ListeParEtablissement(Cardinal AEtablissement) {
  return ListePar(IndexEtablissement, &TOrE::NumeroEtablissement, AEtablissement);
}
std::vector<Cardinal> TXiOrientationEleve::ListeParOption(Cardinal AOption) {
  return ListePar(IndexOption, &TOrE::NumeroOption, AOption);
}
std::vector<Cardinal> TXiOrientationEleve::ListeParOrientation(Cardinal AOrientation) {
  return ListePar(IndexOrientation, &TOrE::NumeroOrientation, AOrientation);
}
std::vector<Cardinal> TXiOrientationEleve::ListeParSpecialite(Cardinal ASpecialite) {
  return ListePar(IndexSpecialite, &TOrE::NumeroSpecialite, ASpecialite);
}
std::vector<Cardinal> TXiOrientationEleve::ListeParZone(Cardinal AZone) {
  return ListePar(IndexZone, &TOrE::NumeroZone, AZone);
}

String TXiOrientationEleve::LibelleOrientation(Cardinal ANumero) const {
  return Champ(*FOrientations, Champ(*this, ANumero, &TOrE::NumeroOrientation), &TypeOrientation::Libelle);
}

String TXiOrientationEleve::LibelleSpecialite(Cardinal ANumero) const {
  return Champ(*FSpecialites, Champ(*this, ANumero, &TOrE::NumeroSpecialite), &TypeSpecialite::Libelle);
}

String TXiOrientationEleve::LibelleOptions(Cardinal ANumero) const {
  using TableKel_OrientationEleve::TexteChampArticle;
  const Cardinal option = Champ(*this, ANumero, &TOrE::NumeroOption);
  if (!FOptions || !FOptions->ArticleExiste(option)) return String();
  return TexteChampArticle(FOptions, option, "Option1") + u" " + TexteChampArticle(FOptions, option, "Option2") + u" " +
         TexteChampArticle(FOptions, option, "Option3");
}

String TXiOrientationEleve::LibelleAvisConseil(Cardinal ANumero, bool ALong) const {
  const TOrE* contenu = ContenuSiExiste(*this, ANumero);
  if (!contenu) return String();
  const Integer avis = Integer(contenu->AvisConseil);
  return String(ALong ? LibelleEnum(Type_AvisOrientation::LibellesAvisOrientation, avis)
                      : LibelleEnum(Type_AvisOrientation::LibellesCourtsAvisOrientation, avis));
}

String TXiOrientationEleve::LibelleSpecialiteParOrientationEleve(Cardinal AOrientation, Cardinal AEleve) {
  String libelle;
  for (Cardinal n : ListeParOrientation(AOrientation))
    if (Champ(*this, n, &TOrE::NumeroEleve) == AEleve) libelle = LibelleSpecialite(n);
  return libelle;
}

String TXiOrientationEleve::LibelleOptionsParOrientationEleve(Cardinal AOrientation, Cardinal AEleve) {
  String libelle;
  for (Cardinal n : ListeParOrientation(AOrientation))
    if (Champ(*this, n, &TOrE::NumeroEleve) == AEleve) libelle = LibelleOptions(n);
  return libelle;
}

}  // namespace ql
