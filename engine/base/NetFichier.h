// The data file of a base: one physical file holding a set of data units (tables and parameter
// sets). It reads the file (header, data items, then the journal of orders, replayed at once),
// writes a full snapshot, and appends orders to the journal. The bytes themselves are the net
// formatter's business: the data file only drives it.
#pragma once

#include <vector>

#include "engine/journal/FichierReseau.h"
#include "engine/tables/NetEnvoiPartiel.h"
#include "foundation/core/I_Erreur.h"
#include "foundation/core/ObjetInterfacable.h"
#include "foundation/core/Type_Version.h"

namespace ql {

// The data file's open file is missing or no longer valid.
inline constexpr StringView RS_FichierOuvertInvalide = u"Fichier ouvert invalide";

class TFichierReseau;
class TNetBase;
class TCustomNetDonnee;
class TCompresseurZip;
class TypeListeObjet;
struct IBinaryFormatter;
struct IContexteSerialisation;
struct IListeNetFormatterClass;
struct INetFormatter;
struct INetTranslateurNomNetDonnee;
struct IProgression;

struct INetFichier : virtual IInterface {
  QL_INTERFACE(INetFichier, "{3E7A0B95-C812-4D6F-A2E9-50B4D71C8F26}")
  // Stores the extension (with its dot) and gives it to the full path.
  virtual void SetExtension(const String& extension) = 0;
  // The file's own extension, with its dot.
  virtual String GetExtension() = 0;
  virtual String GetNomFichier() = 0;
  // An empty path does nothing. With `prendreExtension`, the path's extension (when it has one)
  // becomes the file's. Never reports an error.
  virtual void SetChemin(const String& chemin, bool prendreExtension, IPtr<IErreur>& erreur) = 0;
  virtual bool Existe() = 0;
  // True when the file does not exist or was deleted.
  virtual bool Supprimer() = 0;
  // The open file; nil while the file is closed.
  virtual TFichierReseau* GetFichierReseau() = 0;
  // Installs the open file; the previous one is freed.
  virtual void SetFichierReseau(Possede<TFichierReseau> fichier) = 0;
  virtual TNetBase* GetNetBase() = 0;
  virtual Integer GetNombreDonnees() = 0;
  // Nil when the index is out of range.
  virtual TCustomNetDonnee* GetDonnee(Integer index) = 0;
  // Kind 1 copies the file on disk; kind 0 writes the open file's content to a new file.
  virtual void Copier(const String& destination, Integer genre, IPtr<IErreur>& erreur,
                      bool changerExtension) = 0;
  // The whole content of the file as one block (size, then bytes).
  virtual void EcrireDans(IBinaryFormatter* formatter) = 0;
  virtual bool AjouterAuZip(TCompresseurZip* compresseur) = 0;
  // Creates or empties the file and keeps it open in the mode.
  virtual void Creer(TypeModeOuvertureFichier mode, IPtr<IErreur>& erreur) = 0;
  // Opens an existing file; nothing when already open. Never raises.
  virtual void Ouvrir(TypeModeOuvertureFichier mode, bool reessayer, IPtr<IErreur>& erreur) = 0;
  virtual void Fermer() = 0;
  // Puts the file's data on disk. Raises EExceptionEcritureFichierPhysique when refused.
  virtual void ViderTampons() = 0;
  virtual Int64 Taille() = 0;
  virtual Integer GetCodeFormatEcriture() = 0;
  // Header, data items, then the stored orders, each replayed at once.
  virtual void Lire(IProgression* progression, IProgression* notifiant,
                    IPtr<IResultat>& resultat) = 0;
  // A full snapshot: into the target when given, else in place of the file's content.
  virtual void Ecrire(IBinaryFormatter* cible, IProgression* notifiant, IPtr<IResultat>& resultat,
                      bool reessayer) = 0;
};

// What a data file asks of its base beyond IInfosNetBase. The base object (TNetBase) implements
// it; a file outside any base uses neutral answers (read-write mode, no translator, no count).
struct INetBaseFichiers : virtual IInterface {
  QL_INTERFACE(INetBaseFichiers, "{5B1D9E47-3C28-4A6F-8E05-D2A7C41B9F63}")
  // The mode the base's files are opened in.
  virtual TypeModeOuvertureFichier GetModeOuvertureFichiers() = 0;
  // The kind of file that the reading class of the parameter file declares.
  virtual void SetGenreFichier(Byte genre) = 0;
  // The number of steps of a whole read from a stream.
  virtual Integer GetNombreEtapesLecture() = 0;
  // The translator of data-unit names for the time of a read; nil clears it.
  virtual void SetTranslateurNomNetDonnee(INetTranslateurNomNetDonnee* translateur) = 0;
  // A data file of the base is being destroyed.
  virtual void FichierDetruit(INetFichier* fichier) = 0;
};

// The parameter file of a base reads and writes the base's settings inside the header.
struct INetFichierParametres : virtual IInterface {
  QL_INTERFACE(INetFichierParametres, "{A4F60C13-7D5E-4B92-9E81-36C0B8D2E5A7}")
  virtual void LireParametres(IFormatter* lecteur, IPtr<IErreur>& erreur) = 0;
  virtual void EcrireParametres(IFormatter* ecrivain, IPtr<IErreur>& erreur) = 0;
};

// Owned by its base (its count is ignored).
class TNetFichier : public TObjetInterfacable,
                    public virtual INetEnvoiPartiel,
                    public virtual INetFichier {
  QL_CLASS(TNetFichier, TObjetInterfacable)

 public:
  // `base` may be nil (a file outside any base); `classeFormatter` is the low-level formatter
  // of the physical file.
  TNetFichier(TNetBase* base, String extension, TClasseFormatter classeFormatter);
  ~TNetFichier() override;

  // INetEnvoiPartiel: forwarded to the data units that offer it.
  void ActiverEnvoiPartiel() override;
  void DesactiverEnvoiPartiel() override;
  bool GetEnvoiPartiel() override { return FEnvoiPartiel; }
  void SetEnvoiPartiel(bool valeur) override;

  // INetFichier.
  void SetExtension(const String& extension) override;
  String GetExtension() override { return FExtension; }
  String GetNomFichier() override { return FNomFichier; }
  void SetChemin(const String& chemin, bool prendreExtension, IPtr<IErreur>& erreur) override;
  bool Existe() override;
  bool Supprimer() override;
  TFichierReseau* GetFichierReseau() override { return FFichierReseau.get(); }
  void SetFichierReseau(Possede<TFichierReseau> fichier) override;
  // Installs another open file and hands back the previous one: a reader set aside for the time
  // of a reading.
  Possede<TFichierReseau> EchangerFichierReseau(Possede<TFichierReseau> fichier);
  TNetBase* GetNetBase() override { return FNetBase; }
  Integer GetNombreDonnees() override { return static_cast<Integer>(FDonnees.size()); }
  TCustomNetDonnee* GetDonnee(Integer index) override;
  void Copier(const String& destination, Integer genre, IPtr<IErreur>& erreur,
              bool changerExtension) override;
  void EcrireDans(IBinaryFormatter* formatter) override;
  bool AjouterAuZip(TCompresseurZip* compresseur) override;
  void Creer(TypeModeOuvertureFichier mode, IPtr<IErreur>& erreur) override;
  // Opens the file to have its whole content replaced by the next write, creating it empty when
  // it is missing (`cree` then true): unlike Creer an existing file keeps its content until the
  // write's new file takes its name, so a write that fails leaves it whole.
  void OuvrirPourRemplacement(TypeModeOuvertureFichier mode, IPtr<IErreur>& erreur, bool& cree);
  void Ouvrir(TypeModeOuvertureFichier mode, bool reessayer, IPtr<IErreur>& erreur) override;
  void Fermer() override;
  void ViderTampons() override;
  Int64 Taille() override;
  Integer GetCodeFormatEcriture() override;
  void Lire(IProgression* progression, IProgression* notifiant,
            IPtr<IResultat>& resultat) override;
  void Ecrire(IBinaryFormatter* cible, IProgression* notifiant, IPtr<IResultat>& resultat,
              bool reessayer) override;

  // Appends the orders (TCommandeModification objects) to the journal at the end of the file,
  // on disk before it returns.
  virtual void EcrireCommandes(const TypeListeObjet& commandes, IPtr<IErreur>& erreur);

  // Appends the unit unless it is there already; it leaves the file when it is freed.
  void AjouterDonnee(TCustomNetDonnee* donnee);
  void RetirerDonnee(TCustomNetDonnee* donnee);

  // Empties an existing file at the destination.
  void ViderFichierDestination(const String& destination, bool changerExtension,
                               IPtr<IErreur>& erreur);
  bool EstOuvertValide();
  // Closes and opens the file again in its mode when it is no longer valid. Raises
  // EExceptionEcritureFichier.
  void ReOuvrir(bool reouvertureAutorisee);

  void SetListeFormatters(IListeNetFormatterClass* liste);
  IListeNetFormatterClass* GetListeFormatters() const { return FListeFormatters.get(); }
  IContexteSerialisation* GetContexte() const { return FContexte.get(); }
  const TypeVersion& GetVersionFichier() const { return FVersionFichier; }
  void SetVersionFichier(const TypeVersion& version) { FVersionFichier = version; }
  bool GetTamponsNonVides() const { return FTamponsNonVides; }
  // The data units the last Lire read, in file order.
  const std::vector<TCustomNetDonnee*>& GetDonneesLues() const { return FDonneesLues; }
  // Whether the base's data version reads this file: one of its units (or, for a parameter file
  // or a file without units, the file itself) is not later than the data (three numbers).
  bool VersionLisible();
  // The mode of the last opening (read-write until the file is opened).
  TypeModeOuvertureFichier GetModeOuverture() const { return FModeOuverture; }

 protected:
  virtual void LireEntete(IPtr<IErreur>& erreur);
  virtual void LireDonnees(IProgression* progression, IProgression* notifiant,
                           IPtr<IResultat>& resultat);
  virtual void LireCommandes(IPtr<IResultat>& resultat);
  virtual void EcrireEntete(IPtr<IErreur>& erreur);
  virtual void EcrireDonnees(IProgression* notifiant, IPtr<IResultat>& resultat);

 private:
  class TMiseDeCote;
  class TLectureEnMemoire;
  void EcrireUneFois(IBinaryFormatter* cible, IProgression* notifiant, IPtr<IResultat>& resultat);
  // The snapshot in the memory stream replaces the file on disk (temporary file, flush,
  // rename, folder flush, reopening in the file's mode): true when it did, its bytes then
  // already on disk; false when the open file is not on disk and its content was replaced.
  bool RemplacerFichier(TStream* contenu, Possede<TFichierReseau>& ouvert);
  String Destination(const String& destination, bool changerExtension);

  bool FEnvoiPartiel = false;
  String FExtension;
  TClasseFormatter FClasseFormatter;
  String FNomFichier;
  std::vector<TCustomNetDonnee*> FDonnees;
  std::vector<TCustomNetDonnee*> FDonneesLues;
  IPtr<INetFormatter> FFormatterLecture;
  IPtr<INetFormatter> FFormatterEcriture;
  IPtr<IListeNetFormatterClass> FListeFormatters;
  TypeVersion FVersionFichier;
  bool FTamponsNonVides = false;
  TNetBase* FNetBase;
  IPtr<IContexteSerialisation> FContexte;
  Possede<TFichierReseau> FFichierReseau;
  // The storage of the last image read or written, kept so that the next one reuses its pages.
  std::vector<Byte> FImage;
  TypeModeOuvertureFichier FModeOuverture = TypeModeOuvertureFichier::GOF_LectureEcriture;
};

// The parameter file of a base; each product gives its own.
class TNetFichierParametres : public TNetFichier, public virtual INetFichierParametres {
  QL_CLASS(TNetFichierParametres, TNetFichier)

 public:
  using TNetFichier::TNetFichier;
  // No error, nothing read or written.
  void LireParametres(IFormatter* lecteur, IPtr<IErreur>& erreur) override { erreur = nullptr; }
  void EcrireParametres(IFormatter* ecrivain, IPtr<IErreur>& erreur) override { erreur = nullptr; }
};

}  // namespace ql
