// The data units of a base file: each table and each parameter holder is one named unit of the
// file. A unit turns the reading and the writing of its content into fixed sequences of steps;
// every step runs, the errors they return are gathered under one error per unit, and one
// exception carrying them is raised at the end, so that the file layer can report every failing
// part of a unit at once. Exceptions raised inside a step propagate at once.
#pragma once

#include "engine/tables/I_InfosNetBase.h"
#include "engine/tables/NetEnvoiPartiel.h"
#include "foundation/core/I_Erreur.h"
#include "foundation/core/MulticastEvents.h"
#include "foundation/core/TypesUtiles.h"
#include "foundation/serialization/ObjetSerialisable.h"
#include "platform/rtl/SysUtils.h"

namespace ql {

class TCustomNetDonnee;
class TCommandeModification;
class EResultat;

using TOnDeleteCustomNetDonnee = Delegate<void(TCustomNetDonnee*)>;

class TCustomNetDonnee : public TObjetSerialisable, public virtual INetEnvoiPartiel {
  QL_OBJET_SERIALISABLE(TCustomNetDonnee, TObjetSerialisable)

 public:
  // Owned by its data file. The owner (the base object) is not owned; its IInfosNetBase is
  // kept when it offers one.
  TCustomNetDonnee(TObject* proprietaire, String nom);
  ~TCustomNetDonnee() override;

  // Tells the subscribers of OnDelete before anything of the unit is freed.
  void BeforeDestruction() override;

  // The write sequence: AvantEcriture, EcrireEntete, EcrireContenu, ApresEcriture. Raises
  // EExceptionSerializationNetDonnee when a step returned an error.
  void Serialiser(IFormatter* formateur, TClasseFormatSerialisation format) override;
  // The read sequence: AvantLecture, LireEntete, LireContenu, ApresLecture. Raises
  // EExceptionDeserializationNetDonnee when a step returned an error.
  void Deserialiser(IFormatter* formateur, TClasseFormatSerialisation format) override;

  // Nothing here.
  void ActiverEnvoiPartiel() override {}
  void DesactiverEnvoiPartiel() override {}
  bool GetEnvoiPartiel() override { return FEnvoiPartiel; }
  void SetEnvoiPartiel(bool valeur) override;

  // The name shown to the user: empty here (a table file gives its table's class name).
  virtual String NomAffiche() { return {}; }
  // Executes a modification command on the unit; no result here.
  virtual void ExecuterCommande(TCommandeModification* commande, IPtr<IResultat>& resultat);

  // The data version.
  void SetVersion(TOpenArray<Byte> numeros);
  const TypeVersion& GetVersion() const { return FVersion; }
  const String& GetNom() const { return FNom; }
  TObject* GetProprietaire() const { return FProprietaire; }
  // Nil when the owner does not offer it.
  IInfosNetBase* GetInfosNetBase() const { return FInfosNetBase.get(); }
  TMulticastEvent<TOnDeleteCustomNetDonnee>& OnDelete() { return FOnDelete; }

 protected:
  virtual void LireEntete(IFormatter* formateur, IPtr<IErreur>& erreur) = 0;
  virtual void LireContenu(IFormatter* formateur, IPtr<IErreur>& erreur) = 0;
  virtual void AvantLecture(IPtr<IErreur>& erreur) { erreur = nullptr; }
  virtual void ApresLecture(IPtr<IErreur>& erreur) { erreur = nullptr; }
  virtual void EcrireEntete(IFormatter* formateur, IPtr<IErreur>& erreur) = 0;
  virtual void EcrireContenu(IFormatter* formateur, IPtr<IErreur>& erreur) = 0;
  virtual void AvantEcriture(IPtr<IErreur>& erreur) { erreur = nullptr; }
  virtual void ApresEcriture(IPtr<IErreur>& erreur) { erreur = nullptr; }

 private:
  bool FEnvoiPartiel = false;
  String FNom;
  TMulticastEvent<TOnDeleteCustomNetDonnee> FOnDelete;
  TObject* FProprietaire;
  IPtr<IInfosNetBase> FInfosNetBase;
  TypeVersion FVersion;
};

namespace CustomNetDonnee {

// Gathers an error into an accumulating variable: nothing when the error is nil; otherwise, when
// the variable is still nil, a TErreur with the message is stored in it first; then the error
// is added to it as a sub-result. An error given as IInterface must offer IResultat
// (EIntfCastError otherwise).
void AjouterErreurAuResultat(IResultat* erreur, IPtr<IErreur>& resultat, const String& message);
void AjouterErreurAuResultat(IResultat* erreur, IPtr<IResultat>& resultat, const String& message);
void AjouterErreurAuResultat(IInterface* erreur, IPtr<IErreur>& resultat, const String& message);
void AjouterErreurAuResultat(IInterface* erreur, IPtr<IResultat>& resultat,
                             const String& message);
// The same with the message built by Format; it is only built when needed.
void AjouterErreurAuResultat(IResultat* erreur, IPtr<IErreur>& resultat, StringView format,
                             std::initializer_list<FormatArg> arguments);
void AjouterErreurAuResultat(IResultat* erreur, IPtr<IResultat>& resultat, StringView format,
                             std::initializer_list<FormatArg> arguments);
void AjouterErreurAuResultat(IInterface* erreur, IPtr<IErreur>& resultat, StringView format,
                             std::initializer_list<FormatArg> arguments);
void AjouterErreurAuResultat(IInterface* erreur, IPtr<IResultat>& resultat, StringView format,
                             std::initializer_list<FormatArg> arguments);

// The result an exception carries, as an error: itself when it is one; otherwise an error of the
// exception's message holding it (or alone when nothing is carried).
IPtr<IErreur> ErreurDeLException(EResultat& e);

}  // namespace CustomNetDonnee

}  // namespace ql
