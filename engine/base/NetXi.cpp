#include "engine/base/NetXi.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>
#include <exception>
#include <memory>

#include "foundation/values/LeverErreur.h"
#include "engine/base/NetBase.h"
#include "engine/base/NetFormatter.h"
#include "engine/journal/NetResultat.h"
#include "engine/journal/NetSessionDeTravail.h"
#include "engine/tables/BaseXi.h"
#include "foundation/values/NetException.h"
#include "foundation/serialization/Formatter.h"
#include "platform/rtl/MessagesExceptions.h"
#include "platform/rtl/OctetsLE.h"
#include "platform/rtl/Streams.h"
#include "platform/rtl/SysUtils.h"

namespace ql {

// The raw runs of a stored record are copied as the machine holds them, and stored records are
// little-endian: on any other machine the copies would write files nobody else reads right.
static_assert(std::endian::native == std::endian::little,
              "raw record runs are copied in the machine's byte order, which must be little-endian");

namespace {

using CustomNetDonnee::AjouterErreurAuResultat;

IPtr<IErreur> NouvelleErreurNetXi(const String& message) {
  return IPtr<IErreur>(Construire<TErreur>(message));
}

// The error becomes the variable when it is still nil, otherwise one more of its sub-results.
void Cumuler(IPtr<IErreur>& cumul, IErreur* erreur) {
  if (!erreur) return;
  if (!cumul)
    cumul = erreur;
  else
    cumul->AjouterResultat(erreur);
}


Cardinal LireIdent(const TXiClientServeur_* table, const void* article) {
  if (!table->IndexIdent()) return 0;
  Cardinal ident;
  std::memcpy(&ident, static_cast<const Byte*>(article) + table->OffsetIdent(), sizeof ident);
  return ident;
}

void EcrireIdent(const TXiClientServeur_* table, void* article, Cardinal ident) {
  std::memcpy(static_cast<Byte*>(article) + table->OffsetIdent(), &ident, sizeof ident);
}

// The text of the hook that refused the table's last change, when the last status is `statut`.
String TexteRefus(const TXiClientServeur_* table, Integer statut) {
  if (table->DernierStatut() != statut || !table->HookRefusant()) return {};
  if (const auto* index = dynamic_cast<const TIndexXi*>(table->HookRefusant()))
    return index->ToString();
  return table->HookRefusant()->ClassName();
}

// A scratch record of the table, given back whatever happens.
class TArticleTemporaire {
 public:
  explicit TArticleTemporaire(TXi* table)
      : FTable(table), FArticle(table->AllouerBufferTmp(true)) {}
  ~TArticleTemporaire() { FTable->LibererBufferTmp(FArticle); }
  TArticleTemporaire(const TArticleTemporaire&) = delete;
  TArticleTemporaire& operator=(const TArticleTemporaire&) = delete;
  void* Get() const { return FArticle; }

