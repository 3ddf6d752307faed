#include "app/frame/JournalEvenements.h"

#include <algorithm>
#include <vector>

#include "app/frame/ApplicationOrvane.h"
#include "engine/base/VerificateurIdentiteSerialiserDeserialiser.h"
#include "foundation/serialization/FormateurTexte.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/Streams.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Systeme.h"

namespace ql {

namespace JournalEvenements {
namespace {
TSortieSysteme& Sortie() {
  static TSortieSysteme s;
  return s;
}
TProcedureOuverture& Ouverture() {
  static TProcedureOuverture o;
  return o;
}
std::function<TDateTime()>& Horloge() {
  static std::function<TDateTime()> h;
  return h;
}
}  // namespace

TSortieSysteme DefinirSortieSysteme(TSortieSysteme ASortie) {
  std::swap(Sortie(), ASortie);
  return ASortie;
}
TProcedureOuverture DefinirProcedureOuverture(TProcedureOuverture AProcedure) {
  std::swap(Ouverture(), AProcedure);
  return AProcedure;
}
TDateTime Maintenant() { return Horloge() ? Horloge()() : Now(); }
void DefinirHorloge(std::function<TDateTime()> AHorloge) { Horloge() = std::move(AHorloge); }

String DossierParDefaut() {
  if (TApplicationOrvane* app = ApplicationOrvane::InstanceSiDeclaree())
    return app->GetRepertoireDonneesUtilisateur();
  return TApplicationOrvane::RepertoireDonneesUtilisateurPour(u"quillary", u"TApplicationQuillary");
}
}  // namespace JournalEvenements

// ---- HTML journal ----

TJournalEvenementsHTML::TJournalEvenementsHTML(const String& ADossier, const String& ASousDossier,
                                               const String& ANom)
    : TObjetInterfacable(true),
      FNom(ANom.empty() ? String(u"Journal") : ANom),
      FDossierVue(IncludeTrailingPathDelimiter(GetTempDirectory())) {
  const String base = ADossier.empty() ? JournalEvenements::DossierParDefaut() : ADossier;
  FDossier = IncludeTrailingPathDelimiter(
      IncludeTrailingPathDelimiter(base) +
      (ASousDossier.empty() ? String(u"JournalEvenements") : ASousDossier));
  auto interne = std::make_unique<TCategorie>();
  interne->FIdent = u"Interne";
  interne->FNom = u"Interne";
  interne->FDescription = u"Interne";
  interne->FObligatoire = true;
  FCategories[u"Interne"] = std::move(interne);
}

TJournalEvenementsHTML::~TJournalEvenementsHTML() { Fermer(); }

String TJournalEvenementsHTML::NomFichier() const { return FDossier + FNom + FExtension; }

TStream* TJournalEvenementsHTML::GetFlux() { return FFlux; }

void TJournalEvenementsHTML::Fermer() {
  if (FEcrivain) TObject::Free(FEcrivain);
  FEcrivain = nullptr;
  FFlux = nullptr;
}

void TJournalEvenementsHTML::OuvrirSiBesoin() {
  const String fichier = NomFichier();
  const bool manquant = !FileExists(fichier);
  if (manquant) {
    Fermer();
    ForceDirectories(FDossier);
    TFileStream(fichier, fmCreate | fmShareDenyNone);
  }
  if (!FEcrivain) {
    FFlux = Construire<TFileStream>(fichier, fmOpenReadWrite | fmShareDenyNone);
    FEcrivain = Construire<TFormateurTexte>(TEncoding::UTF8(), String(u"  "), String(), true, FFlux,
                                            true);
  }
  if (manquant) {
    FFlux->Seek(0, TSeekOrigin::soEnd);
    FEcrivain->EcrireTexte(EntetePage());
  }
}

String TJournalEvenementsHTML::EchapperScript(StringView ATexte) {
  String r;
  r.reserve(ATexte.size());
  for (std::size_t i = 0; i < ATexte.size(); ++i) {
    const Char c = ATexte[i];
    if (c == u'\\') {
      r += u"\\\\";
    } else if (c == u'\r' && i + 1 < ATexte.size() && ATexte[i + 1] == u'\n') {
      r += u"\\n";
      ++i;
    } else if (c == u'\r' || c == u'\n') {
      // A lone line break would end the script string too.
      r += u"\\n";
    } else if (c == u'"') {
      r += u"\\\"";
    } else if (c == u'\'') {
      r += u"\\'";
    } else if (c == u'<') {
      // "</SCRIPT>" inside a text must not close the script element of its line.
      r += u"\\x3C";
    } else {
      r += c;
    }
  }
  return r;
}

String TJournalEvenementsHTML::LigneEvenement(const String& AProcessus, const String& ACategorie,
                                              const String& APriorite, const String& AInformation,
                                              const String& ADetail, const String& ADate,
                                              const String& AHeure) {
  const String champs[] = {AProcessus, ACategorie, APriorite, EchapperScript(AInformation),
                           EchapperScript(ADetail), ADate, AHeure};
  String r = u"<SCRIPT>AjouterEvenement (";
  for (std::size_t i = 0; i < 7; ++i) {
    if (i) r += u", ";
    r += u'"';
    r += champs[i];
    r += u'"';
  }
  r += u");</SCRIPT>";
  return r;
}

void TJournalEvenementsHTML::Ajouter(const String& ACategorie, const String& APriorite,
                                     Cardinal ANiveau, const String& ADetail,
                                     const String& AInformation) {
  Ecrire(ACategorie, APriorite, ANiveau, ADetail, AInformation, true);
}

void TJournalEvenementsHTML::Ecrire(const String& ACategorie, const String& APriorite,
                                    Cardinal ANiveau, const String& ADetail,
                                    const String& AInformation, bool ATestNiveau) {
  try {
    const auto it = FCategories.find(ACategorie);
    if (it == FCategories.end()) return;
    if (ATestNiveau && it->second->FNiveauActivation < ANiveau) return;
    OuvrirSiBesoin();
    const String processus = IntToStr(Systeme::NumeroProcessus());
    const TDateTime moment = JournalEvenements::Maintenant();
    if (FFlux->GetSize() > FTailleMax) Pivoter(processus, moment);
    FFlux->Seek(0, TSeekOrigin::soEnd);
    FEcrivain->EcrireTexte(LigneEvenement(processus, it->second->FNom, APriorite, AInformation,
                                          ADetail, FormatDateTime(u"ddddd", moment),
                                          FormatDateTime(u"hh:nn:ss:z", moment)));
  } catch (...) {
    // A journal never stops the program: the event is lost.
  }
}

void TJournalEvenementsHTML::Pivoter(const String& AProcessus, TDateTime AMoment) {
  const String sauvegarde = FDossier + FPrefixeSauvegarde + u"_" +
                            FormatDateTime(u"dd_mm_yy__hh_nn_ss_zzz", AMoment) + FExtension;
  Fermer();
  CopyFile(NomFichier(), sauvegarde, false);
  TFileStream(NomFichier(), fmCreate | fmShareDenyNone);
  FFlux = Construire<TFileStream>(NomFichier(), fmOpenReadWrite | fmShareDenyNone);
  FEcrivain =
      Construire<TFormateurTexte>(TEncoding::UTF8(), String(u"  "), String(), true, FFlux, true);
  FEcrivain->EcrireTexte(EntetePage());
  FEcrivain->EcrireTexte(LigneEvenement(
      AProcessus, FCategories[u"Interne"]->FNom, u"Informations", u"Taille maximale atteinte",
      u"Sauvegarde dans le fichier : " + sauvegarde, FormatDateTime(u"ddddd", AMoment),
      FormatDateTime(u"hh:nn:ss:z", AMoment)));
  SupprimerSauvegardeAncienne();
}

void TJournalEvenementsHTML::SupprimerSauvegardeAncienne() {
  struct TSauvegarde {
    String Nom;
    Int64 Secondes = 0;
    Int64 Nanosecondes = 0;
  };
  std::vector<TEntreeDossier> entrees;
  Systeme::ListerDossier(FDossier, entrees);
  std::vector<TSauvegarde> sauvegardes;
  for (const TEntreeDossier& e : entrees) {
    if (e.Genre != TypeEntreeDossier::tedFichier || e.EstLien || e.Nom.rfind(FPrefixeSauvegarde, 0) != 0) continue;
    TInfosFichier infos;
    Systeme::InfosFichier(FDossier + e.Nom, infos);
    sauvegardes.push_back({e.Nom, infos.ModificationSecondes, infos.ModificationNanosecondes});
  }
  if (static_cast<Integer>(sauvegardes.size()) <= FNombreMaxSauvegardes) return;
  // File systems do not all keep a creation time: the oldest is the one written first, its
  // name breaking ties (names hold the moment of the backup).
  const auto plusAncienne = std::min_element(sauvegardes.begin(), sauvegardes.end(), [](const TSauvegarde& a, const TSauvegarde& b) {
    if (a.Secondes != b.Secondes) return a.Secondes < b.Secondes;
    if (a.Nanosecondes != b.Nanosecondes) return a.Nanosecondes < b.Nanosecondes;
    return a.Nom < b.Nom;
  });
  DeleteFile(FDossier + plusAncienne->Nom);
}

void TJournalEvenementsHTML::DeclarerCategorie(const String& AIdent, const String& ANom,
                                               Cardinal ANiveauActivation,
                                               Cardinal ANiveauActivationMax, bool AObligatoire,
                                               const String& ADescription) {
  auto c = std::make_unique<TCategorie>();
  c->FIdent = AIdent;
  c->FNom = ANom;
  c->FDescription = ADescription;
  c->FObligatoire = AObligatoire;
  c->FNiveauActivation = ANiveauActivation;
  c->FNiveauActivationMax = ANiveauActivationMax;
  FCategories[AIdent] = std::move(c);
}

void TJournalEvenementsHTML::SetNiveau(const String& ACategorie, Cardinal ANiveau) {
  const auto it = FCategories.find(ACategorie);
  if (it != FCategories.end()) it->second->FNiveauActivation = ANiveau;
}

void TJournalEvenementsHTML::Afficher() {
  try {
    if (!FileExists(NomFichier())) {
      OuvrirSiBesoin();
      Fermer();
    }
    const String vue = IncludeTrailingPathDelimiter(FDossierVue) + FNom + u".html";
    if (!CopyFile(NomFichier(), vue, false)) return;
    if (const auto& o = JournalEvenements::DefinirProcedureOuverture({})) {
      JournalEvenements::DefinirProcedureOuverture(o);
      o(vue);
    } else {
      VerificateurIdentiteSerialiserDeserialiser::OuvrirAvecApplicationParDefaut(vue);
    }
  } catch (...) {
  }
}

// ---- System log ----

TEventLogger::TEventLogger(String ANomSource) : FNomSource(std::move(ANomSource)) {}

TEventLogger::~TEventLogger() = default;

void TEventLogger::LogMessage(const String& AMessage, TTypeEvenementJournal AType, Word,
                              Cardinal) {
  TPrioriteJournalSysteme priorite = TPrioriteJournalSysteme::Erreur;
  switch (AType) {
    case TTypeEvenementJournal::Erreur: priorite = TPrioriteJournalSysteme::Erreur; break;
    case TTypeEvenementJournal::Avertissement: priorite = TPrioriteJournalSysteme::Avertissement; break;
    case TTypeEvenementJournal::Information: priorite = TPrioriteJournalSysteme::Information; break;
    case TTypeEvenementJournal::SuccesAudit: priorite = TPrioriteJournalSysteme::SuccesSecurite; break;
    case TTypeEvenementJournal::EchecAudit: priorite = TPrioriteJournalSysteme::EchecSecurite; break;
  }
  const std::string ligne = StringToUtf8(AMessage);
  if (auto sortie = JournalEvenements::DefinirSortieSysteme({})) {
    JournalEvenements::DefinirSortieSysteme(sortie);
    sortie(static_cast<int>(priorite), ligne);
    return;
  }
  Systeme::EcrireJournalSysteme(StringToUtf8(FNomSource), priorite, ligne);
}

void TEventLogger::EcrireMessageErreur(const String& AMessage, Cardinal ANumero, Word ACategorie) {
  LogMessage(AMessage, TTypeEvenementJournal::Erreur, ACategorie, ANumero);
}
void TEventLogger::EcrireMessageAvertissement(const String& AMessage, Cardinal ANumero,
                                              Word ACategorie) {
  LogMessage(AMessage, TTypeEvenementJournal::Avertissement, ACategorie, ANumero);
}
void TEventLogger::EcrireMessageInformation(const String& AMessage, Cardinal ANumero,
                                            Word ACategorie) {
  LogMessage(AMessage, TTypeEvenementJournal::Information, ACategorie, ANumero);
}
void TEventLogger::EcrireMessageSuccesSecurite(const String& AMessage, Cardinal ANumero,
                                               Word ACategorie) {
  LogMessage(AMessage, TTypeEvenementJournal::SuccesAudit, ACategorie, ANumero);
}
void TEventLogger::EcrireMessageEchecSecurite(const String& AMessage, Cardinal ANumero,
                                              Word ACategorie) {
  LogMessage(AMessage, TTypeEvenementJournal::EchecAudit, ACategorie, ANumero);
}

TJournalEvenementsWindows::TJournalEvenementsWindows()
    : TObjetInterfacable(true),
      FCategories{{u"Divers", 1}, {u"Base", 2},         {u"Archivage", 3},  {u"Sauvegarde", 4},
                  {u"Analyse", 5}, {u"TacheDeFond", 6}, {u"AntiVirus", 7}, {u"Export", 8}},
      FLogger(CreerPossede<TEventLogger>(ChangeFileExt(ExtractFileName(ApplicationOrvane::CheminExecutable()), u" "))) {}

Cardinal TJournalEvenementsWindows::NumeroCategorie(const String& ANom) const {
  for (const auto& [nom, numero] : FCategories)
    if (nom == ANom) return numero;
  return 0;
}

TTypeEvenementJournal TJournalEvenementsWindows::TypeDePriorite(const String& APriorite) {
  if (APriorite == u"Anomalie") return TTypeEvenementJournal::Erreur;
  if (APriorite == u"EchecSecurite") return TTypeEvenementJournal::EchecAudit;
  if (APriorite == u"SuccesSecurite") return TTypeEvenementJournal::SuccesAudit;
  if (APriorite == u"Avertissement") return TTypeEvenementJournal::Avertissement;
  if (APriorite == u"Informations") return TTypeEvenementJournal::Information;
  return TTypeEvenementJournal::Erreur;
}

void TJournalEvenementsWindows::Ajouter(const String& ACategorie, const String& APriorite,
                                        Cardinal, const String& ADetail,
                                        const String& AInformation) {
  try {
    FLogger->AjouterClesDeRegistre(String());
    FLogger->LogMessage(ACategorie + u"\r\n" + AInformation + u"\r\n" + ADetail + u"\r\n",
                        TypeDePriorite(APriorite), 0, NumeroCategorie(ACategorie));
  } catch (...) {
  }
}

void TJournalEvenementsWindows::DeclarerCategorie(const String& AIdent, const String& ANom,
                                                  Cardinal, Cardinal, bool, const String&) {
  if (ANom.empty() || NumeroCategorie(AIdent) != 0) return;
  FCategories.emplace_back(ANom, static_cast<Cardinal>(FCategories.size()) + 1);
}

// ---- Dispatcher ----

TJournaux::TJournaux() : TObjetInterfacable(true) {}

void TJournaux::Initialiser() {
  FJournaux[0] = IPtr<IJournalEvenements>(Construire<TJournalEvenementsHTML>(String(), String(), String()));
  FJournaux[1] = IPtr<IJournalEvenements>(Construire<TJournalEvenementsWindows>());
}

void TJournaux::DefinirJournal(TypeGenreJournalEvenement AGenre, IJournalEvenements* AJournal) {
  FJournaux[static_cast<int>(AGenre)] = AJournal;
}

void TJournaux::Ajouter(const String& ACategorie, const String& APriorite, Cardinal ANiveau,
                        const String& ADetail, const String& AInformation) {
  for (int i = 0; i < 2; ++i)
    if (FJournaux[i] && FActifs[i]) FJournaux[i]->Ajouter(ACategorie, APriorite, ANiveau, ADetail, AInformation);
}

void TJournaux::DeclarerCategorie(const String& AIdent, const String& ANom,
                                  Cardinal ANiveauActivation, Cardinal ANiveauActivationMax,
                                  bool AObligatoire, const String& ADescription) {
  for (auto& j : FJournaux)
    if (j) j->DeclarerCategorie(AIdent, ANom, ANiveauActivation, ANiveauActivationMax, AObligatoire,
                                ADescription);
}

void TJournaux::SetNiveau(const String& ACategorie, Cardinal ANiveau) {
  for (auto& j : FJournaux)
    if (j) j->SetNiveau(ACategorie, ANiveau);
}

void TJournaux::SetActif(TypeGenreJournalEvenement AGenre, bool AActif) {
  FActifs[static_cast<int>(AGenre)] = AActif;
}

IPtr<IJournalEvenements> TJournaux::GetJournal(TypeGenreJournalEvenement AGenre) {
  return FJournaux[static_cast<int>(AGenre)];
}

void TJournaux::GetNomFichier(TypeGenreJournalEvenement AGenre, String& ANom) {
  ANom.clear();
  if (auto f = QueryAs<IJournalEvenementsFichier>(GetJournal(AGenre))) f->GetNomFichier(ANom);
}

TStream* TJournaux::GetFlux(TypeGenreJournalEvenement AGenre) {
  auto f = QueryAs<IJournalEvenementsFichier>(GetJournal(AGenre));
  return f ? f->GetFlux() : nullptr;
}

void TJournaux::Afficher(TypeGenreJournalEvenement AGenre) {
  if (auto j = GetJournal(AGenre)) j->Afficher();
}

}  // namespace ql

