// Meal absences: for one pupil and one day, the state of the absence from lunch and from
// dinner, its settlement and the letter or SMS that goes with it.
#pragma once

#include <array>
#include <vector>

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"
#include "tables/types/Type_EtatAbsenceRepas.h"
#include "tables/types/Type_GenreRepasEleve.h"

namespace ql {

class TXiEleve;
class TXiLettreType;
class TXiSMSType;

// Indexed by TypeGenreRepasEleve.
using TypeGenreAbsenceRepas = std::array<TypeSetEtatAbsenceRepas, 2>;

struct TypeAbsenceRepas {
  Cardinal Ident = 0;
  Cardinal NumeroEleve = 0;
  TDateTime DateRepas;
  TypeGenreAbsenceRepas GenreAbsenceRepas{};
  ByteBool Reglee;
  Cardinal NumeroLettreType = 0;
  TDateTime DateEcheance;
  ByteBool EnvoyerLettre;
  Cardinal NumeroSMSType = 0;
  ByteBool EnvoyerSMS;
};
QL_RECORD(TypeAbsenceRepas, Ident, NumeroEleve, DateRepas, GenreAbsenceRepas, Reglee, NumeroLettreType, DateEcheance,
          EnvoyerLettre, NumeroSMSType, EnvoyerSMS)

class TXiAbsenceRepas_Base : public TXiClientServeur<TypeAbsenceRepas> {
  QL_CLASS(TXiAbsenceRepas_Base, TXiClientServeur<TypeAbsenceRepas>)

 public:
  TXiAbsenceRepas_Base(TXiEleve* AEleves, TXiLettreType* ALettresTypes, TXiSMSType* ASMSTypes);
  void DeclarerReferences() override;

  std::vector<Cardinal> ListeParLettreType(Cardinal ALettreType);
  std::vector<Cardinal> ListeParSMSType(Cardinal ASMSType);

 protected:
  using TIndex = TIndexComparaison<TypeAbsenceRepas>;
  TXiEleve* FEleves;
  TXiLettreType* FLettresTypes;
  TXiSMSType* FSMSTypes;
  TIndex* IndexEleveDate;   // U (NumeroEleve, DateRepas)
  TIndex* IndexDate;        // N (DateRepas)
  TIndex* IndexLettreType;  // N (NumeroLettreType)
  TIndex* IndexSMSType;     // N (NumeroSMSType)
};

class TXiAbsenceRepas : public TXiAbsenceRepas_Base {
  QL_CLASS(TXiAbsenceRepas, TXiAbsenceRepas_Base)

 public:
  using TXiAbsenceRepas_Base::TXiAbsenceRepas_Base;
  void InitialiserArticle(TypeAbsenceRepas& AContenu) override;

  // The exact stored date-time: a bare date does not find an absence stored with a time.
  Cardinal ChercherParEleveDateRepas(Cardinal AEleve, TDateTime ADate);
  // By date.
  std::vector<Cardinal> ListeParEleve(Cardinal AEleve);
  std::vector<Cardinal> ListeParDateRepas(TDateTime ADate);
  bool EstAbsencePrevue(Cardinal AEleve, TypeGenreRepasEleve ARepas, TDateTime ADate);
  bool EstAbsenceValidee(Cardinal ANumero) const;
  bool MidiPrevu(Cardinal ANumero) const { return EstPrevu(ANumero, TypeGenreRepasEleve::RepasMidi); }
  bool SoirPrevu(Cardinal ANumero) const { return EstPrevu(ANumero, TypeGenreRepasEleve::RepasSoir); }
  // The pupil's absences (by date) from ADate on that are planned for lunch or for dinner.
  void ListeAbsencesPrevuesDepuis(Cardinal AEleve, TDateTime ADate, std::vector<Cardinal>& AListe);
  // Those planned for ARepas.
  void ListeAbsencesPrevuesDepuisPourRepas(Cardinal AEleve, TypeGenreRepasEleve ARepas, TDateTime ADate,
                                           std::vector<Cardinal>& AListe);

 private:
  bool EstPrevu(Cardinal ANumero, TypeGenreRepasEleve ARepas) const;
  template <typename F>
  void ListePrevuesDepuis(Cardinal AEleve, TDateTime ADate, std::vector<Cardinal>& AListe, F&& APrevue);
};

}  // namespace ql
