#include "engine/tables/CustomNetTable.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>
#include <new>

#include "foundation/serialization/SerialisationAuto.h"

namespace ql {

// The raw runs of a stored record are copied as the machine holds them, and stored records are
// little-endian: on any other machine the copies would write files nobody else reads right.
static_assert(std::endian::native == std::endian::little,
              "raw record runs are copied in the machine's byte order, which must be little-endian");

namespace CustomNetTable {
namespace {
// The parts of a serializer placed at `base`: raw runs (adjacent ones joined) and strings;
// false for any other kind.
bool DecrireParties(ISerialisateurParametre* s, Integer base,
                    std::vector<TCustomNetTable::TypePartieArticle>& parties) {
  if (auto* raw = dynamic_cast<TSerialisateurParametreRaw*>(s)) {
    const Integer taille = raw->GetTaille();
    if (taille <= 0) return true;
    if (!parties.empty() && !parties.back().Chaine && parties.back().Position + parties.back().Taille == base)
      parties.back().Taille += taille;
    else
      parties.push_back({base, taille, false});
    return true;
  }
  if (dynamic_cast<TSerialisateurParametreString*>(s)) {
    parties.push_back({base, Integer(sizeof(String)), true});
    return true;
  }
  if (auto* fixe = dynamic_cast<TSerialisateurParametreTableauTailleFixe*>(s)) {
    TInfoParametreServiceInvocable* element = fixe->GetElement();
    if (!element || !element->GetSerialisateur()) return false;
    const Integer pas = element->GetSerialisateur()->GetTaille();
    for (Integer i = 0; i < fixe->GetNombreElements(); ++i)
      if (!DecrireParties(element->GetSerialisateur(), base + i * pas, parties)) return false;
    return true;
  }
  auto* record = dynamic_cast<TSerialisateurParametreRecord*>(s);
  if (!record || !record->GetChamps()) return false;
  for (Integer i = 0; i < record->GetChamps()->GetNombre(); ++i) {
    TInfoParametreServiceInvocable* champ = record->GetChamps()->GetParametre(i);
    if (!champ->GetSerialisateur() || !DecrireParties(champ->GetSerialisateur(), base + champ->GetPosition(), parties))
      return false;
  }
  return true;
}
}  // namespace
}  // namespace CustomNetTable

TCustomNetTable::TCustomNetTable(TObject* proprietaire, TOpenArray<Byte> version, String nom)
    : TCustomNetDonnee(proprietaire, std::move(nom)) {
  SetVersion(version);
}

TCustomNetTable::~TCustomNetTable() {
  if (FTampon && FSerialisateur) FSerialisateur->LibererConteneur(FTampon, false);
  FTampon = nullptr;
  FConteneurs.reset();
}

void TCustomNetTable::AfterConstruction() {
  TCustomNetDonnee::AfterConstruction();
  try {
    GetOptionsFormat(FOptions);
    CreerSerialisateur(FOptions, FSerialisateur);
    FConteneurs = CreerPossede<TGestionnaireConteneurs>();
    if (FSerialisateur) {
      const String nom = ClassName();
      FInfoTampon = CreerPossede<TInfoParametreServiceInvocable>(nom, nom, 0, Byte(0),
                                                                 FSerialisateur.get());
      FTampon = FConteneurs->GetOrCreate(FInfoTampon.get());
      std::vector<TypePartieArticle> parties;
      if (CustomNetTable::DecrireParties(FSerialisateur.get(), 0, parties)) {
        Int64 total = 0;
        bool chaines = false;
        for (const TypePartieArticle& p : parties) {
          if (!p.Chaine) total += p.Taille;
          chaines = chaines || p.Chaine;
        }
        // Every part inside the buffer: anything else goes the generic way.
        const bool dedans = std::all_of(parties.begin(), parties.end(), [&](const TypePartieArticle& p) {
          return p.Position >= 0 && Int64(p.Position) + p.Taille <= FSerialisateur->GetTaille();
        });
        if (dedans && chaines) {
          FPartiesArticle = std::move(parties);
        } else if (dedans && total > 0) {
          for (const TypePartieArticle& p : parties) FTronconsBruts.push_back({p.Position, p.Taille});
          FTailleTronconsBruts = Integer(total);
          FTailleTampon = FSerialisateur->GetTaille();
        }
      }
    }
  } catch (...) {
    // Construire cannot free an object whose construction throws; nothing refers to it yet.
    TObject::Free(this);
    throw;
  }
}

void TCustomNetTable::GetOptionsFormat(TypeOptionsFormat& options) {
  // The four options are the bytes of this constant in memory order (little-endian).
  constexpr Cardinal OptionsParDefaut = 0x00010100;
  options.ArticlesBruts = (OptionsParDefaut & 0xFF) != 0;
  options.MarqueursArticles = ((OptionsParDefaut >> 8) & 0xFF) != 0;
  options.SerialisateurType = ((OptionsParDefaut >> 16) & 0xFF) != 0;
  options.IgnorerArticlesVides = ((OptionsParDefaut >> 24) & 0xFF) != 0;
}

void TCustomNetTable::LireArticle(TConteneurParametre* tampon, void* article,
                                  IPtr<IErreur>& erreur, bool drapeau) {
  ConvertirDepuisFichier(tampon->GetAdresseValeur(), article, erreur, drapeau);
}

void TCustomNetTable::EcrireArticle(const void* article, TConteneurParametre* tampon,
                                    TObject* objet, const String& texte, bool drapeau) {
  // Objects of the stored form are not owned by the buffer: they are emptied, not freed. A
  // buffer of raw bytes only is emptied at once.
  if (!FTronconsBruts.empty())
    std::memset(tampon->GetAdresseValeur(), 0, std::size_t(FTailleTampon));
  else if (!FPartiesArticle.empty())
    ViderValeur(tampon->GetAdresseValeur());
  else if (FSerialisateur)
    FSerialisateur->Vider(tampon->GetAdresseValeur(), false);
  ConvertirVersFichier(article, tampon->GetAdresseValeur(), objet, texte, drapeau);
}

void TCustomNetTable::ViderValeur(void* stocke) {
  auto* valeur = static_cast<Byte*>(stocke);
  if (!FTronconsBruts.empty()) {
    std::memset(valeur, 0, std::size_t(FTailleTampon));
    return;
  }
  for (const TypePartieArticle& p : FPartiesArticle) {
    if (p.Chaine)
      reinterpret_cast<String*>(valeur + p.Position)->clear();
    else
      std::memset(valeur + p.Position, 0, std::size_t(p.Taille));
  }
}

void TCustomNetTable::EcrireArticleValeur(const void* article, void* stocke) {
  ViderValeur(stocke);
  ConvertirVersFichier(article, stocke, nullptr, String(), false);
}

void TCustomNetTable::CopierValeur(const void* source, void* cible) const {
  const auto* de = static_cast<const Byte*>(source);
  auto* vers = static_cast<Byte*>(cible);
  for (const TypeTronconOctets& t : FTronconsBruts)
    std::memcpy(vers + t.Position, de + t.Position, std::size_t(t.Taille));
  for (const TypePartieArticle& p : FPartiesArticle) {
    if (p.Chaine)
      *reinterpret_cast<String*>(vers + p.Position) = *reinterpret_cast<const String*>(de + p.Position);
    else
      std::memcpy(vers + p.Position, de + p.Position, std::size_t(p.Taille));
  }
}

// ---- TValeurArticleStocke ----

TValeurArticleStocke::TValeurArticleStocke(const TCustomNetTable& table) {
  const auto& parties = table.GetPartiesArticle();
  FChaines.reserve(std::size_t(std::count_if(parties.begin(), parties.end(), [](const auto& p) { return p.Chaine; })));
  for (const TCustomNetTable::TypePartieArticle& p : parties)
    if (p.Chaine) FChaines.push_back(p.Position);
  const Integer taille = table.GetSerialisateur() ? table.GetSerialisateur()->GetTaille() : 0;
  const std::size_t blocs = (std::size_t(std::max(taille, 1)) + sizeof(std::max_align_t) - 1) / sizeof(std::max_align_t);
  // Zeroed byte by byte (a value-initialised max_align_t keeps its padding): the raw parts as a
  // fresh container holds them; then the strings, which cannot throw.
  FOctets.reset(new std::max_align_t[blocs]);
  std::memset(FOctets.get(), 0, blocs * sizeof(std::max_align_t));
  for (const Integer position : FChaines) ::new (static_cast<Byte*>(Adresse()) + position) String();
}

TValeurArticleStocke::~TValeurArticleStocke() {
  for (const Integer position : FChaines)
    std::destroy_at(reinterpret_cast<String*>(static_cast<Byte*>(Adresse()) + position));
}

Integer TCustomNetTable::TailleArticleFichier() {
  return FSerialisateur ? FSerialisateur->GetTaille() : 0;
}

void TCustomNetTable::CreerSerialisateurChamp(const String& nomChamp, PTypeInfo type,
                                              Integer taille,
                                              IPtr<ISerialisateurParametre>& serialisateur) {
  serialisateur = nullptr;
  if (type) SerialisationAuto::CreerSerialisateurParametre(nomChamp, type, false, serialisateur,
                                                           nullptr);
  if (!serialisateur)
    serialisateur = IPtr<ISerialisateurParametre>(Construire<TSerialisateurParametreRaw>(taille));
}

void TCustomNetTable::CreerSerialisateurTableauOuvert(
    const String& nomChamp, PTypeInfo typeElement, bool drapeau,
    IPtr<ISerialisateurParametre>& serialisateur, IInfosADeclarer* declarations) {
  SerialisationAuto::CreerSerialisateurTableauOuvert(nomChamp, typeElement, drapeau, serialisateur,
                                                     declarations);
}

}  // namespace ql
