#include "engine/base/VerificateurIdentiteSerialiserDeserialiser.h"


#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <thread>
#include <utility>
#include <vector>

#include "engine/base/NetBase.h"
#include "engine/base/NetXi.h"
#include "foundation/serialization/BinaryFormatter.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/MessageBox.h"
#include "platform/rtl/Streams.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Systeme.h"

extern char** environ;

namespace ql {

namespace VerificateurIdentiteSerialiserDeserialiser {

namespace {

constexpr StringView ExtensionRapport = u".verificateurDeserialiserSerialiser.txt";
constexpr StringView QuestionReinitialiser =
    u"Voulez-vous réinitialiser la mémorisation des tables vides ?";

String& FichierDefini() {
  static String fichier;
  return fichier;
}

bool AffichageDisponible() {
  const char* x = std::getenv("DISPLAY");
  const char* w = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (w && *w);
}

void OuvertureParDefaut(const String& fichier) {
  if (AffichageDisponible()) OuvrirAvecApplicationParDefaut(fichier);
}

TProcedureOuverture& Ouverture() {
  static TProcedureOuverture procedure;
  return procedure;
}

// The tables' record counts by name, in the order they were first seen.
std::vector<std::pair<String, Integer>>& Memorisation() {
  static std::vector<std::pair<String, Integer>> memorisation;
  return memorisation;
}

std::pair<String, Integer>* Memorise(const String& nom) {
  for (auto& entree : Memorisation())
    if (entree.first == nom) return &entree;
  return nullptr;
}

// A stored-form container of the table file's record serializer.
class TFormeFichier {
 public:
  TFormeFichier(ISerialisateurParametre* serialisateur, const String& nom)
      : FSerialisateur(serialisateur),
        FConteneurs(CreerPossede<TGestionnaireConteneurs>()),
        FInfo(CreerPossede<TInfoParametreServiceInvocable>(nom, nom, 0, Byte(0), serialisateur)),
        FConteneur(FConteneurs->GetOrCreate(FInfo.get())) {}
  ~TFormeFichier() { FSerialisateur->LibererConteneur(FConteneur, false); }
  TFormeFichier(const TFormeFichier&) = delete;
  TFormeFichier& operator=(const TFormeFichier&) = delete;

  TConteneurParametre* Get() const { return FConteneur; }

  // The stored form through a binary formatter (UTF-8).
  std::vector<Byte> Octets() const {
    TMemoryStream flux;
    {
      const IPtr<IFormatter> formateur(
          Construire<TBinaryFormatter>(TEncoding::UTF8(), true, &flux, false));
      FSerialisateur->SerialiserValeur(FConteneur, formateur.get(), true);
    }
    return std::vector<Byte>(flux.Memory(), flux.Memory() + flux.GetSize());
  }
  void Lire(const std::vector<Byte>& octets) {
    TMemoryStream flux;
    flux.Write(octets.data(), Int64(octets.size()));
    flux.SetPosition(0);
    const IPtr<IFormatter> formateur(
        Construire<TBinaryFormatter>(TEncoding::UTF8(), true, &flux, false));
    FSerialisateur->DeserialiserValeur(FConteneur, formateur.get(), true);
  }

 private:
  IPtr<ISerialisateurParametre> FSerialisateur;
  Possede<TGestionnaireConteneurs> FConteneurs;
  Possede<TInfoParametreServiceInvocable> FInfo;
  TConteneurParametre* FConteneur;
};

class TArticleMemoire {
 public:
  explicit TArticleMemoire(TXi* table) : FTable(table), FArticle(table->AllouerBufferTmp(true)) {}
  ~TArticleMemoire() { FTable->LibererBufferTmp(FArticle); }
  TArticleMemoire(const TArticleMemoire&) = delete;
  TArticleMemoire& operator=(const TArticleMemoire&) = delete;
  void* Get() const { return FArticle; }

