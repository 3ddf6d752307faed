// The family's tables object: every table of the school data model by class, the parameter sets
// of a school base, its service proxies and its publisher of parameters. The database assembly
// creates and fills it; the base objects of the family keep their tables under this class.
#pragma once

#include "engine/tables/BaseXi.h"

namespace ql {

class TParametresAbsenceEleve;
class TParametresAnnee;
class TParametresBrevet;
class TParametresCalculateur;
class TParametresConfiguration;
class TParametresContact;
class TParametresDEP;
class TParametresExportNotanet;
class TParametresGEP;
class TParametresGrille;
class TParametresIdentite;
class TParametresImpression;
class TParametresLibelle;
class TParametresMonoposte;
class TParametresNotation;
class TParametresPrevisionnel;
class TParametresPropriete;
class TParametresQuillary;
class TParametresRessources;
class TParametresSite;
class TParametresStatistiques;
class TParametresTachesAuto;

class TBaseXiKel : public TBaseXi {
  QL_CLASS(TBaseXiKel, TBaseXi)

 public:
  using TBaseXi::TBaseXi;

  // The parameter sets live above the engine: the layer that owns them installs, at start-up,
  // how a school base makes them (in the base's order, each registered at once and kept in its
  // member below) and how it resets them when the base is emptied. Without it a school base has
  // no parameter set. Nil puts that back.
  using TProcedureParametres = void (*)(TBaseXiKel& tables);
  static void DefinirParametres(TProcedureParametres creation, TProcedureParametres reinitialisation);
  void CreerParametres() override;
  void Reinitialiser() override;

  // The sets, owned by the tables object's list (nil until made, and in tables objects that make
  // sets of their own).
  TParametresAbsenceEleve* ParametresAbsenceEleve = nullptr;
  TParametresBrevet* ParametresBrevet = nullptr;
  TParametresContact* ParametresContact = nullptr;
  TParametresDEP* ParametresDEP = nullptr;
  TParametresExportNotanet* ParametresExportNotanet = nullptr;
  TParametresGEP* ParametresGEP = nullptr;
  TParametresGrille* ParametresGrille = nullptr;
  TParametresAnnee* ParametresAnnee = nullptr;
  TParametresCalculateur* ParametresCalculateur = nullptr;
  TParametresConfiguration* ParametresConfiguration = nullptr;
  TParametresIdentite* ParametresIdentite = nullptr;
  TParametresImpression* ParametresImpression = nullptr;
  TParametresLibelle* ParametresLibelle = nullptr;
  TParametresMonoposte* ParametresMonoposte = nullptr;
  TParametresNotation* ParametresNotation = nullptr;
  TParametresPrevisionnel* ParametresPrevisionnel = nullptr;
  TParametresQuillary* ParametresQuillary = nullptr;
  TParametresPropriete* ParametresPropriete = nullptr;
  TParametresRessources* ParametresRessources = nullptr;
  TParametresSite* ParametresSite = nullptr;
  TParametresStatistiques* ParametresStatistiques = nullptr;
  TParametresTachesAuto* ParametresTachesAuto = nullptr;

 private:
  static TProcedureParametres& Creation();
  static TProcedureParametres& Reinitialisation();
};

}  // namespace ql
