#include "engine/tables/Xi.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <utility>

#include "foundation/containers/MergeSort.h"
#include "foundation/core/OptionsLibrairies.h"
#include "foundation/serialization/BaseComparer.h"

namespace ql {

namespace {
Integer Signe(Integer a, Integer b) { return a < b ? -1 : (a > b ? 1 : 0); }
Integer SigneNonSigne(Cardinal a, Cardinal b) { return a < b ? -1 : (a > b ? 1 : 0); }

// The sort key of an index entry: the images of its key parts (and of its kind for a filtered
// index), zeros, and its number in the last word; compared word by word.
template <std::size_t N>
struct TypeCleTri {
  Cardinal Mots[N];
  bool operator<(const TypeCleTri& b) const {
    for (std::size_t i = 0; i < N; ++i)
      if (Mots[i] != b.Mots[i]) return Mots[i] < b.Mots[i];
    return false;
  }
  // Byte o of the key, from the least significant byte of the last word.
  Byte Octet(std::size_t o) const { return Byte(Mots[N - 1 - o / 4] >> (8 * (o % 4))); }
};

// The keys of a sort, left uninitialised when made: every key is written before it is read (a
// zero fill of two arrays of keys was a tenth of a base's opening).
template <std::size_t N>
using TTableauClesTri = std::unique_ptr<TypeCleTri<N>[]>;

// Counting passes pay off from a few hundred keys; below, a comparison sort.
constexpr std::size_t SeuilTriParOctets = 256;

// Stable byte-wise sort of the n keys at ACles, least significant byte first, from byte ADepuis
// on (the bytes below are already in order within equal upper bytes), ATampon (room for n keys)
// taking the other side of each pass. Bytes equal in every key are neither counted nor moved.
// Answers which of the two holds the sorted keys.
template <std::size_t N>
TypeCleTri<N>* TrierParOctets(TypeCleTri<N>* ACles, TypeCleTri<N>* ATampon, std::size_t n, std::size_t ADepuis) {
  constexpr std::size_t NbOctets = 4 * N;
  // The bits that differ somewhere: where all of a byte's bits agree, the byte sorts nothing.
  Cardinal ou[N] = {}, et[N];
  std::fill(et, et + N, ~Cardinal(0));
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t m = 0; m < N; ++m) {
      ou[m] |= ACles[i].Mots[m];
      et[m] &= ACles[i].Mots[m];
    }
  std::vector<std::size_t> octets;
  for (std::size_t o = ADepuis; o < NbOctets; ++o) {
    const std::size_t m = N - 1 - o / 4;
    if (Byte((ou[m] ^ et[m]) >> (8 * (o % 4))) != 0) octets.push_back(o);
  }
  if (octets.empty()) return ACles;
  std::vector<Cardinal> comptes(octets.size() * 256, 0);
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t k = 0; k < octets.size(); ++k) ++comptes[k * 256 + ACles[i].Octet(octets[k])];
  for (std::size_t k = 0; k < octets.size(); ++k) {
    const std::size_t o = octets[k];
    Cardinal* h = &comptes[k * 256];
    Cardinal somme = 0;
    for (std::size_t b = 0; b < 256; ++b) somme += std::exchange(h[b], somme);
    for (std::size_t i = 0; i < n; ++i) ATampon[h[ACles[i].Octet(o)]++] = ACles[i];
    std::swap(ACles, ATampon);
  }
  return ACles;
}

// Sorts the n keys at ACles (n keys and more of room at ATampon), the bytes below ADepuis in
// order as TrierParOctets says; answers where the sorted keys are. Keys whose first word is
// already in order (records loaded in the order of their first key field: an assignment's grades
// one assignment after another) are sorted one run of equal first words at a time, each run in
// the cache, instead of whole passes over every key. Every key ends with a distinct number: any
// correct sort gives the one order.
template <std::size_t N>
const TypeCleTri<N>* TrierCles(TypeCleTri<N>* ACles, TypeCleTri<N>* ATampon, std::size_t n, std::size_t ADepuis) {
  if (n < SeuilTriParOctets) {
    std::sort(ACles, ACles + n);
    return ACles;
  }
  std::size_t series = 1;
  for (std::size_t i = 1; i < n; ++i) {
    if (ACles[i].Mots[0] < ACles[i - 1].Mots[0]) return TrierParOctets(ACles, ATampon, n, ADepuis);
    if (ACles[i].Mots[0] != ACles[i - 1].Mots[0]) ++series;
  }
  if (series == 1) return TrierParOctets(ACles, ATampon, n, ADepuis);
  for (std::size_t debut = 0; debut < n;) {
    std::size_t fin = debut + 1;
    while (fin < n && ACles[fin].Mots[0] == ACles[debut].Mots[0]) ++fin;
    TypeCleTri<N>* serie = ACles + debut;
    const std::size_t m = fin - debut;
    if (m < SeuilTriParOctets) {
      std::sort(serie, serie + m);
    } else {
      const TypeCleTri<N>* triee = TrierParOctets(serie, ATampon, m, ADepuis);
      if (triee != serie) std::copy(triee, triee + m, serie);
    }
    debut = fin;
  }
  return ACles;
}

bool MemesMots(const Cardinal* A, const Cardinal* B, std::size_t ANombre) {
  for (std::size_t i = 0; i < ANombre; ++i)
    if (A[i] != B[i]) return false;
  return true;
}

// Sorts the numbers by their keys. ARemplir(numero, mots) writes the first N - 1 words of the
// number's key. With AUnique(mots), which tells whether an entry is unique: when two neighbours
// of the sorted order have the same first AMotsCle words and one of them is unique, the answer
// is false (the order is complete all the same).
template <std::size_t N, typename Remplir, typename Unique>
bool TrierParCles(std::vector<Cardinal>& ANumeros, Remplir&& ARemplir, std::size_t AMotsCle,
                  const Unique* AUnique, std::vector<Cardinal>* AMots) {
  static_assert(sizeof(TypeCleTri<N>) == N * sizeof(Cardinal));
  const std::size_t n = ANumeros.size();
  TTableauClesTri<N> cles(new TypeCleTri<N>[n]);
  for (std::size_t i = 0; i < n; ++i) {
    TypeCleTri<N>& c = cles[i];
    std::fill(c.Mots, c.Mots + N - 1, Cardinal(0));  // unused words stay equal
    ARemplir(ANumeros[i], c.Mots);
    c.Mots[N - 1] = ANumeros[i];
  }
  // Numbers already in key order (a load in key order, identifiers for one) stay as they are.
  const TypeCleTri<N>* triees = cles.get();
  TTableauClesTri<N> tampon;
  if (!std::is_sorted(cles.get(), cles.get() + n)) {
    // Numbers given in ascending order stay so among equal keys through a stable sort: their
    // bytes need no pass.
    if (n >= SeuilTriParOctets) tampon.reset(new TypeCleTri<N>[n]);
    triees = TrierCles(cles.get(), tampon.get(), n, std::is_sorted(ANumeros.begin(), ANumeros.end()) ? 4 : 0);
    for (std::size_t i = 0; i < n; ++i) ANumeros[i] = triees[i].Mots[N - 1];
  }
  if (AMots) {
    // Copied as they are (a resize would first fill the room with zeros).
    const Cardinal* mots = triees[0].Mots;
    AMots->assign(mots, mots + n * N);
  }
  if (AUnique)
    for (std::size_t i = 1; i < n; ++i)
      if (MemesMots(triees[i].Mots, triees[i - 1].Mots, AMotsCle) &&
          ((*AUnique)(triees[i].Mots) || (*AUnique)(triees[i - 1].Mots)))
        return false;
  return true;
}
}  // namespace

// --- Filters -------------------------------------------------------------------------------

