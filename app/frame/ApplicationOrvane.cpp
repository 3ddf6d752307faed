#include "app/frame/ApplicationOrvane.h"

#include <cstdlib>

#include "app/frame/ServiceNTOrvane.h"
#include "engine/versions/NetBaseClientServeurVER.h"
#include "foundation/core/Debug_IntercepteurAssert.h"
#include "foundation/core/I_Resultat.h"
#include "foundation/stores/ServiceOrvane.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/MessageBox.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Systeme.h"
#include "ui/vcl/Application.h"
#include "ui/vcl/BoucleQt.h"

namespace ql {

namespace ApplicationOrvane {
namespace {
String VersionMajeure() {
  const TypeVersion v = NetBaseClientServeurVER::VersionProgrammeVer();
  return IntToStr(v.Numeros.empty() ? 0 : static_cast<Integer>(v.Numeros[0]));
}
TApplicationOrvane*& Instance() {
  static TApplicationOrvane* i = nullptr;
  return i;
}
}  // namespace

TApplicationOrvane* InstanceSiDeclaree() { return Instance(); }

String CheminExecutable() {
  const String p = Systeme::FichierProgramme();
  return p.empty() ? String(u"quillary") : p;
}

void Finaliser() {
  if (TApplicationOrvane* i = Instance()) {
    Instance() = nullptr;
    TObject::Free(i);
  }
}
}  // namespace ApplicationOrvane

TApplicationOrvane* GetInstanceApplication() {
  TApplicationOrvane* i = ApplicationOrvane::InstanceSiDeclaree();
  if (!i) throw Exception(u"Orvalis : Application non initialisée");
  return i;
}

void TApplicationOrvane::DeclarerInstance(TApplicationOrvane* AInstance) {
  if (!ApplicationOrvane::Instance()) ApplicationOrvane::Instance() = AInstance;
}

TApplicationOrvane::TApplicationOrvane()
    : TObjetInterfacable(false),
      FNomExecutable(ChangeFileExt(ExtractFileName(ApplicationOrvane::CheminExecutable()), u"")),
      FGestionnaireEvenements(std::make_unique<TMulticastEventsManager>()) {}

TApplicationOrvane::~TApplicationOrvane() {
  if (ApplicationOrvane::Instance() == this) ApplicationOrvane::Instance() = nullptr;
}

void TApplicationOrvane::AfterConstruction() {
  TObjetInterfacable::AfterConstruction();
  ApresCreation();
}

TApplication* TApplicationOrvane::Bibliotheque() const { return ApplicationVcl::Application(); }
TComposant* TApplicationOrvane::ProprietaireFiches() const { return Bibliotheque(); }

void TApplicationOrvane::AfficherErreur(const String& ATitre, const String& ATexte) {
  MessageBox::Afficher(u"", ATexte, MB_OK);
}

void TApplicationOrvane::AfficherMessage(const String& ATitre, const String& ATexte) {
  MessageBox::Afficher(u"", ATexte, MB_OK);
}

void TApplicationOrvane::Executer() {
  try {
    if (TraiterLigneDeCommande()) return;
    bool termine = false;
    try {
      try {
        Initialiser();
        Demarrer();
      } catch (const EAbort&) {
        if (TApplication* a = Bibliotheque()) a->Terminate();
      } catch (const std::exception& e) {
        const String message = MessageException(e);
        if (!message.empty()) AfficherErreur(u"", message);
        if (TApplication* a = Bibliotheque()) a->Terminate();
      }
      BoucleDeMessages();
    } catch (...) {
      termine = true;
      Terminer();
      throw;
    }
    if (!termine) Terminer();
  } catch (...) {
    // Whatever escapes the run ends it quietly: the entry block ends the process.
  }
}

void TApplicationOrvane::Initialiser() {
  const Integer avant = FProfondeurInitialisation++;
  TApplication* a = Bibliotheque();
  if (avant != 0 || !a) return;
  Debug_IntercepteurAssert::InstallerIntercepteurAssert();
  FAncienOnIdle = a->OnIdle;
  a->OnIdle = [this](TObject* s, bool& fait) { SurInactivite(s, fait); };
  if (ServiceNTOrvane::Service()->EstLance()) ServiceNTOrvane::Service()->Demarrer();
  a->Initialize();
}

void TApplicationOrvane::SurInactivite(TObject* ASender, bool& AFait) {
  if (!InactiviteActive) return;
  if (FAncienOnIdle) FAncienOnIdle(ASender, AFait);
  if (OnInactiviteEdition) OnInactiviteEdition(ASender, AFait);
  TServicesApplication::Invoquer(TServicesApplication::S_OnIdle);
}

void TApplicationOrvane::BoucleDeMessages() {
  TApplication* a = Bibliotheque();
  if (!a) return;
  a->Running = true;
  try {
    if (TFiche* principale = a->MainForm(); principale && a->ShowMainForm) principale->Show();
    // As the class library's loop: a terminate request made before ends it after one turn.
    do {
      try {
        a->HandleMessage();
        if (!FDemarreeSignalee) {
          FDemarreeSignalee = true;
          FSurApplicationDemarree.Invoquer(this);
        }
      } catch (const std::exception& e) {
        a->HandleException(e);
      }
    } while (!a->Terminated());
    TServicesApplication::Invoquer(TServicesApplication::S_Defaut);
    TServicesApplication::Arreter();
  } catch (...) {
    a->Running = false;
    throw;
  }
  a->Running = false;
}

void TApplicationOrvane::Terminer() {
  TApplication* a = Bibliotheque();
  if (FProfondeurInitialisation == 1 && a) {
    FGestionnaireEvenements->EventDe<TNotifFermetureApplication>().Invoquer();
    if (ServiceNTOrvane::Service()->EstLance()) ServiceNTOrvane::Service()->Arreter();
    a->OnIdle = FAncienOnIdle;
    FAncienOnIdle = nullptr;
    a->SetMainForm(nullptr);
    // Every form the application owns goes now, last created first.
    while (a->ComponentCount() > 0) TObject::Free(a->Components(a->ComponentCount() - 1));
    Debug_IntercepteurAssert::DesinstallerIntercepteurAssert();
  }
  if (FProfondeurInitialisation > 0) --FProfondeurInitialisation;
  ServiceNTOrvane::Service()->ArreterThreadService();
}

String TApplicationOrvane::IdentifiantServiceNT() const { return ServiceNTOrvane::Service()->Identifiant(); }
void TApplicationOrvane::SetIdentifiantServiceNT(const String& A) { ServiceNTOrvane::Service()->SetIdentifiant(A); }
String TApplicationOrvane::TitreServiceNT() const { return ServiceNTOrvane::Service()->Titre(); }
void TApplicationOrvane::SetTitreServiceNT(const String& A) { ServiceNTOrvane::Service()->SetTitre(A); }
String TApplicationOrvane::DescriptionServiceNT() const { return ServiceNTOrvane::Service()->Description(); }
void TApplicationOrvane::SetDescriptionServiceNT(const String& A) { ServiceNTOrvane::Service()->SetDescription(A); }
String TApplicationOrvane::GroupeServiceNT() const { return ServiceNTOrvane::Service()->Groupe(); }
void TApplicationOrvane::SetGroupeServiceNT(const String& A) { ServiceNTOrvane::Service()->SetGroupe(A); }
String TApplicationOrvane::ParametresServiceNT() const { return ServiceNTOrvane::Service()->ParametresLigneDeCommande(); }
void TApplicationOrvane::SetParametresServiceNT(const String& A) {
  ServiceNTOrvane::Service()->SetParametresLigneDeCommande(A);
}

String TApplicationOrvane::RepertoireDonneesUtilisateurPour(const String& ANomExecutable,
                                                            const String& ANomClasse) {
  // The per-user data folder of the desktop (XDG) stands for the roaming application data.
  String base;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    base = Utf8ToString(xdg);
  else if (const char* home = std::getenv("HOME"); home && *home)
    base = Utf8ToString(home) + u"/.local/share";
  if (base.empty()) return IncludeTrailingPathDelimiter(ExtractFilePath(ApplicationOrvane::CheminExecutable()));
  const String dossier = IncludeTrailingPathDelimiter(base) + u"Orvalis/" + ANomExecutable + u"-" +
                         ApplicationOrvane::VersionMajeure() + u"-" + ANomClasse;
  ForceDirectories(dossier);
  return IncludeTrailingPathDelimiter(dossier);
}

String TApplicationOrvane::GetRepertoireDonneesUtilisateur() {
  return RepertoireDonneesUtilisateurPour(FNomExecutable, String(ClassType()->ClassName()));
}

String TApplicationOrvane::GetRepertoireTemporaire() {
  const String dossier = IncludeTrailingPathDelimiter(GetTempDirectory()) + u"Orvalis/" +
                         FNomExecutable + u"-" + ApplicationOrvane::VersionMajeure() + u"-" +
                         ClassType()->ClassName();
  ForceDirectories(dossier);
  return IncludeTrailingPathDelimiter(dossier);
}

void TexteErreurAvecDetails(IResultat* AErreur, bool AAvecTitres, const String& ASeparateur,
                            String& ATexte) {
  ATexte = AErreur ? AErreur->GetMessage() : String();
  if (!AErreur) return;
  for (const IPtr<IResultat>& sous : AErreur->GetResultats()) {
    if (!sous) continue;
    ATexte += ASeparateur;
    if (AAvecTitres)
      if (auto titre = QueryAs<IResultatAvecTitre>(sous)) ATexte += titre->GetTitre() + u"\r\n";
    ATexte += sous->GetMessage();
  }
}

void TraiterMessagesEnAttente() { BoucleQt::TraiterMessagesEnAttente(); }

}  // namespace ql
