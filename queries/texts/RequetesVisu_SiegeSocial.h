// The texts of a company's head office: name, address, telephones, e-mail, registration numbers
// and insurance. A number that designates no head office gives the empty text.
#pragma once

#include "engine/tables/BaseXi.h"

namespace ql {

class TXiSiegeSocial;
class TXiCompagnieAssurance;
class TRequetesVisuCoordonnees;
struct TypeSiegeSocial;
struct TypeCoordonnees;

class TRequetesVisuSiegeSocial : public TRequetesXi {
  QL_CLASS(TRequetesVisuSiegeSocial, TRequetesXi)

 public:
  // Nothing is owned; the inputs in the order the base gives them.
  TRequetesVisuSiegeSocial(TXiSiegeSocial* ASieges, TRequetesVisuCoordonnees* AVisuCoordonnees,
                           TXiCompagnieAssurance* ACompagnies)
      : FSieges(ASieges), FVisuCoordonnees(AVisuCoordonnees), FCompagnies(ACompagnies) {}

  String StrNomSiegeSocial(Cardinal ASiege) const;
  String StrAdresse1(Cardinal ASiege) const;
  String StrAdresse2(Cardinal ASiege) const;
  String StrAdresse3(Cardinal ASiege) const;
  String StrAdresse4(Cardinal ASiege) const;
  String StrCodePostal(Cardinal ASiege) const;
  String StrVille(Cardinal ASiege) const;
  String StrPays(Cardinal ASiege) const;
  String StrEmail(Cardinal ASiege) const;
  String StrTelephoneFixe(Cardinal ASiege, bool AFormate) const;
  String StrAutreTelephone(Cardinal ASiege, bool AFormate) const;
  String StrTelephonePortable(Cardinal ASiege, Byte AGenre) const;
  String StrSIRET(Cardinal ASiege) const;
  String StrURSSAF(Cardinal ASiege) const;
  String StrPoliceAssurance(Cardinal ASiege) const;
  // Empty when the insurer is missing.
  String StrCompagnieAssurance(Cardinal ASiege) const;

 private:
  TXiSiegeSocial* FSieges;
  TRequetesVisuCoordonnees* FVisuCoordonnees;
  TXiCompagnieAssurance* FCompagnies;

  const TypeSiegeSocial* Siege(Cardinal ASiege) const;
  Cardinal Coordonnees(Cardinal ASiege) const;
  String ChampAdresse(Cardinal ASiege, String TypeCoordonnees::*AChamp) const;
};

}  // namespace ql
