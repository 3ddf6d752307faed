#include "engine/base/MenuOrvane.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "engine/base/ServiceVerifiables.h"
#include "foundation/core/I_Resultat.h"
#include "foundation/stores/OptionsCommunProduits.h"
#include "foundation/stores/SauvegardeurXML.h"
#include "platform/rtl/MessageBox.h"
#include "platform/rtl/SysUtils.h"
#include "platform/xml/DocumentXml.h"

namespace ql {

using enum TypeOptionVerification;

namespace {

String& FichierReglagesDefini() {
  static String fichier;
  return fichier;
}

MenuOrvane::TProcedureAfficherMessage& ProcedureAfficherMessage() {
  static MenuOrvane::TProcedureAfficherMessage procedure;
  return procedure;
}

// The machine's setting, or nothing when the file, the entry or a text value is missing.
bool LireReglage(String& AValeur) {
  const String fichier = MenuOrvane::FichierReglagesMachine();
  if (fichier.empty()) return false;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(StringToUtf8(fichier), ec)) return false;
  try {
    TDocumentXml document;
    document.ChargerFichier(fichier);
    const TElementXml racine = document.Racine();
    if (!racine) return false;
    TProprietes arbre;
    TSauvegardeurXML::LireXML(arbre, racine);
    if (!arbre.ProprieteExiste(MenuOrvane::CheminReglage)) return false;
    const TProprietes::TypeValeurProp valeur = arbre.GetAvecException(MenuOrvane::CheminReglage);
    if (valeur.TypeProp != TProprietes::TypeTypeProp::tvString) return false;
    AValeur = valeur.EnChaine();
    return true;
  } catch (Exception&) {
    // An unreadable settings file enables nothing.
    return false;
  }
}

Int64 Millisecondes() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// Runs the verification and answers its error and its time in milliseconds.
IPtr<IErreur> VerifierMesure(IVerifiable* AVerifiable, TypeOptionsVerification AOptions, Int64& ADuree) {
  const Int64 debut = Millisecondes();
  IPtr<IErreur> erreur;
  AVerifiable->Verifier(AOptions, erreur);
  ADuree = Millisecondes() - debut;
  return erreur;
}

}  // namespace

// ---- TMenuOrvane ----

bool TMenuOrvane::EstVisible() {
  if (!OptionsCommunProduits::Options.VerifRegistreMenuOrvane) return true;
  String valeur;
  return LireReglage(valeur) && valeur == MenuOrvane::TexteActivation;
}

void TMenuOrvane::VerifierBaseManuellement(IVerifiable* AVerifiable) {
  if (!AVerifiable) return;
  Int64 duree = 0;
  const IPtr<IErreur> erreur =
      VerifierMesure(AVerifiable, TypeOptionsVerification{OV_AvecMessage, OV_InvocationManuelle}, duree);
  if (erreur) {
    MenuOrvane::AfficherMessage(Format(u"Erreur base de données (%d ms)", {duree}),
                                MenuOrvane::TexteDuResultat(erreur.get()));
    return;
  }
  MenuOrvane::AfficherMessage(Format(u"Aucune erreur base de données détectée ! (%d ms)", {duree}), String());
  AVerifiable->SetVerificationActive(true);
}

void TMenuOrvane::CorrigerBase(IVerifiable* AVerifiable) {
  if (!AVerifiable) return;
  Int64 duree = 0;
  const IPtr<IErreur> erreur = VerifierMesure(
      AVerifiable, TypeOptionsVerification{OV_AvecCorrection, OV_AvecMessage, OV_InvocationManuelle}, duree);
  if (erreur) {
    MenuOrvane::AfficherMessage(u"Correction base de données", MenuOrvane::TexteDuResultat(erreur.get()));
    return;
  }
  MenuOrvane::AfficherMessage(u"Aucune correction nécessaire de la base de données !", String());
  AVerifiable->SetVerificationActive(true);
}

void TMenuOrvane::ActiverDesactiverVerificateurBase(IElementMenuACocher* AElement, IVerifiable* AVerifiable) {
  if (!AElement) return;
  const bool actif = !AElement->GetCoche();
  AElement->SetCoche(actif);
  TSingletonVerifiables::SetServiceActif(actif);
  if (AVerifiable) AVerifiable->SetVerificationActive(true);
}

// ---- unit routines ----

namespace MenuOrvane {

String FichierReglagesMachine() {
  if (!FichierReglagesDefini().empty()) return FichierReglagesDefini();
  namespace fs = std::filesystem;
  fs::path base;
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && fs::path(xdg).is_absolute())
    base = xdg;
  else if (const char* home = std::getenv("HOME"); home && fs::path(home).is_absolute())
    base = fs::path(home) / ".config";
  else
    return String();
  return Utf8ToString((base / "quillary" / "machine.xml").string());
}

void DefinirFichierReglagesMachine(const String& AFichier) { FichierReglagesDefini() = AFichier; }

void AfficherMessage(const String& ATitre, const String& ATexte) {
  if (const auto& procedure = ProcedureAfficherMessage()) {
    procedure(ATitre, ATexte);
    return;
  }
  MessageBox::Afficher(ATitre, ATexte, MB_OK | MB_ICONINFORMATION);
}

void DefinirProcedureAfficherMessage(TProcedureAfficherMessage AProcedure) {
  ProcedureAfficherMessage() = std::move(AProcedure);
}

String TexteDuResultat(IResultat* AResultat) {
  if (!AResultat) return String();
  String texte = AResultat->GetMessage();
  const TTableauResultats sousResultats = AResultat->GetResultats();
  if (sousResultats.Length() == 0) return texte;
  texte += u"\r\n\r\nDétail :";
  for (Integer i = 0; i < sousResultats.Length(); ++i)
    if (sousResultats[i]) texte += u"\r\n" + sousResultats[i]->GetMessage();
  return texte;
}

}  // namespace MenuOrvane

}  // namespace ql
