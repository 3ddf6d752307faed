#include "business/objects/VerNoteDEleve.h"

#include <vector>

#include "business/objects/VerDevoir.h"
#include "business/rules/VerPeriodeNotation.h"
#include "database/base/BaseXiVer.h"
#include "queries/data/Requetes_Eleve.h"
#include "queries/data/Requetes_ServiceNotation.h"
#include "tables/tables/TableKel_Classe.h"
#include "tables/tables/TableKel_Devoir.h"
#include "tables/tables/TableKel_Eleve.h"
#include "tables/tables/TableKel_NoteDEleve.h"
#include "tables/tables/TableKel_Service.h"

namespace ql::VerNoteDEleve {

namespace {
TBaseXiVer* BaseNotes() { return GetBaseCourante(); }
Cardinal DevoirCourantDesNotes() {
  TBaseXiVer* b = BaseNotes();
  return b ? Parcours::NumeroCourant(b->XiDevoir) : 0;
}
Cardinal EleveCourantDesNotes() {
  TBaseXiVer* b = BaseNotes();
  return b ? Parcours::NumeroCourant(b->XiEleve) : 0;
}
std::vector<Cardinal> NotesDuDevoir(Cardinal ADevoir) {
  TBaseXiVer* b = BaseNotes();
  return b && ADevoir != 0 ? b->XiNoteDEleve->ListeParDevoir(ADevoir) : std::vector<Cardinal>();
}
std::vector<Cardinal> NotesDeLEleve(Cardinal AEleve) {
  TBaseXiVer* b = BaseNotes();
  return b && AEleve != 0 ? b->XiNoteDEleve->ListeParEleve(AEleve) : std::vector<Cardinal>();
}
// The current pupil's grade in the current assignment; false when none.
bool NoteDeLEleveCourant(TypeNote& ANote) {
  TBaseXiVer* b = BaseNotes();
  const Cardinal devoir = DevoirCourantDesNotes(), eleve = EleveCourantDesNotes();
  if (!b || devoir == 0 || eleve == 0) return false;
  TypeNoteDEleve note;
  if (!b->XiNoteDEleve->Lire(b->XiNoteDEleve->ChercherParDevoirEleve(devoir, eleve), note)) return false;
  ANote = note.Note;
  return true;
}
Cardinal ClasseDeLEleveALaDateDuDevoir(Cardinal AEleve, Cardinal ADevoir) {
  TBaseXiVer* b = BaseNotes();
  if (!b || AEleve == 0 || !b->XiDevoir->ArticleExiste(ADevoir)) return 0;
  return b->RequetesEleve->GetClasseDeLEleveALaDate(AEleve, b->XiDevoir->DateDevoir(ADevoir));
}
// The current pupil's grade, when he has a class at the assignment's date and the assignment
// counts in the current period choice for it.
bool NoteDansLaClasseDeLEleve(TypeNote& ANote) {
  Cardinal classe = ClasseDeLEleveALaDateDuDevoir(EleveCourantDesNotes(), DevoirCourantDesNotes());
  return classe != 0 && VerPeriodeNotation::DevoirCourantDansPeriodeCourante(&classe) && NoteDeLEleveCourant(ANote);
}
bool EleveCourantAuCode(TypeNote ACode) {
  TypeNote note = 0;
  return NoteDansLaClasseDeLEleve(note) && note == ACode;
}
bool AjouterNotesDuDevoirCourant(void* ANombre) {
  *static_cast<Integer*>(ANombre) += NombreNotesDuDevoirCourant();
  return false;
}
// Walks the current pupil's grades in the group's services, each assignment's date handed to
// AGarder (the assignment made current for the call).
template <typename F>
void DatesDansGroupe(Cardinal AGroupe, F&& AGarder) {
  TBaseXiVer* b = BaseNotes();
  const Cardinal eleve = EleveCourantDesNotes();
  if (!b || eleve == 0 || AGroupe == 0) return;
  TGardeCurseur garde(b->XiDevoir);
  for (const Cardinal n : NotesDeLEleve(eleve)) {
    TypeNoteDEleve note;
    if (!b->XiNoteDEleve->Lire(n, note) || !Parcours::Acceder(b->XiDevoir, note.NumeroDevoir)) continue;
    const Cardinal service = b->RequetesServiceNotation->GetServiceDuDevoirPourLEleve(eleve, note.NumeroDevoir);
    TypeService s;
    if (service == 0 || !b->XiService->Lire(service, s) || s.NumeroGroupe != AGroupe) continue;
    AGarder(note.NumeroDevoir, b->XiDevoir->DateDevoir(note.NumeroDevoir));
  }
}
}  // namespace

bool ChercherNoteDEleve(Cardinal ANumeroDevoir, Cardinal ANumeroEleve) {
  TBaseXiVer* b = BaseNotes();
  const Cardinal n = b ? b->XiNoteDEleve->ChercherParDevoirEleve(ANumeroDevoir, ANumeroEleve) : 0;
  return n != 0 && Parcours::Acceder(b->XiNoteDEleve, n);
}

bool ParcourirNotesDuDevoirCourant(TRappelParcours ARappel, void* AData) {
  TBaseXiVer* b = BaseNotes();
  return b && Parcours::ParcourirNumeros(NotesDuDevoir(DevoirCourantDesNotes()), b->XiNoteDEleve, ARappel, AData);
}
bool ParcourirNotesEtElevesDuDevoirCourant(TRappelParcours ARappel, void* AData) {
  TBaseXiVer* b = BaseNotes();
  if (!b) return false;
  return Parcours::ParcourirRelations(
      NotesDuDevoir(DevoirCourantDesNotes()), b->XiNoteDEleve, b->XiEleve,
      [b](Cardinal ANote) { return OutilsTables::Champ(*b->XiNoteDEleve, ANote, &TypeNoteDEleve::NumeroEleve); },
      ARappel, AData);
}
bool ParcourirNotesDeLEleve(Cardinal ANumeroEleve, TRappelParcours ARappel, void* AData) {
  TBaseXiVer* b = BaseNotes();
  return b && Parcours::ParcourirNumeros(NotesDeLEleve(ANumeroEleve), b->XiNoteDEleve, ARappel, AData);
}
bool ParcourirNotesDeLEleveCourant(TRappelParcours ARappel, void* AData) {
  return ParcourirNotesDeLEleve(EleveCourantDesNotes(), ARappel, AData);
}

Integer NombreNotesDuDevoirCourant() { return Integer(NotesDuDevoir(DevoirCourantDesNotes()).size()); }
Integer NombreNotesDuDevoir(Cardinal ANumeroDevoir) {
  TBaseXiVer* b = BaseNotes();
  if (!b || ANumeroDevoir == 0 || !b->XiDevoir->ArticleExiste(ANumeroDevoir)) return 0;
  return Integer(NotesDuDevoir(ANumeroDevoir).size());
}
Integer NombreNotesDuProfesseurCourant() {
  Integer n = 0;
  VerDevoir::ParcourirDevoirsDuProfesseurCourant(&AjouterNotesDuDevoirCourant, &n);
  return n;
}
Integer NombreNotesDeLEleveEntreDates(Cardinal ANumeroEleve, TDateTime ADateDebut, TDateTime ADateFin) {
  TBaseXiVer* b = BaseNotes();
  if (!b) return 0;
  const std::vector<Cardinal> notes = NotesDeLEleve(ANumeroEleve);
  if (ADateDebut.Valeur == 0 && ADateFin.Valeur == VerDevoir::TresGrandeDate) return Integer(notes.size());
  Integer n = 0;
  for (const Cardinal note : notes) {
    const Cardinal devoir = OutilsTables::Champ(*b->XiNoteDEleve, note, &TypeNoteDEleve::NumeroDevoir);
    if (!b->XiDevoir->ArticleExiste(devoir)) continue;
    const TDateTime date = b->XiDevoir->DateDevoir(devoir);
    if (date >= ADateDebut && date <= ADateFin) ++n;
  }
  return n;
}
Integer NombreNotesDeLEleveCourantEntreDates(TDateTime ADateDebut, TDateTime ADateFin) {
  return NombreNotesDeLEleveEntreDates(EleveCourantDesNotes(), ADateDebut, ADateFin);
}

bool EleveCourantANoteDansDevoirCourant() {
  TypeNote note = 0;
  return DevoirCourantDesNotes() != 0 && VerPeriodeNotation::DevoirCourantDansPeriodeCourante(nullptr) &&
         NoteDeLEleveCourant(note);
}
bool EleveCourantANoteChiffreeDansDevoirCourant() {
  TypeNote note = 0;
  return NoteDansLaClasseDeLEleve(note) && EstNoteChiffree(note);
}
bool EleveCourantAbsentAuDevoirCourant() { return EleveCourantAuCode(NoteAbsent); }
bool EleveCourantDispenseDuDevoirCourant() { return EleveCourantAuCode(NoteDispense); }
bool EleveCourantNonNoteAuDevoirCourant() { return EleveCourantAuCode(NoteNonNotee); }
bool EleveCourantInapteAuDevoirCourant() { return EleveCourantAuCode(NoteInapte); }
bool EleveCourantNonRenduAuDevoirCourant() { return EleveCourantAuCode(NoteNonRendue); }
bool EleveCourantANoteDansDevoirCourantPourClasse(const Cardinal& ANumeroClasse) {
  Cardinal classe = ClasseDeLEleveALaDateDuDevoir(EleveCourantDesNotes(), DevoirCourantDesNotes());
  if (classe == 0 || (ANumeroClasse != 0 && classe != ANumeroClasse)) return false;
  TypeNote note = 0;
  return VerPeriodeNotation::DevoirCourantDansPeriodeCourante(&classe) && NoteDeLEleveCourant(note);
}

bool DevoirCourantANotes(void*) { return NombreNotesDuDevoirCourant() > 0; }
bool NoteDEleveDeLaClasseCourante(void*) {
  TBaseXiVer* b = BaseNotes();
  if (!b) return false;
  TypeNoteDEleve note;
  const Cardinal classe = Parcours::NumeroCourant(b->XiClasse);
  if (classe == 0 || !b->XiNoteDEleve->Lire(Parcours::NumeroCourant(b->XiNoteDEleve), note) ||
      !b->XiDevoir->ArticleExiste(note.NumeroDevoir))
    return false;
  return b->RequetesEleve->EleveEstDansLaClasseALaDate(note.NumeroEleve, classe,
                                                       b->XiDevoir->DateDevoir(note.NumeroDevoir));
}

TDateTime DerniereDateDevoirNoteeDeLEleveCourant(TDateTime ADateLimite) {
  TBaseXiVer* b = BaseNotes();
  const Cardinal eleve = EleveCourantDesNotes();
  return b && eleve != 0 ? b->XiNoteDEleve->DerniereDateDevoirJusquA(eleve, ADateLimite) : TDateTime();
}
TDateTime PremiereDateDevoirNoteeDeLEleveCourant(TDateTime ADateLimite) {
  TBaseXiVer* b = BaseNotes();
  TDateTime premiere(VerDevoir::TresGrandeDate);
  if (!b) return premiere;
  for (const Cardinal note : NotesDeLEleve(EleveCourantDesNotes())) {
    const Cardinal devoir = OutilsTables::Champ(*b->XiNoteDEleve, note, &TypeNoteDEleve::NumeroDevoir);
    if (!b->XiDevoir->ArticleExiste(devoir)) continue;
    const TDateTime date = b->XiDevoir->DateDevoir(devoir);
    if (date < premiere && date >= ADateLimite) premiere = date;
  }
  return premiere;
}
TDateTime DerniereDateDevoirNoteeDeLEleveCourantDansGroupe(Cardinal ANumeroGroupe, TDateTime ADateLimite) {
  TDateTime derniere;
  DatesDansGroupe(ANumeroGroupe, [&](Cardinal, TDateTime ADate) {
    if (ADate > derniere && ADate <= ADateLimite) derniere = ADate;
  });
  return derniere;
}
TDateTime DerniereDateDevoirNoteeDeLEleveCourantDansGroupeHorsClasse(Cardinal ANumeroGroupe, Cardinal ANumeroClasse,
                                                                      TDateTime ADateLimite) {
  TDateTime derniere;
  TBaseXiVer* b = BaseNotes();
  const Cardinal eleve = EleveCourantDesNotes();
  DatesDansGroupe(ANumeroGroupe, [&](Cardinal, TDateTime ADate) {
    if (ADate > derniere && ADate <= ADateLimite && !b->RequetesEleve->EleveEstDansLaClasseALaDate(eleve, ANumeroClasse, ADate))
      derniere = ADate;
  });
  return derniere;
}
TDateTime PremiereDateDevoirNoteeDeLEleveCourantDansGroupe(Cardinal ANumeroGroupe, TDateTime ADateLimite) {
  TDateTime premiere(VerDevoir::TresGrandeDate);
  DatesDansGroupe(ANumeroGroupe, [&](Cardinal, TDateTime ADate) {
    if (ADate < premiere && ADate >= ADateLimite) premiere = ADate;
  });
  return premiere;
}

}  // namespace ql::VerNoteDEleve