 private:
  TXi* FTable;
  void* FArticle;
};

}  // namespace

namespace NetXi {

TCodeurChaines::TCodeurChaines(const TEncoding* encodage) : FEncodage(encodage) {
  if (encodage == TEncoding::UTF8())
    FGenre = TypeGenre::Utf8;
  else if (const auto* m = dynamic_cast<const TMBCSEncoding*>(encodage); m && m->GetCodePage() == CodePage::Windows1252)
    FGenre = TypeGenre::Latin;
}

bool TCodeurChaines::Direct(StringView s) const {
  switch (FGenre) {
    case TypeGenre::Utf8:
      // Surrogates (pairs or not) are left to the encoding object.
      return std::none_of(s.begin(), s.end(), [](Char c) { return c >= 0xD800 && c < 0xE000; });
    case TypeGenre::Latin:
      // The characters windows-1252 shares with Latin-1, one byte each.
      return std::all_of(s.begin(), s.end(), [](Char c) { return c < 0x80 || (c >= 0xA0 && c <= 0xFF); });
    default:
      return false;
  }
}

std::size_t TCodeurChaines::Taille(StringView s) const {
  if (!Direct(s)) return FEncodage->GetBytes(s).size();
  if (FGenre == TypeGenre::Latin) return s.size();
  std::size_t n = 0;
  for (const Char c : s) n += c < 0x80 ? 1 : (c < 0x800 ? 2 : 3);
  return n;
}

Byte* TCodeurChaines::Ecrire(StringView s, Byte* o) const {
  if (!Direct(s)) {
    const std::string octets = FEncodage->GetBytes(s);
    std::memcpy(o, octets.data(), octets.size());
    return o + octets.size();
  }
  for (const Char c : s) {
    if (c < 0x80 || FGenre == TypeGenre::Latin) {
      *o++ = Byte(c);
    } else if (c < 0x800) {
      *o++ = Byte(0xC0 | c >> 6);
      *o++ = Byte(0x80 | (c & 0x3F));
    } else {
      *o++ = Byte(0xE0 | c >> 12);
      *o++ = Byte(0x80 | ((c >> 6) & 0x3F));
      *o++ = Byte(0x80 | (c & 0x3F));
    }
  }
  return o;
}

void TCodeurChaines::Lire(const Byte* o, std::size_t n, String& s) const {
  // ASCII in UTF-8, and the bytes windows-1252 shares with Latin-1, are their characters.
  const bool direct =
      (FGenre == TypeGenre::Utf8 && std::all_of(o, o + n, [](Byte b) { return b < 0x80; })) ||
      (FGenre == TypeGenre::Latin && std::all_of(o, o + n, [](Byte b) { return b < 0x80 || b >= 0xA0; }));
  if (!direct) {
    s = FEncodage->GetString(std::string_view(reinterpret_cast<const char*>(o), n));
    return;
  }
  s.resize(n);
  for (std::size_t i = 0; i < n; ++i) s[i] = Char(o[i]);
}

}  // namespace NetXi

// --- TNetXi ------------------------------------------------------------------------------------

TNetXi::TNetXi(TNetBase* base, TOpenArray<Byte> version, String nom, TXiClientServeur_* table,
               TBaseXi* tables)
    : TCustomNetTable(base, version, std::move(nom)),
      FTable(table),
      FBaseXi(tables),
      FNetBase(base) {
  if (base) FSessionDeTravail = QueryAs<ISessionDeTravail>(base).get();
}

TNetXi::~TNetXi() = default;

// Detached before the memory check of the destruction: the table holds a counted reference to
// its persistence handler, which would keep this object's memory for ever.
void TNetXi::BeforeDestruction() {
  Detacher();
  TCustomNetTable::BeforeDestruction();
}

void TNetXi::Detacher() {
  if (FAttache && FTable) {
    IPtr<IPersistanceXi> actuel;
    FTable->GetGestionnaireCS(actuel);
    if (actuel && MemeObjet(actuel.get(), static_cast<IPersistanceXi*>(this))) {
      actuel = nullptr;
      FTable->SetGestionnaireCS(nullptr);
    }
  }
}

void TNetXi::AfterConstruction() {
  TCustomNetTable::AfterConstruction();
  // A copy of a base reads the tables of another base: it must not take them over.
  if (FTable && !EtatBase(EtatsNetBase::Copie)) {
    FTable->SetGestionnaireCS(this);
    FAttache = true;
  }
}

bool TNetXi::EtatBase(Cardinal masque) const {
  return FNetBase && (FNetBase->GetOptions() & masque) != 0;
}

void TNetXi::ActiverEnvoiPartiel() { FIdentsEnvoi.Vider(); }

void TNetXi::DesactiverEnvoiPartiel() { FIdentsEnvoi.Vider(); }

String TNetXi::NomAffiche() { return FTable ? FTable->ClassName() : String(); }

Cardinal TNetXi::NombreArticles() { return FTable ? Cardinal(FTable->NombreArticles()) : 0; }

void TNetXi::TexteArticleInexistant(String& texte) {
  texte = Format(u"Article inexistant %s (%s)", {GetNom(), ClassName()});
}

void TNetXi::ListeNumeros(std::vector<Cardinal>& numeros) {
  numeros = FTable ? FTable->ListeNumerosArticles() : std::vector<Cardinal>{};
}

bool TNetXi::EstArticleVide(TConteneurParametre* tampon) {
  if (!GetOptions().IgnorerArticlesVides || !tampon || !tampon->GetAdresseValeur()) return false;
  const auto* octets = static_cast<const Byte*>(tampon->GetAdresseValeur());
  const Integer taille = TailleArticleFichier();
  for (Integer i = 0; i < taille; ++i)
    if (octets[i] != 0xFF) return false;
  return true;
}

void TNetXi::AjouterErreurConversionDeserialisation(const String& message, IPtr<IErreur>& erreur) {
  AjouterErreurAuResultat(NouvelleErreurNetXi(message).get(), erreur,
                          u"Erreur conversion déserialisation %s (%s)", {GetNom(), ClassName()});
}

void TNetXi::AjouterErreurConversionSerialisation(const String& message, IPtr<IErreur>& erreur) {
  AjouterErreurAuResultat(NouvelleErreurNetXi(message).get(), erreur,
                          RS_ErreurConversionSerialisation, {GetNom()});
}

// --- Stored records ------------------------------------------------------------------------------

void TNetXi::LireArticleFichier(IFormatter* lecteur, TConteneurParametre* tampon) {
  try {
    if (GetOptions().ArticlesBruts) {
      if (GetSerialisateur()) GetSerialisateur()->Vider(tampon->GetAdresseValeur(), false);
      LireBlocArticle(lecteur, tampon->GetAdresseValeur());
    } else if (!LireTronconsEnMemoire(lecteur, tampon->GetAdresseValeur())) {
      GetSerialisateur()->DeserialiserValeur(tampon, lecteur, true);
    }
  } catch (std::exception& e) {
    EExceptionLectureFichier ex;
    ex.SetMessage(MessageException(e));
    throw ex;
  }
}

bool TNetXi::LireTronconsEnMemoire(IFormatter* lecteur, void* valeur) {
  if (!FMemoireBrute || lecteur->GetFlux() != FMemoireBrute) return false;
  const Int64 position = FMemoireBrute->GetPosition();
  if (position < 0 || position > FMemoireBrute->GetSize()) return false;
  const Byte* source = FMemoireBrute->Memory() + position;
  const Int64 reste = FMemoireBrute->GetSize() - position;
  if (!GetPartiesArticle().empty()) {
    // Short of bytes or a wrong count: the generic path reports it as it always does.
    const Int64 taille = MesurerParties(source, reste);
    if (taille < 0) return false;
    DecoderParties(source, valeur);
    FMemoireBrute->Seek(taille, TSeekOrigin::soCurrent);
    return true;
  }
  if (GetTronconsBruts().empty() || reste < GetTailleTronconsBruts()) return false;
  for (const TypeTronconOctets& t : GetTronconsBruts()) {
    std::memcpy(static_cast<Byte*>(valeur) + t.Position, source, std::size_t(t.Taille));
    source += t.Taille;
  }
  FMemoireBrute->Seek(GetTailleTronconsBruts(), TSeekOrigin::soCurrent);
  return true;
}

Int64 TNetXi::MesurerParties(const Byte* o, Int64 reste) const {
  Int64 taille = 0;
  for (const TypePartieArticle& p : GetPartiesArticle()) {
    if (!p.Chaine) {
      taille += p.Taille;
      if (taille > reste) return -1;
      continue;
    }
    if (reste - taille < Int64(sizeof(Cardinal))) return -1;
    // A writer never stores a negative count, nor more bytes than follow it.
    const Integer n = Integer(PrendreLE<Cardinal>(o + taille));
    taille += Int64(sizeof(Cardinal));
    if (n < 0 || n > reste - taille) return -1;
    taille += n;
  }
  return taille;
}

void TNetXi::DecoderParties(const Byte* o, void* valeur) const {
  auto* cible = static_cast<Byte*>(valeur);
  for (const TypePartieArticle& p : GetPartiesArticle()) {
    if (!p.Chaine) {
      std::memcpy(cible + p.Position, o, std::size_t(p.Taille));
      o += p.Taille;
      continue;
    }
    const auto n = std::size_t(PrendreLE<Cardinal>(o));
    o += sizeof(Cardinal);
    FCodeur.Lire(o, n, *reinterpret_cast<String*>(cible + p.Position));
    o += n;
  }
}

Int64 TNetXi::TailleParties(const void* valeur, const NetXi::TCodeurChaines& codeur) const {
  const auto* source = static_cast<const Byte*>(valeur);
  Int64 taille = 0;
  for (const TypePartieArticle& p : GetPartiesArticle())
    taille += p.Chaine ? Int64(sizeof(Cardinal)) +
                             Int64(codeur.Taille(*reinterpret_cast<const String*>(source + p.Position)))
                       : Int64(p.Taille);
  return taille;
}

Byte* TNetXi::EncoderParties(const void* valeur, Byte* o, const NetXi::TCodeurChaines& codeur) const {
  const auto* source = static_cast<const Byte*>(valeur);
  for (const TypePartieArticle& p : GetPartiesArticle()) {
    if (!p.Chaine) {
      std::memcpy(o, source + p.Position, std::size_t(p.Taille));
      o += p.Taille;
      continue;
    }
    Byte* debut = o + sizeof(Cardinal);
    Byte* fin = codeur.Ecrire(*reinterpret_cast<const String*>(source + p.Position), debut);
    PoserLE<Cardinal>(o, Cardinal(fin - debut));
    o = fin;
  }
  return o;
}

void TNetXi::EcrireArticleFichier(IFormatter* ecrivain, TConteneurParametre* tampon) {
  try {
    if (GetOptions().ArticlesBruts) {
      EcrireBlocArticle(ecrivain, tampon->GetAdresseValeur());
    } else if (FEcritureBrute == ecrivain) {
      // The raw runs or parts side by side, moved in one write.
      EncoderDans(tampon->GetAdresseValeur(), FCodeur, FOctetsBruts);
      ecrivain->EcrireOctets(FOctetsBruts.data(), Integer(FOctetsBruts.size()));
    } else {
      GetSerialisateur()->SerialiserValeur(tampon, ecrivain, true);
    }
  } catch (std::exception& e) {
    EExceptionEcritureFichier ex;
    ex.SetMessage(MessageException(e));
    throw ex;
  }
}

void TNetXi::CapturerArticle(Cardinal numero, Cardinal& ident, TConteneurParametre* conteneur) {
  if (const void* article = ArticleACapturer(numero, ident)) EcrireArticle(article, conteneur, nullptr, String(), false);
}

void TNetXi::EncoderDans(const void* valeur, const NetXi::TCodeurChaines& codeur, std::vector<Byte>& octets) const {
  if (!GetPartiesArticle().empty()) {
    octets.resize(std::size_t(TailleParties(valeur, codeur)));
    EncoderParties(valeur, octets.data(), codeur);
    return;
  }
  octets.resize(std::size_t(GetTailleTronconsBruts()));
  Byte* cible = octets.data();
  for (const TypeTronconOctets& t : GetTronconsBruts()) {
    std::memcpy(cible, static_cast<const Byte*>(valeur) + t.Position, std::size_t(t.Taille));
    cible += t.Taille;
  }
}

void TNetXi::EncoderValeur(const void* valeur, const TEncoding* encodage, std::vector<Byte>& octets) {
  if (encodage != FEncodageJournal) {
    FCodeurJournal = NetXi::TCodeurChaines(encodage);
    FEncodageJournal = encodage;
  }
  EncoderDans(valeur, FCodeurJournal, octets);
}

const void* TNetXi::ArticleACapturer(Cardinal numero, Cardinal& ident) const {
  ident = 0;
  if (!FTable || !FTable->ArticleExiste(numero)) return nullptr;
  const void* article = FTable->ContenuDe(numero);
  ident = LireIdent(FTable, article);
  return article;
}

void TNetXi::CapturerValeur(Cardinal numero, Cardinal& ident, void* stocke) {
  if (const void* article = ArticleACapturer(numero, ident)) EcrireArticleValeur(article, stocke);
}

void TNetXi::LireArticleFormatter(void* article, IFormatter* formatter) {
  LireArticleFichier(formatter, GetTampon());
  IPtr<IErreur> erreur;
  LireArticle(GetTampon(), article, erreur, false);
  if (erreur) erreur->Declencher();
}

void TNetXi::EcrireArticleFormatter(const void* article, IFormatter* formatter) {
  EcrireArticle(article, GetTampon(), nullptr, String(), false);
  EcrireArticleFichier(formatter, GetTampon());
}

// --- Writing -------------------------------------------------------------------------------------

void TNetXi::Serialiser(IFormatter* formateur, TClasseFormatSerialisation format) {
  if (GetEnvoiPartiel()) {
    // Only the identifiers that still have a record are written: the header must announce
    // exactly the records that follow.
    Integer nombre = 0;
    if (FTable)
      for (Integer i = 0; i < FIdentsEnvoi.Count(); ++i)
        if (FTable->NumeroDepuisIdent(FIdentsEnvoi.GetItem(i)) != 0) ++nombre;
    FNombreArticlesEntete = nombre;
  } else {
    FNombreArticlesEntete = Integer(NombreArticles());
  }
  TCustomNetTable::Serialiser(formateur, format);
}

void TNetXi::EcrireContenu(IFormatter* formateur, IPtr<IErreur>& erreur) {
  erreur = nullptr;
  if (!FTable) return;
  const String entete = Format(u"Erreur écriture données de la table %s", {GetNom()});
  std::vector<Cardinal> numeros;
  if (GetEnvoiPartiel()) {
    for (Integer i = 0; i < FIdentsEnvoi.Count(); ++i)
      if (const Cardinal n = FTable->NumeroDepuisIdent(FIdentsEnvoi.GetItem(i)))
        numeros.push_back(n);
  } else {
    numeros =
        FTable->IndexIdent() ? FTable->ListeNumerosParIdent() : FTable->ListeNumerosArticles();
  }
  struct TFinEcriture {
    TNetXi& Xi;
    ~TFinEcriture() { Xi.FEcritureBrute = nullptr; }
  } fin{*this};
  auto* netFormateur = dynamic_cast<TNetFormatter*>(formateur);
  const bool parties = !GetPartiesArticle().empty();
  FEcritureBrute = (!GetTronconsBruts().empty() || parties) && netFormateur ? formateur : nullptr;
  if (FEcritureBrute) FCodeur = NetXi::TCodeurChaines(netFormateur->GetEncoding());
  Integer ecrits = 0;
  auto* memoire = FEcritureBrute && !GetOptions().ArticlesBruts ? dynamic_cast<TMemoryStream*>(formateur->GetFlux())
                                                                : nullptr;
  if (memoire && memoire->GetPosition() == memoire->GetSize()) {
    if (parties)
      EcrirePartiesEnMemoire(*memoire, numeros, erreur, entete);
    else
      EcrireContenuEnMemoire(*memoire, numeros, erreur, entete);
    ecrits = Integer(numeros.size());
  } else {
    for (const Cardinal n : numeros) {
      IPtr<IErreur> erreurArticle;
      EcrireUnArticle(formateur, n, erreurArticle);
      AjouterErreurAuResultat(erreurArticle.get(), erreur, entete);
      ++ecrits;
    }
  }
  if (ecrits != FNombreArticlesEntete) {
    if (!erreur) erreur = NouvelleErreurNetXi(entete);
    EExceptionEcritureFichier e;
    e.AjouterResultatParent(erreur.get());
    throw e;
  }
}

bool TNetXi::ConvertirPourEcriture(Cardinal numero, IPtr<IErreur>& erreur) {
  erreur = nullptr;
  if (!FTable->ArticleExiste(numero)) {
    erreur = NouvelleErreurNetXi(u"Demande écriture article inexistant");
    return false;
  }
  try {
    EcrireArticle(FTable->ContenuDe(numero), GetTampon(), nullptr, String(), false);
    return true;
  } catch (EExceptionSerialisationArticle& e) {
    erreur = NouvelleErreurNetXi(e.Message());
  } catch (std::exception& e) {
    erreur = NouvelleErreurNetXi(u"Exception = " + MessageException(e));
  }
  return false;
}

void TNetXi::EcrireContenuEnMemoire(TMemoryStream& memoire, const std::vector<Cardinal>& numeros,
                                    IPtr<IErreur>& erreur, const String& entete) {
  const bool marqueurs = GetOptions().MarqueursArticles;
  const std::size_t taille = std::size_t(GetTailleTronconsBruts());
  const std::size_t pas = taille + (marqueurs ? sizeof(Cardinal) : 0);
  const Int64 debut = memoire.GetPosition();
  // Room for every record at most (a record that fails to convert takes its marker only).
  Byte* cible = nullptr;
  try {
    cible = memoire.ZoneEcriture(Int64(pas) * Int64(numeros.size()));
  } catch (std::exception& e) {
    LeverAvecMessage<EExceptionEcritureFichier>(MessageException(e));
  }
  Byte* const origine = cible;
  const auto* tampon = static_cast<const Byte*>(GetTampon()->GetAdresseValeur());
  for (const Cardinal n : numeros) {
    IPtr<IErreur> erreurArticle;
    const bool converti = ConvertirPourEcriture(n, erreurArticle);
    if (erreurArticle) AjouterErreurAuResultat(erreurArticle.get(), erreur, entete);
    // A record that does not exist writes nothing, as one by one.
    if (!converti && !FTable->ArticleExiste(n)) continue;
    if (marqueurs) {
      PoserLE<Cardinal>(cible, converti ? NetXi::MarqueurArticleEcrit : NetXi::MarqueurArticleNonEcrit);
      cible += sizeof(Cardinal);
      if (!converti) continue;
    } else if (!converti && GetSerialisateur()) {
      GetSerialisateur()->Vider(GetTampon()->GetAdresseValeur(), false);
    }
    for (const TypeTronconOctets& t : GetTronconsBruts()) {
      std::memcpy(cible, tampon + t.Position, std::size_t(t.Taille));
      cible += t.Taille;
    }
  }
  memoire.SetSize(debut + Int64(cible - origine));
}

void TNetXi::EcrirePartiesEnMemoire(TMemoryStream& memoire, const std::vector<Cardinal>& numeros,
                                    IPtr<IErreur>& erreur, const String& entete) {
  const bool marqueurs = GetOptions().MarqueursArticles;
  const Int64 marqueur = marqueurs ? Int64(sizeof(Cardinal)) : 0;
  Int64 fixe = 0, chaines = 0;
  for (const TypePartieArticle& p : GetPartiesArticle()) {
    if (p.Chaine)
      ++chaines;
    else
      fixe += p.Taille;
  }
  const Int64 debut = memoire.GetPosition();
  // Room made for every record with strings of a few characters, grown when it runs short; the
  // stream is cut to what was written at the end.
  Int64 capacite = 0, ecrit = 0;
  Byte* zone = nullptr;
  const auto reserver = [&](Int64 besoin) {
    if (ecrit + besoin <= capacite) return;
    const Int64 plus = std::max(besoin, std::max<Int64>(capacite / 2, 1 << 16));
    try {
      zone = memoire.ZoneEcriture(plus) - capacite;
    } catch (std::exception& e) {
      memoire.SetSize(debut + ecrit);
      LeverAvecMessage<EExceptionEcritureFichier>(MessageException(e));
    }
    capacite += plus;
  };
  reserver(Int64(numeros.size()) * (marqueur + fixe + chaines * (Int64(sizeof(Cardinal)) + 16)));
  const void* tampon = GetTampon()->GetAdresseValeur();
  for (const Cardinal n : numeros) {
    IPtr<IErreur> erreurArticle;
    const bool converti = ConvertirPourEcriture(n, erreurArticle);
    if (erreurArticle) AjouterErreurAuResultat(erreurArticle.get(), erreur, entete);
    // A record that does not exist writes nothing, as one by one.
    if (!converti && !FTable->ArticleExiste(n)) continue;
    if (!converti && !marqueurs) ViderValeur(GetTampon()->GetAdresseValeur());
    Int64 taille = marqueur;
    try {
      if (converti || !marqueurs) taille += TailleParties(tampon, FCodeur);
    } catch (std::exception& e) {
      memoire.SetSize(debut + ecrit);
      LeverAvecMessage<EExceptionEcritureFichier>(MessageException(e));
    }
    reserver(taille);
    Byte* cible = zone + ecrit;
    if (marqueurs) {
      PoserLE<Cardinal>(cible, converti ? NetXi::MarqueurArticleEcrit : NetXi::MarqueurArticleNonEcrit);
      cible += sizeof(Cardinal);
    }
    if (converti || !marqueurs) {
      try {
        EncoderParties(tampon, cible, FCodeur);
      } catch (std::exception& e) {
        memoire.SetSize(debut + ecrit);
        LeverAvecMessage<EExceptionEcritureFichier>(MessageException(e));
      }
    }
    ecrit += taille;
  }
  memoire.SetSize(debut + ecrit);
}

void TNetXi::EcrireUnArticle(IFormatter* formateur, Cardinal numero, IPtr<IErreur>& erreur) {
  const bool converti = ConvertirPourEcriture(numero, erreur);
  if (!converti && !FTable->ArticleExiste(numero)) return;
  if (!GetOptions().MarqueursArticles) {
    // Without markers the reader expects as many records as the header announces: a record that
    // failed to convert is written empty (identifier 0), which the reader reports and drops.
    if (!converti && GetSerialisateur())
      GetSerialisateur()->Vider(GetTampon()->GetAdresseValeur(), false);
    EcrireArticleFichier(formateur, GetTampon());
    return;
  }
  const Cardinal marqueur = converti ? NetXi::MarqueurArticleEcrit : NetXi::MarqueurArticleNonEcrit;
  Integer ecrit = -1;
  try {
    ecrit = formateur->EcrireCardinal(marqueur);
  } catch (std::exception& e) {
    LeverAvecMessage<EExceptionEcritureFichier>(MessageException(e));
  }
  if (ecrit != Integer(sizeof(Cardinal)))
    LeverAvecMessage<EExceptionEcritureFichier>(SErreurEcritureFlux);
  if (converti) EcrireArticleFichier(formateur, GetTampon());
}

// --- Reading -------------------------------------------------------------------------------------

void TNetXi::VerifierNombreArticles(IFormatter* formateur, Integer nombre) {
  // The count comes from the file: it must fit in what remains of the stream before anything
  // loops over it. A record takes at least its marker, or at least one byte.
  bool valide = nombre >= 0;
  if (valide) {
    if (TStream* flux = formateur->GetFlux()) {
      Int64 minimum = 1;
      if (GetOptions().MarqueursArticles)
        minimum = Int64(sizeof(Cardinal));
      else if (GetSerialisateur())
        minimum = std::max<Int64>(1, GetOptions().ArticlesBruts
                                         ? TailleArticleFichier()
                                         : GetSerialisateur()->TailleMinimaleMessage(true));
      const Int64 reste = flux->GetSize() - flux->GetPosition();
      valide = Int64(nombre) * minimum <= reste;
    }
  }
  if (!valide)
    LeverAvecMessage<EExceptionLectureFichier>(
        Format(u"%s - Erreur de lecture du flux", {GetNom()}));
}

void TNetXi::LireContenu(IFormatter* formateur, IPtr<IErreur>& erreur) {
  erreur = nullptr;
  VerifierNombreArticles(formateur, FNombreArticlesEntete);
  // The count was checked against the bytes left: the table can make room for it at once.
  if (FTable && formateur->GetFlux()) static_cast<TXi*>(FTable)->ReserverArticles(FNombreArticlesEntete);
  const String entete = Format(u"LireDonnee %s : Erreur chargement", {GetNom()});
  // The engine's file formatters move raw bytes as they are: records of raw runs are then taken
  // straight from a stream in memory.
  struct TFinLecture {
    TNetXi& Xi;
    ~TFinLecture() { Xi.FMemoireBrute = nullptr; }
  } fin{*this};
  auto* netFormateur = dynamic_cast<TNetFormatter*>(formateur);
  const bool parties = !GetTronconsBruts().empty() || !GetPartiesArticle().empty();
  FMemoireBrute = parties && netFormateur ? dynamic_cast<TMemoryStream*>(formateur->GetFlux()) : nullptr;
  if (FMemoireBrute) FCodeur = NetXi::TCodeurChaines(netFormateur->GetEncoding());
  if (FTable && FTable->NombreArticles() == 0 && FNombreArticlesEntete > 1 && parties && LectureEnBloc()) {
    LireContenuEnBloc(formateur, erreur, entete);
    return;
  }
  for (Integer i = 0; i < FNombreArticlesEntete; ++i) {
    IPtr<IErreur> erreurArticle;
    LireUnArticle(formateur, erreurArticle);
    AjouterErreurAuResultat(erreurArticle.get(), erreur, entete);
  }
}

namespace NetXi {
namespace {
// One record of a load read ahead that has something to report (errors so far, or a content
// to hand to AbandonnerArticle): where it began, its place in the load when it is to be
// created, and how many records to create came before it. The others need no entry.
struct TArticleLu {
  IPtr<IErreur> Erreur;
  Int64 Position = 0;
  Integer Indice = -1;         // in the load, when it is to be created
  void* Abandonne = nullptr;   // the content to hand to AbandonnerArticle, in file order
  std::size_t Avant = 0;
};

// Contents of the table's record type, built empty, destroyed with the block.
class TBlocContenus {
 public:
  TBlocContenus(const TypeDescripteurArticle& descripteur, Integer nombre)
      : FDescripteur(descripteur),
        FPas((std::size_t(descripteur.TailleContenu) + alignof(std::max_align_t) - 1) / alignof(std::max_align_t) *
             alignof(std::max_align_t)),
        // Left uninitialised: each content is built empty before it is used.
        FOctets(new std::max_align_t[std::max<std::size_t>(
            1, (FPas * std::size_t(nombre) + sizeof(std::max_align_t) - 1) / sizeof(std::max_align_t))]) {}
  ~TBlocContenus() {
    for (Integer i = 0; i < FConstruits; ++i) FDescripteur.Finaliser(Adresse(i), false);
  }
  TBlocContenus(const TBlocContenus&) = delete;
  TBlocContenus& operator=(const TBlocContenus&) = delete;
  // The next content, empty.
  void* Suivant() {
    void* p = Adresse(FConstruits);
    FDescripteur.Initialiser(p);
    ++FConstruits;
    return p;
  }

