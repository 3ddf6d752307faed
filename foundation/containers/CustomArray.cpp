#include "foundation/containers/CustomArray.h"

#include <utility>

#include "foundation/core/ListeMetaInfo.h"
#include "foundation/serialization/Formatter.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/MessagesExceptions.h"
#include "platform/rtl/Streams.h"

namespace ql {

namespace {
String Booleen01(bool b) { return b ? u"1" : u"0"; }

// What is left to read on the formatter's stream; unbounded when it has none.
Int64 OctetsRestants(IFormatter* formateur) {
  TStream* flux = formateur->GetFlux();
  if (!flux) return INT64_MAX;
  const Int64 position = flux->GetPosition();
  const Int64 taille = flux->GetSize();
  return taille < position ? 0 : taille - position;
}
}  // namespace

// ---- TCustomArray ----

TCustomArray::TCustomArray(Integer taille, Integer increment)
    : TObjetSerialisable(false), FIncrementTaille(increment) {}

TCustomArray::~TCustomArray() = default;

void TCustomArray::BeforeDestruction() {
  Vider();
  TObjetSerialisable::BeforeDestruction();
}

void TCustomArray::Vider() {
  const Integer n = GetNombreElements();
  for (Integer i = 0; i < n; ++i) ViderElement(i);
  SetNombreElements(0);
}

void TCustomArray::SetModeComparaison(Integer mode) {
  if (mode == FModeComparaison) return;
  if (FToujoursTrie) {
    Trier(mode, FParamComparaison);
  } else {
    FModeComparaison = mode;
    FTrie = false;
  }
}

void TCustomArray::SetToujoursTrie(bool toujoursTrie) {
  if (toujoursTrie == FToujoursTrie) return;
  FToujoursTrie = toujoursTrie;
  if (toujoursTrie)
    Retrier();
  else
    FDoublonsAutorises = true;
}

void TCustomArray::SetDoublonsAutorises(bool autorises) {
  if (autorises == FDoublonsAutorises) return;
  if (autorises) {
    FDoublonsAutorises = true;
    return;
  }
  SetToujoursTrie(true);
  // Refusing does not take effect while equal elements remain.
  FDoublonsAutorises = ContientDoublons(FModeComparaison, FParamComparaison);
}

void TCustomArray::Trier(Integer mode, TObject* param) {
  if (FTrie && mode == FModeComparaison && param == FParamComparaison) return;
  FModeComparaison = mode;
  FParamComparaison = param;
  TrierPlage(0, GetNombreElements() - 1, mode, param);
  FTrie = true;
}

void TCustomArray::TrierPlage(Integer bas, Integer haut, Integer mode, TObject* param) {
  // The two halves are disjoint, so sorting the smaller one first by recursion and the larger
  // one in the loop gives the same order as the plain recursion, with a bounded depth.
  while (bas < haut) {
    Permuter(bas, (bas + haut) / 2);
    Integer e = bas;
    for (Integer d = bas + 1; d <= haut; ++d) {
      switch (ComparerElements(d, bas, param, mode)) {
        case -1:
          Permuter(d, ++e);
          break;
        case 0:
          FDoublonsAutorises = true;
          break;
        case 1:
          break;
        default:
          return;  // cannot be ordered: this range stops as it is
      }
    }
    Permuter(bas, e);
    if (e - bas < haut - e) {
      TrierPlage(bas, e - 1, mode, param);
      bas = e + 1;
    } else {
      TrierPlage(e + 1, haut, mode, param);
      haut = e - 1;
    }
  }
}

bool TCustomArray::ContientDoublons(Integer mode, TObject* param) {
  const bool trie = FTrie && mode == FModeComparaison && param == FParamComparaison;
  if (trie && !FDoublonsAutorises) return false;
  const Integer n = GetNombreElements();
  for (Integer i = 0; i < n; ++i) {
    const Integer fin = trie ? std::min(i + 1, n - 1) : n - 1;
    for (Integer j = i + 1; j <= fin; ++j)
      if (ComparerElements(i, j, param, mode) == 0) return true;
  }
  return false;
}

void TCustomArray::Compacter() { Agrandir(GetNombreElements()); }

void TCustomArray::Assigner(TCustomArray* source) {
  if (!source || source == this) return;
  Vider();
  FIncrementTaille = source->FIncrementTaille;
  FLibererElements = source->FLibererElements;
  FTrie = source->FTrie;
  FModeComparaison = source->FModeComparaison;
  FParamComparaison = source->FParamComparaison;
  FToujoursTrie = source->FToujoursTrie;
  FDoublonsAutorises = source->FDoublonsAutorises;
  FTracable = source->FTracable;
}

TCustomArray* TCustomArray::Cloner() {
  Possede<TCustomArray> copie(GetClasseArray()->Creer(0, 100));
  copie->Assigner(this);
  return copie.release();
}

// ---- serialised form ----

void TCustomArray::Serialiser(IFormatter* formateur, TClasseFormatSerialisation format) {
  TObjetSerialisable::Serialiser(formateur, format);
  formateur->EcrireInteger(GetTaille());
  formateur->EcrireInteger(FIncrementTaille);
  formateur->EcrireBoolean(FLibererElements);
  formateur->EcrireBoolean(FTrie);
  formateur->EcrireInteger(FModeComparaison);
  formateur->EcrireObjet(FParamComparaison, format);
  formateur->EcrireBoolean(FToujoursTrie);
  formateur->EcrireBoolean(FDoublonsAutorises);
  formateur->EcrireBoolean(FTracable);
  const Integer n = GetNombreElements();
  formateur->EcrireInteger(n);
  for (Integer i = 0; i < n; ++i) SerialiserElement(i, formateur, format);
}

void TCustomArray::LireReglages(IFormatter* formateur, TClasseFormatSerialisation format,
                                Integer& taille, Integer& nombre) {
  ByteBool b = false;
  formateur->LireInteger(taille);
  formateur->LireInteger(FIncrementTaille);
  formateur->LireBoolean(b);
  FLibererElements = bool(b);
  formateur->LireBoolean(b);
  FTrie = bool(b);
  formateur->LireInteger(FModeComparaison);
  // The object read belongs to the array; the one it held before goes.
  FParamLu.reset(formateur->LireObjet(format));
  FParamComparaison = FParamLu.get();
  formateur->LireBoolean(b);
  FToujoursTrie = bool(b);
  formateur->LireBoolean(b);
  FDoublonsAutorises = bool(b);
  formateur->LireBoolean(b);
  FTracable = bool(b);
  formateur->LireInteger(nombre);
  // Every element takes at least one byte: a count the stream cannot hold is a corrupt stream,
  // refused before anything is allocated.
  const Int64 restants = OctetsRestants(formateur);
  if (nombre < 0 || taille < 0 || nombre > restants)
    throw EReadError(SErreurLectureFlux);
  // The spare room is taken as written only when the stream could justify it.
  if (Int64(taille) > Int64(nombre) + restants) taille = nombre;
}

void TCustomArray::Deserialiser(IFormatter* formateur, TClasseFormatSerialisation format) {
  TObjetSerialisable::Deserialiser(formateur, format);
  Vider();
  Integer taille = 0;
  Integer nombre = 0;
  LireReglages(formateur, format, taille, nombre);
  SetNombreElements(0);
  Agrandir(std::max(taille, nombre));
  SetNombreElements(nombre);
  for (Integer i = 0; i < nombre; ++i) DeserialiserElement(i, formateur, format);
}

// ---- trace ----

String TCustomArray::TracerAttributs(TCustomTraceur* traceur) {
  TCustomTraceur* t = traceur ? traceur : TTraceurParDefaut::Traceur();
  String r;
  r += t->TracerAttribut(u"NombreElements", IntToStr(GetNombreElements()));
  r += t->TracerAttribut(u"Taille", IntToStr(GetTaille()));
  r += t->TracerAttribut(u"IncrementTaille", IntToStr(FIncrementTaille));
  r += t->TracerAttribut(u"LibererElements", Booleen01(FLibererElements));
  r += t->TracerAttribut(u"Trie", Booleen01(FTrie));
  r += t->TracerAttribut(u"ModeComparaison", IntToStr(FModeComparaison));
  r += t->TracerAttribut(u"ToujoursTrie", Booleen01(FToujoursTrie));
  r += t->TracerAttribut(u"DoublonsAutorises", Booleen01(FDoublonsAutorises));
  return r;
}

String TCustomArray::TracerElements(bool complet, TCustomTraceur* traceur) {
  TCustomTraceur* t = traceur ? traceur : TTraceurParDefaut::Traceur();
  String r = t->TracerDebutParagraphe(u"ParamComparaison", String());
  if (auto* tracable = dynamic_cast<ITracable*>(FParamComparaison))
    r += tracable->Tracer(complet, t);
  r += t->TracerFinParagraphe(u"ParamComparaison");
  r += t->TracerDebutParagraphe(u"Elements", String());
  const Integer n = GetNombreElements();
  for (Integer i = 0; i < n; ++i) {
    r += t->TracerDebutParagraphe(u"Element", IntToStr(i));
    r += TracerElement(i, complet, t);
    r += t->TracerFinParagraphe(u"Element");
  }
  r += t->TracerFinParagraphe(u"Elements");
  return r;
}

String TCustomArray::Tracer(bool complet, TCustomTraceur* traceur) {
  if (!FTracable) return String();
  TCustomTraceur* t = traceur ? traceur : TTraceurParDefaut::Traceur();
  String r = t->TracerDebutParagraphe(u"Tableau", ClassName());
  r += TracerAttributs(t);
  r += TracerElements(complet, t);
  r += t->TracerFinParagraphe(u"Tableau");
  return r;
}

// ---- metadata ----

void TCustomArray::DeclarerMetaInfoArray(TClasseArray classe, IMetaInfoClasse* metaInfo) {
  if (!metaInfo) return;
  TVerrouMetaInfo verrou;
  // The array instantiators first: the first facet registered under a GUID is the one kept.
  const IPtr<IAvecConteneur> pourInstancier(Construire<TInstanciateurArray>(classe));
  metaInfo->Etendre(IInstanciateur::IID, pourInstancier.get());
  const IPtr<IAvecConteneur> pourArray(Construire<TInstanciateurArray>(classe));
  metaInfo->Etendre(IInstanciateurArray::IID, pourArray.get());
  TObjetSerialisable::DeclarerMetaInfoClasse(classe->Serialisable, metaInfo);
  const IPtr<IMetaInfo> metaElements = classe->FDeclarerMetaInfoElements();
  if (!Supports<IAvecMetaInfoTypeElements>(metaInfo)) {
    const IPtr<IAvecConteneur> lien(
        Construire<TAvecMetaInfoTypeElements>(metaElements.get(), metaInfo));
    metaInfo->Etendre(IAvecMetaInfoTypeElements::IID, lien.get());
  }
  // The first array class declared for an element type stays its array class.
  if (metaElements && !Supports<IAvecClasseArray>(metaElements.get())) {
    const IPtr<IAvecConteneur> lien(Construire<TAvecClasseArray>(metaInfo));
    metaElements->Etendre(IAvecClasseArray::IID, lien.get());
  }
}

// ---- TInstanciateurArray ----

TInstanciateurArray::TInstanciateurArray(TClasseArray classe)
    : TCustomInstanciateur(classe ? classe->Serialisable->Classe : nullptr), FClasseArray(classe) {}

TObject* TInstanciateurArray::Instancier() { return Instancier(0, 100); }

TCustomArray* TInstanciateurArray::Instancier(Integer taille, Integer increment) {
  return FClasseArray ? FClasseArray->Creer(taille, increment) : nullptr;
}

// ---- TAvecMetaInfoTypeElements, TAvecClasseArray ----

TAvecMetaInfoTypeElements::TAvecMetaInfoTypeElements(IMetaInfo* metaInfo,
                                                     IMetaInfoClasse* proprietaire)
    : TObjetInterfacable(true), FMetaInfo(metaInfo), FProprietaire(proprietaire) {}

TAvecMetaInfoTypeElements::~TAvecMetaInfoTypeElements() {
  // The element type would otherwise keep naming an array metadata that is going away.
  IPtr<IAvecClasseArray> lien;
  if (FProprietaire && Supports<IAvecClasseArray>(FMetaInfo.get(), lien) &&
      lien->GetMetaInfoClasseArray() == FProprietaire)
    lien->SetMetaInfoClasseArray(nullptr);
}

TAvecClasseArray::TAvecClasseArray(IMetaInfoClasse* metaInfo)
    : TObjetInterfacable(true), FMetaInfo(metaInfo) {}

}  // namespace ql