TypeFiltreIndex CreerFiltreChampBool(const TXi* ATable, const String& ANomChamp, bool AUnique) {
  TypeFiltreIndex r;
  if (ANomChamp.empty()) {
    r.FFiltre = TAuxDeclIndex::DeclarationIndex(AUnique);
    return r;
  }
  const Byte genre = AUnique ? 1 : 2;
  const bool inverse = ANomChamp[0] == u'!';
  const String nom = inverse ? ANomChamp.substr(1) : ANomChamp;
  TInfoChamp* champ = ATable->GetInfosChamps()->GetInfoChamp(nom);
  if (!champ)
    throw EExceptionErreurCreationIndex(Format(RS_ChampIndexInexistant, {nom}) + nom);
  r.FObjet = CreerPossede<TFiltreChampBool>(champ->FOffset, inverse ? genre : Byte(0), inverse ? Byte(0) : genre);
  r.FFiltre = TFiltreIndex(r.FObjet.get(), &TFiltreChampBool::Filtrer);
  return r;
}

// --- Sorted list of an index -----------------------------------------------------------------

using TListeTriee = TIndexComparaison_::TListeTrieeParNumeros;

Integer TListeTriee::Bloc(Integer APos) const {
  if (APos < 0 || APos >= FCount) detail::ErreurEtendue();
  // The next block's start bounds this one: no division by the entry's width on a walk's path.
  const std::size_t k = FDernierBloc;
  if (k < FDebuts.size() && APos >= FDebuts[k] && APos < (k + 1 < FDebuts.size() ? FDebuts[k + 1] : FCount))
    return Integer(k);
  FDernierBloc = std::size_t(std::upper_bound(FDebuts.begin(), FDebuts.end(), APos) - FDebuts.begin()) - 1;
  return Integer(FDernierBloc);
}

void TListeTriee::Reindexer() {
  FDebuts.resize(FBlocs.size());
  FDernieres.resize(FBlocs.size() * FMots);
  Integer debut = 0;
  for (std::size_t k = 0; k < FBlocs.size(); ++k) {
    FDebuts[k] = debut;
    debut += Integer(NombreDansBloc(k));
    CopierDerniere(k);
  }
  FCount = debut;
}

void TListeTriee::InsererSansJournal(Integer APos, const Cardinal* AMots) {
  if (APos < 0 || APos > FCount) detail::ErreurEtendue();
  if (FBlocs.empty()) {
    FBlocs.emplace_back().reserve(TailleMaxBloc * FMots);
    FDebuts.push_back(0);
    FDernieres.resize(FMots);
  }
  const std::size_t k = APos == FCount ? FBlocs.size() - 1 : std::size_t(Bloc(APos));
  std::vector<Cardinal>& bloc = FBlocs[k];
  bloc.insert(bloc.begin() + std::ptrdiff_t(std::size_t(APos - FDebuts[k]) * FMots), AMots, AMots + FMots);
  for (std::size_t j = k + 1; j < FDebuts.size(); ++j) ++FDebuts[j];
  ++FCount;
  const std::size_t nombre = bloc.size() / FMots;
  if (nombre >= TailleMaxBloc) {
    // Split in two halves.
    const std::size_t moitie = nombre / 2;
    std::vector<Cardinal> fin;
    fin.reserve(TailleMaxBloc * FMots);
    fin.assign(bloc.begin() + std::ptrdiff_t(moitie * FMots), bloc.end());
    bloc.resize(moitie * FMots);
    const Integer debut = FDebuts[k] + Integer(moitie);
    FBlocs.insert(FBlocs.begin() + std::ptrdiff_t(k + 1), std::move(fin));
    FDebuts.insert(FDebuts.begin() + std::ptrdiff_t(k + 1), debut);
    FDernieres.insert(FDernieres.begin() + std::ptrdiff_t((k + 1) * FMots), FMots, 0);
    CopierDerniere(k + 1);
  }
  CopierDerniere(k);
}

Cardinal TListeTriee::SupprimerSansJournal(Integer APos, std::vector<Cardinal>* ARetires) {
  const std::size_t k = std::size_t(Bloc(APos));
  std::vector<Cardinal>& bloc = FBlocs[k];
  const auto it = bloc.begin() + std::ptrdiff_t(std::size_t(APos - FDebuts[k]) * FMots);
  const Cardinal valeur = it[std::ptrdiff_t(FMots - 1)];
  if (ARetires) ARetires->insert(ARetires->end(), it, it + std::ptrdiff_t(FMots));
  bloc.erase(it, it + std::ptrdiff_t(FMots));
  for (std::size_t j = k + 1; j < FDebuts.size(); ++j) --FDebuts[j];
  --FCount;
  if (bloc.empty()) {
    FBlocs.erase(FBlocs.begin() + std::ptrdiff_t(k));
    FDebuts.erase(FDebuts.begin() + std::ptrdiff_t(k));
    FDernieres.erase(FDernieres.begin() + std::ptrdiff_t(k * FMots),
                     FDernieres.begin() + std::ptrdiff_t((k + 1) * FMots));
  } else {
    CopierDerniere(k);
  }
  return valeur;
}

void TListeTriee::InsererA(Integer APos, Cardinal AVal) {
  if (FMots != 1) detail::ErreurEtendue();
  InsererEntreeA(APos, &AVal);
}

void TListeTriee::InsererEntreeA(Integer APos, const Cardinal* AMots) {
  InsererSansJournal(APos, AMots);
  if (Journalise()) FJournal.push_back({TypeOp::opInsere, APos, 0});
}

Cardinal TListeTriee::Delete(Integer APos) {
  if (!Journalise()) return SupprimerSansJournal(APos, nullptr);
  const std::size_t mots = FJournalMots.size();
  const Cardinal valeur = SupprimerSansJournal(APos, &FJournalMots);
  FJournal.push_back({TypeOp::opSupprime, APos, mots});
  return valeur;
}

void TListeTriee::DeplacerA(Integer ADe, Integer AVers) {
  if (ADe == AVers) return;
  std::vector<Cardinal> mots(Entree(ADe), Entree(ADe) + FMots);
  Delete(ADe);
  InsererEntreeA(AVers, mots.data());
}

void TListeTriee::Sauvegarder() {
  if (!FNiveaux.empty() && !FNiveaux.back().Sauvegarde) {
    FJournal.push_back({TypeOp::opSauvegarde, Integer(FSauvegardes.size()), FJournalMots.size()});
    FSauvegardes.push_back(std::move(FBlocs));
    FNiveaux.back().Sauvegarde = true;
  }
  FBlocs.clear();
  FDebuts.clear();
  FDernieres.clear();
  FCount = 0;
}

void TListeTriee::Clear() { Sauvegarder(); }

void TListeTriee::Assign(TOpenArray<Cardinal> AValeurs) {
  if (FMots != 1) detail::ErreurEtendue();
  AssignerEntrees(AValeurs.data(), AValeurs.size());
}

void TListeTriee::AssignerEntrees(const Cardinal* AMots, std::size_t ANombre) {
  Sauvegarder();
  for (std::size_t i = 0; i < ANombre; i += TailleMaxBloc / 2) {
    const std::size_t fin = std::min(ANombre, i + TailleMaxBloc / 2);
    std::vector<Cardinal>& bloc = FBlocs.emplace_back();
    bloc.reserve(TailleMaxBloc * FMots);
    bloc.assign(AMots + i * FMots, AMots + fin * FMots);
  }
  Reindexer();
}

std::vector<Cardinal> TListeTriee::Items() const {
  std::vector<Cardinal> r;
  r.reserve(std::size_t(FCount));
  for (const auto& bloc : FBlocs)
    for (std::size_t i = FMots - 1; i < bloc.size(); i += FMots) r.push_back(bloc[i]);
  return r;
}

