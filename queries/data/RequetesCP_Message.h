// Labels and files of letter and SMS templates and of letters sent.
#pragma once

#include "engine/tables/BaseXi.h"

namespace ql {

class TXiFichierExterne;
class TXiLettreTypeCP;
class TXiLettreEnvoyeeCP;
class TXiSMSTypeCP;

namespace RequetesCP_Message {
inline constexpr StringView RS_ModeleSupprime = u"Supprimé";
}  // namespace RequetesCP_Message

class TRequetesMessage : public TRequetesXi {
  QL_CLASS(TRequetesMessage, TRequetesXi)

 public:
  // Nothing is owned.
  TRequetesMessage(TXiFichierExterne* AFichiers, TXiLettreTypeCP* ALettresTypes, TXiLettreEnvoyeeCP* ALettresEnvoyees,
                   TXiSMSTypeCP* ASMSTypes)
      : FFichiers(AFichiers), FLettresTypes(ALettresTypes), FLettresEnvoyees(ALettresEnvoyees), FSMSTypes(ASMSTypes) {}

  void GetNomFichierExterne(Cardinal AFichier, String& ATexte) const;
  void StrLibelleLettreTypeOuDefaut(Cardinal ALettreType, const String& ADefaut, String& ATexte) const;
  // "Supprimé" (with the flag) or empty for a template that no longer exists.
  void StrLibelleLettreType(Cardinal ALettreType, bool AAvecMarqueSuppression, String& ATexte) const;
  void GetFichierLettreType(Cardinal ALettreType, String& ATexte) const;
  void StrLibelleLettreTypeEnvoyee(Cardinal ALettre, String& ATexte) const;
  void StrLibelleSMSType(Cardinal ASMSType, String& ATexte) const;

 private:
  TXiFichierExterne* FFichiers;
  TXiLettreTypeCP* FLettresTypes;
  TXiLettreEnvoyeeCP* FLettresEnvoyees;
  TXiSMSTypeCP* FSMSTypes;
};

}  // namespace ql
