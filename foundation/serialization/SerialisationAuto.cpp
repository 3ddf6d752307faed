#include "foundation/serialization/SerialisationAuto.h"

#include <vector>

#include "platform/rtl/SysUtils.h"

namespace ql::SerialisationAuto {

namespace {

IPtr<ISerialisateurParametre> Raw(Integer taille) {
  return IPtr<ISerialisateurParametre>(Construire<TSerialisateurParametreRaw>(taille));
}

Integer TailleOrdinal(TOrdType o) {
  switch (o) {
    case TOrdType::otSByte:
    case TOrdType::otUByte:
      return 1;
    case TOrdType::otSWord:
    case TOrdType::otUWord:
      return 2;
    default:
      return 4;
  }
}

Integer TailleFlottant(TFloatType f) {
  switch (f) {
    case TFloatType::ftSingle:
      return 4;
    case TFloatType::ftExtended:
      return 10;
    default:
      return 8;  // Double, Comp, Currency
  }
}

// The element description of an array: "Elements" under `nomComplet`, built for the type or Raw
// of `tailleSansType` bytes when there is no type information.
void DecrireElement(TSerialisateurParametreTableau* tableau, const String& nomComplet,
                    PTypeInfo type, Integer tailleSansType, bool flag,
                    IInfosADeclarer* infosADeclarer) {
  IPtr<ISerialisateurParametre> s;
  if (type)
    CreerSerialisateurParametre(nomComplet, type, flag, s, infosADeclarer);
  else
    s = Raw(tailleSansType);
  tableau->GetElement()->SetNomComplet(nomComplet);
  tableau->GetElement()->SetSerialisateur(s.get());
}

struct Entree {
  String Nom;
  Integer Position;
  PTypeInfo Type;
};

IPtr<ISerialisateurParametre> Record(const String& nomComplet, PTypeInfo type, bool flag,
                                     IInfosADeclarer* infosADeclarer) {
  std::vector<Entree> entrees;
  for (const TFieldInfo& f : type->Fields) {
    const Integer position = Integer(f.Offset);
    if (!entrees.empty() && position <= entrees.back().Position) {
      // The variant part: from the first entry at or after that offset to the end, one block.
      std::size_t j = 0;
      while (j < entrees.size() && entrees[j].Position < position) ++j;
      entrees.resize(j);
      entrees.push_back({u"PartieVariable" + Utf8ToString(type->Name), position, nullptr});
      break;
    }
    entrees.push_back({Utf8ToString(f.Name), position, f.Type});
  }
  Possede<TSerialisateurParametreRecord> record(Construire<TSerialisateurParametreRecord>());
  record->SetTailleRecord(type->Size);
  for (std::size_t i = 0; i < entrees.size(); ++i) {
    const Entree& e = entrees[i];
    const Integer fin = i + 1 < entrees.size() ? entrees[i + 1].Position : type->Size;
    const String nomChamp = nomComplet + u"." + e.Nom;
    IPtr<ISerialisateurParametre> s;
    if (e.Type)
      CreerSerialisateurParametre(nomChamp, e.Type, flag, s, infosADeclarer);
    else
      s = Raw(fin - e.Position);
    record->GetChamps()->Ajouter(
        Construire<TInfoParametreServiceInvocable>(e.Nom, nomChamp, e.Position, 0, s.get()));
  }
  return IPtr<ISerialisateurParametre>(record.release());
}

}  // namespace

void CreerSerialisateurParametre(const String& nomComplet, PTypeInfo type, bool flag,
                                 IPtr<ISerialisateurParametre>& serialisateur,
                                 IInfosADeclarer* infosADeclarer) {
  serialisateur = nullptr;
  if (!type) return;
  const String nomElements = nomComplet + u".Elements";
  switch (type->Kind) {
    case TTypeKind::tkInteger:
    case TTypeKind::tkChar:
    case TTypeKind::tkEnumeration:
    case TTypeKind::tkWChar:
      serialisateur = Raw(TailleOrdinal(type->OrdType));
      break;
    case TTypeKind::tkFloat:
      serialisateur = Raw(TailleFlottant(type->FloatType));
      break;
    case TTypeKind::tkSet: {
      const Int64 min = type->MinValue - ((type->MinValue % 8 + 8) % 8);
      serialisateur = Raw(Integer((type->MaxValue - min + 8) / 8));
      break;
    }
    case TTypeKind::tkClass:
      serialisateur = IPtr<ISerialisateurParametre>(Construire<TSerialisateurParametreObject>());
      if (infosADeclarer) infosADeclarer->DeclarerClasse(type->ClassType);
      break;
    case TTypeKind::tkWString:
      serialisateur =
          IPtr<ISerialisateurParametre>(Construire<TSerialisateurParametreWideString>());
      break;
    case TTypeKind::tkUString:
      serialisateur = IPtr<ISerialisateurParametre>(Construire<TSerialisateurParametreString>());
      break;
    case TTypeKind::tkArray:
      if (type->ElemType) {
        IPtr<TSerialisateurParametreTableauTailleFixe> t(
            Construire<TSerialisateurParametreTableauTailleFixe>(type->ElemCount));
        DecrireElement(t.get(), nomElements, type->ElemType, 0, flag, infosADeclarer);
        serialisateur = IPtr<ISerialisateurParametre>(t.get());
      } else {
        serialisateur = Raw(type->Size);
      }
      break;
    case TTypeKind::tkRecord:
      serialisateur = Record(nomComplet, type, flag, infosADeclarer);
      break;
    case TTypeKind::tkInterface:
      serialisateur =
          IPtr<ISerialisateurParametre>(Construire<TSerialisateurParametreInterface>(type->Guid));
      break;
    case TTypeKind::tkInt64:
      serialisateur = Raw(8);
      break;
    case TTypeKind::tkDynArray: {
      IPtr<TSerialisateurParametreTableauDynamique> t(
          Construire<TSerialisateurParametreTableauDynamique>());
      t->SetTypeTableau(type);
      DecrireElement(t.get(), nomElements, type->ElemType, 0, flag, infosADeclarer);
      serialisateur = IPtr<ISerialisateurParametre>(t.get());
      break;
    }
    default:
      break;  // short and ANSI strings, variants, methods, class references, pointers
  }
}

void CreerSerialisateurTableauOuvert(const String& nomComplet, PTypeInfo typeElement, bool flag,
                                     IPtr<ISerialisateurParametre>& serialisateur,
                                     IInfosADeclarer* infosADeclarer) {
  IPtr<TSerialisateurParametreTableauOuvert> t(Construire<TSerialisateurParametreTableauOuvert>());
  DecrireElement(t.get(), nomComplet + u".Elements", typeElement, 0, flag, infosADeclarer);
  serialisateur = IPtr<ISerialisateurParametre>(t.get());
}

}  // namespace ql::SerialisationAuto
