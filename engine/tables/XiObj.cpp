#include "engine/tables/XiObj.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <limits>
#include <system_error>
#include <thread>

#include "engine/tables/Xi.h"
#include "foundation/core/OptionsLibrairies.h"
#include "foundation/serialization/AttributsRTTI.h"
#include "platform/rtl/ConversionInterface.h"
#include "platform/rtl/SysUtils.h"

namespace ql {

namespace {
const char16_t* const RS_ArticleInexistant = u"Article inexistant";

// The statuses of the last create, modify or delete.
constexpr Integer StatutCree = 1;
constexpr Integer StatutOk = 0;
constexpr Integer StatutCreationRefusee = -2;
constexpr Integer StatutSuppressionInexistant = -3;
constexpr Integer StatutModificationInexistant = -4;
constexpr Integer StatutModificationRefusee = -5;
constexpr Integer StatutSuppressionRefusee = -6;

String MessageArticleInexistant(const TXi* ATable) {
  if (OptionsLibrairies::Options.debug && ATable) return ATable->ClassName() + u" " + RS_ArticleInexistant;
  return RS_ArticleInexistant;
}

[[noreturn]] void ErreurAucuneTransaction() {
  throw EInvalidOperation(u"Aucune transaction ouverte sur la table");
}
}  // namespace

// --- TObjIntf ------------------------------------------------------------------------------

HRESULT TObjIntf::QueryInterface(const TGUID& iid, void** obj) {
  *obj = nullptr;
  void* p = detail::ConvertirInterface(static_cast<IInterface*>(this), iid);
  if (!p) return E_NOINTERFACE;
  *obj = p;
  return S_OK;
}

// --- Exceptions ----------------------------------------------------------------------------

EExceptionArticleInexistant::EExceptionArticleInexistant(const TXi* ATable, Cardinal ANumero)
    : Exception(MessageArticleInexistant(ATable)), FTable(ATable), FNumeroArticle(ANumero) {}

// --- TIndexXi ------------------------------------------------------------------------------

TIndexXi::~TIndexXi() = default;

void TIndexXi::Suivant(Integer& ARang, Cardinal& ANumero) {
  const Integer ancien = ARang++;
  if (ANumero == 0) return;
  if (NumeroDeRang(ancien) == ANumero) {
    ANumero = NumeroDeRang(ARang);
    return;
  }
  // The index changed under the walk.
  const Integer rang = RangDeNumero(ANumero);
  if (rang == 0) {
    ANumero = NumeroDeRang(ARang);  // gone: the entry that took its place comes next
  } else if (rang >= ancien) {
    ARang = rang + 1;  // moved forward: on after its new place
    ANumero = NumeroDeRang(ARang);
  } else {
    ANumero = 0;  // moved back: the walk ends
  }
}

String TIndexXi::ToString() const {
  String r = ClassName() + u" ";
  if (FObjetPossede) {
    // The owned object's own text when it has one.
    if (auto* c = dynamic_cast<const TComparateurChamps*>(FObjetPossede.get())) r += c->ToString();
  }
  return r;
}

// --- TIndexCreation_ -----------------------------------------------------------------------

Cardinal TIndexCreation_::NumeroDeRang(Integer ARang) {
  if (ARang <= 0 || ARang > FXi->FNombreArticles) return 0;
  const TListeNumerosTriee& libres = FXi->FNumerosLibres;
  const Integer nbLibres = libres.Count();
  if (nbLibres == 0) return Cardinal(ARang);
  if (Int64(ARang) >= Int64(libres[nbLibres - 1]) - (nbLibres - 1)) return Cardinal(ARang) + Cardinal(nbLibres);
  // The number is ARang plus the free numbers below it: those whose value minus their position
  // is not above ARang (a non-decreasing quantity, hence a binary search).
  Integer lo = 0, hi = nbLibres;
  while (lo < hi) {
    const Integer milieu = (lo + hi) / 2;
    if (Int64(libres[milieu]) - milieu <= ARang)
      lo = milieu + 1;
    else
      hi = milieu;
  }
  return Cardinal(ARang) + Cardinal(lo);
}

Integer TIndexCreation_::RangDeNumero(Cardinal ANumero) {
  if (!FXi->ArticleExiste(ANumero)) return 0;
  // The free numbers below it.
  return Integer(ANumero) - FXi->PositionLibre(ANumero);
}

std::vector<Cardinal> TIndexCreation_::ListeNumeros() { return FXi->ListeNumerosArticles(); }

Integer TIndexCreation_::NombreElements() { return FXi->FNombreArticles; }

// --- TXi -----------------------------------------------------------------------------------

TXi::TXi(const TypeDescripteurArticle& ADescripteur) : FDescripteur(ADescripteur) {
  FAllocArticles.reset(Construire<TAllocateurRawObjects>(FDescripteur.ClasseArticle, 10,
                                                         FDescripteur.DestructeurNecessaire));
  FAllocSauvegardes.reset(Construire<TAllocateurRawObjects>(FDescripteur.ClasseArticle, 5,
                                                            FDescripteur.DestructeurNecessaire));
  FAllocBuffersTmp.reset(Construire<TAllocateurParBloc>(FDescripteur.TailleContenu, 1,
                                                        FDescripteur.AlignementContenu));
  FIndexCreation.reset(Construire<TIndexCreation_>(this));
  TObject* vide = FDescripteur.ClasseArticle.Classe->Fabrique();
  FArticleVide = dynamic_cast<TArticleXi_*>(vide);
  if (!FArticleVide) {
    TObject::Free(vide);
    throw EInvalidOperation(u"Classe d'articles invalide");
  }
}

TXi::~TXi() {
  try {
    while (FTransaction) AnnulerNiveau();
  } catch (...) {
    // A destructor must not throw; what was left open is dropped with the table.
  }
  FIndexCreation.reset();
  while (!FHooks.empty()) {
    THookXi* h = FHooks.back();
    FHooks.pop_back();
    TObject::Free(h);
  }
  FAllocArticles.reset();
  FAllocSauvegardes.reset();
  FAllocBuffersTmp.reset();
  FInfosChamps.reset();
  TObject::Free(FArticleVide);
}

Possede<TEtatXi> TXi::CreerEtat() const { return CreerPossede<TEtatXi>(); }

void TXi::SauverEtat(TEtatXi& AEtat) const {
  AEtat.FTransaction = FTransaction;
  AEtat.FTransactionsEnAttente = FTransactionsEnAttente;
  AEtat.FNombreArticles = FNombreArticles;
}

void TXi::RestaurerEtat(const TEtatXi& AEtat) {
  FTransaction = AEtat.FTransaction;
  FTransactionsEnAttente = AEtat.FTransactionsEnAttente;
  FNombreArticles = AEtat.FNombreArticles;
}

void TXi::CopierEtat(const TXi& AAutre) {
  const Possede<TEtatXi> etat = AAutre.CreerEtat();
  AAutre.SauverEtat(*etat);
  RestaurerEtat(*etat);
}

void TXi::ReserverArticles(Integer ANombre) {
  if (ANombre <= 0) return;
  const Int64 voulu = std::min<Int64>(Int64(FListe.Count()) + ANombre, std::numeric_limits<Integer>::max());
  if (voulu > FListe.Capacity()) FListe.Grow(Integer(voulu));
  for (THookXi* h : FHooks) h->ReserverCreations(ANombre);
}

namespace XiObj {
namespace {
// Below this many records a load's hooks judge it one after another: a thread costs more than
// what it would save.
constexpr Integer SeuilHooksEnParallele = 16384;

// The hook as an index that may judge a load on a thread of its own, or nil.
TIndexComparaison_* IndexSansPartage(THookXi* AHook) {
  auto* index = dynamic_cast<TIndexComparaison_*>(AHook);
  return index && index->JugeSansPartage() ? index : nullptr;
}

// Every hook's judgement of a load of ANombre records numbered from 1; false when one refuses.
// In a large load, indexes that share nothing judge on threads of their own (non-unique ones
// then sorting their entries too) beside the others, which judge in order on this thread (or,
// when there are none, one of the former); an exception on a thread reaches the caller once
// every thread has ended.
bool AccepterEnBloc(const std::vector<THookXi*>& AHooks, Integer ANombre) {
  const auto juger = [ANombre](THookXi* h) { return h->AccepteCreationsEnBloc(1, ANombre); };
  std::vector<THookXi*> paralleles, ici;
  const bool grand = ANombre >= SeuilHooksEnParallele && std::thread::hardware_concurrency() >= 2;
  for (THookXi* h : AHooks) (grand && IndexSansPartage(h) ? paralleles : ici).push_back(h);
  if (paralleles.empty() || (paralleles.size() == 1 && ici.empty()))
    return std::all_of(AHooks.begin(), AHooks.end(), juger);
  // Sorted beside the others, the non-unique indexes are ready with the load.
  for (THookXi* h : paralleles) IndexSansPartage(h)->TrierNonUniquesEnBloc();
  // With nothing else to judge, this thread judges one of them.
  if (ici.empty()) {
    ici.push_back(paralleles.back());
    paralleles.pop_back();
  }
  struct TypeJugement {
    bool Accepte = false;
    std::exception_ptr Erreur;
  };
  std::vector<TypeJugement> jugements(paralleles.size());
  std::vector<std::thread> fils;
  fils.reserve(paralleles.size());
  for (std::size_t i = 0; i < paralleles.size(); ++i) {
    try {
      fils.emplace_back([h = paralleles[i], &j = jugements[i], &juger] {
        try {
          j.Accepte = juger(h);
        } catch (...) {
          j.Erreur = std::current_exception();
        }
      });
    } catch (const std::system_error&) {
      // No thread to be had: the rest judge here.
      ici.insert(ici.end(), paralleles.begin() + std::ptrdiff_t(i), paralleles.end());
      break;
    }
  }
  bool accepte = true;
  std::exception_ptr erreur;
  try {
    accepte = std::all_of(ici.begin(), ici.end(), juger);
  } catch (...) {
    erreur = std::current_exception();
  }
  for (std::thread& f : fils) f.join();
  if (erreur) std::rethrow_exception(erreur);
  for (std::size_t i = 0; i < fils.size(); ++i) {
    if (jugements[i].Erreur) std::rethrow_exception(jugements[i].Erreur);
    accepte = accepte && jugements[i].Accepte;
  }
  return accepte;
}
}  // namespace
}  // namespace XiObj

bool TXi::CreerEnBloc(const std::vector<const void*>& AContenus, Cardinal& APremier) {
  APremier = 0;
  if (FNombreArticles != 0 || FListe.Count() != 0 || FNumerosLibres.Count() != 0 || FTransaction ||
      FTransactionsEnAttente > 0 || AContenus.size() > std::size_t(std::numeric_limits<Integer>::max()))
    return false;
  const Integer nombre = Integer(AContenus.size());
  if (nombre == 0) return true;
  // The records take their places first: the hooks judge the load on the table's contents.
  if (FListe.Capacity() < nombre) FListe.Grow(nombre);
  const auto retirer = [this] {
    while (FListe.Count() > 0) DetruireArticle(FListe.Delete(FListe.Count() - 1));
    FNombreArticles = 0;
  };
  try {
    for (Integer i = 0; i < nombre; ++i) {
      TArticleXi_* a = NouvelArticle();
      try {
        FDescripteur.Copier(AContenus[std::size_t(i)], ContenuArticle(a));
      } catch (...) {
        DetruireArticle(a);
        throw;
      }
      a->FNumero = Cardinal(i + 1);
      FListe.InsererA(i, a);
      ++FNombreArticles;
    }
    if (!XiObj::AccepterEnBloc(FHooks, nombre)) {
      retirer();
      return false;
    }
  } catch (...) {
    retirer();
    throw;
  }
  for (THookXi* h : FHooks) h->ApresCreationsEnBloc(1, nombre);
  FHookRefusant = nullptr;
  FDernierStatut = StatutCree;
  APremier = 1;
  return true;
}

TArticleXi_* TXi::NouvelArticle() { return static_cast<TArticleXi_*>(FAllocArticles->AllouerObjet()); }

void TXi::DetruireArticle(TArticleXi_* AArticle) {
  AArticle->FMarque = -1;
  FAllocArticles->DetruireObjet(AArticle);
}

void TXi::DetruireSauvegarde(TArticleXi_* ASauvegarde) {
  ASauvegarde->FMarque = -1;
  FAllocSauvegardes->DetruireObjet(ASauvegarde);
}

void TXi::LibererArticle(TArticleXi_* AArticle) {
  if (!FTransaction) {
    DetruireArticle(AArticle);
    return;
  }
  if (AArticle->FMarque == FTransaction->FMarque + 1) {
    // Created at this level: nothing to keep. Recent creations are the likeliest.
    auto& crees = FTransaction->FCrees;
    const auto it = std::find(crees.rbegin(), crees.rend(), AArticle);
    if (it != crees.rend()) crees.erase(std::next(it).base());
    DetruireArticle(AArticle);
  } else {
    FTransaction->FLiberes.push_back(AArticle);
  }
}

Cardinal TXi::CreerXi(const void* AContenu) {
  FHookRefusant = nullptr;
  const bool depuisLibres = FNumerosLibres.Count() > 0;
  const Cardinal numero = depuisLibres ? FNumerosLibres[0] : Cardinal(FNombreArticles) + 1;
  for (THookXi* h : FHooks) {
    if (!h->AvantCreation(numero, AContenu)) {
      FHookRefusant = h;
      FDernierStatut = StatutCreationRefusee;
      return 0;
    }
  }
  OuvrirTransactionEnAttente();
  TArticleXi_* a = NouvelArticle();
  try {
    FDescripteur.Copier(AContenu, ContenuArticle(a));
  } catch (...) {
    DetruireArticle(a);
    throw;
  }
  if (depuisLibres) FNumerosLibres.Delete(0);
  a->FNumero = numero;
  if (FTransaction) {
    a->FMarque = FTransaction->FMarque + 1;
    FTransaction->FCrees.push_back(a);
  }
  if (Integer(numero - 1) < FListe.Count())
    FListe.RemplacerA(Integer(numero - 1), a);
  else
    FListe.InsererA(FListe.Count(), a);
  ++FNombreArticles;
  for (THookXi* h : FHooks) h->ApresCreation(numero);
  FDernierStatut = StatutCree;
  return numero;
}

bool TXi::ModifierXi(Cardinal ANumero, const void* AContenu) {
  FHookRefusant = nullptr;
  TArticleXi_* a = GetArticle(ANumero, 0);
  if (!a) {
    FDernierStatut = StatutModificationInexistant;
    return false;
  }
  void* contenu = ContenuArticle(a);
  for (THookXi* h : FHooks) {
    if (!h->AvantModification(ANumero, contenu, AContenu)) {
      FHookRefusant = h;
      FDernierStatut = StatutModificationRefusee;
      return false;
    }
  }
  OuvrirTransactionEnAttente();
  if (FTransaction && a->FMarque != FTransaction->FMarque + 1 && a->FMarque != FTransaction->FMarque + 2) {
    auto* s = static_cast<TArticleXi_*>(FAllocSauvegardes->AllouerObjet());
    try {
      FDescripteur.Copier(contenu, ContenuArticle(s));
    } catch (...) {
      DetruireSauvegarde(s);
      throw;
    }
    s->FMarque = a->FMarque;
    s->FNumero = a->FNumero;
    FTransaction->FSauvegardes.push_back({s, a});
    a->FMarque = FTransaction->FMarque + 2;
  }
  FDescripteur.Copier(AContenu, contenu);
  for (THookXi* h : FHooks) h->ApresModification(ANumero);
  FDernierStatut = StatutOk;
  return true;
}

void TXi::FinaliserArticle(void* AContenu) {}

bool TXi::SupprimerXi(Cardinal ANumero) {
  FHookRefusant = nullptr;
  TArticleXi_* a = GetArticle(ANumero, 0);
  if (!a) {
    FDernierStatut = StatutSuppressionInexistant;
    return false;
  }
  const void* contenu = ContenuArticle(a);
  for (THookXi* h : FHooks) {
    if (!h->AvantSuppression(ANumero, contenu)) {
      // The record stays: the refusal is reported, never passed off as a deletion.
      FHookRefusant = h;
      FDernierStatut = StatutSuppressionRefusee;
      return false;
    }
  }
  OuvrirTransactionEnAttente();
  const Cardinal plusHaut = Cardinal(FNombreArticles) + Cardinal(FNumerosLibres.Count());
  if (ANumero < plusHaut) {
    // An existing number is never free: it goes at its place among the free ones.
    FNumerosLibres.InsererA(PositionLibre(ANumero), ANumero);
  } else {
    // The top record goes: the numbering shrinks to the next existing number.
    const Cardinal nouveauPlusHaut = FNombreArticles > 1 ? FIndexCreation->NumeroDeRang(FNombreArticles - 1) : 0;
    while (FNumerosLibres.Count() > 0 && FNumerosLibres[FNumerosLibres.Count() - 1] > nouveauPlusHaut)
      FNumerosLibres.Delete(FNumerosLibres.Count() - 1);
  }
  FListe.RemplacerA(Integer(ANumero - 1), nullptr);
  LibererArticle(a);
  --FNombreArticles;
  for (THookXi* h : FHooks) h->ApresSuppression(ANumero);
  FDernierStatut = StatutOk;
  return true;
}

TXi* TXi::DebuterTransaction() {
  ++FTransactionsEnAttente;
  return this;
}

void TXi::OuvrirTransaction() {
  --FTransactionsEnAttente;
  Possede<TInfosTransaction> t = CreerPossede<TInfosTransaction>();
  t->FEtatSauve = CreerEtat();
  SauverEtat(*t->FEtatSauve);
  t->FMarque = FTransaction ? FTransaction->FMarque + 4 : 4;
  t->FCopiesHooks.reserve(FHooks.size());
  for (THookXi* h : FHooks) t->FCopiesHooks.emplace_back(h, h->DebutTransaction());
  FNumerosLibres.InitTrans();
  FListe.InitTrans();
  FTransaction = t.release();
  FTransactionsEnAttente = 0;
}

void TXi::ValiderTransaction() {
  if (FTransactionsEnAttente > 0) {
    --FTransactionsEnAttente;
    return;
  }
  if (!FTransaction) ErreurAucuneTransaction();
  if (FTransaction->FEtatSauve->FTransactionsEnAttente > 0) {
    --FTransaction->FEtatSauve->FTransactionsEnAttente;
    return;
  }
  ValiderNiveau();
}

void TXi::ValiderNiveau() {
  Possede<TInfosTransaction> t(FTransaction);
  TInfosTransaction* englobante = t->FEtatSauve->FTransaction;
  const Integer marqueEnglobante = englobante ? englobante->FMarque : 0;
  const auto toucheeParEnglobante = [&](const TArticleXi_* a) {
    return a->FMarque == marqueEnglobante + 1 || a->FMarque == marqueEnglobante + 2;
  };
  for (const TypeSauvegardeArticle& s : t->FSauvegardes) {
    s.FArticle->FMarque = s.FSauvegarde->FMarque;
    if (!englobante || toucheeParEnglobante(s.FArticle)) {
      DetruireSauvegarde(s.FSauvegarde);
    } else {
      englobante->FSauvegardes.push_back(s);
      s.FArticle->FMarque = marqueEnglobante + 2;
    }
  }
  if (!englobante) {
    for (TArticleXi_* a : t->FLiberes) DetruireArticle(a);
  } else {
    // Records created by the enclosing level and deleted by this one go at once, in one pass
    // over the enclosing level's creations.
    constexpr Integer MarqueALiberer = -3;
    bool aRetirer = false;
    for (TArticleXi_* a : t->FLiberes) {
      if (a->FMarque == marqueEnglobante + 1) {
        a->FMarque = MarqueALiberer;
        aRetirer = true;
      } else {
        englobante->FLiberes.push_back(a);
      }
    }
    if (aRetirer) {
      std::erase_if(englobante->FCrees, [&](TArticleXi_* a) {
        if (a->FMarque != MarqueALiberer) return false;
        DetruireArticle(a);
        return true;
      });
    }
  }
  for (TArticleXi_* a : t->FCrees) {
    if (englobante) {
      a->FMarque = marqueEnglobante + 1;
      englobante->FCrees.push_back(a);
    } else {
      a->FMarque = -2;
    }
  }
  FTransaction = englobante;
  FNumerosLibres.Commit();
  FListe.Commit();
  for (auto& [hook, copie] : t->FCopiesHooks) {
    hook->ValidationTransaction(copie);
    TObject::Free(std::exchange(copie, nullptr));
  }
}

void TXi::AnnulerTransaction() {
  if (FTransactionsEnAttente > 0) {
    --FTransactionsEnAttente;
    return;
  }
  if (!FTransaction) ErreurAucuneTransaction();
  AnnulerNiveau();
}

void TXi::AnnulerNiveau() {
  Possede<TInfosTransaction> t(FTransaction);
  for (auto it = t->FSauvegardes.rbegin(); it != t->FSauvegardes.rend(); ++it) {
    FDescripteur.Copier(ContenuArticle(it->FSauvegarde), ContenuArticle(it->FArticle));
    it->FArticle->FMarque = it->FSauvegarde->FMarque;
    DetruireSauvegarde(it->FSauvegarde);
  }
  t->FSauvegardes.clear();
  for (TArticleXi_* a : t->FCrees) DetruireArticle(a);
  t->FCrees.clear();
  for (auto& [hook, copie] : t->FCopiesHooks) {
    hook->AnnulationTransaction(copie);
    TObject::Free(std::exchange(copie, nullptr));
  }
  FNumerosLibres.Rollback();
  RestaurerEtat(*t->FEtatSauve);
  // Puts back the records deleted at this level, still alive.
  FListe.Rollback();
}

void TXi::Vider() {
  OuvrirTransactionEnAttente();
  for (THookXi* h : FHooks) h->ApresVider();
  if (FTransaction) {
    for (Integer i = 0; i < FListe.Count(); ++i)
      if (TArticleXi_* a = FListe[i]) LibererArticle(a);
  } else {
    FAllocArticles->Clear();
  }
  FNumerosLibres.Clear();
  FListe.Clear();
  FNombreArticles = 0;
}

void TXi::VerifierArticleExiste(Cardinal ANumero, bool ANilAutorise) const {
  if (ANumero == 0 && ANilAutorise) return;
  if (!ArticleExiste(ANumero)) throw EExceptionArticleInexistant(this, ANumero);
}

TArticleXi_* TXi::GetArticle(Cardinal ANumero, Integer AMode) const {
  if (ANumero != 0 && ANumero <= Cardinal(FListe.Count()))
    if (TArticleXi_* a = FListe[Integer(ANumero - 1)]) return a;
  switch (AMode) {
    case 1:
      throw EExceptionArticleInexistant(this, ANumero);
    case 2:
    case 3:
      return FArticleVide;
    default:
      return nullptr;
  }
}

bool TXi::Lire(Cardinal ANumero, void* ABuffer) const {
  const TArticleXi_* a = GetArticle(ANumero, 2);
  FDescripteur.Copier(ContenuArticle(a), ABuffer);
  return a != FArticleVide;
}

std::vector<Cardinal> TXi::ListeNumerosArticles() const {
  std::vector<Cardinal> r;
  r.reserve(std::size_t(FNombreArticles));
  for (Integer i = 0; i < FListe.Count(); ++i)
    if (FListe[i]) r.push_back(Cardinal(i + 1));
  return r;
}

std::vector<Cardinal> TXi::FiltrerNumerosExistants(TOpenArray<Cardinal> ANumeros) const {
  std::vector<Cardinal> r;
  r.reserve(ANumeros.size());
  for (Cardinal n : ANumeros)
    if (ArticleExiste(n)) r.push_back(n);
  return r;
}

bool TXi::TEnumerateurArticles::MoveNext() {
  const Integer n = FXi->FListe.Count();
  while (++FPosition <= n)
    if (FXi->FListe[FPosition - 1]) return true;
  return false;
}

TXi::TEnumerateurArticles TXi::begin() const {
  TEnumerateurArticles e = GetEnumerator();
  e.MoveNext();
  return e;
}

TInfosChamps* TXi::GetInfosChamps() const {
  if (!FInfosChamps) FInfosChamps = TInfosChamps::CreerDepuisTypeInfo(FDescripteur.TypeInfo);
  return FInfosChamps.get();
}

void* TXi::AllouerBufferTmp(bool AZero) {
  void* p = FAllocBuffersTmp->AllouerElement();
  try {
    FDescripteur.Initialiser(p);
  } catch (...) {
    FAllocBuffersTmp->LibererElement(p);
    throw;
  }
  return p;
}

void TXi::LibererBufferTmp(void* ABuffer, bool AFinaliser) {
  if (!ABuffer) return;
  // The buffer always holds a content here: it is always destroyed.
  FDescripteur.Finaliser(ABuffer, false);
  FAllocBuffersTmp->LibererElement(ABuffer);
}

std::vector<THookXi*> TXi::HooksRefusantCreation(const void* AContenu) {
  const Cardinal numero = FNumerosLibres.Count() > 0 ? FNumerosLibres[0] : Cardinal(FNombreArticles) + 1;
  std::vector<THookXi*> r;
  for (THookXi* h : FHooks)
    if (!h->AvantCreation(numero, AContenu)) r.push_back(h);
  return r;
}

void TXi::AjouterHook(THookXi* AHook) { FHooks.push_back(AHook); }

void TXi::PlacerHookEnTete(THookXi* AHook) {
  const auto it = std::find(FHooks.begin(), FHooks.end(), AHook);
  if (it != FHooks.end()) std::rotate(FHooks.begin(), it, it + 1);
}

void TXi::RetirerHook(THookXi* AHook) {
  const auto it = std::find(FHooks.rbegin(), FHooks.rend(), AHook);
  if (it == FHooks.rend()) return;
  FHooks.erase(std::next(it).base());
  if (FHookRefusant == AHook) FHookRefusant = nullptr;
  // The open levels no longer report to it.
  for (TInfosTransaction* t = FTransaction; t; t = t->FEtatSauve->FTransaction) {
    std::erase_if(t->FCopiesHooks, [&](std::pair<THookXi*, TObject*>& p) {
      if (p.first != AHook) return false;
      TObject::Free(std::exchange(p.second, nullptr));
      return true;
    });
  }
}

// --- Collections of numbers ------------------------------------------------------------------

TWrapperCollection::TWrapperCollection(TXi* ATable, TCollection_Transactionnelle_Cardinal* ACollection)
    : THookXi(ATable), FCollection(ACollection) {}

TWrapperCollection::~TWrapperCollection() {
  if (TCollection_Transactionnelle_Cardinal* c = std::exchange(FCollection, nullptr)) {
    if (auto* l = dynamic_cast<TListeNumerosArticles*>(c)) l->FWrapper = nullptr;
    if (auto* e = dynamic_cast<TEnsembleNumerosArticles*>(c)) e->FWrapper = nullptr;
    TObject::Free(c);
  }
}

TObject* TWrapperCollection::DebutTransaction() {
  FCollection->InitTrans();
  return nullptr;
}

TListeNumerosArticles::TListeNumerosArticles(TXi* ATable)
    : FWrapper(Construire<TWrapperCollection>(ATable, this)) {
  ATable->AjouterHook(FWrapper);
}

TListeNumerosArticles::~TListeNumerosArticles() {
  if (TWrapperCollection* w = std::exchange(FWrapper, nullptr)) {
    w->Detacher();
    w->GetTable()->RetirerHook(w);
    TObject::Free(w);
  }
}

TEnsembleNumerosArticles::TEnsembleNumerosArticles(TXi* ATable)
    : FWrapper(Construire<TWrapperCollection>(ATable, this)) {
  ATable->AjouterHook(FWrapper);
}

TEnsembleNumerosArticles::~TEnsembleNumerosArticles() {
  if (TWrapperCollection* w = std::exchange(FWrapper, nullptr)) {
    w->Detacher();
    w->GetTable()->RetirerHook(w);
    TObject::Free(w);
  }
}

// --- TDbgXi --------------------------------------------------------------------------------

namespace {
constexpr Integer FiltreStd = 1;  // mfStd

std::vector<Byte> EmballerFlux(TDebugStream& AFlux) {
  const Cardinal marqueur = 0xDEADBEEF;
  const Integer taille = Integer(AFlux.GetSize());
  std::vector<Byte> r(8 + std::size_t(taille));
  std::memcpy(r.data(), &marqueur, 4);
  std::memcpy(r.data() + 4, &taille, 4);
  if (taille > 0) std::memcpy(r.data() + 8, AFlux.Memory(), std::size_t(taille));
  return r;
}
}  // namespace

std::vector<Byte> TDbgXi::NomsChamps(const TXi* ATable) {
  try {
    TDebugStream flux;
    ATable->GetInfosChamps()->AjouterNomsChamps(flux, FiltreStd);
    return EmballerFlux(flux);
  } catch (...) {
    return {};
  }
}

std::vector<Byte> TDbgXi::Contenus(TXi* ATable, TIndexXi* AIndex, Integer ACount, Integer APremierRang) {
  if (ACount <= 0) return {};
  try {
    TIndexXi* index = AIndex ? AIndex : ATable->IndexCreation();
    const TInfosChamps* champs = ATable->GetInfosChamps();
    TDebugStream flux;
    for (Integer rang = APremierRang; rang < APremierRang + ACount; ++rang) {
      const Cardinal numero = index->NumeroDeRang(rang);
      if (numero != 0 && ATable->ArticleExiste(numero)) {
        flux.AjouterChaine(IntToStr(Int64(numero)));
        champs->AjouterStrContenu(ATable->ContenuDe(numero), flux, FiltreStd);
      } else {
        flux.AjouterChaine(IntToStr(Int64(numero)));
        champs->AjouterContenuInexistant(flux, FiltreStd);
      }
    }
    return EmballerFlux(flux);
  } catch (...) {
    return {};
  }
}

}  // namespace ql
