#include "database/services/ServiceKel_NoteExamen.h"

#include "database/services/ServiceInvocable.h"

namespace ql {

QL_INTERFACE_INVOCABLE(IServiceNoteExamen,
    QL_METHODE(Creer, u"ANumeroEleve", u"ANumeroMetaMatiere", u"ANumeroPeriodeNotation", u"ANote", u"out ANumeroCree"),
    QL_METHODE(CreerSurModele, u"ANoteExamen", u"out ANumeroCree"),
    QL_METHODE(ModifierValeur, u"ANumeroNoteExamen", u"ANote"),
    QL_METHODE(ModifierValeurSurModele, u"ANumeroNoteExamen", u"ANoteExamen"),
    QL_METHODE(Supprimer, u"ANumeroNoteExamen"),
    QL_METHODE(SupprimerTableau, u"ATableauNoteExamen", u"AOption"))

IPtr<IServiceNoteExamen> GetServiceNoteExamen(const TListeProxiesServicesInvocables* ARegistre) {
  return GetService<IServiceNoteExamen>(ARegistre);
}

}  // namespace ql
