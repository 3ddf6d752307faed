#include "queries/data/RequetesCP_Message.h"

#include "tables/tables/TableCP_FichierExterne.h"
#include "tables/tables/TableCP_LettreEnvoyee.h"
#include "tables/tables/TableCP_LettreType.h"
#include "tables/tables/TableCP_SMSType.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

void TRequetesMessage::GetNomFichierExterne(Cardinal AFichier, String& ATexte) const {
  ATexte = FFichiers && FFichiers->ArticleExiste(AFichier) ? FFichiers->NomFichier(AFichier) : String();
}

void TRequetesMessage::StrLibelleLettreTypeOuDefaut(Cardinal ALettreType, const String& ADefaut, String& ATexte) const {
  ATexte = FLettresTypes->ArticleExiste(ALettreType)
               ? OutilsTables::Champ(*FLettresTypes, ALettreType, &TypeLettreTypeCP::Libelle)
               : ADefaut;
}

void TRequetesMessage::StrLibelleLettreType(Cardinal ALettreType, bool AAvecMarqueSuppression, String& ATexte) const {
  StrLibelleLettreTypeOuDefaut(
      ALettreType, AAvecMarqueSuppression ? String(RequetesCP_Message::RS_ModeleSupprime) : String(), ATexte);
}

void TRequetesMessage::GetFichierLettreType(Cardinal ALettreType, String& ATexte) const {
  ATexte.clear();
  if (!FLettresTypes->ArticleExiste(ALettreType)) return;
  GetNomFichierExterne(OutilsTables::Champ(*FLettresTypes, ALettreType, &TypeLettreTypeCP::NumeroFichierExterne), ATexte);
}

void TRequetesMessage::StrLibelleLettreTypeEnvoyee(Cardinal ALettre, String& ATexte) const {
  ATexte = OutilsTables::Champ(*FLettresEnvoyees, ALettre, &TypeLettreEnvoyeeCP::LibelleLettreType);
}

void TRequetesMessage::StrLibelleSMSType(Cardinal ASMSType, String& ATexte) const {
  ATexte = OutilsTables::Champ(*FSMSTypes, ASMSType, &TypeSMSTypeCP::Libelle);
}

}  // namespace ql
