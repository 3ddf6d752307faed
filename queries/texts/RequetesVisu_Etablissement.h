// The short and full forms of an establishment's name (with département, town, national number
// and acronym) and its web site. A number that designates no establishment gives the empty text.
#pragma once

#include "engine/tables/BaseXi.h"

namespace ql {

class TXiEtablissement;
class TRequetesEtablissement;
struct TypeInfosAdresse;

class TRequetesVisuEtablissement : public TRequetesVisu {
  QL_CLASS(TRequetesVisuEtablissement, TRequetesVisu)

 public:
  // Nothing is owned.
  TRequetesVisuEtablissement(TXiEtablissement* AEtablissements, TRequetesEtablissement* ARequetesEtablissement)
      : FEtablissements(AEtablissements), FRequetesEtablissement(ARequetesEtablissement) {}

  String StrNom(Cardinal AEtablissement) const;
  // "Name (code)" when the département code is not empty.
  String StrNomEtDepartement(Cardinal AEtablissement) const;
  // "code-Name", then " (town)" when the town is not empty.
  String StrDepartementNomEtVille(Cardinal AEtablissement) const;
  String StrVille(Cardinal AEtablissement) const;
  // "Town(code)", the parentheses written even without a code.
  String StrVilleEtDepartement(Cardinal AEtablissement) const;
  // ["national number - "]["acronym "]name[" - town"].
  String StrEtablissement(Cardinal AEtablissement, bool AAvecNumeroRNE, bool AAvecVille) const;
  String StrSiteInternet(Cardinal AEtablissement) const;

 private:
  TXiEtablissement* FEtablissements;
  TRequetesEtablissement* FRequetesEtablissement;

  bool Adresse(Cardinal AEtablissement, TypeInfosAdresse& AInfos) const;
};

}  // namespace ql
