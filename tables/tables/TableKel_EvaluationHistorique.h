// Evaluations of earlier years, with their subject and level. The GUID, unique in the table, is
// given by their creator.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "platform/rtl/Guid.h"
#include "tables/toolkit/OutilsTables.h"
#include "tables/types/Type_GenreIndividu.h"

namespace ql {

class TXiMatiere;
class TXiNiveau;
class TXiPersonnel;
class TXiProfesseur;
class TXiProfesseurHistorique;

struct TypeEvaluationHistorique {
  Cardinal Ident = 0;
  TGUID IdentifiantGUID;
  TypeGenreIndividu GenreIndividu{};
  Cardinal NumeroIndividu = 0;
  String Libelle;
  String Descriptif;
  Cardinal NumeroMatiere = 0;
  Cardinal NumeroNiveau = 0;
  Cardinal NumeroMatiereLVE = 0;
  TDateTime DateValidation;
  ByteBool EstExtrait;
};
QL_RECORD(TypeEvaluationHistorique, Ident, IdentifiantGUID, GenreIndividu, NumeroIndividu, Libelle, Descriptif,
          NumeroMatiere, NumeroNiveau, NumeroMatiereLVE, DateValidation, EstExtrait)

class TXiEvaluationHistorique_Base : public TXiClientServeur<TypeEvaluationHistorique> {
  QL_CLASS(TXiEvaluationHistorique_Base, TXiClientServeur<TypeEvaluationHistorique>)

 public:
  TXiEvaluationHistorique_Base(TXiMatiere* AMatieres, TXiNiveau* ANiveaux, TXiPersonnel* APersonnels,
                               TXiProfesseur* AProfesseurs, TXiProfesseurHistorique* AProfesseursHistoriques);
  void DeclarerReferences() override;

  // Validated between the two dates, both included, in record-number order.
  std::vector<Cardinal> ListeValideesEntre(TDateTime ADebut, TDateTime AFin);

  TXiMatiere* FMatieres;
  TXiNiveau* FNiveaux;
  TXiPersonnel* FPersonnels;
  TXiProfesseur* FProfesseurs;
  TXiProfesseurHistorique* FProfesseursHistoriques;

 protected:
  using TIndex = TIndexComparaison<TypeEvaluationHistorique>;
  TIndex* IndexGUID;             // U (IdentifiantGUID), ordered as the evaluations' GUIDs
  TIndex* IndexIndividuLibelle;  // N (GenreIndividu, NumeroIndividu, Libelle)
  TIndex* IndexExtraitLibelle;   // N (!EstExtrait, Libelle)
  TIndex* IndexMatiere;          // N (NumeroMatiere)
  TIndex* IndexMatiereLVE;       // N (NumeroMatiereLVE)
  TIndex* IndexNiveau;           // N (NumeroNiveau)
};

class TXiEvaluationHistorique : public TXiEvaluationHistorique_Base {
  QL_CLASS(TXiEvaluationHistorique, TXiEvaluationHistorique_Base)

 public:
  using TXiEvaluationHistorique_Base::TXiEvaluationHistorique_Base;

  std::vector<Cardinal> ListeParMatiere(Cardinal AMatiere);
  std::vector<Cardinal> ListeParMatiereLVE(Cardinal AMatiere);
  std::vector<Cardinal> ListeParNiveau(Cardinal ANiveau);
  // By Libelle.
  std::vector<Cardinal> ListeParGenreIndividuIndividu(Cardinal AIndividu, TypeGenreIndividu AGenre);
  // Its own author only.
  bool EstEvaluationDeIndividu(Cardinal ANumero, TypeGenreIndividu AGenre, Cardinal AIndividu) const;
  Cardinal NumeroMatiere(Cardinal ANumero) const {
    return OutilsTables::Champ(*this, ANumero, &TypeEvaluationHistorique::NumeroMatiere);
  }
  Cardinal NumeroNiveau(Cardinal ANumero) const {
    return OutilsTables::Champ(*this, ANumero, &TypeEvaluationHistorique::NumeroNiveau);
  }
  TDateTime DateValidation(Cardinal ANumero) const {
    return OutilsTables::Champ(*this, ANumero, &TypeEvaluationHistorique::DateValidation);
  }
  bool EstExtrait(Cardinal ANumero) const {
    return bool(OutilsTables::Champ(*this, ANumero, &TypeEvaluationHistorique::EstExtrait));
  }
  bool FixerEstExtrait(Cardinal ANumero, bool AValeur);
  bool FixerEstExtraitTous(bool AValeur);
  bool FixerEstExtraitTableau(const std::vector<Cardinal>& AEvaluations, bool AValeur);
};

}  // namespace ql
