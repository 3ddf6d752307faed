#include "engine/tables/CustomNetTable.h"

#include "foundation/serialization/SerialisationAuto.h"

namespace ql {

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
  // Objects of the stored form are not owned by the buffer: they are emptied, not freed.
  if (FSerialisateur) FSerialisateur->Vider(tampon->GetAdresseValeur(), false);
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