 private:
  TXi* FTable;
  void* FArticle;
};

// One record: memory → A → memory → B, A and B compared; then A → bytes → C → bytes, the two
// byte images compared. Converter errors show in the comparisons.
void VerifierArticle(TNetXi& netXi, ISerialisateurParametre* serialisateur, Cardinal numero,
                     std::vector<String>& rapport) {
  TXiClientServeur_* table = netXi.GetTable();
  const String nom = netXi.GetNom();
  const String nomClasse = netXi.ClassName();
  TFormeFichier a(serialisateur, nomClasse);
  netXi.EcrireArticle(table->ContenuDe(numero), a.Get(), nullptr, String(), false);
  TArticleMemoire memoire(table);
  IPtr<IErreur> erreur;
  netXi.LireArticle(a.Get(), memoire.Get(), erreur, false);
  TFormeFichier b(serialisateur, nomClasse);
  netXi.EcrireArticle(memoire.Get(), b.Get(), nullptr, String(), false);
  // Stored forms are compared by their bytes on the wire: in memory they may hold texts and
  // arrays whose storage differs between two equal values.
  const std::vector<Byte> octetsA = a.Octets();
  if (octetsA != b.Octets())
    rapport.push_back(Format(
        u"Erreur comparaison NetArticle dans la table %s - NumeroArticle = %d", {nom, numero}));
  TFormeFichier c(serialisateur, nomClasse);
  c.Lire(octetsA);
  if (octetsA != c.Octets())
    rapport.push_back(Format(
        u"Erreur comparaison persistance dans la table %s - NumeroArticle = %d", {nom, numero}));
}

void VerifierTable(TNetXi& netXi, std::vector<String>& rapport) {
  const String nom = netXi.GetNom();
  const Integer nombre = Integer(netXi.NombreArticles());
  std::pair<String, Integer>* entree = Memorise(nom);
  if (nombre == 0) {
    if (!entree) Memorisation().emplace_back(nom, 0);
    return;
  }
  if (entree)
    entree->second = nombre;
  else
    Memorisation().emplace_back(nom, nombre);
  ISerialisateurParametre* serialisateur = netXi.GetSerialisateur();
  std::vector<Cardinal> numeros;
  netXi.ListeNumeros(numeros);
  for (const Cardinal numero : numeros) {
    try {
      if (!serialisateur || !netXi.GetTable())
        throw EInvalidOperation(u"Aucun sérialiseur d'article");
      VerifierArticle(netXi, serialisateur, numero, rapport);
    } catch (const std::exception& e) {
      rapport.push_back(Format(u"Exception dans la table %s = %s", {nom, MessageException(e)}));
    }
  }
}

void Enregistrer(const std::vector<String>& lignes, const String& fichier) {
  std::string texte;
  for (const String& ligne : lignes) {
    texte += StringToUtf8(ligne);
    texte += '\n';
  }
  TMemoryStream flux;
  flux.Write(texte.data(), Int64(texte.size()));
  flux.SaveToFile(fichier);
}

}  // namespace

String FichierRapport() {
  if (!FichierDefini().empty()) return FichierDefini();
  String programme = Systeme::FichierProgramme();
  if (programme.empty()) programme = u"quillary";
  return ChangeFileExt(programme, ExtensionRapport);
}

void DefinirFichierRapport(const String& AFichier) { FichierDefini() = AFichier; }

TProcedureOuverture DefinirProcedureOuverture(TProcedureOuverture AProcedure) {
  std::swap(Ouverture(), AProcedure);
  return AProcedure;
}

void OuvrirAvecApplicationParDefaut(const String& AFichier) {
  // An absolute path can never be taken for an option of the program.
  const std::string chemin = CheminSysteme(ExpandFileName(AFichier));
  const std::string programme = "xdg-open";
  const int code = Systeme::LancerProgramme(programme, {chemin});
  if (code != 0)
    throw EOSError(Format(u"Impossible d'ouvrir le fichier %s (%s) : %s",
                          {AFichier, Utf8ToString(programme), Systeme::MessageErreur(code)}));
}

}  // namespace VerificateurIdentiteSerialiserDeserialiser

using namespace VerificateurIdentiteSerialiserDeserialiser;

void TIdentiteSerialiserDeserialiser::Verifier(TNetBase* ABase) {
  if (!Memorisation().empty() &&
      MessageBox::Afficher(u"", QuestionReinitialiser, MB_ICONQUESTION | MB_YESNO) == IDYES)
    Memorisation().clear();

  std::vector<String> rapport;
  if (ABase)
    for (Integer i = 0; i < ABase->GetNombreTables(); ++i)
      if (TNetXi* netXi = ABase->GetTable(i)) VerifierTable(*netXi, rapport);

  const String separateur(57, u'*');
  rapport.push_back(separateur);
  if (!Memorisation().empty()) {
    Integer vides = 0;
    for (const auto& [nom, nombre] : Memorisation())
      if (nombre == 0) {
        rapport.push_back(Format(u"Aucun article dans la table %s", {nom}));
        ++vides;
      }
    rapport.push_back(separateur);
    rapport.push_back(Format(u"%d tables vides", {vides}));
  }

  const String fichier = FichierRapport();
  Enregistrer(rapport, fichier);
  if (Ouverture())
    Ouverture()(fichier);
  else
    OuvertureParDefaut(fichier);
}

}  // namespace ql
