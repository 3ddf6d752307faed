// Pupil absences: from a first place of the school year to a last one (or still running), with
// their motive, settlement, the teacher who noted them and what is to be sent about them.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

class TXiEleve;
class TXiLettreType;
class TXiMotifAbsenceEleve;
class TXiProfesseur;
class TXiSMSType;

// The last place of an absence that has no end yet.
inline constexpr Cardinal PlaceFinAbsenceSansFin = 0xFFFFFFFFu;

struct TypeAbsenceEleve {
  Cardinal Ident = 0;
  Cardinal PlaceDebut = 0;
  Cardinal PlaceFin = 0;
  Cardinal NumeroEleve = 0;
  Cardinal NumeroMotif = 0;
  Integer DemiJourneesBulletin = 0;
  ByteBool CauseSante;
  ByteBool MotifRecevable;
  ByteBool HorsEtablissement;
  ByteBool Reglee;
  Cardinal NumeroLettreType = 0;
  Cardinal NumeroLettreTypeEntreprise = 0;
  TDateTime DateEcheance;
  ByteBool EnvoyerLettre;
  ByteBool EnvoyerLettreEntreprise;
  Cardinal NumeroSMSType = 0;
  ByteBool EnvoyerSMS;
  Cardinal NumeroProfesseur = 0;
};
QL_RECORD(TypeAbsenceEleve, Ident, PlaceDebut, PlaceFin, NumeroEleve, NumeroMotif, DemiJourneesBulletin, CauseSante,
          MotifRecevable, HorsEtablissement, Reglee, NumeroLettreType, NumeroLettreTypeEntreprise, DateEcheance,
          EnvoyerLettre, EnvoyerLettreEntreprise, NumeroSMSType, EnvoyerSMS, NumeroProfesseur)

class TXiAbsenceEleve_Base : public TXiClientServeur<TypeAbsenceEleve> {
  QL_CLASS(TXiAbsenceEleve_Base, TXiClientServeur<TypeAbsenceEleve>)

 public:
  TXiAbsenceEleve_Base(TXiEleve* AEleves, TXiLettreType* ALettresTypes, TXiMotifAbsenceEleve* AMotifs,
                       TXiProfesseur* AProfesseurs, TXiSMSType* ASMSTypes);
  void DeclarerReferences() override;

  std::vector<Cardinal> ListeParLettreType(Cardinal ALettreType);
  std::vector<Cardinal> ListeParLettreTypeEntreprise(Cardinal ALettreType);
  std::vector<Cardinal> ListeParSMSType(Cardinal ASMSType);

 protected:
  using TIndex = TIndexComparaison<TypeAbsenceEleve>;
  TXiEleve* FEleves;
  TXiLettreType* FLettresTypes;
  TXiMotifAbsenceEleve* FMotifs;
  TXiProfesseur* FProfesseurs;
  TXiSMSType* FSMSTypes;
  TIndex* IndexElevePlace;            // U (NumeroEleve, PlaceDebut)
  TIndex* IndexPlaceFin;              // N (PlaceFin)
  TIndex* IndexLettreType;            // N (NumeroLettreType)
  TIndex* IndexLettreTypeEntreprise;  // N (NumeroLettreTypeEntreprise)
  TIndex* IndexMotif;                 // N (NumeroMotif)
  TIndex* IndexProfesseur;            // N (NumeroProfesseur)
  TIndex* IndexSMSType;               // N (NumeroSMSType)
};

class TXiAbsenceEleve : public TXiAbsenceEleve_Base {
  QL_CLASS(TXiAbsenceEleve, TXiAbsenceEleve_Base)

 public:
  using TXiAbsenceEleve_Base::TXiAbsenceEleve_Base;
  // Outside the school, no template; the last place is left to the caller.
  void InitialiserArticle(TypeAbsenceEleve& AContenu) override;

  // By first place.
  std::vector<Cardinal> ListeParEleve(Cardinal AEleve);
  std::vector<Cardinal> ListeParMotif(Cardinal AMotif);
  std::vector<Cardinal> ListeParProfesseur(Cardinal AProfesseur);
  // Raises EExceptionArticleInexistant for a missing absence.
  bool EstSansPlaceFin(Cardinal ANumero) const;
  // The absences whose motive is admissible or that are admissible by their own flag,
  // ascending, each once; with ANonRegleesSeulement, only those not settled.
  std::vector<Cardinal> EnsembleAbsencesRecevables(bool ANonRegleesSeulement);
};

}  // namespace ql
