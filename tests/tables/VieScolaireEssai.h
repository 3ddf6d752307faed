// The school-life tables over the light teaching tables: pupils, teachers, subjects, staff and
// the letter and SMS templates built without their own references, and the base's association
// of the kinds of absence and lateness with their tables.
#pragma once

#include "tables/tables/TableKel_AbsenceEleve.h"
#include "tables/tables/TableKel_AbsenceInternat.h"
#include "tables/tables/TableKel_AbsenceRepas.h"
#include "tables/tables/TableKel_ControleDemiPension.h"
#include "tables/tables/TableKel_Dispense.h"
#include "tables/tables/TableKel_LettreType.h"
#include "tables/tables/TableKel_Media.h"
#include "tables/tables/TableKel_MotifAbsenceEleve.h"
#include "tables/tables/TableKel_MotifRetard.h"
#include "tables/tables/TableKel_Personnel.h"
#include "tables/tables/TableKel_Retard.h"
#include "tables/tables/TableKel_SMSType.h"
#include "tables/tables/TableKel_SuiviAbsenceRetard.h"
#include "tests/tables/EnseignementEssai.h"

namespace ql {

struct TVieScolaireEssai : TEnseignementEssai {
  TVieScolaireEssai() {
    Assoc.Declarer(TypeGenreAbsenceRetard::GAR_Absence, Absences.get());
    Assoc.Declarer(TypeGenreAbsenceRetard::GAR_Retard, Retards.get());
    Assoc.Declarer(TypeGenreAbsenceRetard::GAR_AbsenceRepas, AbsencesRepas.get());
    Assoc.Declarer(TypeGenreAbsenceRetard::GAR_AbsenceInternat, AbsencesInternat.get());
    Suivis->SetAssocGenres(&Assoc);
    for (TXiClientServeur_* t : std::initializer_list<TXiClientServeur_*>{
             MotifsAbsence.get(), Absences.get(), Dispenses.get(), AbsencesRepas.get(), MotifsRetard.get(),
             Retards.get(), AbsencesInternat.get(), Suivis.get()})
      t->DeclarerReferences();
  }
  Cardinal AjouterLettreType(const String& ALibelle) {
    TypeLettreTypeCP l = LettresTypes->NouvelArticle();
    l.Libelle = ALibelle;
    return LettresTypes->Creer(l);
  }
  Cardinal AjouterSMSType(const String& ALibelle) {
    TypeSMSTypeCP m = SMSTypes->NouvelArticle();
    m.Libelle = ALibelle;
    return SMSTypes->Creer(m);
  }
  Cardinal AjouterPersonnel(const String& ANom) {
    TypePersonnel p{};
    p.Nom = ANom;
    return Personnels->Creer(p);
  }

  Possede<TXiLettreType> LettresTypes = CreerPossede<TXiLettreType>(nullptr, nullptr);
  Possede<TXiSMSType> SMSTypes = CreerPossede<TXiSMSType>();
  Possede<TXiPersonnel> Personnels =
      CreerPossede<TXiPersonnel>(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  Possede<TXiMotifAbsenceEleve> MotifsAbsence = CreerPossede<TXiMotifAbsenceEleve>(LettresTypes.get(), SMSTypes.get());
  Possede<TXiAbsenceEleve> Absences = CreerPossede<TXiAbsenceEleve>(
      Eleves.get(), LettresTypes.get(), MotifsAbsence.get(), Professeurs.get(), SMSTypes.get());
  Possede<TXiControleDemiPension> Controles = CreerPossede<TXiControleDemiPension>();
  Possede<TXiDispense> Dispenses = CreerPossede<TXiDispense>(Eleves.get(), Matieres.get());
  Possede<TXiAbsenceRepas> AbsencesRepas =
      CreerPossede<TXiAbsenceRepas>(Eleves.get(), LettresTypes.get(), SMSTypes.get());
  Possede<TXiMedia> Medias = CreerPossede<TXiMedia>();
  Possede<TXiMotifRetard> MotifsRetard = CreerPossede<TXiMotifRetard>(LettresTypes.get(), SMSTypes.get());
  Possede<TXiRetard> Retards =
      CreerPossede<TXiRetard>(Eleves.get(), LettresTypes.get(), MotifsRetard.get(), Professeurs.get(), SMSTypes.get());
  Possede<TXiAbsenceInternat> AbsencesInternat =
      CreerPossede<TXiAbsenceInternat>(Eleves.get(), LettresTypes.get(), MotifsAbsence.get(), SMSTypes.get());
  Possede<TXiSuiviAbsenceRetard> Suivis = CreerPossede<TXiSuiviAbsenceRetard>(
      Absences.get(), AbsencesInternat.get(), AbsencesRepas.get(), LettresTypes.get(), Medias.get(), Personnels.get(),
      Retards.get(), SMSTypes.get());
};

}  // namespace ql
