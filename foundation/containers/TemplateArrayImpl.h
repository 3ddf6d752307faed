// Member definitions of the array template. Included only by the unit that instantiates an
// element type (explicit instantiation); every other file includes that unit's header.
#pragma once

#include <utility>

#include "foundation/containers/TemplateArray.h"
#include "foundation/serialization/CustomParametre.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/MessagesExceptions.h"

namespace ql::TemplateArray {

#define QL_ARRAY_TEMPLATE template <typename M, typename P>
#define QL_ARRAY_CLASSE _ARRAY_Classe<M, P>

QL_ARRAY_TEMPLATE
QL_ARRAY_CLASSE::_ARRAY_Classe(Integer taille, Integer increment)
    : TCustomArray(taille, increment), FTableau(taille > 0 ? taille : 0) {
  if (taille > 0) {
    // Places beyond the count hold the type's empty value, which need not be T().
    TypeValeur* d = FTableau.DonneesModifiables();
    for (Integer i = 0; i < taille; ++i) M::Vider(d[i], false);
  }
}

QL_ARRAY_TEMPLATE
void QL_ARRAY_CLASSE::SetNombreElements(Integer nombre) {
  if (nombre < 0) nombre = 0;
  if (nombre < FNombreElements) {
    TypeValeur* d = FTableau.DonneesModifiables();
    for (Integer i = nombre; i < FNombreElements; ++i) M::Vider(d[i], FLibererElements);
  } else if (nombre > FTableau.Length()) {
    Agrandir(nombre);
  }
  FNombreElements = nombre;
}

QL_ARRAY_TEMPLATE
void QL_ARRAY_CLASSE::Agrandir(Integer taille) {
  if (taille < FNombreElements || taille == FTableau.Length()) return;
  const Integer ancienne = FTableau.Length();
  FTableau.SetLength(taille);
  if (taille > ancienne) {
    TypeValeur* d = FTableau.DonneesModifiables();
    for (Integer i = ancienne; i < taille; ++i) M::Vider(d[i], false);
  }
}

QL_ARRAY_TEMPLATE
void QL_ARRAY_CLASSE::ViderElement(Integer indice) {
  if (indice < 0 || indice >= FNombreElements) return;
  M::Vider(FTableau[indice], FLibererElements);
}

QL_ARRAY_TEMPLATE
Integer QL_ARRAY_CLASSE::ComparerElements(Integer indice1, Integer indice2, TObject* param,
                                          Integer mode) {
  return M::Comparer(FTableau[indice1], FTableau[indice2], param, mode);
}

QL_ARRAY_TEMPLATE
String QL_ARRAY_CLASSE::TracerElement(Integer indice, bool complet, TCustomTraceur* traceur) {
  return M::Tracer(GetElement(indice), complet, traceur);
}

QL_ARRAY_TEMPLATE
void QL_ARRAY_CLASSE::SerialiserElement(Integer indice, IFormatter* formateur,
                                        TClasseFormatSerialisation format) {
  const _ARRAY_TableauNatif& lu = FTableau;
  M::Serialiser(lu[indice], formateur, format);
}

QL_ARRAY_TEMPLATE
void QL_ARRAY_CLASSE::DeserialiserElement(Integer indice, IFormatter* formateur,
                                          TClasseFormatSerialisation format) {
  TypeValeur v = M::Deserialiser(formateur, format);
  TypeValeur& place = FTableau[indice];
  M::Vider(place, FLibererElements);
  place = std::move(v);
}

QL_ARRAY_TEMPLATE
void QL_ARRAY_CLASSE::InsererA(Integer position, TypeValeur valeur) {
  if (FNombreElements == FTableau.Length())
    Agrandir(FTableau.Length() + (FIncrementTaille > 0 ? FIncrementTaille : 1));
  TypeValeur* d = FTableau.DonneesModifiables();
  std::move_backward(d + position, d + FNombreElements, d + FNombreElements + 1);
  d[position] = std::move(valeur);
  ++FNombreElements;
}

QL_ARRAY_TEMPLATE
typename QL_ARRAY_CLASSE::TypeValeur QL_ARRAY_CLASSE::Extraire(Integer indice) {
  TypeValeur* d = FTableau.DonneesModifiables();
  TypeValeur v = std::move(d[indice]);
  std::move(d + indice + 1, d + FNombreElements, d + indice);
  --FNombreElements;
  d[FNombreElements] = ValeurVide();
  return v;
}

QL_ARRAY_TEMPLATE
void QL_ARRAY_CLASSE::Supprimer(Integer indice) {
  if (indice < 0 || indice >= FNombreElements) return;
  ViderElement(indice);
  Extraire(indice);
}

QL_ARRAY_TEMPLATE
bool QL_ARRAY_CLASSE::EstNul(Integer indice) {
  if (indice < 0 || indice >= FNombreElements) return true;
  return M::EstValeurNulle(FTableau[indice]);
}

QL_ARRAY_TEMPLATE
void QL_ARRAY_CLASSE::Assigner(TCustomArray* source) {
  if (!source || source == this) return;
  _ARRAY_Classe* s = MemeClasse(source);
  TCustomArray::Assigner(source);
  FNombreElements = s->FNombreElements;
  // Storage size = count; the elements are shared until either side changes them.
  if (s->FTableau.Length() == s->FNombreElements)
    FTableau = s->FTableau;
  else
    FTableau = _ARRAY_TableauNatif(
        TOpenArray<TypeValeur>(s->FTableau.data(), std::size_t(s->FNombreElements)));
}

QL_ARRAY_TEMPLATE
QL_ARRAY_CLASSE* QL_ARRAY_CLASSE::MemeClasse(TCustomArray* tableau) {
  auto* t = dynamic_cast<_ARRAY_Classe*>(tableau);
  if (!t) throw EInvalidCast(STranstypageIncorrect);
  return t;
}

QL_ARRAY_TEMPLATE
P* QL_ARRAY_CLASSE::ParametreDuType(TCustomParametre* parametre) {
  auto* p = dynamic_cast<P*>(parametre);
  if (!p) throw EInvalidCast(STranstypageIncorrect);
  return p;
}

QL_ARRAY_TEMPLATE
void QL_ARRAY_CLASSE::AjouterTableau(TCustomArray* tableau) {
  _ARRAY_Classe* t = MemeClasse(tableau);
  // A shared copy, so that adding an array to itself walks its former elements only.
  const _ARRAY_TableauNatif elements = t->FTableau;
  const Integer n = t->FNombreElements;
  for (Integer i = 0; i < n; ++i) Ajouter(elements[i]);
}

QL_ARRAY_TEMPLATE
void QL_ARRAY_CLASSE::RetirerTableau(TCustomArray* tableau) {
  _ARRAY_Classe* t = MemeClasse(tableau);
  const _ARRAY_TableauNatif elements = t->FTableau;
  const Integer n = t->FNombreElements;
  for (Integer i = 0; i < n; ++i) Retirer(elements[i]);
}

QL_ARRAY_TEMPLATE
void QL_ARRAY_CLASSE::Permuter(Integer indice1, Integer indice2) {
  if (indice1 == indice2) return;
  if (indice1 < 0 || indice2 < 0 || indice1 >= FNombreElements || indice2 >= FNombreElements)
    return;
  TypeValeur* d = FTableau.DonneesModifiables();
  std::swap(d[indice1], d[indice2]);
}

QL_ARRAY_TEMPLATE
void QL_ARRAY_CLASSE::Deplacer(Integer indice, Integer nouvelIndice) {
  if (indice == nouvelIndice || FToujoursTrie) return;
  if (indice < 0 || indice >= FNombreElements) return;
  if (nouvelIndice < 0 || nouvelIndice >= FNombreElements) return;
  Inserer(Extraire(indice), nouvelIndice);
}

QL_ARRAY_TEMPLATE
typename QL_ARRAY_CLASSE::TypeValeur QL_ARRAY_CLASSE::GetElement(Integer indice) const {
  if (indice < 0 || indice >= FNombreElements) return ValeurVide();
  return FTableau[indice];
}

QL_ARRAY_TEMPLATE
void QL_ARRAY_CLASSE::SetElement(Integer indice, TypeValeur valeur) {
  if (FToujoursTrie || indice < 0 || indice >= FNombreElements) return;
  TypeValeur& place = FTableau[indice];
  M::Vider(place, FLibererElements);
  place = std::move(valeur);
  FTrie = false;
}

QL_ARRAY_TEMPLATE
void QL_ARRAY_CLASSE::Inserer(TypeValeur valeur, Integer position) {
  if (FToujoursTrie || position < 0 || position > FNombreElements) return;
  InsererA(position, std::move(valeur));
  FTrie = false;
}

QL_ARRAY_TEMPLATE
Integer QL_ARRAY_CLASSE::Ajouter(TypeValeur valeur) {
  if (!FToujoursTrie) {
    InsererA(FNombreElements, std::move(valeur));
    FTrie = false;
    return FNombreElements - 1;
  }
  Integer position = 0;
  const bool present = ChercherSelonTri(valeur, position, true, 0);
  if (present && !FDoublonsAutorises) return position;
  InsererA(position, std::move(valeur));
  return position;
}

QL_ARRAY_TEMPLATE
Integer QL_ARRAY_CLASSE::RetirerN(const TypeValeur& valeur, Integer n) {
  Integer retires = 0;
  Integer position = 0;
  while (n != 0 && ChercherSelonTri(valeur, position, true, 0)) {
    Supprimer(position);
    ++retires;
    if (n > 0) --n;
  }
  return retires;
}

QL_ARRAY_TEMPLATE
bool QL_ARRAY_CLASSE::Chercher(const TypeValeur& valeur, Integer mode, bool enAvant,
                               Integer debut, Integer& position, TObject* param) const {
  position = debut;
  if (debut < 0 || debut >= FNombreElements) return false;
  const TypeValeur* d = FTableau.data();
  if (FTrie && mode == FModeComparaison && param == FParamComparaison) {
    bool trouve = false;
    if (enAvant) {
      // The first element not before the value.
      Integer bas = debut;
      Integer haut = FNombreElements - 1;
      while (bas <= haut) {
        const Integer milieu = (bas + haut) / 2;
        const Integer c = M::Comparer(valeur, d[milieu], param, mode);
        if (c == 1) {
          bas = milieu + 1;
        } else if (c == 0 || c == -1) {
          if (c == 0) trouve = true;
          haut = milieu - 1;
        } else {
          break;
        }
      }
      position = bas;
    } else {
      // The last element not after the value.
      Integer bas = 0;
      Integer haut = debut;
      while (bas <= haut) {
        const Integer milieu = (bas + haut) / 2;
        const Integer c = M::Comparer(valeur, d[milieu], param, mode);
        if (c == -1) {
          haut = milieu - 1;
        } else if (c == 0 || c == 1) {
          if (c == 0) trouve = true;
          bas = milieu + 1;
        } else {
          break;
        }
      }
      position = haut;
    }
    return trouve;
  }
  const Integer pas = enAvant ? 1 : -1;
  for (Integer i = debut; enAvant ? i < FNombreElements : i >= 0; i += pas) {
    const Integer c = M::Comparer(valeur, d[i], param, mode);
    if (c == 0) {
      position = i;
      return true;
    }
    if (c != -1 && c != 1) {
      position = i;
      return false;
    }
  }
  position = enAvant ? FNombreElements : -1;
  return false;
}

QL_ARRAY_TEMPLATE
void QL_ARRAY_CLASSE::ElementVersParametre(Integer indice, TCustomParametre* parametre) {
  ParametreDuType(parametre)->SetValeur(GetElement(indice));
}

QL_ARRAY_TEMPLATE
void QL_ARRAY_CLASSE::ParametreVersElement(Integer indice, TCustomParametre* parametre) {
  SetElement(indice, ParametreDuType(parametre)->GetValeur());
}

QL_ARRAY_TEMPLATE
void QL_ARRAY_CLASSE::InsererParametre(TCustomParametre* parametre, Integer position) {
  Inserer(ParametreDuType(parametre)->GetValeur(), position);
}

QL_ARRAY_TEMPLATE
Integer QL_ARRAY_CLASSE::AjouterDepuisParametre(TCustomParametre* parametre) {
  return Ajouter(ParametreDuType(parametre)->GetValeur());
}

QL_ARRAY_TEMPLATE
Integer QL_ARRAY_CLASSE::RetirerDepuisParametre(TCustomParametre* parametre, Integer n) {
  return RetirerN(ParametreDuType(parametre)->GetValeur(), n);
}

QL_ARRAY_TEMPLATE
bool QL_ARRAY_CLASSE::ChercherParametre(TCustomParametre* parametre, Integer mode, bool enAvant,
                                        Integer debut, Integer& position, TObject* param) {
  return Chercher(ParametreDuType(parametre)->GetValeur(), mode, enAvant, debut, position, param);
}

#undef QL_ARRAY_TEMPLATE
#undef QL_ARRAY_CLASSE

}  // namespace ql::TemplateArray