void TListeTriee::InitTrans() { FNiveaux.push_back({FJournal.size(), false}); }

void TListeTriee::Commit() {
  if (FNiveaux.empty()) CollectionTransactionnelle::ErreurSansTransaction();
  FNiveaux.pop_back();
  if (FNiveaux.empty()) {
    FJournal.clear();
    FJournalMots.clear();
    FSauvegardes.clear();
  }
  // Otherwise the entries now belong to the enclosing level.
}

void TListeTriee::Rollback() {
  if (FNiveaux.empty()) CollectionTransactionnelle::ErreurSansTransaction();
  const std::size_t debut = FNiveaux.back().DebutJournal;
  // The first full backup of the level gives the state of its moment: later entries are dropped
  // unapplied (changes made after a backup were not all journaled).
  for (std::size_t i = debut; i < FJournal.size(); ++i) {
    if (FJournal[i].Genre != TypeOp::opSauvegarde) continue;
    const std::size_t indice = std::size_t(FJournal[i].Position);
    FBlocs = std::move(FSauvegardes[indice]);
    FSauvegardes.resize(indice);
    FJournalMots.resize(FJournal[i].Mots);
    FJournal.resize(i);
    Reindexer();
    break;
  }
  while (FJournal.size() > debut) {
    const TypeEntree e = FJournal.back();
    FJournal.pop_back();
    if (e.Genre == TypeOp::opInsere) {
      SupprimerSansJournal(e.Position, nullptr);
    } else {
      InsererSansJournal(e.Position, FJournalMots.data() + e.Mots);
      FJournalMots.resize(e.Mots);
    }
  }
  FNiveaux.pop_back();
  if (FNiveaux.empty()) {
    FJournal.clear();
    FJournalMots.clear();
    FSauvegardes.clear();
  }
}

// --- TIndexComparaison_ -----------------------------------------------------------------------

TIndexComparaison_::TIndexComparaison_(TXi* ATable, Possede<TObject> AFiltreObjet, TFiltreIndex AFiltre,
                                       Possede<TComparateurChamps> AComparateur, const std::vector<String>& ANoms)
    : TIndexXi(ATable), FFiltre(AFiltre), FFiltreObjet(std::move(AFiltreObjet)) {
  FChampsCompares = AComparateur->GetChamps();
  // Key parts compared in place: 4-byte integers (Cardinal included) as signed 32-bit values,
  // one- and two-byte values unsigned; every other type through its comparer.
  for (std::size_t i = 0; i < FChampsCompares.size(); ++i) {
    const TInfoChamp* champ = FChampsCompares[i];
    TypePartieCle p{champ->FOffset, 0, i < ANoms.size() && !ANoms[i].empty() && ANoms[i][0] == u'!',
                    champ->FComparateur};
    if (p.FComparateur == &TBaseComparer::ComparerCardinal || p.FComparateur == &TBaseComparer::ComparerInteger ||
        p.FComparateur == &TBaseComparer::ComparerLongInt)
      p.FNature = 1;
    else if (p.FComparateur == &TBaseComparer::ComparerByte || p.FComparateur == &TBaseComparer::ComparerBoolean)
      p.FNature = 2;
    else if (p.FComparateur == &TBaseComparer::ComparerWord || p.FComparateur == &TBaseComparer::ComparerChar)
      p.FNature = 3;
    p.FTaille = p.FNature == 1 ? 4 : (p.FNature == 2 ? 1 : (p.FNature == 3 ? 2 : 0));
    p.FMasque = (p.FNature == 1 ? 0x80000000u : 0u) ^ (p.FInverse ? 0xFFFFFFFFu : 0u);
    FParties.push_back(p);
  }
  FClesEntieres = !FParties.empty() &&
                  std::all_of(FParties.begin(), FParties.end(), [](const TypePartieCle& p) { return p.FNature != 0; });
  FObjetPossede = std::move(AComparateur);
  FComparaison = TComparaisonContenus(this, &TIndexComparaison_::ComparerContenus);
  if (FFiltre == TAuxDeclIndex::DeclarationIndex(true)) FGenreConstant = 1;
  if (FFiltre == TAuxDeclIndex::DeclarationIndex(false)) FGenreConstant = 2;
  // Integer keys of up to three parts live beside the numbers: a search compares words of the
  // index instead of reading a record at each step (a cache miss each).
  const std::size_t mots = FParties.size() + (FGenreConstant ? 0 : 1) + 1;
  if (FClesEntieres && mots <= 4) FListe = TListeTrieeParNumeros(mots);
  Remplir();
  FXi->AjouterHook(this);
}

TIndexComparaison_::TIndexComparaison_(TXi* ATable, Possede<TObject> AFiltreObjet, TFiltreIndex AFiltre,
                                       TComparaisonContenus AComparaison, std::vector<TInfoChamp*> AChamps)
    : TIndexXi(ATable),
      FChampsCompares(std::move(AChamps)),
      FFiltre(AFiltre),
      FFiltreObjet(std::move(AFiltreObjet)) {
  FComparaison = AComparaison;
  if (FFiltre == TAuxDeclIndex::DeclarationIndex(true)) FGenreConstant = 1;
  if (FFiltre == TAuxDeclIndex::DeclarationIndex(false)) FGenreConstant = 2;
  Remplir();
  FXi->AjouterHook(this);
}

TIndexComparaison_::~TIndexComparaison_() = default;

void TIndexComparaison_::RetirerDeTable() {
  if (FRetire) return;
  FRetire = true;
  FXi->RetirerHook(this);
}

String TIndexComparaison_::ToString() const { return TIndexXi::ToString(); }

Integer TIndexComparaison_::Comparer(const void* A, const void* B, Integer ANbChamps) const {
  if (FParties.empty()) return FComparaison(A, B, ANbChamps);
  const auto* a = static_cast<const Byte*>(A);
  const auto* b = static_cast<const Byte*>(B);
  const std::size_t n =
      ANbChamps > 0 && std::size_t(ANbChamps) < FParties.size() ? std::size_t(ANbChamps) : FParties.size();
  for (std::size_t i = 0; i < n; ++i) {
    const TypePartieCle& p = FParties[i];
    if (p.FNature != 0) {
      // The images keep the order, descending parts included.
      const Integer r = SigneNonSigne(ImagePartie(p, a), ImagePartie(p, b));
      if (r != 0) return r;
      continue;
    }
    const Integer r = p.FComparateur ? p.FComparateur(a + p.FOffset, b + p.FOffset) : 0;
    if (r != 0) return p.FInverse ? -r : r;
  }
  return 0;
}

Integer TIndexComparaison_::ComparerEntrees(Cardinal A, Cardinal B) const {
  const void* ca = Contenu(A);
  const void* cb = Contenu(B);
  Integer r = Comparer(ca, cb, 0);
  if (r != 0) return r;
  if (!FGenreConstant) {
    r = Signe(Genre(ca), Genre(cb));
    if (r != 0) return r;
  }
  return A < B ? -1 : (A > B ? 1 : 0);
}

void TIndexComparaison_::MotsEntree(const void* AContenu, Byte AGenre, Cardinal ANumero, Cardinal* AMots) const {
  std::size_t i = 0;
  for (const TypePartieCle& p : FParties) AMots[i++] = ImagePartie(p, AContenu);
  if (!FGenreConstant) AMots[i++] = AGenre;
  AMots[i] = ANumero;
}

void TIndexComparaison_::InsererEntree(Integer APos, Cardinal ANumero) {
  if (!ClesDansEntrees()) {
    FListe.InsererA(APos, ANumero);
    return;
  }
  Cardinal mots[4];
  const void* c = Contenu(ANumero);
  MotsEntree(c, Genre(c), ANumero, mots);
  FListe.InsererEntreeA(APos, mots);
}

