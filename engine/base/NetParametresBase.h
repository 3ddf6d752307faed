// The persistent form of a parameter set: one named block of the base's parameter file, and the
// data unit "PARAMBASE" whose dictionary holds every block of a base by name.
//
// A block starts with its name as a string; its sections are separated by a 32-bit mark. The
// blocks themselves are written inside the parameter file, not inside the data unit.
#pragma once

#include <map>

#include "engine/tables/CustomNetDonnee.h"
#include "foundation/core/I_TransactionBase.h"
#include "foundation/values/ParametresBase.h"

namespace ql {

class TNetBase;
class TMemoryStream;
class TCommandeModification;

namespace NetParametresBase {

// The mark between two sections of a block (bytes AB CD EF FF).
inline constexpr Cardinal MarqueSection = 0xFFEFCDABu;
// The data unit that holds every parameter block of a base.
inline constexpr StringView NomDonneeParametres = u"PARAMBASE";

inline constexpr StringView RS_NomParametresIncorrect =
    u"Nom de paramètres de base incorrect (décalage ?)";
inline constexpr StringView RS_CanaryNonVerifie = u"Canary non vérifié (décalage ?)";

void EcrireMarqueSection(IFormatter* ecrivain);
// Reads a 32-bit value; anything but the mark raises EExceptionLectureFichier
// "Canary non vérifié (décalage ?)".
void LireMarqueSection(IFormatter* lecteur);
// Raises EExceptionLectureFichier carrying one error with the message.
[[noreturn]] void LeverErreurLecture(const String& message);

// Checked reads of the fixed layouts: a value that cannot be read whole raises EReadError
// "Erreur de lecture du flux", whatever the formatter's raise-errors flag.
Byte LireOctet(IFormatter* lecteur);
Word LireMot(IFormatter* lecteur);
Cardinal LireCardinal(IFormatter* lecteur);
TDateTime LireDateHeure(IFormatter* lecteur);
String LireChaine(IFormatter* lecteur);
void LireOctets(IFormatter* lecteur, void* tampon, Integer nombre);
// Bytes read and not used.
void Sauter(IFormatter* lecteur, Integer nombre);
// Reads at most `nombre` bytes, fewer when the stream ends first: the number read.
Integer LireOctetsDisponibles(IFormatter* lecteur, void* tampon, Integer nombre);

}  // namespace NetParametresBase

// Owned by the dictionary of the base's "PARAMBASE" unit (its count is ignored).
class TNetParametresBase : public TObjetInterfacable, public virtual IPersistanceParametresBase {
  QL_CLASS(TNetParametresBase, TObjetInterfacable)

 public:
  // `base` and `parametres` are not owned and may be nil. The memory set is bound to this block
  // as its persistence, except for a base working on another base's tables (option 0x200).
  TNetParametresBase(TNetBase* base, TParametresBase* parametres, String nom);
  // Unbinds the memory set first, so that its reference does not keep this block's memory.
  void BeforeDestruction() override;

  // The block's name, compared without regard to case; another name raises
  // EExceptionLectureFichier "Nom de paramètres de base incorrect (décalage ?)". Descendants
  // read their content after it.
  virtual void Lire(IFormatter* lecteur);
  // The block's name; descendants write their content after it.
  virtual void Ecrire(IFormatter* ecrivain);

  // Reads a copy this program wrote (a transaction's rollback copy): today's layout, whatever
  // the version of the file the base was read from.
  void LireCopie(IFormatter* lecteur);
  // True while LireCopie runs.
  bool LectureCopie() const { return FLectureCopie; }

  const String& GetNom() const { return FNom; }
  TNetBase* GetNetBase() const { return FNetBase; }
  TParametresBase* GetParametres() const { return FParametres; }

