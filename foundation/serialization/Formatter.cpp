#include "foundation/serialization/Formatter.h"

#include <cstring>

#include "foundation/core/ListeMetaInfo.h"
#include "platform/rtl/Exception.h"

namespace ql {

namespace {
constexpr StringView Nil = u"NIL";

// Reads a value into a local and stores it only when the read succeeded.
template <typename T, typename Lecture>
Integer LireVers(void* valeur, Lecture lecture) {
  T v{};
  const Integer r = lecture(v);
  if (r >= 0) Formatter::Ranger(valeur, v);
  return r;
}
}  // namespace

TCustomFormatter::TCustomFormatter(const TEncoding* encodage, bool leverErreurs, TStream* flux,
                                   bool possedeFlux, IInterface* controleur)
    : TObjetInterfacable(controleur, true),
      FPossedeFlux(flux ? possedeFlux : true),
      FLeverErreurs(leverErreurs),
      FFlux(flux ? flux : Construire<TMemoryStream>()),
      FEncodage(encodage ? encodage : TEncoding::UTF8()) {}

TCustomFormatter::~TCustomFormatter() {
  if (FPossedeFlux) TObject::Free(FFlux);
}

TStream* TCustomFormatter::GetFlux() { return FFlux; }

void TCustomFormatter::SetEncoding(const TEncoding* encodage) {
  FEncodage = encodage ? encodage : TEncoding::UTF8();
}

// ---- Metadata and classes ----

Integer TCustomFormatter::EcrireMetaInfo(IMetaInfo* metaInfo) {
  return EcrireString(metaInfo ? metaInfo->GetNom() : String(Nil));
}

Integer TCustomFormatter::LireMetaInfo(IPtr<IMetaInfo>& metaInfo) {
  metaInfo = nullptr;
  String nom;
  const Integer r = LireString(nom);
  if (r < 0 || nom == Nil) return r;
  {
    TVerrouMetaInfo verrou;
    metaInfo = TSingletonMetaInfo::GetMetaInfoParNom(nom);
  }
  if (!metaInfo)
    throw Exception(u"Les méta-informations de nom \"" + nom +
                    u"\" sont incomplètes ou manquantes.");
  return r;
}

Integer TCustomFormatter::EcrireClasse(TClass classe) {
  TVerrouMetaInfo verrou;
  const IPtr<IMetaInfoClasse> meta = TSingletonMetaInfo::GetMetaInfoClasse(classe);
  return EcrireMetaInfo(meta.get());
}

Integer TCustomFormatter::LireClasse(TClass& classe) {
  TVerrouMetaInfo verrou;
  IPtr<IMetaInfo> meta;
  const Integer r = LireMetaInfo(meta);
  IPtr<IMetaInfoClasse> metaClasse;
  classe = Supports<IMetaInfoClasse>(meta.get(), metaClasse) ? metaClasse->GetClasse() : nullptr;
  return r;
}

// ---- Objects ----

void TCustomFormatter::EcrireInterface(IInterface* objet, TClasseFormatSerialisation format) {
  if (!objet) {
    EcrireMetaInfo(nullptr);
    return;
  }
  IPtr<IAvecMetaInfoClasse> avecMeta;
  if (!Supports<IAvecMetaInfoClasse>(objet, avecMeta)) return;
  {
    TVerrouMetaInfo verrou;
    const IPtr<IMetaInfoClasse> meta = avecMeta->GetMetaInfoClasse();
    EcrireMetaInfo(meta.get());
  }
  if (format) format->Serialiser(objet, this);
}

void TCustomFormatter::EcrireObjet(TObject* objet, TClasseFormatSerialisation format) {
  if (!objet) {
    EcrireMetaInfo(nullptr);
    return;
  }
  if (IInterface* i = dynamic_cast<IInterface*>(objet)) EcrireInterface(i, format);
}

TObject* TCustomFormatter::LireEtInstancier() {
  TVerrouMetaInfo verrou;
  IPtr<IMetaInfo> meta;
  LireMetaInfo(meta);
  IPtr<IInstanciateur> instanciateur;
  if (!Supports<IInstanciateur>(meta.get(), instanciateur)) return nullptr;
  return instanciateur->Instancier();
}

TObject* TCustomFormatter::LireObjet(TClasseFormatSerialisation format) {
  TObject* objet = LireEtInstancier();
  if (IInterface* i = dynamic_cast<IInterface*>(objet)) {
    // Held while its content is read, so that the reading cannot free it half-way; the caller
    // owns what comes back, so an object that would free itself on this last release is handed
    // over to the caller instead.
    auto* o = dynamic_cast<TObjetInterfacable*>(objet);
    const IPtr<IInterface> tenu(i);
    try {
      if (format) format->Deserialiser(i, this);
    } catch (...) {
      // A half-read object has no owner: it goes with this last reference.
      if (o) o->LibererQuandInutilise();
      throw;
    }
    if (o) o->AnnulerLiberationAutomatique();
  }
  return objet;
}

void TCustomFormatter::LireInterface(TClasseFormatSerialisation format, IPtr<IInterface>& objet) {
  objet = nullptr;
  TObject* cree = LireEtInstancier();
  if (!cree) return;
  IInterface* i = dynamic_cast<IInterface*>(cree);
  if (!i) {
    // Nothing could hand it out: it would be lost.
    TObject::Free(cree);
    return;
  }
  objet = i;
  // The interface is the object's only holder: one made without auto-free would outlive it.
  if (auto* o = dynamic_cast<TObjetInterfacable*>(cree); o && !o->LiberationAutomatique() && !o->Conteneur())
    o->LibererQuandInutilise();
  if (format) format->Deserialiser(i, this);
}

// ---- Non-virtual simple values ----

Integer TCustomFormatter::EcrireInteger(Integer valeur) { return EcrireLongInt(valeur); }
Integer TCustomFormatter::LireInteger(Integer& valeur) {
  return LireVers<Integer>(&valeur, [this](Integer& v) { return LireLongInt(v); });
}
Integer TCustomFormatter::EcrireCardinal(Cardinal valeur) { return EcrireLongWord(valeur); }
Integer TCustomFormatter::LireCardinal(Cardinal& valeur) {
  return LireVers<Cardinal>(&valeur, [this](Cardinal& v) { return LireLongWord(v); });
}
Integer TCustomFormatter::EcrireReal(Double valeur) { return EcrireDouble(valeur); }
Integer TCustomFormatter::LireReal(Double& valeur) {
  return LireVers<Double>(&valeur, [this](Double& v) { return LireDouble(v); });
}

// ---- Raw bytes ----

Integer TCustomFormatter::EcrireOctets(const void* tampon, Integer nombre) {
  const auto* octets = static_cast<const Byte*>(tampon);
  Integer total = 0;
  for (Integer i = 0; i < nombre; ++i) {
    const Integer r = EcrireByte(octets[i]);
    total = i == 0 ? r : Sommer(total, r);
  }
  return total;
}

Integer TCustomFormatter::LireOctets(void* tampon, Integer nombre) {
  auto* octets = static_cast<Byte*>(tampon);
  Integer total = 0;
  for (Integer i = 0; i < nombre; ++i) {
    const Integer r = LireByte(octets[i]);
    total = i == 0 ? r : Sommer(total, r);
  }
  return total;
}

// ---- Typed values ----

void TCustomFormatter::ErreurTypeNonGere(bool ecriture, PTypeInfo type) const {
  const String genre = Utf8ToString(NomTypeKind(type ? type->Kind : TTypeKind::tkUnknown));
  if (ecriture)
    throw Exception(ClassName() + u".Write () ne sait pas écrire une donnée de type " + genre);
  throw Exception(ClassName() + u".Read () ne sait pas lire une donnée de type " + genre);
}

Integer TCustomFormatter::EcrireValeur(const void* valeur, PTypeInfo type) {
  if (!type) ErreurTypeNonGere(true, type);
  switch (type->Kind) {
    case TTypeKind::tkInteger:
      switch (type->OrdType) {
        case TOrdType::otSByte: return EcrireShortInt(Formatter::Charger<ShortInt>(valeur));
        case TOrdType::otUByte: return EcrireByte(Formatter::Charger<Byte>(valeur));
        case TOrdType::otSWord: return EcrireSmallInt(Formatter::Charger<SmallInt>(valeur));
        case TOrdType::otUWord: return EcrireWord(Formatter::Charger<Word>(valeur));
        case TOrdType::otSLong: return EcrireInteger(Formatter::Charger<Integer>(valeur));
        case TOrdType::otULong: return EcrireCardinal(Formatter::Charger<Cardinal>(valeur));
      }
      break;
    case TTypeKind::tkFloat:
      switch (type->FloatType) {
        case TFloatType::ftSingle: return EcrireSingle(Formatter::Charger<Single>(valeur));
        case TFloatType::ftDouble: return EcrireDouble(Formatter::Charger<Double>(valeur));
        case TFloatType::ftExtended: return EcrireExtended(Formatter::Charger<Extended>(valeur));
        case TFloatType::ftComp:
        case TFloatType::ftCurr: return 0;
      }
      break;
    case TTypeKind::tkClassRef: return EcrireClasse(Formatter::Charger<TClass>(valeur));
    case TTypeKind::tkInt64: return EcrireInt64(Formatter::Charger<Int64>(valeur));
    case TTypeKind::tkUString: return EcrireString(*static_cast<const String*>(valeur));
    default: break;
  }
  ErreurTypeNonGere(true, type);
}

Integer TCustomFormatter::LireValeur(void* valeur, PTypeInfo type) {
  if (!type) ErreurTypeNonGere(false, type);
  switch (type->Kind) {
    case TTypeKind::tkInteger:
      switch (type->OrdType) {
        case TOrdType::otSByte:
          return LireVers<ShortInt>(valeur, [this](ShortInt& v) { return LireShortInt(v); });
        case TOrdType::otUByte:
          return LireVers<Byte>(valeur, [this](Byte& v) { return LireByte(v); });
        case TOrdType::otSWord:
          return LireVers<SmallInt>(valeur, [this](SmallInt& v) { return LireSmallInt(v); });
        case TOrdType::otUWord:
          return LireVers<Word>(valeur, [this](Word& v) { return LireWord(v); });
        case TOrdType::otSLong:
          return LireVers<Integer>(valeur, [this](Integer& v) { return LireInteger(v); });
        case TOrdType::otULong:
          return LireVers<Cardinal>(valeur, [this](Cardinal& v) { return LireCardinal(v); });
      }
      break;
    case TTypeKind::tkFloat:
      switch (type->FloatType) {
        case TFloatType::ftSingle:
          return LireVers<Single>(valeur, [this](Single& v) { return LireSingle(v); });
        case TFloatType::ftDouble:
          return LireVers<Double>(valeur, [this](Double& v) { return LireDouble(v); });
        case TFloatType::ftExtended:
          return LireVers<Extended>(valeur, [this](Extended& v) { return LireExtended(v); });
        case TFloatType::ftComp:
        case TFloatType::ftCurr: return 0;
      }
      break;
    case TTypeKind::tkClassRef:
      return LireVers<TClass>(valeur, [this](TClass& v) { return LireClasse(v); });
    case TTypeKind::tkInt64:
      return LireVers<Int64>(valeur, [this](Int64& v) { return LireInt64(v); });
    case TTypeKind::tkUString: {
      String& s = *static_cast<String*>(valeur);
      s.clear();
      return LireString(s);
    }
    default: break;
  }
  ErreurTypeNonGere(false, type);
}

namespace Formatter {
void TracerModule(const String& message) {}
}  // namespace Formatter

}  // namespace ql
