// A named domain (set of school weeks), and the value operations of domains.
#pragma once

#include "foundation/values/CustomMethodes.h"
#include "foundation/values/Domaine.h"
#include "foundation/values/TemplateParametre.h"

namespace ql {

class TMethodesValeurDomaine : public TCustomMethodes {
  QL_CLASSE_STATIQUE(TMethodesValeurDomaine, TCustomMethodes)

 public:
  using TypeValeur = TypeDomaine;
  static void Vider(TypeDomaine& valeur, bool liberer) { valeur = TypeDomaine::Vide(); }
  // No week 1 to 52.
  static bool EstValeurNulle(const TypeDomaine& valeur) { return valeur.EstVide(); }
  // The domain with the larger 64-bit image comes first.
  static Integer Comparer(const TypeDomaine& v1, const TypeDomaine& v2, TObject* parametre,
                          Integer mode);
  static String Tracer(const TypeDomaine& valeur, bool complet, TCustomTraceur* traceur);
  // The 8 bytes as one Int64.
  static void Serialiser(const TypeDomaine& valeur, IFormatter* formateur,
                         TClasseFormatSerialisation format);
  static TypeDomaine Deserialiser(IFormatter* formateur, TClasseFormatSerialisation format);
  static IPtr<IMetaInfo> DeclarerMetaInfo();
};

class TParametreDomaine : public TParametreValeur<TMethodesValeurDomaine> {
  QL_PARAMETRE(TParametreDomaine, TCustomParametre)

 public:
  using TParametreValeur<TMethodesValeurDomaine>::TParametreValeur;
};

}  // namespace ql
