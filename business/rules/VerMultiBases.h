// What belongs to each open base rather than to the program: whether the appreciation input
// assistant is used for that base, and the event that tells the open screens the choice changed.
// Kept in memory only (user-interface thread).
#pragma once

#include "foundation/core/MulticastEvents.h"
#include "platform/rtl/Delegate.h"
#include "platform/rtl/Object.h"

namespace ql {

using TAssistantAppreciationChangeEvent = Delegate<void()>;

class TMCAssistantAppreciationChangeEvent : public TObject,
                                            public TMulticastEvent<TAssistantAppreciationChangeEvent> {
  QL_CLASS(TMCAssistantAppreciationChangeEvent, TObject)
};

namespace VerMultiBases {

// The entry of one open base.
struct TEntreeMultiBases {
  // Nil until first asked for.
  Possede<TMCAssistantAppreciationChangeEvent> EvenementAssistantAppreciationChange;
  bool AssistantUtilise = false;
};

// The entry of the open base at AIndice (0 to 3); nil for another index.
TEntreeMultiBases* Entree(Integer AIndice);
// The entry of the current base; nil when no base is current.
TEntreeMultiBases* EntreeBaseCourante();

// Created on the first call; lives until the entry's events are freed.
TMCAssistantAppreciationChangeEvent& GetEvenementAssistantAppreciationChange(TEntreeMultiBases& AEntree);
// Clears the field, then frees the event it held; twice does nothing the second time.
void LibererEvenementsAssistantAppreciation(TEntreeMultiBases& AEntree);
// Stores the flag, then calls every handler of the change event (created when missing).
void ModifierAssistantUtilise(TEntreeMultiBases& AEntree, bool AUtilise);
// Whether the assistant is used for the current base; false when no base is current.
bool AssistantAppreciationActif();

// Every entry back to its start (tests).
void Reinitialiser();

}  // namespace VerMultiBases
}  // namespace ql
