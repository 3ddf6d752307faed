// Lateness: one pupil late at one place of the time grid, with its length in minutes, its
// motive, the teacher who noted it, its settlement and what is to be sent.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

class TXiEleve;
class TXiLettreType;
class TXiMotifRetard;
class TXiProfesseur;
class TXiSMSType;

struct TypeRetard {
  Cardinal Ident = 0;
  Cardinal Place = 0;
  Cardinal NumeroEleve = 0;
  Cardinal NumeroMotif = 0;
  ByteBool Regle;
  Cardinal NumeroLettreType = 0;
  ByteBool EnvoyerLettre;
  Cardinal NumeroLettreTypeEntreprise = 0;
  ByteBool EnvoyerLettreEntreprise;
  TDateTime DateEcheance;
  Cardinal NumeroSMSType = 0;
  ByteBool EnvoyerSMS;
  Cardinal Duree = 0;
  Cardinal NumeroProfesseur = 0;
};
QL_RECORD(TypeRetard, Ident, Place, NumeroEleve, NumeroMotif, Regle, NumeroLettreType, EnvoyerLettre,
          NumeroLettreTypeEntreprise, EnvoyerLettreEntreprise, DateEcheance, NumeroSMSType, EnvoyerSMS, Duree,
          NumeroProfesseur)

class TXiRetard_Base : public TXiClientServeur<TypeRetard> {
  QL_CLASS(TXiRetard_Base, TXiClientServeur<TypeRetard>)

 public:
  TXiRetard_Base(TXiEleve* AEleves, TXiLettreType* ALettresTypes, TXiMotifRetard* AMotifs, TXiProfesseur* AProfesseurs,
                 TXiSMSType* ASMSTypes);
  void DeclarerReferences() override;

  std::vector<Cardinal> ListeParLettreType(Cardinal ALettreType);
  std::vector<Cardinal> ListeParLettreTypeEntreprise(Cardinal ALettreType);
  std::vector<Cardinal> ListeParSMSType(Cardinal ASMSType);

 protected:
  using TIndex = TIndexComparaison<TypeRetard>;
  TXiEleve* FEleves;
  TXiLettreType* FLettresTypes;
  TXiMotifRetard* FMotifs;
  TXiProfesseur* FProfesseurs;
  TXiSMSType* FSMSTypes;
  TIndex* IndexElevePlace;            // U (NumeroEleve, Place)
  TIndex* IndexPlace;                 // N (Place)
  TIndex* IndexLettreType;            // N (NumeroLettreType)
  TIndex* IndexLettreTypeEntreprise;  // N (NumeroLettreTypeEntreprise)
  TIndex* IndexMotif;                 // N (NumeroMotif)
  TIndex* IndexProfesseur;            // N (NumeroProfesseur)
  TIndex* IndexSMSType;               // N (NumeroSMSType)
};

class TXiRetard : public TXiRetard_Base {
  QL_CLASS(TXiRetard, TXiRetard_Base)

 public:
  using TXiRetard_Base::TXiRetard_Base;
  void InitialiserArticle(TypeRetard& AContenu) override;

  // By place.
  std::vector<Cardinal> ListeParEleve(Cardinal AEleve);
  std::vector<Cardinal> ListeParMotif(Cardinal AMotif);
  std::vector<Cardinal> ListeParProfesseur(Cardinal AProfesseur);
  // The lateness exists and its motive exists and excuses it.
  bool EstDispense(Cardinal ANumero) const;
};

}  // namespace ql
