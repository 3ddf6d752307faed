// The event journals: the HTML journal file (a page that sorts and filters its events in a
// browser) and the system log (syslog in place of the Windows event log), dispatched through one
// object registered under IJournauxEvenements. Nothing here raises.
#pragma once

#include <functional>
#include <map>
#include <memory>

#include "foundation/core/I_JournauxEvenements.h"
#include "platform/rtl/DateTime.h"

namespace ql {

class TFormateurTexte;
class TFileStream;

class TCategorie : public TObject {
  QL_CLASS(TCategorie, TObject)

 public:
  String FIdent;
  String FNom;
  String FDescription;
  bool FObligatoire = false;
  Cardinal FNiveauActivation = 1;
  Cardinal FNiveauActivationMax = 1;
};

class TJournalEvenementsHTML : public TObjetInterfacable, public virtual IJournalEvenementsFichier {
  QL_CLASS(TJournalEvenementsHTML, TObjetInterfacable)

 public:
  // An empty folder is the per-user data folder, an empty sub-folder "JournalEvenements", an
  // empty name "Journal". Frees itself on its last release.
  TJournalEvenementsHTML(const String& ADossier, const String& ASousDossier, const String& ANom);
  ~TJournalEvenementsHTML() override;

  void Ajouter(const String& ACategorie, const String& APriorite, Cardinal ANiveau,
               const String& ADetail, const String& AInformation) override;
  void DeclarerCategorie(const String& AIdent, const String& ANom, Cardinal ANiveauActivation,
                         Cardinal ANiveauActivationMax, bool AObligatoire,
                         const String& ADescription) override;
  // Copies the journal to the view folder as an .html page and opens it.
  void Afficher() override;
  void SetNiveau(const String& ACategorie, Cardinal ANiveau) override;
  void GetNomFichier(String& ANom) override { ANom = NomFichier(); }
  TStream* GetFlux() override;
  Integer GetNombreMaxSauvegardes() override { return FNombreMaxSauvegardes; }
  void SetNombreMaxSauvegardes(Integer ANombre) override { FNombreMaxSauvegardes = ANombre; }

  String NomFichier() const;
  const String& Dossier() const { return FDossier; }
  void SetTailleMax(Int64 ATaille) { FTailleMax = ATaille; }
  void SetDossierVue(const String& ADossier) { FDossierVue = ADossier; }
  // The text of one event line, as written (without the line break).
  static String LigneEvenement(const String& AProcessus, const String& ACategorie,
                               const String& APriorite, const String& AInformation,
                               const String& ADetail, const String& ADate, const String& AHeure);
  // A text made safe inside a double-quoted script string of the page.
  static String EchapperScript(StringView ATexte);
  // The fixed head of the page.
  static const String& EntetePage();

 private:
  void Ecrire(const String& ACategorie, const String& APriorite, Cardinal ANiveau,
              const String& ADetail, const String& AInformation, bool ATestNiveau);
  void OuvrirSiBesoin();
  void Fermer();
  void Pivoter(const String& AProcessus, TDateTime AMoment);
  void SupprimerSauvegardeAncienne();

  String FDossier;
  String FNom;
  String FExtension = u".log";
  String FPrefixeSauvegarde = u"Backup";
  String FDossierVue;
  Int64 FTailleMax = 1000000;
  Integer FNombreMaxSauvegardes = 10;
  std::map<String, std::unique_ptr<TCategorie>> FCategories;
  TFormateurTexte* FEcrivain = nullptr;
  TFileStream* FFlux = nullptr;  // owned by the writer
};

// Event types of the system log.
enum class TTypeEvenementJournal : Byte { Erreur, Avertissement, Information, SuccesAudit, EchecAudit };

// Writes to the system log under a source name (syslog's identity).
class TEventLogger : public TObject {
  QL_CLASS(TEventLogger, TObject)