 private:
  void* Adresse(Integer i) const { return reinterpret_cast<Byte*>(FOctets.get()) + FPas * std::size_t(i); }
  const TypeDescripteurArticle& FDescripteur;
  std::size_t FPas;
  std::unique_ptr<std::max_align_t[]> FOctets;
  Integer FConstruits = 0;
};
// The stored forms of the records to create, in load order, for the step after each creation:
// records of raw runs copied as bytes; records of parts built through the serializer, the
// buffer's strings moved in (the buffer is read anew for the next record).
class TBlocStockes {
 public:
  TBlocStockes(ISerialisateurParametre* serialisateur, const std::vector<TCustomNetTable::TypePartieArticle>& parties,
               Integer nombre)
      : FSerialisateur(serialisateur),
        FParties(parties),
        FTaille(std::size_t(serialisateur->GetTaille())),
        FPas(parties.empty() ? FTaille
                             : (FTaille + alignof(std::max_align_t) - 1) / alignof(std::max_align_t) *
                                   alignof(std::max_align_t)),
        // Left uninitialised: a record's stored form is copied or built before it is read.
        FOctets(new std::max_align_t[std::max<std::size_t>(
            1, (FPas * std::size_t(nombre) + sizeof(std::max_align_t) - 1) / sizeof(std::max_align_t))]) {}
  ~TBlocStockes() {
    for (std::size_t k = 0; k < FConstruits; ++k) FSerialisateur->FinaliserValeur(Adresse(k));
  }
  TBlocStockes(const TBlocStockes&) = delete;
  TBlocStockes& operator=(const TBlocStockes&) = delete;
  Byte* Adresse(std::size_t k) const { return reinterpret_cast<Byte*>(FOctets.get()) + FPas * k; }
  // The buffer's stored form kept as the next one (k, the count kept so far).
  void Garder(std::size_t k, void* tampon) {
    Byte* cible = Adresse(k);
    if (FParties.empty()) {
      std::memcpy(cible, tampon, FTaille);
      return;
    }
    FSerialisateur->InitialiserValeur(cible);
    ++FConstruits;
    auto* source = static_cast<Byte*>(tampon);
    for (const TCustomNetTable::TypePartieArticle& p : FParties) {
      if (p.Chaine)
        *reinterpret_cast<String*>(cible + p.Position) = std::move(*reinterpret_cast<String*>(source + p.Position));
      else
        std::memcpy(cible + p.Position, source + p.Position, std::size_t(p.Taille));
    }
  }

