#include "tables/types/Type_ParametresCalculateur.h"

namespace ql::Type_ParametresCalculateur {

TypeParametresSelonPays InitialiserParametresSelonPays(TypeInfoBasePaysDistribution APays) {
  TypeParametresSelonPays p;
  p.PlacesParSequenceDef = 2;
  p.SequencesParJourDef = 10;
  p.RegrouperAutourDemiPensionDef = false;
  p.CompterTrousAutourDPProfDef = true;
  p.CompterTrousAutourDPClasseDef = true;
  p.EtalerCoursSurSemaineDef = false;
  const Integer options[] = {10, 30, -10, -10, -200, 50, 15, 30, -20, -70, -30};
  for (std::size_t i = 0; i < TypeOptions::Nombre; ++i) p.OptionsCalculDef.Valeurs[i] = options[i];
  p.TailleNumeroNationalEleve = 13;
  p.QuotiteProfesseurParDefautDef = TypeDuree::CreerDepuisValeur(0.75);
  p.NombreSemainesParDefaut = 36;
  p.JoursLibresDef(TypeDemiJournee::ApresMidi, 2) = true;
  p.JoursLibresDef(TypeDemiJournee::ApresMidi, 5) = true;
  p.VerrouillageActifDef = false;
  p.NbSemainesT1 = 12;
  p.NbSemainesT2 = 12;
  p.NbSemainesS1 = 18;
  p.IndicatifTelephoniqueDef = u"+33";
  p.OptionsSecondairesEtalementCours = {-10, -50, true};
  return p;
}

// One country for the life of the process: nothing can change it.
TypeInfoBasePaysDistribution PaysDeDistribution() { return TypeInfoBasePaysDistribution::IBP_FRANCE; }

String CodePaysDeDistribution() { return u"fr"; }

const TypeParametresSelonPays& ParametresSelonPays() {
  static const TypeParametresSelonPays p = InitialiserParametresSelonPays(PaysDeDistribution());
  return p;
}

}  // namespace ql::Type_ParametresCalculateur
