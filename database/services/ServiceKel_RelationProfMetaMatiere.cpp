#include "database/services/ServiceKel_RelationProfMetaMatiere.h"

#include "database/services/ServiceInvocable.h"

namespace ql {

QL_INTERFACE_INVOCABLE(IServiceRelationProfMetaMatiere,
    QL_METHODE(CreerSurModele, u"ARelationProfMetaMatiere", u"out ANumeroCree"),
    QL_METHODE(Creer, u"ANumeroProfesseur", u"ANumeroMetaMatiere", u"ANumeroNiveau", u"out ANumeroCree"),
    QL_METHODE(Modifier, u"ANumeroRelationProfMetaMatiere", u"ARelationProfMetaMatiere"),
    QL_METHODE(Supprimer, u"ANumeroRelationProfMetaMatiere"),
    QL_METHODE(SupprimerTableau, u"ATableauRelationsProfMetaMatiere", u"AOption"))

IPtr<IServiceRelationProfMetaMatiere> GetServiceRelationProfMetaMatiere(
    const TListeProxiesServicesInvocables* ARegistre) {
  return GetService<IServiceRelationProfMetaMatiere>(ARegistre);
}

}  // namespace ql
