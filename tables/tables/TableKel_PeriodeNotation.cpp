#include "tables/tables/TableKel_PeriodeNotation.h"

#include "tables/parameters/ParametresKel_Annee.h"
#include "tables/types/Type_PeriodeNotationOfficielle.h"

namespace ql {
using namespace OutilsTables;
using TPeriodeN = TypePeriodeNotation;
using OPeriodeN = TypeOrigineCreationPeriodeNotation;
using GPeriodeN = TypeGenrePeriodeNotation;

TXiPeriodeNotation_Base::TXiPeriodeNotation_Base() {
  IndexLibelle = DeclarerIndex(true, {u"Libelle"});
  IndexNonModifiable = DeclarerIndex(false, {u"!Modifiable", u"Libelle"});
  IndexInfos = DeclarerIndex(false, {u"InfosPeriodeNotation"});
  IndexOrigine = DeclarerIndexFiltreMethode(
      {u"OrigineCreation"}, Delegate<TypeModeIndexation(const TPeriodeN&)>(this, &TXiPeriodeNotation_Base::FiltreOrigineCreation));
  IndexModifiableLibelle = DeclarerIndex(false, {u"Modifiable", u"Libelle"});
}

Cardinal TXiPeriodeNotation_Base::ChercherParOrigineCreation(OPeriodeN AOrigine) {
  return ChercherPar(IndexOrigine, &TPeriodeN::OrigineCreation, AOrigine);
}

void TXiPeriodeNotation::Vider() {
  const TypeEtatPeriodeNotation garde = EtatPropre();
  TXiAvecEtat<TXiPeriodeNotation_Base, TypeEtatPeriodeNotation>::Vider();
  ModifierEtat(&TypeEtatPeriodeNotation::PeriodesPredefinies, garde.PeriodesPredefinies);
  ModifierEtat(&TypeEtatPeriodeNotation::NumerosPredefinis, garde.NumerosPredefinis);
}

void TXiPeriodeNotation::InitialiserArticle(TPeriodeN& AContenu) {
  TXiPeriodeNotation_Base::InitialiserArticle(AContenu);
  AContenu.OrigineCreation = OPeriodeN::OCPN_Utilisateur;
}

TypeModeIndexation TXiPeriodeNotation::FiltreOrigineCreation(const TPeriodeN& AContenu) {
  return FiltreOriginePredefinie(AContenu.OrigineCreation, Integer(OPeriodeN::OCPN_Expl_HorsPeriode));
}

void TXiPeriodeNotation::ProtegerPeriode(Cardinal ANumero) {
  TypeEnsembleCardinal e = EtatPropre().PeriodesProtegees;
  if (e.Ajouter(ANumero)) ModifierEtat(&TypeEtatPeriodeNotation::PeriodesProtegees, e);
}

void TXiPeriodeNotation::DeclarerPeriodePredefinie(Cardinal ANumero) {
  TypeEnsembleCardinal e = EtatPropre().PeriodesPredefinies;
  if (e.Ajouter(ANumero)) ModifierEtat(&TypeEtatPeriodeNotation::PeriodesPredefinies, e);
}

void TXiPeriodeNotation::AffecterPeriodePredefinie(Cardinal ANumero, Integer AGenre) {
  const Integer k = AGenre & 0x7F;
  if (k >= NombrePeriodesPredefinies) throw ERangeError(SValeurHorsLimites);
  auto numeros = EtatPropre().NumerosPredefinis;
  numeros[std::size_t(k)] = ANumero;
  ModifierEtat(&TypeEtatPeriodeNotation::NumerosPredefinis, numeros);
}

Cardinal TXiPeriodeNotation::ChercherParLibelle(const String& ALibelle) { return ChercherPar(IndexLibelle, &TPeriodeN::Libelle, ALibelle); }

Cardinal TXiPeriodeNotation::ChercherParInfos(const TypePeriodeDeNotation& AInfos) {
  return ChercherPar(IndexInfos, &TPeriodeN::InfosPeriodeNotation, AInfos);
}

Cardinal TXiPeriodeNotation::NumeroPeriodePredefinie(GPeriodeN AGenre) const {
  const auto k = std::size_t(AGenre);
  return k < EtatPropre().NumerosPredefinis.size() ? EtatPropre().NumerosPredefinis[k] : 0;
}

std::vector<Cardinal> TXiPeriodeNotation::NumerosPeriodesPredefinies(std::initializer_list<GPeriodeN> AGenres) const {
  std::vector<Cardinal> numeros;
  for (GPeriodeN g : AGenres) numeros.push_back(NumeroPeriodePredefinie(g));
  return numeros;
}

GPeriodeN TXiPeriodeNotation::GenrePeriodePredefinie(Cardinal ANumero) const {
  if (!ArticleExiste(ANumero)) return GPeriodeN::pnUtilisateur;
  const auto& numeros = EtatPropre().NumerosPredefinis;
  for (std::size_t k = 0; k < numeros.size(); ++k)
    if (numeros[k] == ANumero) return GPeriodeN(k);
  return GPeriodeN::pnUtilisateur;
}

GPeriodeN TXiPeriodeNotation::GenrePeriodeSelonInfos(Cardinal ANumero) const {
  const TPeriodeN* periode = ContenuSiExiste(*this, ANumero);
  if (!periode || !EtatPropre().PeriodesPredefinies.Contient(ANumero)) return GPeriodeN::pnAnnuelle;
  const TypePeriodeDeNotation& infos = periode->InfosPeriodeNotation;
  switch (infos.GenreNotation) {
    case TypeGenreNotation::Trimestrielle:
      if (infos.NotationTrimestrielle == TypeNotationTrimestrielle::Trimestre1) return GPeriodeN::pnTrimestre1;
      if (infos.NotationTrimestrielle == TypeNotationTrimestrielle::Trimestre2) return GPeriodeN::pnTrimestre2;
      return GPeriodeN::pnTrimestre3;
    case TypeGenreNotation::Semestrielle:
      return infos.NotationSemestrielle == TypeNotationSemestrielle::Semestre1 ? GPeriodeN::pnSemestre1 : GPeriodeN::pnSemestre2;
    default:
      return GPeriodeN::pnAnnuelle;
  }
}

TypeGenreNotation TXiPeriodeNotation::GenreNotation(Cardinal ANumero) const {
  const TPeriodeN* periode = ContenuSiExiste(*this, ANumero);
  return periode ? periode->InfosPeriodeNotation.GenreNotation : TypeGenreNotation::Aucun;
}

namespace TableKel_PeriodeNotation {
// The predefined kind of an origin 1 to 6; -1 for the others.
Integer GenreDeOrigine(OPeriodeN AOrigine) {
  const Integer o = Integer(AOrigine);
  return o >= 1 && o <= 6 ? o - 1 : -1;
}
}  // namespace TableKel_PeriodeNotation

TDateTime TXiPeriodeNotation::DateDebut(Cardinal ANumero) const {
  const TPeriodeN* periode = ContenuSiExiste(*this, ANumero);
  if (!periode) return TDateTime();
  const Integer k = TableKel_PeriodeNotation::GenreDeOrigine(periode->OrigineCreation);
  return k >= 0 ? DateDebutPeriodePredefinie(k) : periode->DateDebut;
}

TDateTime TXiPeriodeNotation::DateFin(Cardinal ANumero) const {
  const TPeriodeN* periode = ContenuSiExiste(*this, ANumero);
  if (!periode) return TDateTime();
  const Integer k = TableKel_PeriodeNotation::GenreDeOrigine(periode->OrigineCreation);
  return k >= 0 ? DateFinPeriodePredefinie(k) : periode->DateFin;
}

TDateTime TXiPeriodeNotation::DateDebutPeriodePredefinie(Integer AGenre) const {
  using PO = TypePeriodeNotationOfficielle;
  switch (AGenre & 0x7F) {
    case 0:
    case 3:
    case 5:
      return FParametresAnnee->PremiereDate();
    case 1:
      return FParametresAnnee->DateDebutPeriode(PO::PremierTrimestre);
    case 2:
      return FParametresAnnee->DateDebutPeriode(PO::SecondTrimestre);
    case 4:
      return FParametresAnnee->DateDebutPeriode(PO::PremierSemestre);
    default:
      return TDateTime();
  }
}

TDateTime TXiPeriodeNotation::DateFinPeriodePredefinie(Integer AGenre) const {
  const Integer k = AGenre & 0x7F;
  if (k >= NombrePeriodesPredefinies) return TDateTime();
  const TDateTime d = FParametresAnnee->DateDebutPeriode(TypePeriodeNotationOfficielle(k));
  // The trimesters 1 and 2 and the first semester end the day before the next one starts.
  return k == 0 || k == 1 || k == 3 ? TDateTime(d.Valeur - 1.0) : d;
}

void TXiPeriodeNotation::PeriodeParDefaut(Cardinal& ANumero) const {
  if (ANumero == 0 || EstPeriodePredefinie(ANumero)) ANumero = NumeroPeriodePredefinie(GPeriodeN::pnTrimestre1);
}

Cardinal TXiPeriodeNotation::PremierePeriodeDuGenreNotation(TypeGenreNotation AGenre) const {
  switch (AGenre) {
    case TypeGenreNotation::Semestrielle:
      return NumeroPeriodePredefinie(GPeriodeN::pnSemestre1);
    case TypeGenreNotation::Annuelle:
      return NumeroPeriodePredefinie(GPeriodeN::pnAnnuelle);
    default:
      return NumeroPeriodePredefinie(GPeriodeN::pnTrimestre1);
  }
}

std::vector<Cardinal> TXiPeriodeNotation::ListePeriodesNonPredefinies() {
  TypeEnsembleCardinal numeros;
  for (Cardinal n : IndexLibelle->ListeNumeros()) {
    const OPeriodeN o = Champ(*this, n, &TPeriodeN::OrigineCreation);
    if (o == OPeriodeN::OCPN_Utilisateur || Integer(o) >= Integer(OPeriodeN::OCPN_Expl_BacBlanc)) numeros.Ajouter(n);
  }
  return NumerosDeEnsemble(numeros);
}

std::vector<Cardinal> TXiPeriodeNotation::ListePeriodesPredefiniesDuGenreNotation(TypeGenreNotation AGenre) {
  TypeEnsembleCardinal numeros;
  for (Cardinal n : IndexLibelle->ListeNumeros())
    if (EtatPropre().PeriodesPredefinies.Contient(n) && GenreNotation(n) == AGenre) numeros.Ajouter(n);
  return NumerosDeEnsemble(numeros);
}

}  // namespace ql
