// Programmings of punishments: the scheduled executions of a punishment (a detention may have
// several), with date, place, duration, location, supervisor, state and comment.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "foundation/values/Duree.h"
#include "tables/toolkit/OutilsTables.h"
#include "tables/types/Type_EtatPunition.h"

namespace ql {

class TXiLieuDossier;
class TXiPersonnel;
class TXiProfesseur;
class TXiPunition;
class TXiReportPunition;

struct TypeProgrammationPunition {
  Cardinal Ident = 0;
  Cardinal NumeroPunition = 0;
  TDateTime DateExecution;
  Cardinal PlaceExecution = 0;
  TypeDuree DureeExecution;
  Cardinal NumeroLieuDossier = 0;
  Cardinal NumeroPersonnelSurveillant = 0;
  Cardinal NumeroProfesseurSurveillant = 0;
  TDateTime DateRealisation;
  TypeEtatPunition Etat{};
  String Commentaire;
  Cardinal NumeroReportPunition = 0;
};
QL_RECORD(TypeProgrammationPunition, Ident, NumeroPunition, DateExecution, PlaceExecution, DureeExecution,
          NumeroLieuDossier, NumeroPersonnelSurveillant, NumeroProfesseurSurveillant, DateRealisation, Etat,
          Commentaire, NumeroReportPunition)

class TXiProgrammationPunition_Base : public TXiClientServeur<TypeProgrammationPunition> {
  QL_CLASS(TXiProgrammationPunition_Base, TXiClientServeur<TypeProgrammationPunition>)

 public:
  TXiProgrammationPunition_Base(TXiLieuDossier* ALieux, TXiPersonnel* APersonnels, TXiProfesseur* AProfesseurs,
                                TXiPunition* APunitions, TXiReportPunition* AReports);
  void DeclarerReferences() override;

  // By date and place of execution.
  std::vector<Cardinal> ListeProgrammationsDePunition(Cardinal APunition);

 protected:
  using TIndex = TIndexComparaison<TypeProgrammationPunition>;
  TXiLieuDossier* FLieux;
  TXiPersonnel* FPersonnels;
  TXiProfesseur* FProfesseurs;
  TXiPunition* FPunitions;
  TXiReportPunition* FReports;
  TIndex* IndexPunition;    // N (NumeroPunition, DateExecution, PlaceExecution)
  TIndex* IndexLieu;        // N (NumeroLieuDossier)
  TIndex* IndexPersonnel;   // N (NumeroPersonnelSurveillant)
  TIndex* IndexProfesseur;  // N (NumeroProfesseurSurveillant)
  TIndex* IndexReport;      // N (NumeroReportPunition)
};

class TXiProgrammationPunition : public TXiProgrammationPunition_Base {
  QL_CLASS(TXiProgrammationPunition, TXiProgrammationPunition_Base)

 public:
  using TXiProgrammationPunition_Base::TXiProgrammationPunition_Base;
  void InitialiserArticle(TypeProgrammationPunition& AContenu) override;

  // The punishment's programming when it has exactly one, else 0; APlusieurs when it has more.
  Cardinal ProgrammationUniqueDePunition(Cardinal APunition, bool& APlusieurs);
  std::vector<Cardinal> ListeParLieuDossier(Cardinal ALieu);
  std::vector<Cardinal> ListeParPersonnelSurveillant(Cardinal APersonnel);
  std::vector<Cardinal> ListeParProfesseurSurveillant(Cardinal AProfesseur);
  std::vector<Cardinal> ListeParReportPunition(Cardinal AReport);
};

}  // namespace ql
