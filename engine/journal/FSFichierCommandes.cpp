#include "engine/journal/FSFichierCommandes.h"

#include "foundation/core/ListeMetaInfo.h"
#include "foundation/serialization/Formatter.h"
#include "platform/rtl/Exception.h"

namespace ql {

namespace {
[[noreturn]] void ErreurAncienFormat() {
  throw Exception(u"L'écriture dans un ancien format n'est pas supportée");
}
}  // namespace

void TFSFichierCommandes::Serialiser(TClasseFormatSerialisation self, IInterface* objet,
                                     IFormatter* formateur) {
  IPtr<IFSFichierCommandes> commande;
  if (Supports<IFSFichierCommandes>(objet, commande))
    commande->EcrireDansFichier(formateur, self);
  else
    TFSComplet::Serialiser(self, objet, formateur);
}

void TFSFichierCommandes::Deserialiser(TClasseFormatSerialisation self, IInterface* objet,
                                       IFormatter* formateur) {
  IPtr<IFSFichierCommandes> commande;
  if (Supports<IFSFichierCommandes>(objet, commande))
    commande->LireDepuisFichier(formateur, self);
  else
    TFSComplet::Deserialiser(self, objet, formateur);
}

void TFSFichierCommandesPlusFormat::Serialiser(TClasseFormatSerialisation, IInterface*,
                                               IFormatter*) {
  ErreurAncienFormat();
}

void TFSFichierCommandesPlusFormat::Deserialiser(TClasseFormatSerialisation self, IInterface* objet,
                                                 IFormatter* formateur) {
  IPtr<IFSFichierCommandesPlusFormat> commande;
  if (Supports<IFSFichierCommandesPlusFormat>(objet, commande))
    commande->LireDepuisFichierPlusFormat(formateur, self);
  else
    TFSFichierCommandes::Deserialiser(self, objet, formateur);
}

void TFSFichierCommandesAvantArticleNetXiSerialise::Serialiser(TClasseFormatSerialisation,
                                                               IInterface*, IFormatter*) {
  ErreurAncienFormat();
}

void TFSFichierCommandesAvantArticleNetXiSerialise::Deserialiser(TClasseFormatSerialisation self,
                                                                 IInterface* objet,
                                                                 IFormatter* formateur) {
  IPtr<IFSFichierCommandesAvantArticleNetXiSerialise> commande;
  if (Supports<IFSFichierCommandesAvantArticleNetXiSerialise>(objet, commande))
    commande->LireDepuisFichierAvantArticleNetXiSerialise(formateur, self);
  else
    TFSFichierCommandes::Deserialiser(self, objet, formateur);
}

namespace FSFichierCommandes {
void Initialiser() {
  Formatter::TracerModule(u"Initialisation du module FSFichierCommandes.");
  TVerrouMetaInfo verrou;
  TSingletonMetaInfo::GetMetaInfoClasse(TFSFichierCommandes::ClassInfo());
  TSingletonMetaInfo::GetMetaInfoClasse(TFSFichierCommandesPlusFormat::ClassInfo());
  TSingletonMetaInfo::GetMetaInfoClasse(TFSFichierCommandesAvantArticleNetXiSerialise::ClassInfo());
}
}  // namespace FSFichierCommandes

}  // namespace ql
