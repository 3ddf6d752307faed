// Follow-ups of absences, lateness, meal absences and boarding absences: what was sent, by
// which medium, by whom, when and to whom, and the answer received.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"
#include "tables/types/Type_GenreAbsenceRetard.h"

namespace ql {

class TXiAbsenceEleve;
class TXiAbsenceInternat;
class TXiAbsenceRepas;
class TXiLettreType;
class TXiMedia;
class TXiPersonnel;
class TXiRetard;
class TXiSMSType;

// One exchange of a follow-up.
struct TypeEchange {
  Cardinal NumeroMedia = 0;
  Cardinal NumeroPersonnel = 0;
  TDateTime Date;
  String Interlocuteur;
};
QL_RECORD(TypeEchange, NumeroMedia, NumeroPersonnel, Date, Interlocuteur)

struct TypeSuiviAbsenceRetard {
  Cardinal Ident = 0;
  TypeGenreAbsenceRetard GenreAbsenceRetard{};
  Cardinal NumeroElement = 0;
  Cardinal NumeroLettreType = 0;
  Cardinal NumeroSMSType = 0;
  String Commentaire;
  ByteBool Deploye;
  ByteBool PublicationWeb;
  TypeEchange Envoi;
  TypeEchange Reponse;
};
QL_RECORD(TypeSuiviAbsenceRetard, Ident, GenreAbsenceRetard, NumeroElement, NumeroLettreType, NumeroSMSType,
          Commentaire, Deploye, PublicationWeb, Envoi, Reponse)

class TXiSuiviAbsenceRetard_Base : public TXiClientServeur<TypeSuiviAbsenceRetard> {
  QL_CLASS(TXiSuiviAbsenceRetard_Base, TXiClientServeur<TypeSuiviAbsenceRetard>)

 public:
  // The tables of the four kinds of event are reached through the base's association of
  // kinds and tables.
  TXiSuiviAbsenceRetard_Base(TXiAbsenceEleve* AAbsences, TXiAbsenceInternat* AAbsencesInternat,
                             TXiAbsenceRepas* AAbsencesRepas, TXiLettreType* ALettresTypes, TXiMedia* AMedias,
                             TXiPersonnel* APersonnels, TXiRetard* ARetards, TXiSMSType* ASMSTypes);
  void DeclarerReferences() override;

  std::vector<Cardinal> ListeParLettreType(Cardinal ALettreType);
  std::vector<Cardinal> ListeParSMSType(Cardinal ASMSType);

 protected:
  using TIndex = TIndexComparaison<TypeSuiviAbsenceRetard>;
  TXiAbsenceEleve* FAbsences;
  TXiAbsenceInternat* FAbsencesInternat;
  TXiAbsenceRepas* FAbsencesRepas;
  TXiLettreType* FLettresTypes;
  TXiMedia* FMedias;
  TXiPersonnel* FPersonnels;
  TXiRetard* FRetards;
  TXiSMSType* FSMSTypes;
  TIndex* IndexElement;           // U (the thirteen fields from GenreAbsenceRetard on)
  TIndex* IndexEnvoiDate;         // N (Envoi.Date)
  TIndex* IndexLettreType;        // N (NumeroLettreType)
  TIndex* IndexEnvoiMedia;        // N (Envoi.NumeroMedia)
  TIndex* IndexReponseMedia;      // N (Reponse.NumeroMedia)
  TIndex* IndexEnvoiPersonnel;    // N (Envoi.NumeroPersonnel)
  TIndex* IndexReponsePersonnel;  // N (Reponse.NumeroPersonnel)
  TIndex* IndexSMSType;           // N (NumeroSMSType)
};

class TXiSuiviAbsenceRetard : public TXiSuiviAbsenceRetard_Base {
  QL_CLASS(TXiSuiviAbsenceRetard, TXiSuiviAbsenceRetard_Base)

 public:
  using TXiSuiviAbsenceRetard_Base::TXiSuiviAbsenceRetard_Base;
  void InitialiserArticle(TypeSuiviAbsenceRetard& AContenu) override;

  // The follow-ups of one event, in the order of the unique index.
  std::vector<Cardinal> ListeParGenreAbsenceRetardElement(Cardinal AElement, TypeGenreAbsenceRetard AGenre);
  std::vector<Cardinal> ListeParEnvoiNumeroPersonnel(Cardinal APersonnel);
  std::vector<Cardinal> ListeParReponseNumeroPersonnel(Cardinal APersonnel);
  // In creation order.
  std::vector<Cardinal> ListeParEnvoiMedia(Cardinal AMedia) const;
  std::vector<Cardinal> ListeParReponseMedia(Cardinal AMedia) const;

 private:
  std::vector<Cardinal> ListeParMedia(Cardinal AMedia, TypeEchange TypeSuiviAbsenceRetard::*AEchange) const;
};

}  // namespace ql
