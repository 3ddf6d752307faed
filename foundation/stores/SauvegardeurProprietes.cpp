#include "foundation/stores/SauvegardeurProprietes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "platform/rtl/MessagesExceptions.h"
#include "platform/rtl/Streams.h"
#include "platform/rtl/SysUtils.h"

namespace ql {

using TypeTypeProp = TProprietes::TypeTypeProp;
using TypeValeurProp = TProprietes::TypeValeurProp;
using TValeurProp = TProprietes::TValeurProp;

namespace {

constexpr Char kSeparateur = u'.';

[[noreturn]] void LeverTypeMismatch(TypeTypeProp attendu, TypeTypeProp trouve) {
  throw EExceptionProprieteTypeMismatch(Format(
      u"Type mismatch : %d attendu %d trouvé", {Integer(attendu), Integer(trouve)}));
}

[[noreturn]] void LeverInexistante(StringView path) {
  throw EExceptionProprieteInexistante(Format(u"Propriété non trouvée : %s", {path}));
}

// Splits the path at its first separator: the name of an entry of this tree, and the rest
// (a path inside that entry's sub-tree), empty when the name ends the path.
struct TypeDecoupage {
  StringView Nom;
  StringView Reste;
};

TypeDecoupage DecouperSauvegardeurProprietes(StringView path) {
  const std::size_t p = path.find(kSeparateur);
  if (p == 0)
    throw EExceptionProprietePathInvalide(
        Format(u"Séparateur \"%s\" mal placé dans \"%s\"", {String(1, kSeparateur), path}));
  if (p == StringView::npos) return {path, StringView()};
  return {path.substr(0, p), path.substr(p + 1)};
}

Integer TailleSet(Integer taille) {
  return std::clamp<Integer>(taille, 0, static_cast<Integer>(sizeof(TProprietes::TypeByteSet)));
}

String NomElement(Integer i) { return u"_" + IntToStr(i); }

}  // namespace

// ---- TypeValeurProp ----

TypeValeurProp::TypeValeurProp() = default;
TypeValeurProp::~TypeValeurProp() = default;

TypeValeurProp::TypeValeurProp(const TypeValeurProp& autre)
    : VString(autre.VString),
      SeraFinalise(autre.SeraFinalise),
      TypeProp(autre.TypeProp),
      VInteger(autre.VInteger),
      VCardinal(autre.VCardinal),
      VProprietes(autre.VProprietes),
      VBuffer(autre.VBuffer),
      VInt64(autre.VInt64),
      VExtended(autre.VExtended),
      VTDateTime(autre.VTDateTime),
      VBoolean(autre.VBoolean),
      VSet(autre.VSet) {}

TypeValeurProp& TypeValeurProp::operator=(const TypeValeurProp& autre) {
  if (this == &autre) return *this;
  TypeValeurProp copie(autre);
  // Taking a copy of a value whose sub-tree this one owns must not free that sub-tree.
  Possede<TProprietes> garde;
  if (FProprietesPossedees && copie.VProprietes == FProprietesPossedees.get())
    garde = std::move(FProprietesPossedees);
  *this = std::move(copie);
  if (garde) FProprietesPossedees = std::move(garde);
  return *this;
}

TypeValeurProp::TypeValeurProp(TypeValeurProp&& autre) noexcept = default;
TypeValeurProp& TypeValeurProp::operator=(TypeValeurProp&& autre) noexcept = default;

TypeValeurProp TypeValeurProp::DepuisInteger(Integer v) {
  TypeValeurProp r;
  r.TypeProp = TypeTypeProp::tvInteger;
  r.VInteger = v;
  return r;
}

TypeValeurProp TypeValeurProp::DepuisCardinal(Cardinal v) {
  TypeValeurProp r;
  r.TypeProp = TypeTypeProp::tvCardinal;
  r.VCardinal = v;
  return r;
}

TypeValeurProp TypeValeurProp::DepuisInt64(Int64 v) {
  TypeValeurProp r;
  r.TypeProp = TypeTypeProp::tvInt64;
  r.VInt64 = v;
  return r;
}

TypeValeurProp TypeValeurProp::DepuisExtended(Extended v) {
  TypeValeurProp r;
  r.TypeProp = TypeTypeProp::tvExtended;
  r.VExtended = v;
  return r;
}

TypeValeurProp TypeValeurProp::DepuisTDateTime(TDateTime v) {
  TypeValeurProp r;
  r.TypeProp = TypeTypeProp::tvTDateTime;
  r.VTDateTime = v;
  return r;
}

TypeValeurProp TypeValeurProp::DepuisChaine(StringView v) {
  TypeValeurProp r;
  r.TypeProp = TypeTypeProp::tvString;
  r.VString = StringToUtf8(v);
  return r;
}

TypeValeurProp TypeValeurProp::DepuisBoolean(Boolean v) {
  TypeValeurProp r;
  r.TypeProp = TypeTypeProp::tvBoolean;
  r.VBoolean = v;
  return r;
}

TypeValeurProp TypeValeurProp::DepuisProprietes(Possede<TProprietes> v) {
  TypeValeurProp r;
  r.TypeProp = TypeTypeProp::tvProprietes;
  r.VProprietes = v.get();
  r.FProprietesPossedees = std::move(v);
  return r;
}

void TypeValeurProp::VerifierType(TypeTypeProp attendu) const {
  if (TypeProp != attendu) LeverTypeMismatch(attendu, TypeProp);
}

Integer TypeValeurProp::EnInteger() const {
  VerifierType(TypeTypeProp::tvInteger);
  return VInteger;
}

Cardinal TypeValeurProp::EnCardinal() const {
  VerifierType(TypeTypeProp::tvCardinal);
  return VCardinal;
}

Int64 TypeValeurProp::EnInt64() const {
  VerifierType(TypeTypeProp::tvInt64);
  return VInt64;
}

Extended TypeValeurProp::EnExtended() const {
  VerifierType(TypeTypeProp::tvExtended);
  return VExtended;
}

TDateTime TypeValeurProp::EnTDateTime() const {
  VerifierType(TypeTypeProp::tvTDateTime);
  return VTDateTime;
}

String TypeValeurProp::EnChaine() const {
  VerifierType(TypeTypeProp::tvString);
  return Utf8ToString(VString);
}

Boolean TypeValeurProp::EnBoolean() const {
  VerifierType(TypeTypeProp::tvBoolean);
  return VBoolean;
}

TProprietes* TypeValeurProp::EnProprietes() const {
  VerifierType(TypeTypeProp::tvProprietes);
  return VProprietes;
}

std::vector<Integer> TypeValeurProp::EnIntegers() const {
  const TProprietes* arbre = EnProprietes();
  std::vector<Integer> r;
  if (!arbre) return r;
  r.reserve(static_cast<std::size_t>(arbre->NbProprietes()));
  // Element i is the entry "_i": the entries' name order ("_10" before "_2") is not theirs.
  for (Integer i = 0; i < arbre->NbProprietes(); ++i)
    r.push_back(arbre->GetAvecException(NomElement(i)).EnInteger());
  return r;
}

std::vector<String> TypeValeurProp::EnStrings() const {
  const TProprietes* arbre = EnProprietes();
  std::vector<String> r;
  if (!arbre) return r;
  r.reserve(static_cast<std::size_t>(arbre->NbProprietes()));
  for (Integer i = 0; i < arbre->NbProprietes(); ++i)
    r.push_back(arbre->GetAvecException(NomElement(i)).EnChaine());
  return r;
}

TProprietes::TypeByteSet TypeValeurProp::EnSet() const {
  VerifierType(TypeTypeProp::tvSet);
  return VSet;
}

bool TypeValeurProp::operator==(const TypeValeurProp& autre) const {
  if (TypeProp != autre.TypeProp) return false;
  switch (TypeProp) {
    case TypeTypeProp::tvInteger: return VInteger == autre.VInteger;
    case TypeTypeProp::tvCardinal: return VCardinal == autre.VCardinal;
    case TypeTypeProp::tvProprietes: return VProprietes == autre.VProprietes;
    case TypeTypeProp::tvInt64: return VInt64 == autre.VInt64;
    case TypeTypeProp::tvExtended: {
      // Equal within a relative 1e-16, and within 1e-16 near zero.
      const Extended ecart = std::fabs(VExtended - autre.VExtended);
      const Extended plusPetit = std::min(std::fabs(VExtended), std::fabs(autre.VExtended));
      return ecart <= std::max<Extended>(1e-16L, 1e-16L * plusPetit);
    }
    case TypeTypeProp::tvString:
      return AnsiCompareStr(Utf8ToString(VString), Utf8ToString(autre.VString)) == 0;
    case TypeTypeProp::tvBoolean: return VBoolean == autre.VBoolean;
    case TypeTypeProp::tvSet: return VSet == autre.VSet;
    case TypeTypeProp::tvBlob: return VBuffer == autre.VBuffer;
    case TypeTypeProp::tvTDateTime: return VTDateTime.Valeur == autre.VTDateTime.Valeur;
  }
  return false;
}

// ---- TValeurProp ----

TValeurProp::TValeurProp(TypeValeurProp valeur) : FValeur(std::move(valeur)) {
  if (FValeur.TypeProp == TypeTypeProp::tvProprietes && !FValeur.FProprietesPossedees) {
    // A sub-tree held elsewhere is copied (two owners would free it twice); a missing one
    // becomes empty, so that every path can go through a sub-tree node.
    FValeur.FProprietesPossedees = FValeur.VProprietes ? FValeur.VProprietes->CreerCopie()
                                                       : CreerPossede<TProprietes>();
    FValeur.VProprietes = FValeur.FProprietesPossedees.get();
  }
  FValeur.SeraFinalise = true;
}

Possede<TValeurProp> TValeurProp::CreateIntegers(const std::vector<Integer>& valeurs) {
  auto arbre = CreerPossede<TProprietes>();
  for (std::size_t i = 0; i < valeurs.size(); ++i)
    arbre->Ajouter(NomElement(static_cast<Integer>(i)), TypeValeurProp::DepuisInteger(valeurs[i]));
  return CreerPossede<TValeurProp>(TypeValeurProp::DepuisProprietes(std::move(arbre)));
}

Possede<TValeurProp> TValeurProp::CreateStrings(const std::vector<String>& valeurs) {
  auto arbre = CreerPossede<TProprietes>();
  for (std::size_t i = 0; i < valeurs.size(); ++i)
    arbre->Ajouter(NomElement(static_cast<Integer>(i)), TypeValeurProp::DepuisChaine(valeurs[i]));
  return CreerPossede<TValeurProp>(TypeValeurProp::DepuisProprietes(std::move(arbre)));
}

Possede<TValeurProp> TValeurProp::CreateSet(Integer taille, const void* ensemble) {
  TypeValeurProp v;
  v.TypeProp = TypeTypeProp::tvSet;
  if (ensemble) std::memcpy(v.VSet.data(), ensemble, static_cast<std::size_t>(TailleSet(taille)));
  return CreerPossede<TValeurProp>(std::move(v));
}

Possede<TValeurProp> TValeurProp::CreateBlob(const void* tampon, Integer taille) {
  TypeValeurProp v;
  v.TypeProp = TypeTypeProp::tvBlob;
  if (tampon && taille > 0) {
    const auto* p = static_cast<const Byte*>(tampon);
    v.VBuffer.assign(p, p + taille);
  }
  return CreerPossede<TValeurProp>(std::move(v));
}

Possede<TValeurProp> TValeurProp::CreateBlobVide() { return CreateBlob(nullptr, 0); }

Possede<TValeurProp> TValeurProp::CreateBlobFromStream(TStream& flux) {
  const Int64 reste = flux.GetSize() - flux.GetPosition();
  if (reste > INT32_MAX) throw EStreamError(u"Flux trop volumineux");
  TypeValeurProp v;
  v.TypeProp = TypeTypeProp::tvBlob;
  if (reste > 0) {
    v.VBuffer.resize(static_cast<std::size_t>(reste));
    flux.ReadBuffer(v.VBuffer.data(), reste);
  }
  return CreerPossede<TValeurProp>(std::move(v));
}

Possede<TProprietes> TValeurProp::DetacherProprietes() {
  FValeur.VProprietes = nullptr;
  return std::move(FValeur.FProprietesPossedees);
}

// ---- TEnumerateurProprietes ----

TProprietes::TEnumerateurProprietes::TEnumerateurProprietes(TProprietes* props, String prefixe)
    : Props(props), Prefixe(std::move(prefixe)) {}

bool TProprietes::TEnumerateurProprietes::MoveNext() {
  for (;;) {
    if (Fils) {
      if (Fils->MoveNext()) return true;
      Fils.reset();
    }
    ++Indice;
    if (!Props || Indice >= Props->NbProprietes()) {
      Indice = Props ? Props->NbProprietes() : 0;
      return false;
    }
    const TEntree& e = Props->FProps[static_cast<std::size_t>(Indice)];
    const TypeValeurProp& v = e.Noeud->Valeur();
    if (v.TypeProp != TypeTypeProp::tvProprietes) return true;
    Fils = CreerPossede<TEnumerateurProprietes>(v.VProprietes, Prefixe + e.Nom + kSeparateur);
  }
}

TProprietes::TypeCoupleEnumere TProprietes::TEnumerateurProprietes::GetCurrent() const {
  if (Fils) return Fils->GetCurrent();
  if (!Props || Indice < 0 || Indice >= Props->NbProprietes())
    throw EExceptionProprieteInexistante(
        Format(RS_IndexProprieteHorsLimites, {Indice}));
  const TEntree& e = Props->FProps[static_cast<std::size_t>(Indice)];
  return TypeCoupleEnumere{Prefixe + e.Nom, e.Noeud->Valeur()};
}

// ---- TProprietes ----

TProprietes::TProprietes() = default;
TProprietes::~TProprietes() = default;

void TProprietes::Vider() { FProps.clear(); }

std::size_t TProprietes::Chercher(StringView nom, bool& trouve) const {
  // Names are unique without regard to case, in the locale's order.
  std::size_t bas = 0, haut = FProps.size();
  while (bas < haut) {
    const std::size_t milieu = (bas + haut) / 2;
    const int c = AnsiCompareText(FProps[milieu].Nom, nom);
    if (c == 0) {
      trouve = true;
      return milieu;
    }
    if (c < 0)
      bas = milieu + 1;
    else
      haut = milieu;
  }
  trouve = false;
  return bas;
}

const TValeurProp* TProprietes::Noeud(StringView path, bool exceptionSiPasArbre) const {
  const TProprietes* arbre = this;
  for (;;) {
    const TypeDecoupage d = DecouperSauvegardeurProprietes(path);
    bool trouve = false;
    const std::size_t i = arbre->Chercher(d.Nom, trouve);
    if (!trouve) return nullptr;
    const TValeurProp* noeud = arbre->FProps[i].Noeud.get();
    if (d.Reste.empty()) return noeud;
    const TypeValeurProp& v = noeud->Valeur();
    if (v.TypeProp != TypeTypeProp::tvProprietes) {
      if (!exceptionSiPasArbre) return nullptr;
      throw EExceptionProprietePathInvalide(
          Format(u"Path invalide : sous-propriété de type %d et non %d (tvProprietes)",
                 {Integer(v.TypeProp), Integer(TypeTypeProp::tvProprietes)}));
    }
    arbre = v.VProprietes;
    path = d.Reste;
  }
}

void TProprietes::Stocker(StringView path, Possede<TValeurProp>& noeud, bool modifiable) {
  const TypeDecoupage d = DecouperSauvegardeurProprietes(path);
  bool trouve = false;
  const std::size_t i = Chercher(d.Nom, trouve);
  if (d.Reste.empty()) {
    if (trouve) {
      if (!modifiable) throw EListError(SDoublonsNonAutorises);
      FProps[i].Noeud = std::move(noeud);  // frees the old node
    } else {
      FProps.insert(FProps.begin() + static_cast<std::ptrdiff_t>(i),
                    TEntree{String(d.Nom), std::move(noeud)});
    }
    return;
  }
  TProprietes* sousArbre = nullptr;
  if (trouve) {
    const TypeValeurProp& v = FProps[i].Noeud->Valeur();
    if (v.TypeProp != TypeTypeProp::tvProprietes)
      throw EExceptionProprietePathInvalide(
          Format(u"Path invalide : sous-propriete de type %d et non %d (tvProprietes)",
                 {Integer(v.TypeProp), Integer(TypeTypeProp::tvProprietes)}));
    sousArbre = v.VProprietes;
  } else {
    auto intermediaire =
        CreerPossede<TValeurProp>(TypeValeurProp::DepuisProprietes(CreerPossede<TProprietes>()));
    sousArbre = intermediaire->Valeur().VProprietes;
    FProps.insert(FProps.begin() + static_cast<std::ptrdiff_t>(i),
                  TEntree{String(d.Nom), std::move(intermediaire)});
  }
  sousArbre->Stocker(d.Reste, noeud, modifiable);
}

void TProprietes::SetValeur(StringView path, Possede<TValeurProp> noeud, bool modifiable) {
  Stocker(path, noeud, modifiable);
}

void TProprietes::Ajouter(StringView path, Possede<TValeurProp> noeud, bool modifiable) {
  SetValeur(path, std::move(noeud), modifiable);
}

void TProprietes::Ajouter(StringView path, TypeValeurProp valeur) {
  Ajouter(path, CreerPossede<TValeurProp>(std::move(valeur)), false);
}

void TProprietes::Affecter(StringView path, TypeValeurProp valeur) {
  Ajouter(path, CreerPossede<TValeurProp>(std::move(valeur)), true);
}

void TProprietes::AjouterIntegers(StringView path, const std::vector<Integer>& valeurs) {
  Ajouter(path, TValeurProp::CreateIntegers(valeurs), false);
}

void TProprietes::AffecterIntegers(StringView path, const std::vector<Integer>& valeurs) {
  Ajouter(path, TValeurProp::CreateIntegers(valeurs), true);
}

void TProprietes::AjouterStrings(StringView path, const std::vector<String>& valeurs) {
  Ajouter(path, TValeurProp::CreateStrings(valeurs), false);
}

void TProprietes::AffecterStrings(StringView path, const std::vector<String>& valeurs) {
  Ajouter(path, TValeurProp::CreateStrings(valeurs), true);
}

void TProprietes::AjouterSet(StringView path, const void* ensemble, Integer taille) {
  Ajouter(path, TValeurProp::CreateSet(taille, ensemble), false);
}

void TProprietes::AffecterSet(StringView path, const void* ensemble, Integer taille) {
  Ajouter(path, TValeurProp::CreateSet(taille, ensemble), true);
}

void TProprietes::AjouterBlob(StringView path, const void* tampon, Integer taille) {
  Ajouter(path, TValeurProp::CreateBlob(tampon, taille), false);
}

void TProprietes::AffecterBlob(StringView path, const void* tampon, Integer taille) {
  Ajouter(path, TValeurProp::CreateBlob(tampon, taille), true);
}

void TProprietes::AjouterBlob(StringView path, TStream& flux) {
  Ajouter(path, TValeurProp::CreateBlobFromStream(flux), false);
}

void TProprietes::AffecterBlob(StringView path, TStream& flux) {
  Ajouter(path, TValeurProp::CreateBlobFromStream(flux), true);
}

Integer TProprietes::Get(StringView path, Integer defaut) const {
  const TValeurProp* n = Noeud(path, true);
  return n ? n->Valeur().EnInteger() : defaut;
}

Cardinal TProprietes::Get(StringView path, Cardinal defaut) const {
  const TValeurProp* n = Noeud(path, true);
  return n ? n->Valeur().EnCardinal() : defaut;
}

Int64 TProprietes::Get(StringView path, Int64 defaut) const {
  const TValeurProp* n = Noeud(path, true);
  return n ? n->Valeur().EnInt64() : defaut;
}

Extended TProprietes::Get(StringView path, Extended defaut) const {
  const TValeurProp* n = Noeud(path, true);
  return n ? n->Valeur().EnExtended() : defaut;
}

TDateTime TProprietes::Get(StringView path, TDateTime defaut) const {
  const TValeurProp* n = Noeud(path, true);
  return n ? n->Valeur().EnTDateTime() : defaut;
}

String TProprietes::Get(StringView path, const String& defaut) const {
  const TValeurProp* n = Noeud(path, true);
  return n ? n->Valeur().EnChaine() : defaut;
}

String TProprietes::Get(StringView path, const Char* defaut) const {
  return Get(path, String(defaut ? defaut : u""));
}

Boolean TProprietes::Get(StringView path, Boolean defaut) const {
  const TValeurProp* n = Noeud(path, true);
  return n ? n->Valeur().EnBoolean() : defaut;
}

TProprietes* TProprietes::Get(StringView path, TProprietes* defaut) const {
  const TValeurProp* n = Noeud(path, true);
  return n ? n->Valeur().EnProprietes() : defaut;
}

std::vector<Integer> TProprietes::GetIntegers(StringView path,
                                              const std::vector<Integer>& defauts) const {
  const TValeurProp* n = Noeud(path, true);
  return n ? n->Valeur().EnIntegers() : defauts;
}

std::vector<String> TProprietes::GetStrings(StringView path,
                                            const std::vector<String>& defauts) const {
  const TValeurProp* n = Noeud(path, true);
  return n ? n->Valeur().EnStrings() : defauts;
}

bool TProprietes::GetSet(StringView path, void* ensemble, Integer taille) const {
  const TValeurProp* n = Noeud(path, true);
  if (!n) return false;
  if (ensemble)
    std::memcpy(ensemble, n->Valeur().VSet.data(), static_cast<std::size_t>(TailleSet(taille)));
  return true;
}

TBytes TProprietes::GetBlob(StringView path) const {
  const TValeurProp* n = Noeud(path, true);
  return n ? n->Valeur().VBuffer : TBytes();
}

void TProprietes::BlobToStream(StringView path, TStream& flux) const {
  const TValeurProp* n = Noeud(path, true);
  if (!n) return;
  const TBytes& octets = n->Valeur().VBuffer;
  flux.Seek(0, TSeekOrigin::soEnd);
  if (!octets.empty()) flux.WriteBuffer(octets.data(), static_cast<Int64>(octets.size()));
  flux.SetPosition(0);
}

TypeValeurProp TProprietes::GetAvecException(StringView path) const {
  const TValeurProp* n = Noeud(path, true);
  if (!n) LeverInexistante(path);
  return n->Valeur();
}

namespace {

// Reading copies the stored value when the path exists; writing adds the variable's value.
template <typename T, typename Lecture, typename Fabrique>
void LierValeur(TProprietes& arbre, StringView path, T& variable,
                TProprietes::TypeSensLiaison sens, Lecture lire, Fabrique fabriquer) {
  if (sens == TProprietes::TypeSensLiaison::sLire) {
    if (arbre.ProprieteExiste(path)) variable = lire(arbre.GetAvecException(path));
  } else {
    arbre.Ajouter(path, fabriquer(variable));
  }
}

}  // namespace

void TProprietes::Lier(StringView path, Integer& variable, TypeSensLiaison sens) {
  LierValeur(*this, path, variable, sens, [](const TypeValeurProp& v) { return v.EnInteger(); },
             &TypeValeurProp::DepuisInteger);
}

void TProprietes::Lier(StringView path, Cardinal& variable, TypeSensLiaison sens) {
  LierValeur(*this, path, variable, sens, [](const TypeValeurProp& v) { return v.EnCardinal(); },
             &TypeValeurProp::DepuisCardinal);
}

void TProprietes::Lier(StringView path, Int64& variable, TypeSensLiaison sens) {
  LierValeur(*this, path, variable, sens, [](const TypeValeurProp& v) { return v.EnInt64(); },
             &TypeValeurProp::DepuisInt64);
}

void TProprietes::Lier(StringView path, Extended& variable, TypeSensLiaison sens) {
  LierValeur(*this, path, variable, sens, [](const TypeValeurProp& v) { return v.EnExtended(); },
             &TypeValeurProp::DepuisExtended);
}

void TProprietes::Lier(StringView path, TDateTime& variable, TypeSensLiaison sens) {
  LierValeur(*this, path, variable, sens,
             [](const TypeValeurProp& v) { return v.EnTDateTime(); },
             &TypeValeurProp::DepuisTDateTime);
}

void TProprietes::Lier(StringView path, String& variable, TypeSensLiaison sens) {
  LierValeur(*this, path, variable, sens, [](const TypeValeurProp& v) { return v.EnChaine(); },
             [](const String& s) { return TypeValeurProp::DepuisChaine(s); });
}

void TProprietes::Lier(StringView path, Boolean& variable, TypeSensLiaison sens) {
  LierValeur(*this, path, variable, sens, [](const TypeValeurProp& v) { return v.EnBoolean(); },
             &TypeValeurProp::DepuisBoolean);
}

void TProprietes::Lier(StringView path, TProprietes*& variable, TypeSensLiaison sens) {
  if (sens == TypeSensLiaison::sLire) {
    if (ProprieteExiste(path)) variable = GetAvecException(path).EnProprietes();
    return;
  }
  const bool aLui = variable != nullptr;
  auto noeud = CreerPossede<TValeurProp>(
      TypeValeurProp::DepuisProprietes(Possede<TProprietes>(variable)));
  TProprietes* stocke = noeud->Valeur().VProprietes;
  try {
    Stocker(path, noeud, false);
  } catch (...) {
    // The caller's tree must survive a refused addition.
    if (noeud && aLui) noeud->DetacherProprietes().release();
    throw;
  }
  variable = stocke;
}

void TProprietes::Lier(StringView path, std::vector<Integer>& variable, TypeSensLiaison sens) {
  if (sens == TypeSensLiaison::sLire) {
    if (ProprieteExiste(path)) variable = GetAvecException(path).EnIntegers();
  } else {
    AjouterIntegers(path, variable);
  }
}

void TProprietes::Lier(StringView path, std::vector<String>& variable, TypeSensLiaison sens) {
  if (sens == TypeSensLiaison::sLire) {
    if (ProprieteExiste(path)) variable = GetAvecException(path).EnStrings();
  } else {
    AjouterStrings(path, variable);
  }
}

void TProprietes::LierEnum(StringView path, Byte& variable, TypeSensLiaison sens) {
  if (sens == TypeSensLiaison::sEcrire) {
    Ajouter(path, TypeValeurProp::DepuisInteger(variable));
    return;
  }
  if (!ProprieteExiste(path)) return;
  const TypeValeurProp v = GetAvecException(path);
  // The low byte of the 32-bit cell; only the integer kinds have one.
  if (v.TypeProp == TypeTypeProp::tvCardinal)
    variable = static_cast<Byte>(v.VCardinal);
  else
    variable = static_cast<Byte>(v.EnInteger());
}

void TProprietes::LierSet(StringView path, void* ensemble, TypeSensLiaison sens,
                          Integer taille) {
  if (sens == TypeSensLiaison::sLire)
    GetSet(path, ensemble, taille);
  else
    AjouterSet(path, ensemble, taille);
}

void TProprietes::LierBlob(StringView path, TStream& flux, TypeSensLiaison sens) {
  if (sens == TypeSensLiaison::sLire)
    BlobToStream(path, flux);
  else
    AffecterBlob(path, flux);
}

bool TProprietes::ProprieteExiste(StringView path) const { return Noeud(path, false) != nullptr; }

bool TProprietes::Supprimer(StringView path, bool supprimerVides) {
  const TypeDecoupage d = DecouperSauvegardeurProprietes(path);
  bool trouve = false;
  const std::size_t i = Chercher(d.Nom, trouve);
  if (!trouve) return false;
  if (d.Reste.empty()) {
    FProps.erase(FProps.begin() + static_cast<std::ptrdiff_t>(i));
    return true;
  }
  const TypeValeurProp& v = FProps[i].Noeud->Valeur();
  if (v.TypeProp != TypeTypeProp::tvProprietes || !v.VProprietes) return false;
  TProprietes* sousArbre = v.VProprietes;
  if (!sousArbre->Supprimer(d.Reste, supprimerVides)) return false;
  if (supprimerVides && sousArbre->NbProprietes() == 0)
    FProps.erase(FProps.begin() + static_cast<std::ptrdiff_t>(i));
  return true;
}

Possede<TProprietes> TProprietes::DetacherSousPropriete(StringView path) {
  const TypeDecoupage d = DecouperSauvegardeurProprietes(path);
  bool trouve = false;
  const std::size_t i = Chercher(d.Nom, trouve);
  if (!trouve) return nullptr;
  const TypeValeurProp& v = FProps[i].Noeud->Valeur();
  if (d.Reste.empty()) {
    v.VerifierType(TypeTypeProp::tvProprietes);
    Possede<TProprietes> r = FProps[i].Noeud->DetacherProprietes();
    FProps.erase(FProps.begin() + static_cast<std::ptrdiff_t>(i));
    return r;
  }
  if (v.TypeProp != TypeTypeProp::tvProprietes)
    throw EExceptionProprietePathInvalide(
        Format(u"Path invalide : sous-propriété de type %d et non %d (tvProprietes)",
               {Integer(v.TypeProp), Integer(TypeTypeProp::tvProprietes)}));
  return v.VProprietes->DetacherSousPropriete(d.Reste);
}

void TProprietes::GetPropNumero(Integer n, String& nom, TypeValeurProp& valeur) const {
  if (n < 0 || n >= NbProprietes())
    throw EExceptionProprieteInexistante(Format(RS_IndexProprieteHorsLimites, {n}));
  const TEntree& e = FProps[static_cast<std::size_t>(n)];
  nom = e.Nom;
  valeur = e.Noeud->Valeur();
}

Possede<TProprietes> TProprietes::CreerCopie() const {
  auto copie = CreerPossede<TProprietes>();
  copie->FProps.reserve(FProps.size());
  for (const TEntree& e : FProps) {
    const TypeValeurProp& v = e.Noeud->Valeur();
    // A node given a value that does not own its sub-tree copies that sub-tree.
    copie->FProps.push_back(TEntree{e.Nom, CreerPossede<TValeurProp>(TypeValeurProp(v))});
  }
  return copie;
}

Possede<TProprietes::TEnumerateurProprietes> TProprietes::GetEnumerator() {
  return CreerPossede<TEnumerateurProprietes>(this, String());
}

void TProprietes::Update(TProprietes& source, bool purger) {
  // The leaf paths are listed first: replacing values must not disturb the walk.
  std::vector<String> chemins;
  for (auto e = GetEnumerator(); e->MoveNext();) chemins.push_back(e->GetCurrent().PathProp);
  for (const String& chemin : chemins) {
    if (!source.ProprieteExiste(chemin)) continue;
    Affecter(chemin, source.GetAvecException(chemin));
    if (purger) source.Supprimer(chemin, true);
  }
}

// ---- TSauvegardeur ----

Integer TSauvegardeur::MettreAJour(TProprietes& reference, TProprietes* autres) {
  Possede<TProprietes> temporaire;
  TProprietes* lu = autres;
  if (lu)
    lu->Vider();
  else
    lu = (temporaire = CreerPossede<TProprietes>()).get();
  const Integer resultat = Lire(*lu);
  reference.Update(*lu, autres != nullptr);
  return resultat;
}

}  // namespace ql
