#include "business/wrappers/TraitementsKel_RelationPeriodeNotationClasse.h"

#include "business/toolkit/Enveloppes.h"
#include "database/base/BaseXiVer.h"
#include "database/services/ServiceKel_RelationPeriodeNotationClasse.h"
#include "tables/tables/TableKel_RelationPeriodeNotationClasse.h"

namespace ql::TraitementsKel_RelationPeriodeNotationClasse {

namespace {
using S = IServiceRelationPeriodeNotationClasse;
TXiRelationPeriodeNotationClasse* TableRelationsPeriodeClasse() {
  TBaseXiVer* b = GetBaseCourante();
  return b ? b->XiRelationPeriodeNotationClasse : nullptr;
}
}  // namespace

bool CreerRelationPeriodeNotationClasse(Cardinal P, Cardinal C) { return Enveloppe::P<&S::Creer>(TableRelationsPeriodeClasse(), P, C); }
bool ModifierCoefficientRelationPeriodeNotationClasse(Cardinal N, Word V) { return Enveloppe::A<&S::ModifierCoefficient>(N, V); }
bool ModifierCoefficientRelationPeriodeNotationClasseCourante(Word V) {
  return Enveloppe::C<&S::ModifierCoefficient>(TableRelationsPeriodeClasse(), V);
}
bool ModifierArrondiRelationPeriodeNotationClasse(Cardinal N, TypeArrondi V) { return Enveloppe::A<&S::ModifierArrondi>(N, V); }
bool ModifierArrondiRelationPeriodeNotationClasseCourante(TypeArrondi V) {
  return Enveloppe::C<&S::ModifierArrondi>(TableRelationsPeriodeClasse(), V);
}
bool ModifierNoteClotureRelationPeriodeNotationClasse(Cardinal N, bool V) { return Enveloppe::A<&S::ModifierNoteCloture>(N, V); }
bool ModifierNoteClotureRelationPeriodeNotationClasseCourante(bool V) {
  return Enveloppe::C<&S::ModifierNoteCloture>(TableRelationsPeriodeClasse(), V);
}
bool ModifierNoteClotureTableauRelationsPeriodeNotationClasse(TOpenArray<Cardinal> T, bool V) {
  return Enveloppe::T<&S::ModifierNoteClotureDuTableau>(T, V);
}
bool ModifierApprClotureRelationPeriodeNotationClasse(Cardinal N, bool V) { return Enveloppe::A<&S::ModifierApprCloture>(N, V); }
bool ModifierApprClotureRelationPeriodeNotationClasseCourante(bool V) {
  return Enveloppe::C<&S::ModifierApprCloture>(TableRelationsPeriodeClasse(), V);
}
bool ModifierApprClotureTableauRelationsPeriodeNotationClasse(TOpenArray<Cardinal> T, bool V) {
  return Enveloppe::T<&S::ModifierApprClotureDuTableau>(T, V);
}
bool ModifierB2IClotureRelationPeriodeNotationClasse(Cardinal N, bool V) { return Enveloppe::A<&S::ModifierB2ICloture>(N, V); }
bool ModifierB2IClotureTableauRelationsPeriodeNotationClasse(TOpenArray<Cardinal> T, bool V) {
  return Enveloppe::T<&S::ModifierB2IClotureDuTableau>(T, V);
}
bool ModifierBulletinRelationPeriodeNotationClasse(Cardinal N, Cardinal V) { return Enveloppe::A<&S::ModifierBulletin>(N, V); }
bool ModifierBulletinRelationPeriodeNotationClasseCourante(Cardinal V) {
  return Enveloppe::C<&S::ModifierBulletin>(TableRelationsPeriodeClasse(), V);
}
bool ModifierBulletinTableauRelationsPeriodeNotationClasse(TOpenArray<Cardinal> T, Cardinal V) {
  return Enveloppe::T<&S::ModifierBulletinDuTableau>(T, V);
}
bool ModifierDateClotureVSRelationPeriodeNotationClasse(Cardinal N, TDateTime V) {
  return Enveloppe::A<&S::ModifierDateClotureVS>(N, V);
}
bool ModifierDateClotureVSRelationPeriodeNotationClasseCourante(TDateTime V) {
  return Enveloppe::C<&S::ModifierDateClotureVS>(TableRelationsPeriodeClasse(), V);
}
bool ModifierDateClotureVSTableauRelationsPeriodeNotationClasse(TOpenArray<Cardinal> T, TDateTime V) {
  return Enveloppe::T<&S::ModifierDateClotureVSDuTableau>(T, V);
}
bool ModifierDateClotureVSParLaDateConseilTableauRelations(TOpenArray<Cardinal> T) {
  return Enveloppe::T<&S::ModifierDateClotureVSDuTableauParLaDateConseil>(T);
}
bool ModifierDateBulletinRelationPeriodeNotationClasse(Cardinal N, TDateTime V) {
  return Enveloppe::A<&S::ModifierDateBulletin>(N, V);
}
bool ModifierDateReleveRelationPeriodeNotationClasse(Cardinal N, TDateTime V) {
  return Enveloppe::A<&S::ModifierDateReleve>(N, V);
}

}  // namespace ql::TraitementsKel_RelationPeriodeNotationClasse
