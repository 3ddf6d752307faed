#include "engine/journal/CommandeReseauComposee.h"

#include "foundation/values/Erreur.h"
#include "foundation/serialization/Formatter.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/MessagesExceptions.h"

namespace ql {

TCommandeReseauComposee::TCommandeReseauComposee(bool liberationAutomatique)
    : TCommandeReseau(liberationAutomatique) {}

TCommandeReseauComposee::TCommandeReseauComposee(bool synchrone, IInterlocuteur* interlocuteur)
    : TCommandeReseau(interlocuteur) {
  FSynchrone = synchrone;
}

TCommandeReseauComposee::~TCommandeReseauComposee() = default;

void TCommandeReseauComposee::Ajouter(TOrdreReseau* commande) { FCommandes.emplace_back(commande); }

void TCommandeReseauComposee::Executer(IPtr<IResultat>& resultat) {
  resultat = nullptr;
  for (const Possede<TOrdreReseau>& commande : FCommandes) {
    if (!commande) continue;
    IPtr<IResultat> sousResultat;
    commande->Traiter(TComportementLocal::ClassInfo(), nullptr, sousResultat);
    if (!sousResultat) continue;
    if (!resultat) resultat = IPtr<IResultat>(Construire<TErreur>(String()));
    resultat->AjouterResultat(sousResultat.get());
  }
}

void TCommandeReseauComposee::EcrireRequete(IFormatter* formateur,
                                            TClasseFormatSerialisation format) {
  TCommandeReseau::EcrireRequete(formateur, format);
  formateur->EcrireInteger(Nombre());
  for (const Possede<TOrdreReseau>& commande : FCommandes)
    formateur->EcrireObjet(commande.get(), format);
}

void TCommandeReseauComposee::LireRequete(IFormatter* formateur,
                                          TClasseFormatSerialisation format) {
  TCommandeReseau::LireRequete(formateur, format);
  Integer nombre = 0;
  if (formateur->LireInteger(nombre) < 0) return;
  // Each object takes at least the 4-byte size of its class name.
  TStream* flux = formateur->GetFlux();
  const Int64 reste = flux ? flux->GetSize() - flux->GetPosition() : 0;
  if (nombre < 0 || Int64(nombre) * 4 > reste) {
    if (!formateur->GetLeverErreurs()) return;
    throw EReadError(SErreurLectureFlux);
  }
  std::vector<Possede<TOrdreReseau>> commandes;
  commandes.reserve(static_cast<std::size_t>(nombre));
  for (Integer i = 0; i < nombre; ++i) {
    Possede<TObject> objet(formateur->LireObjet(format));
    if (objet && !dynamic_cast<TOrdreReseau*>(objet.get()))
      throw EInvalidCast(STranstypageIncorrect);
    commandes.emplace_back(dynamic_cast<TOrdreReseau*>(objet.release()));
  }
  FCommandes.swap(commandes);
}

}  // namespace ql
