#include "tables/tables/TableKel_MotifAbsenceRessource.h"

namespace ql {
using namespace OutilsTables;
using TMAR = TypeMotifAbsenceRessource;

TXiMotifAbsenceRessource_Base::TXiMotifAbsenceRessource_Base() {
  IndexLibelle = DeclarerIndex(true, {u"Libelle"});
  IndexOrigine = DeclarerIndexFiltreMethode(
      {u"OrigineCreation"},
      Delegate<TypeModeIndexation(const TMAR&)>(this, &TXiMotifAbsenceRessource_Base::FiltreOrigineCreation));
}

TypeModeIndexation TXiMotifAbsenceRessource::FiltreOrigineCreation(const TMAR& AContenu) {
  return FiltreOriginePredefinie(AContenu.OrigineCreation, 15);
}

Cardinal TXiMotifAbsenceRessource::NumeroMotifPredefini(Integer AOrigine) const {
  return AOrigine >= 0 && AOrigine < NombreOrigines ? EtatPropre().MotifsPredefinis[std::size_t(AOrigine)] : 0;
}

void TXiMotifAbsenceRessource::AffecterMotifPredefini(Integer AOrigine, Cardinal ANumero) {
  if (AOrigine < 0 || AOrigine >= NombreOrigines) throw ERangeError(SValeurHorsLimites);
  auto motifs = EtatPropre().MotifsPredefinis;
  motifs[std::size_t(AOrigine)] = ANumero;
  ModifierEtat(&TypeEtatMotifAbsenceRessource::MotifsPredefinis, motifs);
}

bool TXiMotifAbsenceRessource::EstMotifPredefini(Cardinal ANumero) const {
  const TMAR* motif = ContenuSiExiste(*this, ANumero);
  return motif && motif->OrigineCreation != TypeOrigineCreationMotifAbsenceRessource::OCMAR_Utilisateur;
}

TypeStatutMotif TXiMotifAbsenceRessource::StatutMotif(Cardinal ANumero, TypeGenreRessource AGenre) const {
  const TMAR* motif = ContenuSiExiste(*this, ANumero);
  return motif && std::size_t(AGenre) < motif->StatutMotif.size() ? motif->StatutMotif[std::size_t(AGenre)]
                                                                  : TypeStatutMotif::SMAucun;
}

Integer TXiMotifAbsenceRessource::CouleurMotif(Cardinal ANumero) const {
  return Champ(*this, ANumero, &TMAR::CouleurMotif, Integer(16777215));
}

void TXiMotifAbsenceRessource::LibelleMotif(Cardinal ANumero, String& ALibelle) const {
  ALibelle = Champ(*this, ANumero, &TMAR::Libelle);
}

void TXiMotifAbsenceRessource::LibelleStatutMotif(Cardinal ANumero, TypeGenreRessource AGenre, String& ALibelle) const {
  ALibelle = String(ql::LibelleStatutMotif(StatutMotif(ANumero, AGenre)));
}

}  // namespace ql
