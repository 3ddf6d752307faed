#include "tables/tables/TableKel_SequenceAbsence.h"

#include <algorithm>
#include <iterator>

#include "platform/rtl/SysUtils.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {
using namespace OutilsTables;

namespace TableKel_SequenceAbsence {
namespace {
constexpr StringView CodesPredefinis[] = {u"M1", u"M2", u"M3", u"M4", u"M5", u"S0", u"S1", u"S2", u"S3", u"S4"};
}  // namespace
}  // namespace TableKel_SequenceAbsence

TXiSequenceAbsence_Base::TXiSequenceAbsence_Base() {
  IndexCode = DeclarerIndex(true, {u"CodeSequence"});
  IndexGenreHeureDebut = DeclarerIndex(false, {u"GenreSequence", u"HeureDebutSequence"});
  IndexChaineHeureDebut = DeclarerIndex(false, {u"ChaineHeureDebut"});
  IndexChaineHeureFin = DeclarerIndex(false, {u"ChaineHeureFin"});
  IndexOrigine = DeclarerIndexFiltreMethode(
      {u"OrigineCreation"}, Delegate<TypeModeIndexation(const TypeSequenceAbsence&)>(
                                this, &TXiSequenceAbsence_Base::FiltreOrigineCreation));
}

TypeModeIndexation TXiSequenceAbsence::FiltreOrigineCreation(const TypeSequenceAbsence& AContenu) {
  return AContenu.OrigineCreation != TypeOrigineCreationSequenceAbsence::OCSA_Utilisateur
             ? TypeModeIndexation::modeUnique
             : TypeModeIndexation::modeNonIndexe;
}

Cardinal TXiSequenceAbsence::ChercherParCode(const String& ACode) {
  return ChercherPar(IndexCode, &TypeSequenceAbsence::CodeSequence, ACode);
}

std::vector<Cardinal> TXiSequenceAbsence::ListeParGenre(TypeGenreSequence AGenre) {
  return ListePar(IndexGenreHeureDebut, &TypeSequenceAbsence::GenreSequence, AGenre);
}

Cardinal TXiSequenceAbsence::ChercherParChaineHeureDebut(const String& ATexte) {
  return ChercherPar(IndexChaineHeureDebut, &TypeSequenceAbsence::ChaineHeureDebut, ATexte);
}

Cardinal TXiSequenceAbsence::ChercherParChaineHeureFin(const String& ATexte) {
  return ChercherPar(IndexChaineHeureFin, &TypeSequenceAbsence::ChaineHeureFin, ATexte);
}

Cardinal TXiSequenceAbsence::ChercherParOrigineCreation(TypeOrigineCreationSequenceAbsence AOrigine) {
  if (AOrigine == TypeOrigineCreationSequenceAbsence::OCSA_Utilisateur) return 0;
  return ChercherPar(IndexOrigine, &TypeSequenceAbsence::OrigineCreation, AOrigine);
}

String TXiSequenceAbsence::SeparateurHeures() const {
  const std::vector<Cardinal> numeros = ListeNumerosArticles();
  if (numeros.empty()) return u":";
  const TypeSequenceAbsence* premiere = ContenuSiExiste(*this, *std::min_element(numeros.begin(), numeros.end()));
  return premiere && premiere->ChaineHeureDebut.size() == 5 ? premiere->ChaineHeureDebut.substr(2, 1) : String(u":");
}

TypeOrigineCreationSequenceAbsence TXiSequenceAbsence::OrigineCreationDepuisLibelle(StringView ACode) {
  const String code = Trim(ACode);
  const auto& codes = TableKel_SequenceAbsence::CodesPredefinis;
  for (std::size_t i = 0; i < std::size(codes); ++i)
    if (AnsiSameText(code, codes[i])) return TypeOrigineCreationSequenceAbsence(i + 1);
  return TypeOrigineCreationSequenceAbsence::OCSA_Utilisateur;
}

}  // namespace ql