bool TIndexComparaison_::CleEgaleA(Integer APos, const void* ACle, Integer ANbChamps, const Cardinal* AImages) const {
  if (!ClesDansEntrees()) return Comparer(Contenu(FListe[APos]), ACle, ANbChamps) == 0;
  const Cardinal* e = FListe.Entree(APos);
  for (std::size_t i = 0, n = NombreParties(ANbChamps); i < n; ++i)
    if (e[i] != AImages[i]) return false;
  return true;
}

bool TIndexComparaison_::LireCleDeRang(Integer ARang, Cardinal ANumero, void* AContenu) {
  if (!ClesDansEntrees() || ARang < 1 || ARang > FListe.Count()) return false;
  const Cardinal* e = FListe.Entree(ARang - 1);
  if (e[FListe.MotsParEntree() - 1] != ANumero) return false;
  auto* contenu = static_cast<Byte*>(AContenu);
  for (std::size_t i = 0; i < FParties.size(); ++i) {
    const TypePartieCle& p = FParties[i];
    // The image undone: the same mask again, then the field's own width.
    const Cardinal v = e[i] ^ p.FMasque;
    if (p.FTaille == 4) {
      std::memcpy(contenu + p.FOffset, &v, 4);
    } else if (p.FTaille == 2) {
      const Word w = Word(v);
      std::memcpy(contenu + p.FOffset, &w, 2);
    } else {
      contenu[p.FOffset] = Byte(v);
    }
  }
  return true;
}

Integer TIndexComparaison_::RechercherRang(const void* ACle, Integer ANbChamps, Byte AGenre, Cardinal ANumero,
                                           bool& ATrouve, Integer ADebut) const {
  // Integer keys: the searched key's images are taken once.
  const std::size_t nbParties = NombreParties(ANbChamps);
  constexpr std::size_t MaxImages = 8;
  Cardinal images[MaxImages];
  const bool parImages = FClesEntieres && nbParties <= MaxImages;
  if (parImages)
    for (std::size_t i = 0; i < nbParties; ++i) images[i] = ImagePartie(FParties[i], ACle);
  if (ClesDansEntrees()) {
    // The entries' own words: no record is read.
    const std::size_t dernier = FListe.MotsParEntree() - 1;
    const std::size_t motGenre = FParties.size();
    const Integer pos = FListe.PremierVraiEntree(
        [&](const Cardinal* e) {
          for (std::size_t i = 0; i < nbParties; ++i)
            if (e[i] != images[i]) return e[i] > images[i];
          if (AGenre == 0) return true;
          const Byte genre = FGenreConstant ? FGenreConstant : Byte(e[motGenre]);
          return AGenre < genre || (AGenre == genre && e[dernier] >= ANumero);
        },
        ADebut);
    if ((pos < FListe.Count() && CleEgaleA(pos, ACle, ANbChamps, images)) ||
        (pos > ADebut && CleEgaleA(pos - 1, ACle, ANbChamps, images)))
      ATrouve = true;
    return pos + 1;
  }
  const auto comparerCle = [&](const void* c) -> Integer {
    if (!parImages) return Comparer(c, ACle, ANbChamps);
    for (std::size_t i = 0; i < nbParties; ++i) {
      const Cardinal v = ImagePartie(FParties[i], c);
      if (v != images[i]) return v < images[i] ? -1 : 1;
    }
    return 0;
  };
  // The first entry not below (key, kind, number); kind 0 stops at the first equal key.
  const Integer pos = FListe.PremierVrai(
      [&](Cardinal n) {
        const void* c = Contenu(n);
        const Integer r = comparerCle(c);
        if (r != 0) return r > 0;
        if (AGenre == 0) return true;
        const Byte genre = Genre(c);
        return AGenre < genre || (AGenre == genre && n >= ANumero);
      },
      ADebut);
  // Equal keys, when there are any, lie next to the insertion point.
  if ((pos < FListe.Count() && comparerCle(Contenu(FListe[pos])) == 0) ||
      (pos > ADebut && comparerCle(Contenu(FListe[pos - 1])) == 0))
    ATrouve = true;
  return pos + 1;
}

Integer TIndexComparaison_::RangExact(const void* AContenu, Byte AGenre, Cardinal ANumero) const {
  if (AGenre == 0) return 0;
  if (ClesDansEntrees()) {
    // The first entry not below the record's words, which is its own when it is there.
    Cardinal mots[4];
    MotsEntree(AContenu, AGenre, ANumero, mots);
    const std::size_t nombre = FListe.MotsParEntree();
    const Integer pos = FListe.PremierVraiEntree([&](const Cardinal* e) {
      for (std::size_t i = 0; i < nombre; ++i)
        if (e[i] != mots[i]) return e[i] > mots[i];
      return true;
    });
    return pos < FListe.Count() && FListe[pos] == ANumero ? pos + 1 : 0;
  }
  const Integer pos = FListe.PremierVrai([&](Cardinal n) {
    if (n == ANumero) return true;
    const void* c = Contenu(n);
    Integer r = Comparer(c, AContenu, 0);
    if (r == 0) {
      r = Signe(Genre(c), AGenre);
      if (r == 0) r = n < ANumero ? -1 : 1;
    }
    return r > 0;
  });
  return pos < FListe.Count() && FListe[pos] == ANumero ? pos + 1 : 0;
}

void TIndexComparaison_::Remplir() {
  // An index declared on a table that already holds records starts from them.
  std::vector<Cardinal> numeros;
  for (Cardinal n : *FXi)
    if (Genre(Contenu(n)) != 0) numeros.push_back(n);
  if (numeros.empty()) return;
  std::vector<Cardinal> mots;
  TrierEntrees(numeros, false, &mots);
  if (ClesDansEntrees())
    FListe.AssignerEntrees(mots.data(), numeros.size());
  else
    FListe.Assign(TOpenArray<Cardinal>(numeros.data(), numeros.size()));
}

bool TIndexComparaison_::TrierEntrees(std::vector<Cardinal>& ANumeros, bool AVerifierUnicite,
                                      std::vector<Cardinal>* AMots) const {
  if (!ClesDansEntrees()) AMots = nullptr;
  if (ANumeros.size() < 2) {
    if (AMots) {
      AMots->resize(ANumeros.size() * FListe.MotsParEntree());
      if (!ANumeros.empty()) {
        const void* c = Contenu(ANumeros[0]);
        MotsEntree(c, Genre(c), ANumeros[0], AMots->data());
      }
    }
    return true;
  }
  const std::size_t parties = FParties.size();
  const std::size_t mots = parties + (FGenreConstant ? 0 : 1) + 1;
  const auto remplir = [this](Cardinal n, Cardinal* sortie) {
    const void* c = Contenu(n);
    std::size_t i = 0;
    for (const TypePartieCle& p : FParties) sortie[i++] = ImagePartie(p, c);
    if (!FGenreConstant) sortie[i] = Genre(c);
  };
  // The kind is the word after the key's, or the same for every entry.
  const auto unique = [this, parties](const Cardinal* entree) {
    return (FGenreConstant ? FGenreConstant : entree[parties]) == 1;
  };
  const auto* verifier = AVerifierUnicite ? &unique : nullptr;
  // The entries' words are the sort keys' (the same count of words).
  if (FClesEntieres && mots <= 2) return TrierParCles<2>(ANumeros, remplir, parties, verifier, AMots);
  if (FClesEntieres && mots <= 3) return TrierParCles<3>(ANumeros, remplir, parties, verifier, AMots);
  if (FClesEntieres && mots <= 4) return TrierParCles<4>(ANumeros, remplir, parties, verifier, AMots);
  TMergeSort<Cardinal>::Sort(ANumeros.data(), Integer(ANumeros.size()) - 1,
                             [this](Cardinal a, Cardinal b) { return ComparerEntrees(a, b); });
  for (std::size_t i = 1; AVerifierUnicite && i < ANumeros.size(); ++i) {
    const void* a = Contenu(ANumeros[i - 1]);
    const void* b = Contenu(ANumeros[i]);
    if ((Genre(a) == 1 || Genre(b) == 1) && Comparer(a, b, 0) == 0) return false;
  }
  return true;
}