 public:
  explicit TEventLogger(String ANomSource);
  ~TEventLogger() override;
  // The system log has no registration of sources: both keep nothing and report nothing.
  void AjouterClesDeRegistre(const String& AFichierMessages) {}
  void SupprimerClesDeRegistre() {}
  void LogMessage(const String& AMessage, TTypeEvenementJournal AType, Word ACategorie,
                  Cardinal ANumero);
  void EcrireMessageErreur(const String& AMessage, Cardinal ANumero, Word ACategorie);
  void EcrireMessageAvertissement(const String& AMessage, Cardinal ANumero, Word ACategorie);
  void EcrireMessageInformation(const String& AMessage, Cardinal ANumero, Word ACategorie);
  void EcrireMessageSuccesSecurite(const String& AMessage, Cardinal ANumero, Word ACategorie);
  void EcrireMessageEchecSecurite(const String& AMessage, Cardinal ANumero, Word ACategorie);
  const String& NomSource() const { return FNomSource; }

 private:
  String FNomSource;
};

class TJournalEvenementsWindows : public TObjetInterfacable, public virtual IJournalEvenements {
  QL_CLASS(TJournalEvenementsWindows, TObjetInterfacable)

 public:
  TJournalEvenementsWindows();
  void Ajouter(const String& ACategorie, const String& APriorite, Cardinal ANiveau,
               const String& ADetail, const String& AInformation) override;
  void DeclarerCategorie(const String& AIdent, const String& ANom, Cardinal ANiveauActivation,
                         Cardinal ANiveauActivationMax, bool AObligatoire,
                         const String& ADescription) override;
  void Afficher() override {}
  void SetNiveau(const String& ACategorie, Cardinal ANiveau) override {}
  // The number of a category name; 0 when unknown.
  Cardinal NumeroCategorie(const String& ANom) const;
  static TTypeEvenementJournal TypeDePriorite(const String& APriorite);

 private:
  std::vector<std::pair<String, Cardinal>> FCategories;
  Possede<TEventLogger> FLogger;
};

class TJournaux : public TObjetInterfacable, public virtual IJournauxEvenements {
  QL_CLASS(TJournaux, TObjetInterfacable)

 public:
  TJournaux();
  void Initialiser() override;
  void Ajouter(const String& ACategorie, const String& APriorite, Cardinal ANiveau,
               const String& ADetail, const String& AInformation) override;
  void DeclarerCategorie(const String& AIdent, const String& ANom, Cardinal ANiveauActivation,
                         Cardinal ANiveauActivationMax, bool AObligatoire,
                         const String& ADescription) override;
  void SetNiveau(const String& ACategorie, Cardinal ANiveau) override;
  void SetActif(TypeGenreJournalEvenement AGenre, bool AActif) override;
  IPtr<IJournalEvenements> GetJournal(TypeGenreJournalEvenement AGenre) override;
  void GetNomFichier(TypeGenreJournalEvenement AGenre, String& ANom) override;
  TStream* GetFlux(TypeGenreJournalEvenement AGenre) override;
  void Afficher(TypeGenreJournalEvenement AGenre) override;
  // For tests and other editions: the journals to dispatch to.
  void DefinirJournal(TypeGenreJournalEvenement AGenre, IJournalEvenements* AJournal);

 private:
  IPtr<IJournalEvenements> FJournaux[2];
  bool FActifs[2] = {true, true};
};

namespace JournalEvenements {
// Where syslog lines go: the system log by default; tests catch them.
using TSortieSysteme = std::function<void(int APriorite, const std::string& ALigne)>;
TSortieSysteme DefinirSortieSysteme(TSortieSysteme ASortie);
// How the HTML page is opened (the desktop's application by default).
using TProcedureOuverture = std::function<void(const String& AFichier)>;
TProcedureOuverture DefinirProcedureOuverture(TProcedureOuverture AProcedure);
// The clock and process number written with each event.
TDateTime Maintenant();
void DefinirHorloge(std::function<TDateTime()> AHorloge);
// The default folder of the HTML journal (the application's per-user data folder).
String DossierParDefaut();
}  // namespace JournalEvenements

}  // namespace ql
