#include "database/services/ServiceKel_RelationPeriodeNotationEleve.h"

#include "database/services/ServiceInvocable.h"

namespace ql {

QL_INTERFACE_INVOCABLE(IServiceRelationPeriodeNotationEleve,
    QL_METHODE(CreerSurModele, u"ARelationPeriodeNotationEleve", u"out ANumeroCree"),
    QL_METHODE(Creer, u"ANumeroEleve", u"ANumeroPeriodeNotation", u"ANumeroMention", u"out ANumeroCree"),
    QL_METHODE(ModifierPeriodeNotation, u"ANumeroRelationPeriodeNotationEleve", u"ANumeroPeriodeNotation"),
    QL_METHODE(ModifierMention, u"ANumeroRelationPeriodeNotationEleve", u"ANumeroMention"),
    QL_METHODE(ModifierCommentaire, u"ANumeroRelationPeriodeNotationEleve", u"ACommentaire"),
    QL_METHODE(Supprimer, u"ANumeroRelationPeriodeNotationEleve"),
    QL_METHODE(SupprimerTableau, u"ATableauRelations", u"AOption"))

IPtr<IServiceRelationPeriodeNotationEleve> GetServiceRelationPeriodeNotationEleve(
    const TListeProxiesServicesInvocables* ARegistre) {
  return GetService<IServiceRelationPeriodeNotationEleve>(ARegistre);
}

}  // namespace ql