void TIndexComparaison_::FusionnerEnAttente() {
  const Integer m = FEnAttente.Count();
  if (m == 0) return;
  if (OptionsLibrairies::Options.xi.verifindexes) Verifier();
  if (m == 1) {
    const Cardinal n = FEnAttente[0];
    if (!FXi->ArticleExiste(n)) throw EExceptionArticleInexistant(FXi, n);
    FEnAttente.Clear();
    const void* c = Contenu(n);
    bool trouve = false;
    InsererEntree(RechercherRang(c, 0, Genre(c), n, trouve) - 1, n);
  } else {
    std::vector<Cardinal> attente;
    attente.reserve(std::size_t(m));
    for (Integer i = 0; i < m; ++i) {
      const Cardinal n = FEnAttente[i];
      if (!FXi->ArticleExiste(n)) throw EExceptionArticleInexistant(FXi, n);
      if (Genre(Contenu(n)) != 0) attente.push_back(n);
    }
    FEnAttente.Clear();
    std::vector<Cardinal> mots;
    TrierEntrees(attente, false, &mots);
    const Integer count = FListe.Count();
    if (count == 0) {
      // The first use of an index loaded in one step: the sorted entries are the list.
      if (ClesDansEntrees())
        FListe.AssignerEntrees(mots.data(), attente.size());
      else
        FListe.Assign(TOpenArray<Cardinal>(attente.data(), attente.size()));
    } else if (Int64(attente.size()) * 32 < count) {
      // A few entries into a long list: each is placed by a search that starts at the previous
      // one's place.
      Integer debut = 0;
      for (Cardinal n : attente) {
        const void* c = Contenu(n);
        bool trouve = false;
        const Integer rang = RechercherRang(c, 0, Genre(c), n, trouve, debut);
        InsererEntree(rang - 1, n);
        debut = rang;
      }
    } else if (ClesDansEntrees()) {
      // One merge pass of both sorted sequences of words.
      const std::size_t nombre = FListe.MotsParEntree();
      std::vector<Cardinal> fusion;
      fusion.reserve((std::size_t(count) + attente.size()) * nombre);
      const auto avant = [nombre](const Cardinal* a, const Cardinal* b) {
        for (std::size_t k = 0; k < nombre; ++k)
          if (a[k] != b[k]) return a[k] < b[k];
        return false;
      };
      Integer i = 0;
      std::size_t j = 0;
      while (i < count && j < attente.size()) {
        const Cardinal* a = FListe.Entree(i);
        const Cardinal* b = mots.data() + j * nombre;
        if (!avant(b, a)) {
          fusion.insert(fusion.end(), a, a + nombre);
          ++i;
        } else {
          fusion.insert(fusion.end(), b, b + nombre);
          ++j;
        }
      }
      for (; i < count; ++i) fusion.insert(fusion.end(), FListe.Entree(i), FListe.Entree(i) + nombre);
      fusion.insert(fusion.end(), mots.begin() + std::ptrdiff_t(j * nombre), mots.end());
      FListe.AssignerEntrees(fusion.data(), fusion.size() / nombre);
    } else {
      // One merge pass of both sorted sequences.
      std::vector<Cardinal> fusion;
      fusion.reserve(std::size_t(count) + attente.size());
      Integer i = 0;
      std::size_t j = 0;
      while (i < count && j < attente.size()) {
        const Cardinal a = FListe[i];
        if (ComparerEntrees(a, attente[j]) <= 0) {
          fusion.push_back(a);
          ++i;
        } else {
          fusion.push_back(attente[j++]);
        }
      }
      for (; i < count; ++i) fusion.push_back(FListe[i]);
      for (; j < attente.size(); ++j) fusion.push_back(attente[j]);
      FListe.Assign(TOpenArray<Cardinal>(fusion.data(), fusion.size()));
    }
  }
  FDernierRangTrouve = 0;
  if (OptionsLibrairies::Options.xi.verifindexes) Verifier();
}

void TIndexComparaison_::Verifier() const {
  for (Integer i = 1; i < FListe.Count(); ++i) {
    const Cardinal a = FListe[i - 1], b = FListe[i];
    const void* ca = Contenu(a);
    const void* cb = Contenu(b);
    const Integer c = Comparer(ca, cb, 0);
    if (c > 0) throw Exception(u"Erreur de tri !");
    if (c < 0) continue;
    const Byte ga = Genre(ca), gb = Genre(cb);
    if (ga > gb) throw Exception(u"Erreur de tri (mode indexation) !");
    if (ga == 1 && gb == 1) throw Exception(u"Erreur de tri (doublon) !");
    if (ga == 2 && gb == 2 && a > b) throw Exception(u"Erreur de tri (numéros articles sur tri non unique)");
  }
  if (ClesDansEntrees()) {
    // The words kept beside each number are its record's.
    const std::size_t nombre = FListe.MotsParEntree();
    Cardinal mots[4];
    for (Integer i = 0; i < FListe.Count(); ++i) {
      const Cardinal n = FListe[i];
      const void* c = Contenu(n);
      MotsEntree(c, Genre(c), n, mots);
      if (!std::equal(mots, mots + nombre, FListe.Entree(i))) throw Exception(u"Erreur de tri (clé d'entrée) !");
    }
  }
}

// A unique entry for AContenu may take its place: no other entry has an equal key. ARang: the
// insertion rank.
bool TIndexComparaison_::CleUniqueLibre(const void* AContenu, Cardinal ANumero, Integer& ARang) {
  FusionnerEnAttente();
  bool trouve = false;
  ARang = RechercherRang(AContenu, 0, 1, ANumero, trouve);
  if (!trouve) return true;
  // Equal keys: only the record's own entry may be among them.
  Cardinal images[4] = {};
  if (ClesDansEntrees()) MotsEntree(AContenu, 1, ANumero, images);
  bool t = false;
  for (Integer r = RechercherRang(AContenu, 0, 0, 0, t); r <= FListe.Count(); ++r) {
    if (!CleEgaleA(r - 1, AContenu, 0, images)) break;
    if (FListe[r - 1] != ANumero) return false;
  }
  return true;
}

bool TIndexComparaison_::AvantCreation(Cardinal ANumero, const void* AContenu) {
  FGenreOperation = Genre(AContenu);
  if (FGenreOperation != 1) return true;
  return CleUniqueLibre(AContenu, ANumero, FRangInsertion);
}

void TIndexComparaison_::ApresCreation(Cardinal ANumero) {
  if (FGenreOperation == 1) {
    InsererEntree(FRangInsertion - 1, ANumero);
    if (OptionsLibrairies::Options.xi.verifindexes) Verifier();
  } else if (FGenreOperation == 2) {
    FEnAttente.Add(ANumero);
  }
}

void TIndexComparaison_::LocaliserAncien(Cardinal ANumero, const void* AContenu) {
  const Byte ancien = Genre(AContenu);
  if (ancien == 0) {
    FLocalisation = 2;
  } else if (ancien == 2 && (FPositionAncienne = FEnAttente.Find(ANumero)) >= 0) {
    FLocalisation = 1;
  } else {
    FLocalisation = 3;
    FPositionAncienne = RangExact(AContenu, ancien, ANumero);
    if (FPositionAncienne == 0) FLocalisation = 2;
  }
}

