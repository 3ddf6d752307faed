// The teachers attached to the absence of a class, a group or a class part.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

class TXiAbsenceRessource;
class TXiProfesseur;

struct TypeRelationAbsenceRessourceProf {
  Cardinal Ident = 0;
  Cardinal NumeroAbsenceRessource = 0;
  Cardinal NumeroProf = 0;
};
QL_RECORD(TypeRelationAbsenceRessourceProf, Ident, NumeroAbsenceRessource, NumeroProf)

class TXiRelationAbsenceRessourceProf_Base : public TXiClientServeur<TypeRelationAbsenceRessourceProf> {
  QL_CLASS(TXiRelationAbsenceRessourceProf_Base, TXiClientServeur<TypeRelationAbsenceRessourceProf>)

 public:
  TXiRelationAbsenceRessourceProf_Base(TXiAbsenceRessource* AAbsences, TXiProfesseur* AProfesseurs);
  void DeclarerReferences() override;

 protected:
  using TIndex = TIndexComparaison<TypeRelationAbsenceRessourceProf>;
  TXiAbsenceRessource* FAbsences;
  TXiProfesseur* FProfesseurs;
  TIndex* IndexAbsenceProf;  // U (NumeroAbsenceRessource, NumeroProf)
  TIndex* IndexProfAbsence;  // U (NumeroProf, NumeroAbsenceRessource)
};

class TXiRelationAbsenceRessourceProf : public TXiRelationAbsenceRessourceProf_Base {
  QL_CLASS(TXiRelationAbsenceRessourceProf, TXiRelationAbsenceRessourceProf_Base)

 public:
  using TXiRelationAbsenceRessourceProf_Base::TXiRelationAbsenceRessourceProf_Base;

  Cardinal ChercherParAbsenceRessourceProf(Cardinal AAbsence, Cardinal AProfesseur);
  // By teacher.
  std::vector<Cardinal> ListeParAbsenceRessource(Cardinal AAbsence);
  // By absence.
  std::vector<Cardinal> ListeParProf(Cardinal AProfesseur);
  // The teachers of the absence, by teacher; empty unless a group, class or class part is
  // absent. The absence must exist (EExceptionArticleInexistant).
  void ListeProfesseursDeAbsence(Cardinal AAbsence, std::vector<Cardinal>& AProfesseurs);
};

}  // namespace ql
