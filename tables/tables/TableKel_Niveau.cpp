#include "tables/tables/TableKel_Niveau.h"

#include "platform/rtl/SysUtils.h"

namespace ql {
using namespace OutilsTables;

TXiNiveau_Base::TXiNiveau_Base() {
  IndexLibelle = DeclarerIndex(true, {u"Libelle"});
  IndexOrigine = DeclarerIndexFiltreMethode(
      {u"OrigineCreation"}, Delegate<TypeModeIndexation(const TypeNiveau&)>(this, &TXiNiveau_Base::FiltreOrigineCreation));
  IndexOrdre = DeclarerIndexFonction(false, TComparaisonContenus(&TXiNiveau_Base::ComparerNiveaux));
}

Integer TXiNiveau_Base::ComparerNiveaux(const void* A, const void* B, Integer) {
  const auto& a = *static_cast<const TypeNiveau*>(A);
  const auto& b = *static_cast<const TypeNiveau*>(B);
  const Byte oa = Byte(a.OrigineCreation);
  const Byte ob = Byte(b.OrigineCreation);
  if (oa == 0 && ob != 0) return 1;
  if (oa != 0 && ob == 0) return -1;
  if (oa != ob) return oa < ob ? -1 : 1;
  return AnsiCompareText(a.Libelle, b.Libelle);
}

bool TXiNiveau::EstSupprimable(Cardinal ANumero) {
  const TypeNiveau* niveau = ContenuSiExiste(*this, ANumero);
  return niveau && !EstOriginePredefinie(*this, ANumero, &TypeNiveau::OrigineCreation, 7);
}

void TXiNiveau::InitialiserArticle(TypeNiveau& AContenu) {
  TXiNiveau_Base::InitialiserArticle(AContenu);
  AContenu.OrigineCreation = TypeOrigineCreationNiveau::OCN_Utilisateur;
  AContenu.OptionsDemandeFamille = {TypeOptionDemandeFamille::ODF_AvecSpecialite, TypeOptionDemandeFamille::ODF_AvecOptions,
                                    TypeOptionDemandeFamille::ODF_AvecCommentaireFamille};
  AContenu.OptionsDecisionOrientation = {
      TypeOptionDecisionOrientation::ODO_AvecSpecialite, TypeOptionDecisionOrientation::ODO_AvecOptions,
      TypeOptionDecisionOrientation::ODO_AvecEtablissementDAcceuil, TypeOptionDecisionOrientation::ODO_AvecCommentaireConseil};
}

TypeModeIndexation TXiNiveau::FiltreOrigineCreation(const TypeNiveau& AContenu) {
  return FiltreOriginePredefinie(AContenu.OrigineCreation, 7);
}

Cardinal TXiNiveau::ChercherParLibelle(const String& ALibelle) { return ChercherPar(IndexLibelle, &TypeNiveau::Libelle, ALibelle); }

Cardinal TXiNiveau::LireParLibelle(const String& ALibelle, TypeNiveau& AContenu) {
  if (ALibelle.empty()) return 0;
  const Cardinal n = ChercherParLibelle(ALibelle);
  if (n != 0) Lire(n, AContenu);
  return n;
}

Cardinal TXiNiveau::ChercherParOrigineCreation(TypeOrigineCreationNiveau AOrigine) {
  if (FiltreOriginePredefinie(AOrigine, 7) == TypeModeIndexation::modeNonIndexe) return 0;
  return ChercherPar(IndexOrigine, &TypeNiveau::OrigineCreation, AOrigine);
}

bool TXiNiveau::EstUnDe(Cardinal ANumero, std::initializer_list<TypeOrigineCreationNiveau> AOrigines) {
  if (ANumero == 0 || !ArticleExiste(ANumero)) return false;
  for (TypeOrigineCreationNiveau o : AOrigines)
    if (ChercherParOrigineCreation(o) == ANumero) return true;
  return false;
}

bool TXiNiveau::EstNiveauCollege(Cardinal ANumero) {
  using O = TypeOrigineCreationNiveau;
  return EstUnDe(ANumero, {O::OCN_Pre_6EME, O::OCN_Pre_5EME, O::OCN_Pre_4EME, O::OCN_Pre_3EME});
}

bool TXiNiveau::EstNiveauLycee(Cardinal ANumero) {
  using O = TypeOrigineCreationNiveau;
  return EstUnDe(ANumero, {O::OCN_Pre_2ND, O::OCN_Pre_1ERE, O::OCN_Pre_TERMINALE});
}

void TXiNiveau::DeclarerNiveauPredefini(TypeOrigineCreationNiveau AGenre, Cardinal ANumero) {
  const Integer genre = Integer(AGenre);
  if (genre < 1 || genre > 7) return;
  std::array<Cardinal, 8> niveaux = EtatPropre().NiveauxPredefinis;
  niveaux[std::size_t(genre)] = ANumero;
  ModifierEtat(&TypeEtatNiveau::NiveauxPredefinis, niveaux);
}

TypeOrigineCreationNiveau TXiNiveau::GenreNiveauPredefini(Cardinal ANumero) const {
  if (ANumero == 0) return TypeOrigineCreationNiveau::OCN_Utilisateur;  // unregistered kinds hold 0
  for (Integer genre = 1; genre <= 7; ++genre)
    if (EtatPropre().NiveauxPredefinis[std::size_t(genre)] == ANumero) return TypeOrigineCreationNiveau(genre);
  return TypeOrigineCreationNiveau::OCN_Utilisateur;
}

Cardinal TXiNiveau::NiveauPredefiniDepuisCode(StringView ACode) const {
  using O = TypeOrigineCreationNiveau;
  if (ACode.empty()) return 0;
  O genre;
  switch (ACode[0]) {
    case u'6': genre = O::OCN_Pre_6EME; break;
    case u'5': genre = O::OCN_Pre_5EME; break;
    case u'4': genre = O::OCN_Pre_4EME; break;
    case u'3': genre = O::OCN_Pre_3EME; break;
    case u'2': genre = O::OCN_Pre_2ND; break;
    case u'1': genre = O::OCN_Pre_1ERE; break;
    case u'T':
    case u't': genre = O::OCN_Pre_TERMINALE; break;
    default:
      if (UpperCase(ACode.substr(0, 3)) != u"SEC") return 0;
      genre = O::OCN_Pre_2ND;
  }
  return EtatPropre().NiveauxPredefinis[std::size_t(genre)];
}

String TXiNiveau::LibelleNiveau(Cardinal ANumero, bool AAvecGenre) const {
  String libelle = Champ(*this, ANumero, &TypeNiveau::Libelle);
  const Integer genre = Integer(GenreNiveauPredefini(ANumero));
  if (AAvecGenre && genre != 0) libelle += u" (" + IntToStr(genre) + u")";
  return libelle;
}

}  // namespace ql