bool TIndexComparaison_::AvantModification(Cardinal ANumero, const void* AContenuActuel,
                                           const void* ANouveauContenu) {
  const Byte nouveau = Genre(ANouveauContenu);
  const Byte ancien = Genre(AContenuActuel);
  FGenreOperation = nouveau;
  if (nouveau == ancien && (nouveau == 0 || Comparer(AContenuActuel, ANouveauContenu, 0) == 0)) {
    FLocalisation = 0;
    return true;
  }
  // A unique entry needs the whole list sorted to see every equal key.
  if (nouveau == 1) FusionnerEnAttente();
  LocaliserAncien(ANumero, AContenuActuel);
  if (nouveau == 1) return CleUniqueLibre(ANouveauContenu, ANumero, FRangInsertion);
  return true;
}

void TIndexComparaison_::ApresModification(Cardinal ANumero) {
  switch (FLocalisation) {
    case 0:
      return;
    case 1:
      if (FGenreOperation == 2) return;
      FEnAttente.Remove(ANumero);
      break;
    case 3:
      if (FGenreOperation == 1) {
        const Integer depuis = FPositionAncienne - 1;
        Integer vers = FRangInsertion - 1;
        if (FPositionAncienne < FRangInsertion) --vers;
        // The entry leaves its old place and comes back with its new key.
        FListe.Delete(depuis);
        InsererEntree(vers, ANumero);
        FDernierRangTrouve = 0;
        if (OptionsLibrairies::Options.xi.verifindexes) Verifier();
        return;
      }
      FListe.Delete(FPositionAncienne - 1);
      break;
    default:
      break;
  }
  FDernierRangTrouve = 0;
  if (FGenreOperation == 1) {
    InsererEntree(FRangInsertion - 1, ANumero);
    if (OptionsLibrairies::Options.xi.verifindexes) Verifier();
  } else if (FGenreOperation == 2) {
    FEnAttente.Add(ANumero);
  }
}

bool TIndexComparaison_::AvantSuppression(Cardinal ANumero, const void* AContenu) {
  FGenreOperation = 0;
  LocaliserAncien(ANumero, AContenu);
  return true;
}

void TIndexComparaison_::ApresSuppression(Cardinal ANumero) {
  if (FLocalisation == 1)
    FEnAttente.Remove(ANumero);
  else if (FLocalisation == 3)
    FListe.Delete(FPositionAncienne - 1);
  FDernierRangTrouve = 0;
}

void TIndexComparaison_::ApresVider() {
  FListe.Clear();
  FEnAttente.Clear();
  FDernierRangTrouve = 0;
}

void TIndexComparaison_::ReserverCreations(Integer ANombre) {
  // Non-unique entries wait in the pending set: one allocation instead of one per growth step.
  if (FGenreConstant != 2 || ANombre <= 0) return;
  const Int64 voulu = std::min<Int64>(Int64(FEnAttente.Count()) + ANombre, std::numeric_limits<Integer>::max());
  if (voulu > FEnAttente.Capacity()) FEnAttente.Grow(Integer(voulu));
}

bool TIndexComparaison_::AccepteCreationsEnBloc(Cardinal ANumeroPremier, Integer ANombre) {
  FTriEnBloc.clear();
  FMotsEnBloc.clear();
  const bool nonUniquesTries = std::exchange(FTriNonUniquesEnBloc, false) && FGenreConstant == 2 && ClesDansEntrees();
  if (FListe.Count() != 0 || FEnAttente.Count() != 0) return false;
  // Non-unique entries wait for the first use, as they do one by one, unless the load is sorted
  // on several threads.
  if (FGenreConstant == 2 && !nonUniquesTries) return true;
  std::vector<Cardinal> entrees;
  entrees.reserve(std::size_t(ANombre));
  for (Integer i = 0; i < ANombre; ++i) {
    const Cardinal n = ANumeroPremier + Cardinal(i);
    if (FGenreConstant != 0 || Genre(Contenu(n)) != 0) entrees.push_back(n);
  }
  // Equal keys lie side by side: where a unique entry is among them, one record of the load would
  // be refused; the load then goes one by one, where the refusal is reported.
  if (!TrierEntrees(entrees, FGenreConstant != 2, &FMotsEnBloc)) {
    FMotsEnBloc = {};
    return false;
  }
  FTriEnBloc = std::move(entrees);
  return true;
}

void TIndexComparaison_::ApresCreationsEnBloc(Cardinal ANumeroPremier, Integer ANombre) {
  std::vector<Cardinal> enAttente;
  if (FGenreConstant == 2 && !FTriEnBloc.empty() && ClesDansEntrees()) {
    // Sorted when the load was judged: placed as a first use would place them.
    FListe.AssignerEntrees(FMotsEnBloc.data(), FTriEnBloc.size());
  } else if (FGenreConstant == 2) {
    enAttente.reserve(std::size_t(ANombre));
    for (Integer i = 0; i < ANombre; ++i) enAttente.push_back(ANumeroPremier + Cardinal(i));
  } else if (ClesDansEntrees()) {
    // The sorted words go in as they are; a filtered index keeps its unique entries there and
    // leaves the others waiting.
    const std::size_t nombre = FListe.MotsParEntree();
    if (FGenreConstant == 1) {
      FListe.AssignerEntrees(FMotsEnBloc.data(), FTriEnBloc.size());
    } else {
      std::vector<Cardinal> uniques;
      uniques.reserve(FMotsEnBloc.size());
      const std::size_t motGenre = FParties.size();
      for (std::size_t i = 0; i < FTriEnBloc.size(); ++i) {
        const Cardinal* e = FMotsEnBloc.data() + i * nombre;
        if (e[motGenre] == 1)
          uniques.insert(uniques.end(), e, e + nombre);
        else
          enAttente.push_back(FTriEnBloc[i]);
      }
      std::sort(enAttente.begin(), enAttente.end());
      FListe.AssignerEntrees(uniques.data(), uniques.size() / nombre);
    }
  } else if (FGenreConstant == 1) {
    FListe.Assign(TOpenArray<Cardinal>(FTriEnBloc.data(), FTriEnBloc.size()));
  } else {
    std::vector<Cardinal> uniques;
    uniques.reserve(FTriEnBloc.size());
    for (Cardinal n : FTriEnBloc) (Genre(Contenu(n)) == 1 ? uniques : enAttente).push_back(n);
    std::sort(enAttente.begin(), enAttente.end());
    FListe.Assign(TOpenArray<Cardinal>(uniques.data(), uniques.size()));
  }
  if (!enAttente.empty()) FEnAttente.AssignSorted(TOpenArray<Cardinal>(enAttente.data(), enAttente.size()));
  FTriEnBloc = {};
  FMotsEnBloc = {};
  FDernierRangTrouve = 0;
  if (OptionsLibrairies::Options.xi.verifindexes) Verifier();
}

TObject* TIndexComparaison_::DebutTransaction() {
  FListe.InitTrans();
  FEnAttente.InitTrans();
  return nullptr;
}

void TIndexComparaison_::AnnulationTransaction(TObject*) {
  FEnAttente.Rollback();
  FListe.Rollback();
  FDernierRangTrouve = 0;
}

void TIndexComparaison_::ValidationTransaction(TObject*) {
  FEnAttente.Commit();
  FListe.Commit();
}

Integer TIndexComparaison_::ChercherRang(const void* ACle, Integer ANbChamps, bool& ATrouve) {
  FusionnerEnAttente();
  ATrouve = false;
  const Integer rang = RechercherRang(ACle, ANbChamps, 0, 0, ATrouve);
  if (ATrouve) FDernierRangTrouve = rang;
  return rang;
}

