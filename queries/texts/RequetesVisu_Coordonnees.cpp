#include "queries/texts/RequetesVisu_Coordonnees.h"

#include "queries/data/Requetes_Coordonnees.h"
#include "queries/texts/RequetesVisu_Pays.h"
#include "queries/texts/RequetesVisu_Ville.h"

namespace ql {

String TRequetesVisuCoordonnees::StrVille(Cardinal ACoordonnees) const {
  TypeInfosAdresse a;
  FRequetesCoordonnees->GetInfosAdresse(ACoordonnees, a);
  return FVisuVille->StrVille(a.NumeroVille);
}

String TRequetesVisuCoordonnees::StrCodeDepartement(Cardinal ACoordonnees) const {
  TypeInfosAdresse a;
  FRequetesCoordonnees->GetInfosAdresse(ACoordonnees, a);
  return a.CodeDepartement;
}

String TRequetesVisuCoordonnees::StrPays(Cardinal ACoordonnees) const {
  TypeInfosAdresse a;
  FRequetesCoordonnees->GetInfosAdresse(ACoordonnees, a);
  return FVisuPays->StrPays(a.NumeroPays);
}

String TRequetesVisuCoordonnees::StrEmail(Cardinal ACoordonnees) const {
  TypeInfosWeb w;
  FRequetesCoordonnees->GetInfosWeb(ACoordonnees, w);
  return w.Email;
}

String TRequetesVisuCoordonnees::StrTelephoneFixe(Cardinal ACoordonnees, bool AFormate) const {
  TypeInfosTelephone t;
  FRequetesCoordonnees->GetInfosTelephone(ACoordonnees, t);
  return AFormate ? StrTelephoneFormate(t.TelephoneFixe) : t.TelephoneFixe;
}

String TRequetesVisuCoordonnees::StrAutreTelephone(Cardinal ACoordonnees, bool AFormate) const {
  TypeInfosTelephone t;
  FRequetesCoordonnees->GetInfosTelephone(ACoordonnees, t);
  return AFormate ? StrTelephoneFormate(t.AutreTelephone) : t.AutreTelephone;
}

String TRequetesVisuCoordonnees::StrIndicatifTelPortable(Cardinal ACoordonnees) const {
  TypeInfosTelephone t;
  FRequetesCoordonnees->GetInfosTelephone(ACoordonnees, t);
  return t.IndicatifTelPortable;
}

String TRequetesVisuCoordonnees::StrTelephonePortable(Cardinal ACoordonnees, Byte AGenre) const {
  TypeInfosTelephone t;
  FRequetesCoordonnees->GetInfosTelephone(ACoordonnees, t);
  switch (AGenre) {
    case 1: return StrTelephoneAvecIndicatif(t.NumeroTelPortable, t.IndicatifTelPortable, false);
    case 2: return StrTelephoneAvecIndicatif(t.NumeroTelPortable, t.IndicatifTelPortable, true);
    default: return t.NumeroTelPortable;
  }
}

String TRequetesVisuCoordonnees::StrTelephoneFormate(const String& ATelephone) {
  const String s = Trim(ATelephone);
  if (s.empty()) return String();
  if (ATelephone.size() > 10) return s;
  String resultat;
  for (std::size_t i = 0; i < 10; i += 2) {
    if (i > 0) resultat += u' ';
    if (i < s.size()) resultat += s.substr(i, 2);
  }
  return resultat;
}

String TRequetesVisuCoordonnees::StrTelephoneAvecIndicatif(const String& ANumero, const String& AIndicatif,
                                                           bool AAvecIndicatif) {
  const String s = StrTelephoneFormate(ANumero);
  if (s.empty()) return String();
  const String indicatif = Trim(AIndicatif);
  if (AAvecIndicatif && !indicatif.empty()) return u"(" + indicatif + u") " + s;
  return s;
}

}  // namespace ql
