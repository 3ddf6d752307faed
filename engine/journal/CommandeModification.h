// Modification commands: the notification that carries one modification of one data unit of a
// base (a table or a parameter set). The base keeps the commands made since the last full save
// and appends them to its data file; reading the file replays them. This class only names the
// data unit and hands the execution to it; its descendants carry the content.
//
// Each command class is known in files by a short alias: a second metadata object that the
// class names. The first time a command class's metadata is asked for, the two metadata objects
// are linked to each other (IAvecAliasCommande on the command's, IAliasCommande on the
// alias's), so that the database formatter writes the alias in place of the class and maps it
// back when reading.
//
// A command class declares QL_COMMANDE_MODIFICATION(TSelf, TParent) in place of
// QL_OBJET_SERIALISABLE and defines `static IPtr<IMetaInfo> GetMetaInfoAlias()`; a class that
// declares none inherits its parent's.
#pragma once

#include "engine/journal/CommandeReseau.h"
#include "engine/journal/FSFichierCommandes.h"
#include "engine/journal/NotificationsReseau.h"
#include "engine/journal/ReferencementMutuelDInterfaces.h"

namespace ql {

class TCustomNetDonnee;

// On a command class's metadata: the metadata of its alias.
struct IAvecAliasCommande : virtual IInterface {
  QL_INTERFACE(IAvecAliasCommande, "{7A60D3DA-EFFE-415F-9C8E-9D2BD5DAF006}")
  virtual IPtr<IMetaInfo> GetMetaInfoAlias() = 0;
};

// On an alias's metadata: the metadata of the command class it stands for.
struct IAliasCommande : virtual IInterface {
  QL_INTERFACE(IAliasCommande, "{38548F70-04C1-4941-9EF9-030F9D34E26A}")
  virtual IPtr<IMetaInfo> GetMetaInfoCommande() = 0;
};

namespace CommandeModification {
using OperationMetaInfoAlias = IPtr<IMetaInfo> (*)();
// Records the alias operation of a command class (idempotent). Returns true.
bool DeclarerMetaInfoAlias(TClass classe, OperationMetaInfoAlias operation);
// The alias of the command class: the nearest declared operation up its ancestors. A class
// without one raises Exception "Erreur abstraite".
IPtr<IMetaInfo> MetaInfoAlias(TClass classe);
// Links a command's metadata and its alias's (see the header comment). Nothing when either is
// nil.
void LierAlias(IMetaInfo* metaInfoCommande, IMetaInfo* metaInfoAlias);
}  // namespace CommandeModification

#define QL_COMMANDE_MODIFICATION(Self, Parent_)                                             \
  QL_OBJET_SERIALISABLE(Self, Parent_)                                                      \
                                                                                            \
 public:                                                                                    \
  static ::ql::IPtr<::ql::IMetaInfo> GetMetaInfoAlias();                                    \
                                                                                            \
 private:                                                                                   \
  static inline const bool MetaInfoAliasDeclare_ =                                          \
      ::ql::CommandeModification::DeclarerMetaInfoAlias(Self::ClassInfo(),                  \
                                                        &Self::GetMetaInfoAlias);

class TCommandeModification : public TNotificationReseau,
                              public virtual IFSFichierCommandesAvantArticleNetXiSerialise,
                              public virtual IFSFichierCommandesPlusFormat,
                              public virtual IFSFichierCommandes,
                              public virtual ICommandeModification {
  QL_OBJET_SERIALISABLE(TCommandeModification, TNotificationReseau)

 public:
  // The virtual constructor, for commands read from a file or a request.
  explicit TCommandeModification(bool liberationAutomatique);
  // A command on the data unit (not owned), addressed to the local peer (number 1); not
  // synchronous.
  explicit TCommandeModification(TCustomNetDonnee* donnee);

  // The data unit executes the command. A command without data unit raises
  // EInvalidOperation.
  void Executer(IPtr<IResultat>& resultat) override;
  // The order's request form, then the data unit's name.
  void EcrireRequete(IFormatter* formateur, TClasseFormatSerialisation format) override;
  void LireRequete(IFormatter* formateur, TClasseFormatSerialisation format) override;

  // The order-file form: the data unit's name only; descendants add their content after it.
  void EcrireDansFichier(IFormatter* formateur, TClasseFormatSerialisation format) override;
  void LireDepuisFichier(IFormatter* formateur, TClasseFormatSerialisation format) override;
  // The older form: a string and a Boolean, both skipped, then the name.
  void LireDepuisFichierPlusFormat(IFormatter* formateur,
                                   TClasseFormatSerialisation format) override;
  // The oldest form: a Boolean, skipped, then the name.
  void LireDepuisFichierAvantArticleNetXiSerialise(IFormatter* formateur,
                                                   TClasseFormatSerialisation format) override;

  // The inherited declaration (parameters and instantiator), then the alias link, once.
  static void DeclarerMetaInfoClasse(TClasseObjetSerialisable classe, IMetaInfoClasse* metaInfo);

  TCustomNetDonnee* GetNetDonnee() const { return FNetDonnee; }

 protected:
  void EcrireNomNetDonnee(IFormatter* formateur);
  // The name read is looked up in the reader's serialization context: a missing context raises
  // EIntfCastError, a missing name EListError "Elément introuvable", an object that is not a
  // data unit EInvalidCast.
  void LireNomNetDonnee(IFormatter* formateur);

  TCustomNetDonnee* FNetDonnee = nullptr;
};

// On a command class's metadata, over the link of IAliasCommande.
class TDelegueAvecAliasCommande : public TObjetInterfacable, public virtual IAvecAliasCommande {
  QL_CLASS(TDelegueAvecAliasCommande, TObjetInterfacable)

 public:
  // Frees itself on its last release; holds the link.
  explicit TDelegueAvecAliasCommande(ILienInterfaces* lien);
  // The link that designates this delegate's metadata is emptied: that metadata is going.
  ~TDelegueAvecAliasCommande() override;

  IPtr<IMetaInfo> GetMetaInfoAlias() override;

 private:
  IPtr<ILienInterfaces> FLien;
};

// On an alias's metadata, over the link of IAvecAliasCommande.
class TDelegueAliasCommande : public TObjetInterfacable, public virtual IAliasCommande {
  QL_CLASS(TDelegueAliasCommande, TObjetInterfacable)

 public:
  explicit TDelegueAliasCommande(ILienInterfaces* lien);
  ~TDelegueAliasCommande() override;

  IPtr<IMetaInfo> GetMetaInfoCommande() override;

 private:
  IPtr<ILienInterfaces> FLien;
};

}  // namespace ql