Cardinal TIndexComparaison_::ChercherPremier(const void* ACle, Integer ANbChamps) {
  bool trouve = false;
  const Integer rang = ChercherRang(ACle, ANbChamps, trouve);
  return trouve ? FListe[rang - 1] : 0;
}

std::vector<Cardinal> TIndexComparaison_::ChercherTous(const void* ACle, Integer ANbChamps) {
  std::vector<Cardinal> r;
  bool trouve = false;
  Integer rang = ChercherRang(ACle, ANbChamps, trouve);
  if (!trouve) return r;
  Cardinal images[4] = {};
  if (ClesDansEntrees())
    for (std::size_t i = 0, n = NombreParties(ANbChamps); i < n; ++i) images[i] = ImagePartie(FParties[i], ACle);
  for (; rang <= FListe.Count() && CleEgaleA(rang - 1, ACle, ANbChamps, images); ++rang) r.push_back(FListe[rang - 1]);
  return r;
}

std::vector<TArticleXi_*> TIndexComparaison_::ChercherArticles(const void* ACle, Integer ANbChamps) {
  std::vector<TArticleXi_*> r;
  for (Cardinal n : ChercherTous(ACle, ANbChamps)) r.push_back(FXi->GetArticle(n, 1));
  return r;
}

Integer TIndexComparaison_::CompterEgaux(const void* ACle, Integer ANbChamps) {
  bool trouve = false;
  const Integer premier = ChercherRang(ACle, ANbChamps, trouve);
  if (!trouve) return 0;
  // The first entry above the key, by a second binary search (among entries not below the key,
  // the equal ones come first).
  Cardinal images[4] = {};
  if (ClesDansEntrees())
    for (std::size_t i = 0, n = NombreParties(ANbChamps); i < n; ++i) images[i] = ImagePartie(FParties[i], ACle);
  Integer lo = premier - 1, hi = FListe.Count();
  while (lo < hi) {
    const Integer milieu = (lo + hi) / 2;
    if (!CleEgaleA(milieu, ACle, ANbChamps, images))
      hi = milieu;
    else
      lo = milieu + 1;
  }
  return hi - (premier - 1);
}

std::vector<Cardinal> TIndexComparaison_::TrierNumeros(TOpenArray<Cardinal> ANumeros, bool ASansDoublons) {
  std::vector<Cardinal> r;
  r.reserve(ANumeros.size());
  for (Cardinal n : ANumeros)
    if (FXi->ArticleExiste(n) && Genre(Contenu(n)) != 0) r.push_back(n);
  TrierEntrees(r);
  if (ASansDoublons) r.erase(std::unique(r.begin(), r.end()), r.end());
  return r;
}

Cardinal TIndexComparaison_::NumeroDeRang(Integer ARang) {
  FusionnerEnAttente();
  if (ARang < 1 || ARang > FListe.Count()) return 0;
  return FListe[ARang - 1];
}

Integer TIndexComparaison_::RangDeNumero(Cardinal ANumero) {
  FusionnerEnAttente();
  const Integer count = FListe.Count();
  if (FDernierRangTrouve >= 1 && FDernierRangTrouve <= count) {
    if (FListe[FDernierRangTrouve - 1] == ANumero) return FDernierRangTrouve;
    if (FDernierRangTrouve < count && FListe[FDernierRangTrouve] == ANumero) return ++FDernierRangTrouve;
  }
  if (!FXi->ArticleExiste(ANumero)) return 0;
  const void* c = Contenu(ANumero);
  const Integer rang = RangExact(c, Genre(c), ANumero);
  if (rang > 0) FDernierRangTrouve = rang;
  return rang;
}

std::vector<Cardinal> TIndexComparaison_::ListeNumeros() {
  FusionnerEnAttente();
  return FListe.Items();
}

Integer TIndexComparaison_::NombreElements() {
  FusionnerEnAttente();
  return FListe.Count();
}

// --- Walks and declarations ------------------------------------------------------------------

namespace Xi {

void InitialiserParcoursIndex(TypeParcoursIndex& AParcours, TIndexXi* AIndex) {
  AParcours.FIndex = AIndex;
  AParcours.FTable = AIndex->GetTable();
  AParcours.FRang = 1;
  AParcours.FNumero = AIndex->NumeroDeRang(1);
  AParcours.FNombre = AIndex->NombreElements();
  AParcours.FEtat = 0;
}

bool InitialiserParcoursIndexDepuisCle(TypeParcoursIndex& AParcours, TIndexComparaison_* AIndex,
                                       const void* ACle, Integer ANbChamps) {
  AParcours.FIndex = AIndex;
  AParcours.FTable = AIndex->GetTable();
  bool trouve = false;
  AParcours.FRang = AIndex->ChercherRang(ACle, ANbChamps, trouve);
  AParcours.FNumero = AParcours.FRang == 0 ? 0 : AIndex->NumeroDeRang(AParcours.FRang);
  AParcours.FNombre = AIndex->NombreElements();
  AParcours.FEtat = 0;
  return trouve;
}

bool AvancerParcoursIndex(TypeParcoursIndex& AParcours) {
  switch (AParcours.FEtat) {
    case 0:
      if (AParcours.FNumero != 0 && AParcours.FTable->ArticleExiste(AParcours.FNumero)) {
        AParcours.FEtat = 1;
        return true;
      }
      break;
    case 1: {
      // Entries that left the index since the last step moved the ones after them back.
      const Integer nombre = AParcours.FIndex->NombreElements();
      if (nombre < AParcours.FNombre) AParcours.FRang -= AParcours.FNombre - nombre;
      AParcours.FIndex->Suivant(AParcours.FRang, AParcours.FNumero);
      AParcours.FNombre = AParcours.FIndex->NombreElements();
      if (AParcours.FNumero != 0) return true;
      break;
    }
    default:
      return false;
  }
  AParcours.FNumero = 0;
  AParcours.FEtat = 2;
  return false;
}

bool AvancerParcoursIndexEtLire(TypeParcoursIndex& AParcours, void* ABuffer) {
  if (!AvancerParcoursIndex(AParcours)) return false;
  AParcours.FTable->Descripteur().Copier(AParcours.FTable->ContenuDe(AParcours.FNumero), ABuffer);
  return true;
}

bool AvancerParcoursIndexEtLireCle(TypeParcoursIndex& AParcours, TIndexComparaison_* AIndex, void* ABuffer) {
  if (!AvancerParcoursIndex(AParcours)) return false;
  if (!AIndex->LireCleDeRang(AParcours.FRang, AParcours.FNumero, ABuffer))
    AParcours.FTable->Descripteur().Copier(AParcours.FTable->ContenuDe(AParcours.FNumero), ABuffer);
  return true;
}

std::vector<TIndexComparaison_*> ListeIndexUniques(const TXi* ATable) {
  std::vector<TIndexComparaison_*> r;
  for (THookXi* h : ATable->Hooks()) {
    auto* index = dynamic_cast<TIndexComparaison_*>(h);
    if (index && index->EstUnique()) r.push_back(index);
  }
  return r;
}

TIndexComparaison_* DeclarerIndexChamps(TXi* ATable, bool AUnique, const std::vector<String>& ANoms,
                                        const String& ANomChampBool, bool AInterne) {
  TypeFiltreIndex f = CreerFiltreChampBool(ATable, ANomChampBool, AUnique);
  auto comparateur = TComparateurChamps::CreerDepuisChamps(ANoms, ATable->GetInfosChamps());
  if (AInterne)
    return Construire<TIndexComparaisonInterne_>(ATable, Possede<TObject>(f.FObjet.release()), f.FFiltre,
                                                 std::move(comparateur), ANoms);
  return Construire<TIndexComparaison_>(ATable, Possede<TObject>(f.FObjet.release()), f.FFiltre,
                                        std::move(comparateur), ANoms);
}

}  // namespace Xi