 private:
  ISerialisateurParametre* FSerialisateur;
  const std::vector<TCustomNetTable::TypePartieArticle>& FParties;
  std::size_t FTaille, FPas;
  std::unique_ptr<std::max_align_t[]> FOctets;
  std::size_t FConstruits = 0;
};
}  // namespace
}  // namespace NetXi

void TNetXi::LireContenuEnBloc(IFormatter* formateur, IPtr<IErreur>& erreur, const String& entete) {
  const Integer nombre = FNombreArticlesEntete;
  TXi* table = FTable;
  NetXi::TBlocContenus contenus(table->Descripteur(), nombre);
  NetXi::TBlocStockes stockes(GetSerialisateur(), GetPartiesArticle(), nombre);
  std::vector<NetXi::TArticleLu> remarquables;
  std::vector<const void*> aCreer;
  aCreer.reserve(std::size_t(nombre));
  std::vector<Int64> positions;  // of the records to create
  positions.reserve(std::size_t(nombre));
  // The records read so far are created, and their errors collected in file order, also when
  // the stream fails half-way (as one by one, the records before a failure stay).
  const auto terminer = [&] {
    Cardinal premier = 0;
    const bool enBloc = table->CreerEnBloc(aCreer, premier);
    const auto signaler = [&](const IPtr<IErreur>& e) {
      if (e) AjouterErreurAuResultat(e.get(), erreur, entete);
    };
    std::size_t x = 0;
    for (std::size_t k = 0; k <= aCreer.size(); ++k) {
      // The records not created that were read before this one.
      for (; x < remarquables.size() && remarquables[x].Avant == k && remarquables[x].Indice < 0; ++x) {
        if (remarquables[x].Abandonne) AbandonnerArticle(remarquables[x].Abandonne);
        signaler(remarquables[x].Erreur);
      }
      if (k == aCreer.size()) break;
      IPtr<IErreur> sansErreur;
      const bool note = x < remarquables.size() && remarquables[x].Indice == Integer(k);
      IPtr<IErreur>& e = note ? remarquables[x].Erreur : sansErreur;
      CreerArticleLu(const_cast<void*>(aCreer[k]), stockes.Adresse(k), positions[k],
                     enBloc ? premier + Cardinal(k) : 0, e);
      signaler(e);
      if (note) ++x;
    }
  };
  // Records of raw runs in the memory stream are taken straight from its bytes, the stream's
  // position kept in a cursor and given back to it once the records are read or one fails.
  const bool enMemoire = FMemoireBrute && formateur->GetFlux() == FMemoireBrute && !GetOptions().ArticlesBruts;
  Int64 curseur = enMemoire ? FMemoireBrute->GetPosition() : 0;
  const Int64 fin = enMemoire ? FMemoireBrute->GetSize() : 0;
  const auto rendrePosition = [&] {
    if (enMemoire) FMemoireBrute->SetPosition(curseur);
  };
  Integer i = 0;
  try {
    for (; i < nombre; ++i) {
      void* article = contenus.Suivant();
      Int64 position = curseur;
      IPtr<IErreur> erreurLue;
      const NetXi::TypeDecodage d = enMemoire ? DecoderEnMemoire(formateur, curseur, fin, article, erreurLue)
                                              : DecoderUnArticle(formateur, article, position, erreurLue);
      const bool creer = d == NetXi::TypeDecodage::Creer;
      const bool abandon = d == NetXi::TypeDecodage::Abandonner;
      // The failing record itself reports nothing, as one by one: it never gets here.
      if (erreurLue || abandon)
        remarquables.push_back({std::move(erreurLue), position, creer ? Integer(aCreer.size()) : -1,
                                abandon ? article : nullptr, aCreer.size()});
      if (!creer) continue;
      stockes.Garder(aCreer.size(), GetTampon()->GetAdresseValeur());
      aCreer.push_back(article);
      positions.push_back(position);
    }
  } catch (...) {
    rendrePosition();
    terminer();
    throw;
  }
  rendrePosition();
  terminer();
}

void TNetXi::LireUnArticle(IFormatter* formateur, IPtr<IErreur>& erreur) {
  // A table that this version no longer has: its records are read and dropped.
  if (!FTable) {
    Int64 position = 0;
    DecoderUnArticle(formateur, nullptr, position, erreur);
    return;
  }
  TArticleTemporaire temporaire(FTable);
  void* article = temporaire.Get();
  Int64 position = 0;
  switch (DecoderUnArticle(formateur, article, position, erreur)) {
    case NetXi::TypeDecodage::Creer:
      CreerArticleLu(article, GetTampon()->GetAdresseValeur(), position, 0, erreur);
      break;
    case NetXi::TypeDecodage::Abandonner:
      AbandonnerArticle(article);
      break;
    default:
      break;
  }
}

NetXi::TypeDecodage TNetXi::DecoderUnArticle(IFormatter* formateur, void* article, Int64& position,
                                             IPtr<IErreur>& erreur) {
  using NetXi::TypeDecodage;
  erreur = nullptr;
  TStream* flux = formateur->GetFlux();
  position = flux ? flux->GetPosition() : 0;

  if (GetOptions().MarqueursArticles) {
    Cardinal marqueur = 0;
    Integer lu = -1;
    if (FMemoireBrute && FMemoireBrute->GetSize() - position >= Int64(sizeof(Cardinal))) {
      const Byte* o = FMemoireBrute->Memory() + position;
      marqueur = Cardinal(o[0]) | Cardinal(o[1]) << 8 | Cardinal(o[2]) << 16 | Cardinal(o[3]) << 24;
      FMemoireBrute->Seek(Int64(sizeof(Cardinal)), TSeekOrigin::soCurrent);
      lu = Integer(sizeof(Cardinal));
    } else {
      try {
        lu = formateur->LireCardinal(marqueur);
      } catch (std::exception&) {
        lu = -1;
      }
    }
    if (lu != Integer(sizeof(Cardinal)) ||
        (marqueur != NetXi::MarqueurArticleEcrit && marqueur != NetXi::MarqueurArticleNonEcrit))
      LeverAvecMessage<EExceptionLectureFichier>(
          Format(u"%s - Canary article non vérifié (décalage ?)", {GetNom()}));
    if (marqueur == NetXi::MarqueurArticleNonEcrit) {
      erreur = NouvelleErreurNetXi(Format(u"%s - Article non écrit", {GetNom()}));
      return TypeDecodage::Rien;
    }
  }

  LireArticleFichier(formateur, GetTampon());
  return ConvertirArticleLu(article, erreur);
}

NetXi::TypeDecodage TNetXi::DecoderEnMemoire(IFormatter* formateur, Int64& curseur, Int64 fin, void* article,
                                             IPtr<IErreur>& erreur) {
  using NetXi::TypeDecodage;
  const bool marqueurs = GetOptions().MarqueursArticles;
  const Int64 tailleMarqueur = marqueurs ? Int64(sizeof(Cardinal)) : 0;
  // The stored record's bytes after its marker; -1 when short of bytes or a count is wrong.
  Int64 corps = -1;
  if (fin - curseur >= tailleMarqueur) {
    const Int64 reste = fin - curseur - tailleMarqueur;
    if (!GetPartiesArticle().empty())
      corps = MesurerParties(FMemoireBrute->Memory() + curseur + tailleMarqueur, reste);
    else if (reste >= GetTailleTronconsBruts())
      corps = GetTailleTronconsBruts();
  }
  if (corps < 0) {
    // The generic path reports it as it always does, and leaves the stream where it stopped.
    FMemoireBrute->SetPosition(curseur);
    Int64 position = 0;
    TypeDecodage d;
    try {
      d = DecoderUnArticle(formateur, article, position, erreur);
    } catch (...) {
      curseur = FMemoireBrute->GetPosition();
      throw;
    }
    curseur = FMemoireBrute->GetPosition();
    return d;
  }
  erreur = nullptr;
  const Byte* o = FMemoireBrute->Memory() + curseur;
  if (marqueurs) {
    const Cardinal marqueur = PrendreLE<Cardinal>(o);
    o += sizeof(Cardinal);
    curseur += Int64(sizeof(Cardinal));
    if (marqueur != NetXi::MarqueurArticleEcrit && marqueur != NetXi::MarqueurArticleNonEcrit) {
      FMemoireBrute->SetPosition(curseur);
      LeverAvecMessage<EExceptionLectureFichier>(
          Format(u"%s - Canary article non vérifié (décalage ?)", {GetNom()}));
    }
    if (marqueur == NetXi::MarqueurArticleNonEcrit) {
      erreur = NouvelleErreurNetXi(Format(u"%s - Article non écrit", {GetNom()}));
      return TypeDecodage::Rien;
    }
  }
  auto* tampon = static_cast<Byte*>(GetTampon()->GetAdresseValeur());
  if (!GetPartiesArticle().empty()) {
    try {
      DecoderParties(o, tampon);
    } catch (std::exception& e) {
      FMemoireBrute->SetPosition(curseur);
      LeverAvecMessage<EExceptionLectureFichier>(MessageException(e));
    }
  } else {
    for (const TypeTronconOctets& t : GetTronconsBruts()) {
      std::memcpy(tampon + t.Position, o, std::size_t(t.Taille));
      o += t.Taille;
    }
  }
  curseur += corps;
  return ConvertirArticleLu(article, erreur);
}

NetXi::TypeDecodage TNetXi::ConvertirArticleLu(void* article, IPtr<IErreur>& erreur) {
  using NetXi::TypeDecodage;
  if (EstArticleVide(GetTampon())) return TypeDecodage::Rien;
  if (!FTable || !article) return TypeDecodage::Rien;

  try {
    // The scratch record already holds the table's empty record: nothing more to initialise.
    IPtr<IErreur> erreurConversion;
    LireArticle(GetTampon(), article, erreurConversion, false);
    if (erreurConversion) {
      if (Supports<IAbandonLectureArticle>(erreurConversion.get())) {
        erreur = nullptr;
        return TypeDecodage::Rien;
      }
      AjouterErreurAuResultat(erreurConversion.get(), erreur,
                              Format(u"LireArticle %s : Erreur de convertion", {GetNom()}));
    }

    const Cardinal ident = LireIdent(FTable, article);
    if (ident == 0) {
      Cumuler(erreur, NouvelleErreurNetXi(Format(u"LireArticle %s : Ident = 0", {GetNom()})).get());
      return TypeDecodage::Abandonner;
    }
    if (FTable->DernierIdent() < ident) FTable->FixerDernierIdent(ident);
    return TypeDecodage::Creer;
  } catch (EExceptionDeserialisationArticle& e) {
    Cumuler(erreur, NouvelleErreurNetXi(e.Message()).get());
    return TypeDecodage::Rien;
  }
}

void TNetXi::CreerArticleLu(void* article, const void* stocke, Int64 position, Cardinal numero,
                            IPtr<IErreur>& erreur) {
  try {
    if (numero == 0) numero = static_cast<TXi*>(FTable)->Creer(article);
    if (numero != 0) {
      if (FObservateurLecture) FObservateurLecture(FTable, numero, position);
      IPtr<IErreur> erreurApres;
      ApresLectureArticle(stocke, numero, erreurApres, article);
      Cumuler(erreur, erreurApres.get());
    } else {
      Cumuler(erreur, NouvelleErreurNetXi(Format(u"LireArticle %s : Erreur de création - %s",
                                            {GetNom(), TexteRefus(FTable, -2)}))
                          .get());
      AbandonnerArticle(article);
    }
  } catch (EExceptionDeserialisationArticle& e) {
    Cumuler(erreur, NouvelleErreurNetXi(e.Message()).get());
  }
}

void TNetXi::ApresLecture(IPtr<IErreur>& erreur) {
  TCustomNetTable::ApresLecture(erreur);
  if (FTable && FBaseXi) {
    const bool lectureFlux =
        EtatBase(EtatsNetBase::LectureFlux) && !EtatBase(EtatsNetBase::SourceImport);
    FBaseXi->CreerArticlesInitiaux(FTable->ClassType(), lectureFlux);
  }
}

// --- Changes through the persistence handler ---------------------------------------------------

void TNetXi::CreerArticle(void* article, Cardinal& numero, IPtr<IResultat>& resultat) {
  resultat = nullptr;
  numero = 0;
  const bool avecIdent = FTable->IndexIdent() != nullptr;
  const Cardinal ident = FTable->DernierIdent() + 1;
  if (avecIdent) EcrireIdent(FTable, article, ident);
  AvantModification(TypeModificationArticle::Creation, 0, article);
  numero = static_cast<TXi*>(FTable)->Creer(article);
  if (numero != 0) {
    if (avecIdent) FTable->FixerDernierIdent(ident);
    NotifierModification(TypeModificationArticle::Creation, numero);
    if (FSessionDeTravail) FSessionDeTravail->Ouvrir();
    ApresModification(TypeModificationArticle::Creation, numero);
    FTable->Lire(numero, article);
  } else {
    resultat =
        IPtr<IResultat>(Construire<TResultatBaseCreationImpossible>(this, TexteRefus(FTable, -2)));
  }
}

void TNetXi::ModifierArticle(Cardinal numero, const void* article, IPtr<IResultat>& resultat) {
  resultat = nullptr;
  AvantModification(TypeModificationArticle::Modification, numero, article);
  if (static_cast<TXi*>(FTable)->Modifier(numero, article)) {
    NotifierModification(TypeModificationArticle::Modification, numero);
    if (FSessionDeTravail) FSessionDeTravail->Ouvrir();
    ApresModification(TypeModificationArticle::Modification, numero);
  } else {
    resultat = IPtr<IResultat>(
        Construire<TResultatBaseModificationImpossible>(this, TexteRefus(FTable, -5)));
  }
}

void TNetXi::SupprimerArticle(Cardinal numero, IPtr<IResultat>& resultat) {
  resultat = nullptr;
  // The deletion goes on even when the hook raises; its exception passes on afterwards.
  std::exception_ptr exceptionAvant;
  try {
    AvantModification(TypeModificationArticle::Suppression, numero, nullptr);
  } catch (...) {
    exceptionAvant = std::current_exception();
  }
  NotifierModification(TypeModificationArticle::Suppression, numero);
  if (static_cast<TXi*>(FTable)->Supprimer(numero)) {
    if (FSessionDeTravail) FSessionDeTravail->Ouvrir();
    ApresModification(TypeModificationArticle::Suppression, numero);
  } else {
    resultat = IPtr<IResultat>(
        Construire<TResultatBaseSuppressionImpossible>(static_cast<IPersistanceXi*>(this)));
  }
  if (exceptionAvant) std::rethrow_exception(exceptionAvant);
}

Cardinal TNetXi::Creer(void* article) {
  Cardinal numero = 0;
  IPtr<IResultat> resultat;
  CreerArticle(article, numero, resultat);
  if (resultat) resultat->Declencher();
  return numero;
}

bool TNetXi::Modifier(Cardinal numero, const void* article) {
  IPtr<IResultat> resultat;
  ModifierArticle(numero, article, resultat);
  if (resultat) resultat->Declencher();
  return true;
}

bool TNetXi::Supprimer(Cardinal numero) {
  IPtr<IResultat> resultat;
  SupprimerArticle(numero, resultat);
  if (resultat) resultat->Declencher();
  return true;
}

// --- Replayed record commands --------------------------------------------------------------------

void TNetXi::AppliquerModification(TConteneurParametre* conteneur, TypeModificationArticle genre,
                                   IPtr<IErreur>& erreur, Cardinal ident) {
  erreur = nullptr;
  if (!FTable) return;
  Cardinal numero = 0;
  if (genre != TypeModificationArticle::Creation) {
    numero = FTable->NumeroDepuisIdent(ident);
    if (numero == 0) return;
  }
  const bool lecture = EtatBase(EtatsNetBase::Lecture);
  if (!lecture) {
    try {
      AvantAppliquerModification(genre, numero);
    } catch (...) {
    }
  }

  TArticleTemporaire temporaire(FTable);
  void* article = temporaire.Get();
  if (genre != TypeModificationArticle::Creation) FTable->Lire(numero, article);
  if (genre != TypeModificationArticle::Suppression) {
    IPtr<IErreur> erreurConversion;
    LireArticle(conteneur, article, erreurConversion, false);
    Cumuler(erreur, erreurConversion.get());
  }
  if (!lecture) {
    try {
      AvantModification(genre, numero, article);
    } catch (...) {
    }
  }

  const String nom = GetNom();
  TXi* table = FTable;
  switch (genre) {
    case TypeModificationArticle::Modification: {
      const Cardinal identArticle = LireIdent(FTable, article);
      if (FTable->DernierIdent() < identArticle) FTable->FixerDernierIdent(identArticle);
      if (table->Modifier(numero, article)) {
        if (lecture) {
          IPtr<IErreur> erreurApres;
          ApresLectureArticle(conteneur->GetAdresseValeur(), numero, erreurApres, article);
          Cumuler(erreur, erreurApres.get());
        } else {
          ApresModification(genre, numero);
        }
      } else {
        Cumuler(erreur,
                NouvelleErreurNetXi(Format(u"Impossible de modifier unarticle (%s) - Erreur = %d",
                                      {nom, -FTable->DernierStatut()}))
                    .get());
      }
      break;
    }
    case TypeModificationArticle::Suppression:
      if (lecture) AbandonnerArticle(article);
      if (!table->Supprimer(numero))
        Cumuler(erreur,
                NouvelleErreurNetXi(Format(u"Impossible de supprimer un article (%s) - Erreur = %d",
                                      {nom, -FTable->DernierStatut()}))
                    .get());
      else if (!lecture)
        ApresModification(genre, 0);
      break;
    case TypeModificationArticle::Creation:
      numero = table->Creer(article);
      if (numero != 0) {
        const Cardinal identArticle = LireIdent(FTable, article);
        if (FTable->DernierIdent() < identArticle) FTable->FixerDernierIdent(identArticle);
        if (lecture) {
          IPtr<IErreur> erreurApres;
          ApresLectureArticle(conteneur->GetAdresseValeur(), numero, erreurApres, article);
          Cumuler(erreur, erreurApres.get());
        } else {
          ApresModification(genre, numero);
        }
      } else {
        AbandonnerArticle(article);
        Cumuler(erreur, NouvelleErreurNetXi(Format(u"Impossible de créer un article (%s) - Erreur = %d",
                                              {nom, -FTable->DernierStatut()}))
                            .get());
      }
      break;
  }
  if (!lecture && !erreur) ApresAppliquerModification(genre, numero);
}

// --- TPersistanceBidonPourIdentsAuto -------------------------------------------------------------

TPersistanceBidonPourIdentsAuto::TPersistanceBidonPourIdentsAuto(TXiClientServeur_* table)
    : TObjetInterfacable(true), FTable(table) {}

Cardinal TPersistanceBidonPourIdentsAuto::Creer(void* article) {
  const Cardinal ancien = FTable->DernierIdent();
  const bool avecIdent = FTable->IndexIdent() != nullptr;
  if (avecIdent) {
    FTable->FixerDernierIdent(ancien + 1);
    EcrireIdent(FTable, article, ancien + 1);
  }
  const Cardinal numero = static_cast<TXi*>(FTable)->Creer(article);
  if (numero == 0) {
    FTable->FixerDernierIdent(ancien);
    throw EExceptionCreationImpossible(FTable);
  }
  return numero;
}

bool TPersistanceBidonPourIdentsAuto::Modifier(Cardinal numero, const void* article) {
  if (!static_cast<TXi*>(FTable)->Modifier(numero, article))
    throw EExceptionModificationImpossible();
  return true;
}

bool TPersistanceBidonPourIdentsAuto::Supprimer(Cardinal numero) {
  if (!static_cast<TXi*>(FTable)->Supprimer(numero))
    throw EExceptionArticleInexistant(FTable, numero);
  return true;
}

String TPersistanceBidonPourIdentsAuto::GetNom() { return FTable->ClassName() + u"_tmp"; }

}  // namespace ql
