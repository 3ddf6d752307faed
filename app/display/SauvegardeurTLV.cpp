#include "app/display/SauvegardeurTLV.h"

#include <cstring>
#include <string>

#include "foundation/serialization/BinaryFormatter.h"
#include "platform/rtl/MessagesExceptions.h"
#include "platform/rtl/OctetsLE.h"
#include "platform/rtl/Streams.h"
#include "platform/rtl/SysUtils.h"

namespace ql {

namespace SauvegardeurTLV {
namespace {

constexpr Byte Entete[6] = {'T', 'L', 'V', 't', 'l', 'v'};

using TTag = TProprietes::TypeTypeProp;

// The fixed size of a kind; -1 for the kinds of variable length.
Integer TailleFixe(Byte tag) {
  switch (static_cast<TTag>(tag)) {
    case TTag::tvInteger:
    case TTag::tvCardinal: return 4;
    case TTag::tvInt64: return 8;
    case TTag::tvExtended: return 10;
    case TTag::tvBoolean: return 1;
    case TTag::tvSet: return 32;
    case TTag::tvTDateTime: return 8;
    default: return -1;
  }
}

Int64 Restants(TStream& flux) { return flux.GetSize() - flux.GetPosition(); }

// Reads exactly `n` bytes: a stream that ends first gives the stream's read error.
void LireExact(TStream& flux, void* tampon, Int64 n) {
  if (n < 0 || n > Restants(flux)) throw EReadError(SErreurLectureFlux);
  flux.ReadBuffer(tampon, n);
}

Integer LireInt32(TStream& flux) {
  Byte o[4];
  LireExact(flux, o, 4);
  return PrendreLE<Integer>(o);
}

void Avancer(TStream& flux, Int64 n) {
  if (n > Restants(flux)) throw EReadError(SErreurLectureFlux);
  flux.Seek(n, TSeekOrigin::soCurrent);
}

void EcrireInt32(TStream& flux, Integer v) {
  const auto o = ImageLE(v);
  flux.WriteBuffer(o.data(), 4);
}

}  // namespace
}  // namespace SauvegardeurTLV


void TSauvegardeurTLV::Rewind() { FSTream.SetPosition(0); }

void TSauvegardeurTLV::Ecrire(TProprietes& arbre) { EcrireBloc(arbre); }

void TSauvegardeurTLV::EcrireBloc(TProprietes& arbre) {
  FSTream.WriteBuffer(SauvegardeurTLV::Entete, 6);
  const Integer nombre = arbre.NbProprietes();
  SauvegardeurTLV::EcrireInt32(FSTream, nombre);
  for (Integer i = 0; i < nombre; ++i) {
    String nom;
    TProprietes::TypeValeurProp valeur;
    arbre.GetPropNumero(i, nom, valeur);
    const std::string nomUtf8 = StringToUtf8(nom);
    if (nomUtf8.empty()) throw EExceptionSauvegardeurTLV(String(SauvegardeurTLV::RS_NomVide));
    const Byte tag = static_cast<Byte>(valeur.TypeProp);
    if (tag > static_cast<Byte>(SauvegardeurTLV::TTag::tvTDateTime))
      throw EExceptionSauvegardeurTLV(Format(SauvegardeurTLV::RS_TagInconnu, {Integer(tag)}));
    SauvegardeurTLV::EcrireInt32(FSTream, static_cast<Integer>(nomUtf8.size()));
    FSTream.WriteBuffer(nomUtf8.data(), static_cast<Int64>(nomUtf8.size()));
    FSTream.WriteBuffer(&tag, 1);
    switch (valeur.TypeProp) {
      case SauvegardeurTLV::TTag::tvInteger: {
        SauvegardeurTLV::EcrireInt32(FSTream, 4);
        SauvegardeurTLV::EcrireInt32(FSTream, valeur.VInteger);
        break;
      }
      case SauvegardeurTLV::TTag::tvCardinal: {
        SauvegardeurTLV::EcrireInt32(FSTream, 4);
        const auto o = ImageLE(valeur.VCardinal);
        FSTream.WriteBuffer(o.data(), 4);
        break;
      }
      case SauvegardeurTLV::TTag::tvInt64: {
        SauvegardeurTLV::EcrireInt32(FSTream, 8);
        const auto o = ImageLE(valeur.VInt64);
        FSTream.WriteBuffer(o.data(), 8);
        break;
      }
      case SauvegardeurTLV::TTag::tvExtended: {
        SauvegardeurTLV::EcrireInt32(FSTream, 10);
        const auto o = BinaryFormatter::EncoderExtended(valeur.VExtended);
        FSTream.WriteBuffer(o.data(), 10);
        break;
      }
      case SauvegardeurTLV::TTag::tvString: {
        SauvegardeurTLV::EcrireInt32(FSTream, static_cast<Integer>(valeur.VString.size()));
        if (!valeur.VString.empty())
          FSTream.WriteBuffer(valeur.VString.data(), static_cast<Int64>(valeur.VString.size()));
        break;
      }
      case SauvegardeurTLV::TTag::tvBoolean: {
        SauvegardeurTLV::EcrireInt32(FSTream, 1);
        const Byte b = valeur.VBoolean ? 1 : 0;
        FSTream.WriteBuffer(&b, 1);
        break;
      }
      case SauvegardeurTLV::TTag::tvProprietes: {
        TProprietes* sous = valeur.VProprietes;
        if (sous) {
          EcrireBloc(*sous);
        } else {
          TProprietes vide;
          EcrireBloc(vide);
        }
        break;
      }
      case SauvegardeurTLV::TTag::tvSet: {
        SauvegardeurTLV::EcrireInt32(FSTream, 32);
        FSTream.WriteBuffer(valeur.VSet.data(), 32);
        break;
      }
      case SauvegardeurTLV::TTag::tvBlob: {
        SauvegardeurTLV::EcrireInt32(FSTream, valeur.VTaille());
        if (!valeur.VBuffer.empty())
          FSTream.WriteBuffer(valeur.VBuffer.data(), static_cast<Int64>(valeur.VBuffer.size()));
        break;
      }
      case SauvegardeurTLV::TTag::tvTDateTime: {
        SauvegardeurTLV::EcrireInt32(FSTream, 8);
        const auto o = ImageLE(valeur.VTDateTime.Valeur);
        FSTream.WriteBuffer(o.data(), 8);
        break;
      }
    }
  }
}

Integer TSauvegardeurTLV::Lire(TProprietes& arbre) { return LireBloc(arbre, 0); }

Integer TSauvegardeurTLV::LireBloc(TProprietes& arbre, Integer profondeur) {
  arbre.Vider();
  if (profondeur > SauvegardeurTLV::ProfondeurMaximale)
    throw EExceptionSauvegardeurTLV(Format(SauvegardeurTLV::RS_CorruptionProfondeur, {profondeur}));
  Integer inconnus = 0;
  Byte entete[6] = {};
  SauvegardeurTLV::LireExact(FSTream, entete, 6);
  if (std::memcmp(entete, SauvegardeurTLV::Entete, 6) != 0) {
    String hexa;
    for (const Byte b : entete) hexa += IntToHex(b, 2);
    throw EExceptionSauvegardeurTLV(Format(SauvegardeurTLV::RS_HeaderNonRespecte, {String(u"TLVtlv"), hexa}));
  }
  const Integer nombre = SauvegardeurTLV::LireInt32(FSTream);
  if (nombre < 0) throw EExceptionSauvegardeurTLV(Format(SauvegardeurTLV::RS_CorruptionNombre, {nombre}));
  // Every entry takes at least six bytes: a count beyond that ends in the read error below
  // without any allocation made from it.
  for (Integer i = 0; i < nombre; ++i) {
    const Integer tailleNom = SauvegardeurTLV::LireInt32(FSTream);
    if (tailleNom < 1) throw EExceptionSauvegardeurTLV(String(SauvegardeurTLV::RS_CorruptionNom));
    std::string nomUtf8(static_cast<std::size_t>(std::min<Int64>(tailleNom, SauvegardeurTLV::Restants(FSTream))), '\0');
    SauvegardeurTLV::LireExact(FSTream, nomUtf8.data(), tailleNom);
    Byte tag = 0;
    SauvegardeurTLV::LireExact(FSTream, &tag, 1);
    Integer taille = 0;
    if (tag != static_cast<Byte>(SauvegardeurTLV::TTag::tvProprietes)) {
      taille = SauvegardeurTLV::LireInt32(FSTream);
      if (taille < 0) throw EExceptionSauvegardeurTLV(String(SauvegardeurTLV::RS_CorruptionTaille));
    }
    const String nom = Utf8ToString(nomUtf8);
    const Integer fixe = SauvegardeurTLV::TailleFixe(tag);
    if (fixe > 0) {
      if (taille != fixe) {
        SauvegardeurTLV::Avancer(FSTream, taille);
        continue;
      }
      Byte o[32];
      SauvegardeurTLV::LireExact(FSTream, o, fixe);
      TProprietes::TypeValeurProp valeur;
      switch (static_cast<SauvegardeurTLV::TTag>(tag)) {
        case SauvegardeurTLV::TTag::tvInteger: valeur = TProprietes::TypeValeurProp::DepuisInteger(PrendreLE<Integer>(o)); break;
        case SauvegardeurTLV::TTag::tvCardinal: valeur = TProprietes::TypeValeurProp::DepuisCardinal(PrendreLE<Cardinal>(o)); break;
        case SauvegardeurTLV::TTag::tvInt64: valeur = TProprietes::TypeValeurProp::DepuisInt64(PrendreLE<Int64>(o)); break;
        case SauvegardeurTLV::TTag::tvExtended:
          valeur = TProprietes::TypeValeurProp::DepuisExtended(BinaryFormatter::DecoderExtended(o));
          break;
        case SauvegardeurTLV::TTag::tvBoolean: valeur = TProprietes::TypeValeurProp::DepuisBoolean(o[0] != 0); break;
        case SauvegardeurTLV::TTag::tvTDateTime: {
          TDateTime d;
          d.Valeur = PrendreLE<Double>(o);
          valeur = TProprietes::TypeValeurProp::DepuisTDateTime(d);
          break;
        }
        default: {  // tvSet
          arbre.AjouterSet(nom, o, 32);
          continue;
        }
      }
      arbre.Ajouter(nom, std::move(valeur));
      continue;
    }
    switch (static_cast<SauvegardeurTLV::TTag>(tag)) {
      case SauvegardeurTLV::TTag::tvString: {
        std::string texte(static_cast<std::size_t>(std::min<Int64>(taille, SauvegardeurTLV::Restants(FSTream))), '\0');
        SauvegardeurTLV::LireExact(FSTream, texte.data(), taille);
        arbre.Ajouter(nom, TProprietes::TypeValeurProp::DepuisChaine(Utf8ToString(texte)));
        break;
      }
      case SauvegardeurTLV::TTag::tvBlob: {
        std::string octets(static_cast<std::size_t>(std::min<Int64>(taille, SauvegardeurTLV::Restants(FSTream))), '\0');
        SauvegardeurTLV::LireExact(FSTream, octets.data(), taille);
        arbre.AjouterBlob(nom, octets.data(), taille);
        break;
      }
      case SauvegardeurTLV::TTag::tvProprietes: {
        // Stored first, as the entry's value, so that what the nested block read before an
        // error stays in the tree.
        arbre.Ajouter(nom, TProprietes::TypeValeurProp::DepuisProprietes(CreerPossede<TProprietes>()));
        TProprietes* sous = arbre.Get(nom, static_cast<TProprietes*>(nullptr));
        if (!sous) throw EExceptionSauvegardeurTLV(String(SauvegardeurTLV::RS_CorruptionNom));
        inconnus += LireBloc(*sous, profondeur + 1);
        break;
      }
      default:
        ++inconnus;
        SauvegardeurTLV::Avancer(FSTream, taille);
        break;
    }
  }
  return inconnus;
}

Integer TSauvegardeurTLV::LireTLV(TProprietes& AProps, TStream& AFlux) {
  TSauvegardeurTLV s(AFlux);
  return s.Lire(AProps);
}

void TSauvegardeurTLV::EcrireTLV(TProprietes* AProps, TStream& AFlux) {
  if (!AProps) return;
  TSauvegardeurTLV s(AFlux);
  s.Ecrire(*AProps);
}

Integer TSauvegardeurTLV::MettreAJourTLV(TProprietes& APropsRef, TStream& AFlux, TProprietes* APropsInconnues) {
  TSauvegardeurTLV s(AFlux);
  return s.MettreAJour(APropsRef, APropsInconnues);
}

}  // namespace ql