// --- Computed fields -----------------------------------------------------------------------------

namespace {
Cardinal LireCardinalChamp(const void* AContenu, const TInfoChamp* AChamp) {
  Cardinal v;
  std::memcpy(&v, static_cast<const Byte*>(AContenu) + AChamp->FOffset, sizeof v);
  return v;
}
}  // namespace

TChampTri::TChampTri(TXi* ATable, TInfoChamp* AChamp, TComparateurContenuSimple_ AComparateur)
    : TObjetInterfacable(true), FXi(ATable), FChamp(AChamp), FComparateur(AComparateur) {}

Integer TChampTri::Comparer(Cardinal A, Cardinal B) { return FComparateur(FXi->ContenuDe(A), FXi->ContenuDe(B)); }

void TChampTri::Update() {
  if (FXi->NombreArticles() <= 1) return;
  if (Integer(FCacheDernierTri.size()) != FXi->NombreArticles() ||
      std::any_of(FCacheDernierTri.begin(), FCacheDernierTri.end(), [&](Cardinal n) { return !FXi->ArticleExiste(n); }))
    FCacheDernierTri = FXi->ListeNumerosArticles();
  // The cached order stands when the stored positions strictly increase along it and each record
  // is below the next (or equal with a smaller number).
  bool accepte = true;
  for (std::size_t i = 1; accepte && i < FCacheDernierTri.size(); ++i) {
    const Cardinal a = FCacheDernierTri[i - 1], b = FCacheDernierTri[i];
    const Integer c = Comparer(a, b);
    accepte = LireCardinalChamp(FXi->ContenuDe(a), FChamp) < LireCardinalChamp(FXi->ContenuDe(b), FChamp) &&
              (c < 0 || (c == 0 && a < b));
  }
  if (accepte) return;
  TMergeSort<Cardinal>::Sort(FCacheDernierTri.data(), Integer(FCacheDernierTri.size()) - 1,
                             [this](Cardinal a, Cardinal b) {
                               const Integer c = Comparer(a, b);
                               return c != 0 ? c : (a < b ? -1 : (a > b ? 1 : 0));
                             });
  void* buffer = FXi->AllouerBufferTmp(true);
  try {
    Cardinal position = 0;
    for (Cardinal n : FCacheDernierTri) {
      FXi->Descripteur().Copier(FXi->ContenuDe(n), buffer);
      ++position;
      std::memcpy(static_cast<Byte*>(buffer) + FChamp->FOffset, &position, sizeof position);
      FXi->Modifier(n, buffer);
    }
  } catch (...) {
    FXi->LibererBufferTmp(buffer, true);
    throw;
  }
  FXi->LibererBufferTmp(buffer, true);
}

void CreerChampTri(TXi* ATable, TInfoChamp* AChamp, IPtr<IChampTri>& AChampTri,
                   TComparateurContenuSimple_ AComparateur) {
  AChampTri = Construire<TChampTri>(ATable, AChamp, AComparateur);
}

Cardinal TChampTriAvecParente::Parent(Cardinal ANumero) const {
  if (!FXi->ArticleExiste(ANumero)) return 0;
  Cardinal v;
  std::memcpy(&v, static_cast<const Byte*>(FXi->ContenuDe(ANumero)) + FOffsetParent, sizeof v);
  return v;
}

void TChampTriAvecParente::Chaine(Cardinal ANumero, std::vector<Cardinal>& AChaine) const {
  AChaine.clear();
  const std::size_t limite = std::size_t(FXi->NombreArticles()) + 1;
  for (Cardinal n = ANumero; n != 0 && AChaine.size() <= limite; n = Parent(n)) {
    if (!AChaine.empty() && AChaine.back() == n) break;
    AChaine.push_back(n);
  }
}

Integer TChampTriAvecParente::Comparer(Cardinal A, Cardinal B) {
  if (Parent(A) == Parent(B)) return FComparateurSimple(FXi->ContenuDe(A), FXi->ContenuDe(B));
  Chaine(A, FCacheParents1);
  if (std::find(FCacheParents1.begin(), FCacheParents1.end(), B) != FCacheParents1.end()) return 1;
  Chaine(B, FCacheParents2);
  if (std::find(FCacheParents2.begin(), FCacheParents2.end(), A) != FCacheParents2.end()) return -1;
  // From the roots down, the first pair of different ancestors decides.
  auto a = FCacheParents1.rbegin();
  auto b = FCacheParents2.rbegin();
  for (; a != FCacheParents1.rend() && b != FCacheParents2.rend(); ++a, ++b) {
    if (*a == *b) continue;
    const Integer c = FComparateurSimple(FXi->ContenuDe(*a), FXi->ContenuDe(*b));
    if (c != 0) return c;
    return *a < *b ? -1 : 1;
  }
  return 0;
}

void TChampTriAvecParente::Update() {
  TChampTri::Update();
  FCacheParents1.clear();
  FCacheParents2.clear();
}

void CreerChampTriAvecParente(TXi* ATable, TInfoChamp* AChamp, TInfoChamp* AChampParent, IPtr<IChampTri>& AChampTri,
                              TComparateurContenuSimple_ AComparateur) {
  AChampTri = Construire<TChampTriAvecParente>(ATable, AChamp, AChampParent, AComparateur);
}

TCalculChampBool::TCalculChampBool(TXi* ATable, TInfoChamp* AChampBool, TCalculBool ACalcul)
    : TObjetInterfacable(true), FXi(ATable), FChampBool(AChampBool), FCalcul(ACalcul) {}

TCalculChampBool::~TCalculChampBool() {
  if (FBuffer) FXi->LibererBufferTmp(FBuffer, true);
}

void TCalculChampBool::MettreAJour(Cardinal ANumero) {
  const bool valeur = FCalcul(ANumero);
  const void* contenu = FXi->ContenuDe(ANumero);
  if ((static_cast<const Byte*>(contenu)[FChampBool->FOffset] != 0) == valeur) return;
  if (!FBuffer) FBuffer = FXi->AllouerBufferTmp(true);
  FXi->Descripteur().Copier(contenu, FBuffer);
  static_cast<Byte*>(FBuffer)[FChampBool->FOffset] = valeur ? 1 : 0;
  FXi->Modifier(ANumero, FBuffer);
}

void TCalculChampBool::Update() {
  for (Cardinal n : FXi->ListeNumerosArticles()) MettreAJour(n);
  if (FBuffer) FXi->LibererBufferTmp(std::exchange(FBuffer, nullptr), true);
}

void TCalculChampBoolAvecParente::Update() {
  std::vector<bool> visite(std::size_t(FXi->NombrePositions()) + 1, false);
  std::vector<Cardinal> chaine;
  for (Cardinal n : FXi->ListeNumerosArticles()) {
    // The unvisited ancestors of the record, updated from the root down.
    chaine.clear();
    for (Cardinal m = n; m != 0 && FXi->ArticleExiste(m) && !visite[m];
         m = LireCardinalChamp(FXi->ContenuDe(m), FChampParent)) {
      visite[m] = true;
      chaine.push_back(m);
    }
    for (auto it = chaine.rbegin(); it != chaine.rend(); ++it) MettreAJour(*it);
  }
  if (FBuffer) FXi->LibererBufferTmp(std::exchange(FBuffer, nullptr), true);
}

void CreerCalculChampBoolAvecParente(TXi* ATable, TInfoChamp* AChampBool, TInfoChamp* AChampParent,
                                     IPtr<IMajChampBool>& AMaj, TCalculBool ACalcul) {
  AMaj = Construire<TCalculChampBoolAvecParente>(ATable, AChampBool, AChampParent, ACalcul);
}

}  // namespace ql
