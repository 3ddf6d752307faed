// The root of the application chain: run, initialise, start, loop and stop; the idle chaining,
// the per-user folders and the process-wide instance.
#pragma once

#include <memory>

#include "foundation/core/MulticastEvents.h"
#include "foundation/core/ObjetInterfacable.h"

namespace ql {

class TApplication;
class TFiche;
class TComposant;
struct IResultat;

// The application-closing event of the application's events manager.
struct TNotifFermetureApplication {
  using Type = Delegate<void()>;
};
// The idle handler signature of the class library (sender, done flag).
using TEvenementInactivite = Delegate<void(TObject* ASender, bool& AFait)>;

class TApplicationOrvane : public TObjetInterfacable {
  QL_CLASS(TApplicationOrvane, TObjetInterfacable)

 public:
  TApplicationOrvane();
  ~TApplicationOrvane() override;
  // Runs ApresCreation once the object is built (no virtual call from a constructor).
  void AfterConstruction() override;

  // The first declaration wins; the instance is freed at the unit's finalisation.
  static void DeclarerInstance(TApplicationOrvane* AInstance);

  virtual void ApresCreation() {}
  virtual void AfficherErreur(const String& ATitre, const String& ATexte);
  virtual void AfficherMessage(const String& ATitre, const String& ATexte);
  // True when an action of the command line ended the run.
  virtual bool TraiterLigneDeCommande() { return false; }
  // Creates an application-owned form of that type.
  template <typename T>
  T* CreerFiche() {
    T* f = Construire<T>(ProprietaireFiches());
    return f;
  }
  virtual void Executer();
  virtual void Initialiser();
  virtual void Demarrer() {}
  virtual void Terminer();
  virtual void BoucleDeMessages();

  // Per-user folders, ending with a separator.
  String GetRepertoireDonneesUtilisateur();
  String GetRepertoireTemporaire();
  static String RepertoireDonneesUtilisateurPour(const String& ANomExecutable,
                                                 const String& ANomClasse);

  // The texts of the process's system-service object (ServiceNTOrvane).
  String IdentifiantServiceNT() const;
  void SetIdentifiantServiceNT(const String& AValeur);
  String TitreServiceNT() const;
  void SetTitreServiceNT(const String& AValeur);
  String DescriptionServiceNT() const;
  void SetDescriptionServiceNT(const String& AValeur);
  String GroupeServiceNT() const;
  void SetGroupeServiceNT(const String& AValeur);
  String ParametresServiceNT() const;
  void SetParametresServiceNT(const String& AValeur);

  const String& NomExecutable() const { return FNomExecutable; }
  Integer ProfondeurInitialisation() const { return FProfondeurInitialisation; }
  TMulticastEvent<TNotifyEvent>& SurApplicationDemarree() { return FSurApplicationDemarree; }
  TMulticastEventsManager& GestionnaireEvenements() { return *FGestionnaireEvenements; }
  bool InactiviteActive = true;
  TEvenementInactivite OnInactiviteEdition;

 protected:
  // The class library's application object, or nil.
  TApplication* Bibliotheque() const;
  TComposant* ProprietaireFiches() const;
  void SurInactivite(TObject* ASender, bool& AFait);

 private:
  String FNomExecutable;
  Integer FProfondeurInitialisation = 0;
  TMulticastEvent<TNotifyEvent> FSurApplicationDemarree;
  std::function<void(TObject*, bool&)> FAncienOnIdle;
  std::unique_ptr<TMulticastEventsManager> FGestionnaireEvenements;
  bool FDemarreeSignalee = false;
};

// The process-wide instance; Exception "Orvalis : Application non initialisée" when none.
TApplicationOrvane* GetInstanceApplication();
// The error's text, then for every sub-result the separator, its title and a line break (when
// titles are asked for and it has one) and its text.
void TexteErreurAvecDetails(IResultat* AErreur, bool AAvecTitres, const String& ASeparateur,
                            String& ATexte);
// Lets the class library handle the pending messages once.
void TraiterMessagesEnAttente();

namespace ApplicationOrvane {
TApplicationOrvane* InstanceSiDeclaree();
// The running program's file (its full path).
String CheminExecutable();
// Unit finalisation: frees the instance.
void Finaliser();
}  // namespace ApplicationOrvane

}  // namespace ql
