#include "engine/tables/CustomNetTable.h"

#include <algorithm>
#include <cstring>

#include "foundation/serialization/SerialisationAuto.h"

namespace ql {

namespace CustomNetTable {
namespace {
// The raw runs of a serializer placed at `base`; false for anything but raw bytes and records of
// them.
bool DecrireTroncons(ISerialisateurParametre* s, Integer base,
                     std::vector<TCustomNetTable::TypeTronconOctets>& troncons) {
  if (auto* raw = dynamic_cast<TSerialisateurParametreRaw*>(s)) {
    const Integer taille = raw->GetTaille();
    if (taille <= 0) return true;
    if (!troncons.empty() && troncons.back().Position + troncons.back().Taille == base)
      troncons.back().Taille += taille;
    else
      troncons.push_back({base, taille});
    return true;
  }
  auto* record = dynamic_cast<TSerialisateurParametreRecord*>(s);
  if (!record || !record->GetChamps()) return false;
  for (Integer i = 0; i < record->GetChamps()->GetNombre(); ++i) {
    TInfoParametreServiceInvocable* champ = record->GetChamps()->GetParametre(i);
    if (!champ->GetSerialisateur() || !DecrireTroncons(champ->GetSerialisateur(), base + champ->GetPosition(), troncons))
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
      std::vector<TypeTronconOctets> troncons;
      if (CustomNetTable::DecrireTroncons(FSerialisateur.get(), 0, troncons)) {
        Int64 total = 0;
        for (const TypeTronconOctets& t : troncons) total += t.Taille;
        // Every run inside the buffer: anything else goes the generic way.
        const bool dedans = std::all_of(troncons.begin(), troncons.end(), [&](const TypeTronconOctets& t) {
          return t.Position >= 0 && Int64(t.Position) + t.Taille <= FSerialisateur->GetTaille();
        });
        if (dedans && total > 0) {
          FTronconsBruts = std::move(troncons);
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
  else if (FSerialisateur)
    FSerialisateur->Vider(tampon->GetAdresseValeur(), false);
  ConvertirVersFichier(article, tampon->GetAdresseValeur(), objet, texte, drapeau);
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
