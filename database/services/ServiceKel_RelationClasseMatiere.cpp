#include "database/services/ServiceKel_RelationClasseMatiere.h"

#include "database/services/ServiceInvocable.h"

namespace ql {

QL_INTERFACE_INVOCABLE(IServiceRelationClasseMatiere,
    QL_METHODE(CreerSurModele, u"ARelationClasseMatiere", u"out ANumeroCree"),
    QL_METHODE(Creer, u"ANumeroClasse", u"ANumeroMatiere", u"APoids", u"out ANumeroCree"),
    QL_METHODE(ModifierPoids, u"ANumeroRelationClasseMatiere", u"APoids"),
    QL_METHODE(Construire, u"ANumeroClasse", u"ATableauMatieres"),
    QL_METHODE(CreerParDefautSelonCours),
    QL_METHODE(Supprimer, u"ANumeroRelationClasseMatiere"),
    QL_METHODE(SupprimerTableau, u"ATableauRelations", u"AOption"))

IPtr<IServiceRelationClasseMatiere> GetServiceRelationClasseMatiere(const TListeProxiesServicesInvocables* ARegistre) {
  return GetService<IServiceRelationClasseMatiere>(ARegistre);
}

}  // namespace ql
