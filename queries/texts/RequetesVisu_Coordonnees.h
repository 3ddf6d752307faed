// Texts of a contact record: town, département code, country, e-mail, telephones in pairs.
#pragma once

#include "engine/tables/BaseXi.h"

namespace ql {

class TRequetesCoordonnees;
class TRequetesVisuVille;
class TRequetesVisuPays;

class TRequetesVisuCoordonnees : public TRequetesVisu {
  QL_CLASS(TRequetesVisuCoordonnees, TRequetesVisu)

 public:
  TRequetesVisuCoordonnees(TRequetesCoordonnees* ARequetesCoordonnees, TRequetesVisuPays* AVisuPays,
                           TRequetesVisuVille* AVisuVille)
      : FRequetesCoordonnees(ARequetesCoordonnees), FVisuPays(AVisuPays), FVisuVille(AVisuVille) {}

  String StrVille(Cardinal ACoordonnees) const;
  String StrCodeDepartement(Cardinal ACoordonnees) const;
  String StrPays(Cardinal ACoordonnees) const;
  String StrEmail(Cardinal ACoordonnees) const;
  String StrTelephoneFixe(Cardinal ACoordonnees, bool AFormate) const;
  String StrAutreTelephone(Cardinal ACoordonnees, bool AFormate) const;
  String StrIndicatifTelPortable(Cardinal ACoordonnees) const;
  // 0 as stored, 1 in pairs, 2 in pairs after its prefix.
  String StrTelephonePortable(Cardinal ACoordonnees, Byte AGenre) const;
  // "01 23 45 67 89"; a text longer than 10 characters stays as it is (trimmed).
  static String StrTelephoneFormate(const String& ATelephone);
  // "(+33) 06 12 34 56 78"; never a prefix alone.
  static String StrTelephoneAvecIndicatif(const String& ANumero, const String& AIndicatif, bool AAvecIndicatif);

 private:
  TRequetesCoordonnees* FRequetesCoordonnees;
  TRequetesVisuPays* FVisuPays;
  TRequetesVisuVille* FVisuVille;
};

}  // namespace ql
