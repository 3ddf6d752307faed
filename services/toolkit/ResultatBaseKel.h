// The results of the school-data family that only supply their message (all failures).
#pragma once

#include "engine/journal/NetResultat.h"

namespace ql {

class TResultatCourrierModeleOriginalInexistant : public TResultatBase {
  QL_OBJET_SERIALISABLE(TResultatCourrierModeleOriginalInexistant, TResultatBase)

 public:
  using TResultatBase::TResultatBase;
  String GetMessage() override { return u"Le modèle original de la lettre type n'existe pas sur le disque."; }
};

class TResultatErreurFichierCourrier : public TResultatBase {
  QL_OBJET_SERIALISABLE(TResultatErreurFichierCourrier, TResultatBase)

 public:
  using TResultatBase::TResultatBase;
  String GetMessage() override { return u"Erreur lors de la manipulation d'un fichier courrier"; }
};

class TResultatErreurLogiqueMetier : public TResultatBase {
  QL_OBJET_SERIALISABLE(TResultatErreurLogiqueMetier, TResultatBase)

 public:
  using TResultatBase::TResultatBase;
  String GetMessage() override { return u"Erreur logique metier"; }
};

namespace ResultatBaseKel {
// Start-up: the three classes can be rebuilt from their serialised form by name.
void Initialiser();
void Finaliser();
}  // namespace ResultatBaseKel

}  // namespace ql