  // IPersistanceParametresBase.
  // Before a change: every open transaction of the base, innermost first, keeps a copy of this
  // block (its first) so that its rollback restores the set.
  void DebuterModification() override;
  // After a change: handed to the base's IGestionNetModifParametreBase with the block's name.
  void EnregistrerModification(Integer identifiant, const TableauParametres& parametres,
                               bool forcer) override;
  // True without a base, or while the base does not write its orders at once; then a base that
  // follows work sessions (state 15) has its session marked modified.
  bool EnregistrementInutile() override;
  Integer GetNumeroBase() override;
  String GetCheminBase() override;
  bool SuiviSessionDeTravail() override;

 protected:
  // The name as stored, checked against the block's own.
  void VerifierNom(const String& nomLu) const;

 private:
  bool Lie() const;

  TNetBase* FNetBase;
  TParametresBase* FParametres;
  String FNom;
  bool FLectureCopie = false;
};

// Block name -> block; owns the blocks.
class TDictionnaireNetParametresBase : public TObject {
  QL_CLASS(TDictionnaireNetParametresBase, TObject)

 public:
  // Takes ownership. A second block of the same name raises EListError
  // "Doublons non autorisés" (the block is then freed).
  void AjouterNetParametresBase(Possede<TNetParametresBase> parametres);
  // The block of that name (exact), or nil.
  TNetParametresBase* GetParametre(const String& nom) const;
  Integer Nombre() const { return static_cast<Integer>(FParametres.size()); }

 private:
  std::map<String, Possede<TNetParametresBase>> FParametres;
};

// The rollback data of one transaction for the parameter sets: the first copy of each block
// changed inside it. Its rollback reads every copy back through the sets' setters.
class TInfosRollbackParametresBase : public TInfosTransactionSupplementaire {
  QL_CLASS(TInfosRollbackParametresBase, TInfosTransactionSupplementaire)

 public:
  static constexpr StringView Nom = u"INFOSTRANSPARAMBASE";
  // `dictionnaire`: the base's blocks (not owned).
  explicit TInfosRollbackParametresBase(TDictionnaireNetParametresBase* dictionnaire);
  ~TInfosRollbackParametresBase() override;

  // Keeps a copy of the block unless one is kept already. A copy that cannot be written is
  // dropped and reported to the event journals: that set is then not restored by this
  // transaction.
  void AddBackupSiNecessaire(TNetParametresBase* parametres);
  bool PossedeCopie(const String& nom) const;
  // Each copy, in the order taken, read back into its block when it is still registered.
  void Rollback() override;

 private:
  TDictionnaireNetParametresBase* FDictParametres;
  std::vector<std::pair<String, Possede<TMemoryStream>>> FCopies;
};

// The data unit "PARAMBASE": its content is written by the parameter file, so that its own
// steps write and read nothing.
class TNetDonneeParametresBase : public TCustomNetDonnee {
  QL_OBJET_SERIALISABLE(TNetDonneeParametresBase, TCustomNetDonnee)

 public:
  explicit TNetDonneeParametresBase(TObject* base);

  // Takes ownership; nil is ignored. Raises as the dictionary on a duplicate name.
  void AjouterNetParametresBase(Possede<TNetParametresBase> parametres);
  TDictionnaireNetParametresBase& GetDictionnaire() { return FDictionnaire; }
  // A parameter order (any other class is an invalid cast) goes to the set of its block, which
  // replays it; a block not registered is ignored. Always "no error".
  void ExecuterCommande(TCommandeModification* commande, IPtr<IResultat>& resultat) override;

 protected:
  void LireEntete(IFormatter*, IPtr<IErreur>& erreur) override { erreur = nullptr; }
  void LireContenu(IFormatter*, IPtr<IErreur>& erreur) override { erreur = nullptr; }
  void EcrireEntete(IFormatter*, IPtr<IErreur>& erreur) override { erreur = nullptr; }
  void EcrireContenu(IFormatter*, IPtr<IErreur>& erreur) override { erreur = nullptr; }

 private:
  TDictionnaireNetParametresBase FDictionnaire;
};

}  // namespace ql
