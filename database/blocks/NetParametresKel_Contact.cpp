#include "database/blocks/NetParametresKel_Contact.h"

#include "database/parameters/OutilsParametres.h"
#include "tables/parameters/ParametresKel_Contact.h"

namespace ql {

TNetParametresContact::TNetParametresContact(TNetBase* base, TParametresContact* parametres)
    : TNetParametresBaseKelvra(base, parametres, String(Tag)), FJeu(parametres) {}

void TNetParametresContact::Ecrire(IFormatter* f) {
  TNetParametresBaseKelvra::Ecrire(f);
  f->EcrireString(FJeu->GetIndicatifTelephonique());
}

void TNetParametresContact::Lire(IFormatter* f) {
  TNetParametresBaseKelvra::Lire(f);
  FJeu->SetIndicatifTelephonique(OutilsParametres::LireChaine(f));
}

}  // namespace ql
