// Orders: serialisable objects that ask for one treatment and carry its parameters and its
// result. An order runs here, on the local base, or goes to a peer; a behaviour class
// (ComportementCS.h) decides how. Its request form is what goes to the peer, its response form
// what comes back.
//
// The parameters are the published properties, in declaration order; parameter 0 is the result,
// `ResultatTraiter`. A descendant declares QL_OBJET_SERIALISABLE, a constructor taking the
// free-on-last-release flag (the instantiators' one) and QL_PROPRIETES_PUBLIEES with its own
// parameters after the result.
#pragma once

#include "engine/journal/ComportementCS.h"
#include "engine/journal/FSModeReponse.h"
#include "engine/journal/FSModeRequete.h"
#include "foundation/containers/Serialisable.h"
#include "foundation/core/I_Resultat.h"

namespace ql {

struct IComportementLocal : virtual IInterface {
  QL_INTERFACE(IComportementLocal, "{93D4B2A7-1E6C-4F85-A0D3-5C7E9B214F68}")
  virtual void TraiterLocalement(IPtr<IResultat>& resultat) = 0;
};

class TOrdreReseau : public TSerializable,
                     public virtual IComportementLocal,
                     public virtual IFSModeRequete,
                     public virtual IFSModeReponse {
  QL_OBJET_SERIALISABLE(TOrdreReseau, TSerializable)
  QL_PROPRIETES_PUBLIEES(TOrdreReseau, QL_PROPRIETE(ResultatTraiter, IPtr<IResultat>))

 public:
  // The virtual constructor: no peer, synchronous. Orders are freed by their creator unless told
  // otherwise.
  explicit TOrdreReseau(bool liberationAutomatique);
  // Addressed to a peer.
  explicit TOrdreReseau(IInterlocuteur* interlocuteur);
  ~TOrdreReseau() override;

  // The treatment itself.
  virtual void Executer(IPtr<IResultat>& resultat) = 0;
  // Whether parameter `index` belongs to the request form (default: all but 0); the format may
  // be replaced for that parameter.
  virtual bool EstParametreDeRequete(Integer index, TClasseFormatSerialisation& format);
  // Whether it belongs to the response form (default: 0 only).
  virtual bool EstParametreDeReponse(Integer index, TClasseFormatSerialisation& format);
  // The synchronous-in-progress flag as a Boolean, then the request parameters, each in its
  // format without class name.
  void EcrireRequete(IFormatter* formateur, TClasseFormatSerialisation format) override;
  void LireRequete(IFormatter* formateur, TClasseFormatSerialisation format) override;
  // The response parameters; no flag.
  void EcrireReponse(IFormatter* formateur, TClasseFormatSerialisation format) override;
  void LireReponse(IFormatter* formateur, TClasseFormatSerialisation format) override;
  virtual void AvantTraitement() {}
  virtual TOrdreReseau* ApresTraitement() { return this; }
  // Executes the order with the behaviour given, else the peer's; with neither, no result and
  // nothing done. The synchronous-in-progress flag is true during the treatment when the order
  // is synchronous or the behaviour is TComportementSynchrone, and restored afterwards
  // whatever happens.
  virtual void Traiter(TClass comportement, IInterface* argument, IPtr<IResultat>& resultat);
  virtual IPtr<IInterface> GetObjetTraitement() { return nullptr; }

  // AvantTraitement, Executer, the result stored as parameter 0, ApresTraitement.
  void TraiterLocalement(IPtr<IResultat>& resultat) override;

  // Declares the class's instantiator (TInstanciateurOrdreReseau) before the inherited ones.
  static void DeclarerMetaInfoClasse(TClasseObjetSerialisable classe, IMetaInfoClasse* metaInfo);

  IPtr<IResultat> GetResultatTraiter();
  void SetResultatTraiter(IResultat* resultat);
  IPtr<IInterlocuteur> GetInterlocuteur() const { return FInterlocuteur; }
  void SetInterlocuteur(IInterlocuteur* interlocuteur) { FInterlocuteur = interlocuteur; }
  bool GetSynchrone() const { return FSynchrone; }
  bool GetSynchroneEnCours() const { return FSynchroneEnCours; }

 protected:
  IPtr<IInterlocuteur> FInterlocuteur;
  bool FSynchrone = true;
  bool FSynchroneEnCours = false;
};

// Creates an order of its class through the virtual constructor; the order does not free itself.
class TInstanciateurOrdreReseau : public TInstanciateurObjetSerialisable {
  QL_CLASS(TInstanciateurOrdreReseau, TInstanciateurObjetSerialisable)

 public:
  using TInstanciateurObjetSerialisable::TInstanciateurObjetSerialisable;
};

}  // namespace ql
