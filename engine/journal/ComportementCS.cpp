#include "engine/journal/ComportementCS.h"

#include <map>
#include <mutex>

#include "engine/journal/OrdreReseau.h"
#include "foundation/values/Erreur.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/MessagesExceptions.h"
#include "platform/rtl/SysUtils.h"

namespace ql {

namespace ComportementCS {

namespace {
std::map<TClass, OperationTraiter>& Operations() {
  static std::map<TClass, OperationTraiter> operations;
  return operations;
}
std::mutex& Verrou() {
  static std::mutex verrou;
  return verrou;
}
}  // namespace

bool DeclarerTraiter(TClass classe, OperationTraiter traiter) {
  const std::lock_guard<std::mutex> garde(Verrou());
  Operations().emplace(classe, traiter);
  return true;
}

void Traiter(TClass comportement, TObject* ordre, IInterlocuteur* interlocuteur,
             IPtr<IResultat>& resultat, IInterface* argument) {
  OperationTraiter operation = nullptr;
  {
    const std::lock_guard<std::mutex> garde(Verrou());
    for (TClass c = comportement; c && !operation; c = c->Parent) {
      const auto it = Operations().find(c);
      if (it != Operations().end()) operation = it->second;
    }
  }
  if (!operation) throw Exception(SErreurAbstraite);
  operation(comportement, ordre, interlocuteur, resultat, argument);
}

}  // namespace ComportementCS

namespace {

IPtr<IResultat> NouvelleErreurComportementCS(const String& message) {
  return IPtr<IResultat>(Construire<TErreur>(message));
}

// The common path of the synchronous and asynchronous behaviours.
template <typename I, typename Appel>
void TraiterParInterlocuteur(TClass self, TObject* ordre, IInterlocuteur* interlocuteur,
                             IPtr<IResultat>& resultat, Appel appel) {
  resultat = nullptr;
  if (!interlocuteur) return;
  IPtr<I> comportement;
  if (Supports<I>(interlocuteur, comportement)) {
    appel(comportement.get());
    return;
  }
  auto* objet = dynamic_cast<IInterface*>(ordre);
  if (objet && Supports<I>(objet)) {
    resultat = NouvelleErreurComportementCS(
        Format(u"Méchanisme de traitement des ordres réseau devenu obsolète (ordre de classe %s)",
               {ordre->ClassName()}));
    return;
  }
  resultat =
      NouvelleErreurComportementCS(Format(u"Le comportement client serveur %s n'est pas implémenté par la classe",
                            {self->ClassName()}));
}

}  // namespace

void TComportementLocal::Traiter(TClass, TObject* ordre, IInterlocuteur*, IPtr<IResultat>& resultat,
                                 IInterface*) {
  if (auto* o = dynamic_cast<TOrdreReseau*>(ordre)) {
    o->TraiterLocalement(resultat);
    return;
  }
  resultat = NouvelleErreurComportementCS(Format(u"L'objet de classe %s n'est pas un TOrdreReseau",
                                   {ordre ? ordre->ClassName() : String(u"nil")}));
}

void TComportementSynchrone::Traiter(TClass self, TObject* ordre, IInterlocuteur* interlocuteur,
                                     IPtr<IResultat>& resultat, IInterface* argument) {
  TraiterParInterlocuteur<IComportementSynchrone>(
      self, ordre, interlocuteur, resultat,
      [&](IComportementSynchrone* c) { c->TraiterSynchrone(ordre, argument, resultat); });
}

void TComportementAsynchrone::Traiter(TClass self, TObject* ordre, IInterlocuteur* interlocuteur,
                                      IPtr<IResultat>& resultat, IInterface* argument) {
  TraiterParInterlocuteur<IComportementAsynchrone>(
      self, ordre, interlocuteur, resultat,
      [&](IComportementAsynchrone* c) { c->TraiterAsynchrone(ordre, argument, resultat); });
}

}  // namespace ql
