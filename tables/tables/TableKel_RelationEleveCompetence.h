// A pupil's acquisition level on one competence inside one of the pupil's pillar validations,
// with the person who assessed it (table chosen by GenreIndividu).
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"
#include "tables/types/Type_GenreIndividu.h"

namespace ql {

class TXiCompetence;
class TXiEleve;
class TXiNiveauDAcquisition;
class TXiPersonnel;
class TXiProfesseur;
class TXiProfesseurHistorique;
class TXiRelationElevePilierDeCompetence;

struct TypeRelationEleveCompetence {
  Cardinal Ident = 0;
  Cardinal NumeroEleve = 0;
  Cardinal NumeroCompetence = 0;
  Cardinal NumeroRelationElevePilier = 0;
  Cardinal NumeroNiveauDAcquisition = 0;
  TDateTime DateEvaluation;
  ByteBool Importee;
  TypeGenreIndividu GenreIndividu{};
  Cardinal NumeroIndividu = 0;
};
QL_RECORD(TypeRelationEleveCompetence, Ident, NumeroEleve, NumeroCompetence, NumeroRelationElevePilier,
          NumeroNiveauDAcquisition, DateEvaluation, Importee, GenreIndividu, NumeroIndividu)

class TXiRelationEleveCompetence_Base : public TXiClientServeur<TypeRelationEleveCompetence> {
  QL_CLASS(TXiRelationEleveCompetence_Base, TXiClientServeur<TypeRelationEleveCompetence>)

 public:
  TXiRelationEleveCompetence_Base(TXiCompetence* ACompetences, TXiEleve* AEleves, TXiNiveauDAcquisition* ANiveaux,
                                  TXiPersonnel* APersonnels, TXiProfesseur* AProfesseurs,
                                  TXiProfesseurHistorique* AProfesseursHistoriques,
                                  TXiRelationElevePilierDeCompetence* ARelationsPilier);
  void DeclarerReferences() override;

  Cardinal ChercherRelation(Cardinal AEleve, Cardinal ACompetence, Cardinal ARelationPilier);

  TXiCompetence* FCompetences;
  TXiEleve* FEleves;
  TXiNiveauDAcquisition* FNiveaux;
  TXiPersonnel* FPersonnels;
  TXiProfesseur* FProfesseurs;
  TXiProfesseurHistorique* FProfesseursHistoriques;
  TXiRelationElevePilierDeCompetence* FRelationsPilier;

 protected:
  using TIndex = TIndexComparaison<TypeRelationEleveCompetence>;
  TIndex* IndexEleveCompetenceRelation;  // U (NumeroEleve, NumeroCompetence, NumeroRelationElevePilier)
  TIndex* IndexCompetenceEleve;          // N (NumeroCompetence, NumeroEleve)
  TIndex* IndexRelationEleveCompetence;  // N (NumeroRelationElevePilier, NumeroEleve, NumeroCompetence)
  TIndex* IndexNiveauDAcquisition;       // N (NumeroNiveauDAcquisition)
  TIndex* IndexIndividu;                 // N (GenreIndividu, NumeroIndividu)
};

class TXiRelationEleveCompetence : public TXiRelationEleveCompetence_Base {
  QL_CLASS(TXiRelationEleveCompetence, TXiRelationEleveCompetence_Base)

 public:
  using TXiRelationEleveCompetence_Base::TXiRelationEleveCompetence_Base;
  // Not imported, assessed by nobody (the administrative kind, number 0).
  void InitialiserArticle(TypeRelationEleveCompetence& AContenu) override;

  // By competence.
  std::vector<Cardinal> ListeParEleve(Cardinal AEleve);
  // By pupil.
  std::vector<Cardinal> ListeParCompetence(Cardinal ACompetence);
  // By pupil, then competence.
  std::vector<Cardinal> ListeParRelationElevePilier(Cardinal ARelationPilier);
  std::vector<Cardinal> ListeParNiveauDAcquisition(Cardinal ANiveau);
  std::vector<Cardinal> ListeParGenreIndividuIndividu(Cardinal AIndividu, TypeGenreIndividu AGenre);
  Cardinal NumeroNiveauDAcquisition(Cardinal ANumero) const {
    return OutilsTables::Champ(*this, ANumero, &TypeRelationEleveCompetence::NumeroNiveauDAcquisition);
  }
  TDateTime DateEvaluation(Cardinal ANumero) const {
    return OutilsTables::Champ(*this, ANumero, &TypeRelationEleveCompetence::DateEvaluation);
  }
  // The kind and number of the assessing person; 0 and 0 when the record is missing.
  void LireIndividu(Cardinal ANumero, TypeGenreIndividu& AGenre, Cardinal& AIndividu) const;
  // The pupil's records at acquisition level ANiveau on the competences of the pillar at the
  // level, within the pupil's validation of (pillar, level, service), in the competences' order.
  std::vector<Cardinal> ListeDeElevePilierPalierAuNiveau(Cardinal AEleve, Cardinal APilier, Cardinal APalier,
                                                         Cardinal AService, Cardinal ANiveau);
  Integer NombreDeElevePilierPalierAuNiveau(Cardinal AEleve, Cardinal APilier, Cardinal APalier, Cardinal AService,
                                            Cardinal ANiveau) {
    return Integer(ListeDeElevePilierPalierAuNiveau(AEleve, APilier, APalier, AService, ANiveau).size());
  }
};

}  // namespace ql