namespace ql {

// The page head: the style sheet, the scripts that collect the events written after it, the
// filter form and the sortable table. The body stays open: the events follow it.
const String& TJournalEvenementsHTML::EntetePage() {
  static const String entete = Utf8ToString(
      "\xEF\xBB\xBF<HTML>\r\n<HEAD>\r\n<META http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">\r\n"
      "<STYLE id=\"Style\">\r\n"
      "body{font-family:Arial,sans-serif;font-size:9pt}\r\n"
      "table{border-collapse:collapse}\r\n"
      ".titre,.titrebord{background:#4D4D4D;color:#FFFFFF;padding:2px 6px;cursor:pointer}\r\n"
      ".titrebord{border-right:1px solid #4D4D4D}\r\n"
      ".contenu,.contenuborddroit,.contenubordgauche{padding:2px 6px;border-bottom:1px solid #D9D9D9}\r\n"
      ".contenuborddroit{border-left:1px solid #D9D9D9}\r\n"
      ".contenubordgauche{border-right:1px solid #D9D9D9}\r\n"
      "</STYLE>\r\n"
      "<SCRIPT>\r\n"
      "var Evenements = [];\r\n"
      "function Moment (ADate, AHeure) {\r\n"
      "  var d = ADate.split (\"/\"), h = AHeure.split (\":\");\r\n"
      "  return new Date (+d[2], +d[1] - 1, +d[0], +h[0], +h[1], +h[2], +(h[3] || 0)).getTime ();\r\n"
      "}\r\n"
      "function AjouterEvenement (AProcessus, ACategorie, APriorite, AInformation, ADetail, ADate, AHeure) {\r\n"
      "  Evenements.push ({Processus: AProcessus, Categorie: ACategorie, Priorite: APriorite,\r\n"
      "    Information: AInformation, Detail: ADetail, Date: ADate, Heure: AHeure,\r\n"
      "    Moment: Moment (ADate, AHeure), Ordre: Evenements.length,\r\n"
      "    Cellules: [AProcessus, ACategorie, APriorite, AInformation, ADetail, ADate, AHeure]});\r\n"
      "}\r\n"
      "</SCRIPT>\r\n"
      "<SCRIPT>\r\n"
      "var Cle = \"Heure\";\r\n"
      "var Cles = {\"Heure\": \"Moment\", \"ProcessID\": \"Processus\", \"Cat\\u00e9gorie\": \"Categorie\",\r\n"
      "  \"Priorit\\u00e9\": \"Priorite\", \"Description\": \"Information\", \"D\\u00e9tail\": \"Detail\"};\r\n"
      "function Texte (s) { return document.createTextNode (s); }\r\n"
      "function Liste (AId, AChamp) {\r\n"
      "  var l = document.createElement (\"select\"), vus = {};\r\n"
      "  l.id = AId; l.appendChild (document.createElement (\"option\"));\r\n"
      "  for (var i = 0; i < Evenements.length; i++) {\r\n"
      "    var v = Evenements[i][AChamp];\r\n"
      "    if (!vus[v]) { vus[v] = 1; var o = document.createElement (\"option\"); o.value = v; o.appendChild (Texte (v)); l.appendChild (o); }\r\n"
      "  }\r\n"
      "  return l;\r\n"
      "}\r\n"
      "function Champ (AId, ATaille) { var c = document.createElement (\"input\"); c.id = AId; c.size = ATaille; return c; }\r\n"
      "function MomentFiltre (APrefixe, AFin) {\r\n"
      "  var j = document.getElementById (APrefixe + \"J\").value, m = document.getElementById (APrefixe + \"M\").value,\r\n"
      "      a = document.getElementById (APrefixe + \"A\").value, h = document.getElementById (APrefixe + \"H\").value,\r\n"
      "      n = document.getElementById (APrefixe + \"N\").value;\r\n"
      "  if (!j || !m || !a) return null;\r\n"
      "  if (!h) h = AFin ? 23 : 0; if (!n) n = AFin ? 59 : 0;\r\n"
      "  return new Date (2000 + +a, +m - 1, +j, +h, +n, AFin ? 59 : 0, AFin ? 999 : 0).getTime ();\r\n"
      "}\r\n"
      "function Afficher () {\r\n"
      "  var p = document.getElementById (\"FProcessus\").value, c = document.getElementById (\"FCategorie\").value,\r\n"
      "      r = document.getElementById (\"FPriorite\").value, d = MomentFiltre (\"D\", false), f = MomentFiltre (\"F\", true);\r\n"
      "  var champ = Cles[Cle], liste = Evenements.slice ();\r\n"
      "  liste.sort (function (a, b) {\r\n"
      "    if (champ == \"Moment\") { if (a.Moment != b.Moment) return b.Moment - a.Moment; }\r\n"
      "    else if (a[champ] != b[champ]) return a[champ] < b[champ] ? -1 : 1;\r\n"
      "    return a.Ordre - b.Ordre;\r\n"
      "  });\r\n"
      "  var t = document.createElement (\"table\"), ligne = t.insertRow (-1);\r\n"
      "  var titres = [\"ProcessID\", \"Cat\\u00e9gorie\", \"Priorit\\u00e9\", \"Description\", \"Detail\", \"Date\", \"Heure\"];\r\n"
      "  for (var i = 0; i < titres.length; i++) {\r\n"
      "    var th = document.createElement (\"th\"); th.className = i == titres.length - 1 ? \"titrebord\" : \"titre\";\r\n"
      "    th.appendChild (Texte (titres[i])); th.onclick = (function (n) { return function () { if (n == \"Detail\") n = \"D\\u00e9tail\"; if (n == \"Date\") n = \"Heure\"; Cle = n; Afficher (); }; }) (titres[i]);\r\n"
      "    ligne.appendChild (th);\r\n"
      "  }\r\n"
      "  var couleur = \"#F3F3F3\", precedent = null;\r\n"
      "  for (var k = 0; k < liste.length; k++) {\r\n"
      "    var e = liste[k];\r\n"
      "    if ((p && e.Processus != p) || (c && e.Categorie != c) || (r && e.Priorite != r)) continue;\r\n"
      "    if ((d !== null && e.Moment < d) || (f !== null && e.Moment > f)) continue;\r\n"
      "    if (precedent === null || e[champ] != precedent) couleur = couleur == \"#FFFFFF\" ? \"#F3F3F3\" : \"#FFFFFF\";\r\n"
      "    precedent = e[champ];\r\n"
      "    var l = t.insertRow (-1); l.style.background = couleur;\r\n"
      "    for (var n = 0; n < 7; n++) {\r\n"
      "      var td = l.insertCell (-1); td.className = n == 0 ? \"contenuborddroit\" : n == 6 ? \"contenubordgauche\" : \"contenu\";\r\n"
      "      td.appendChild (Texte (e.Cellules[n]));\r\n"
      "    }\r\n"
      "  }\r\n"
      "  var page = document.getElementById (\"Page\"); page.innerHTML = \"\"; page.appendChild (t);\r\n"
      "}\r\n"
      "function Initialisation () {\r\n"
      "  document.getElementById (\"DescriptionFiltres\").appendChild (Texte (\"Choisissez les filtres \\u00e0 appliquer sur les \\u00e9v\\u00e8nements du journal :\"));\r\n"
      "  var f = document.getElementById (\"TabReq\");\r\n"
      "  f.appendChild (Liste (\"FProcessus\", \"Processus\")); f.appendChild (Liste (\"FCategorie\", \"Categorie\"));\r\n"
      "  f.appendChild (Liste (\"FPriorite\", \"Priorite\"));\r\n"
      "  var ids = [\"J\", \"M\", \"A\", \"H\", \"N\"];\r\n"
      "  for (var b = 0; b < 2; b++) {\r\n"
      "    f.appendChild (Texte (b == 0 ? \" Du \" : \" au \"));\r\n"
      "    for (var i = 0; i < ids.length; i++) f.appendChild (Champ ((b == 0 ? \"D\" : \"F\") + ids[i], 2));\r\n"
      "  }\r\n"
      "  var v = document.createElement (\"button\"); v.appendChild (Texte (\"Valider\")); v.onclick = Afficher; f.appendChild (v);\r\n"
      "  document.getElementById (\"DescriptionAffichage\").appendChild (Texte (\"Liste des \\u00e9v\\u00e8nements correspondants aux filtres appliqu\\u00e9s :\"));\r\n"
      "  Afficher ();\r\n"
      "}\r\n"
      "</SCRIPT>\r\n"
      "</HEAD>\r\n"
      "<BODY onload=\"Initialisation ()\">\r\n"
      "<DIV id=\"DescriptionFiltres\"></DIV>\r\n<DIV id=\"TabReq\"></DIV>\r\n"
      "<DIV id=\"DescriptionAffichage\"></DIV>\r\n<DIV id=\"Page\"></DIV>\r\n"
      "<NOSCRIPT>Pour afficher le journal d'\xC3\xA9v\xC3\xA8nements vous devez activer le Javascript.</NOSCRIPT>");
  return entete;
}

}  // namespace ql
