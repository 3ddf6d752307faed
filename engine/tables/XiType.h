// The record object of a table of records of type T, and the descriptor it gives the table.
#pragma once

#include <cstring>
#include <new>
#include <type_traits>

#include "engine/tables/XiObj.h"

namespace ql {

template <typename T>
class TArticle : public TArticleXi_ {
  QL_CLASS(TArticle, TArticleXi_)
  static_assert(std::is_default_constructible_v<T> && std::is_copy_assignable_v<T>);

 public:
  // The allocators may skip destruction when the content needs none.
  static constexpr bool ChampsAFinaliser = !std::is_trivially_destructible_v<T>;

  T Contenu{};

  static const TypeDescripteurArticle& Descripteur() {
    static const TypeDescripteurArticle d = RemplirDescripteur();
    return d;
  }

 private:
  static TypeDescripteurArticle RemplirDescripteur() {
    TypeDescripteurArticle d;
    d.TypeInfo = TypeInfoOf<T>();
    d.GereMemoire = !std::is_trivially_copyable_v<T>;
    d.DestructeurNecessaire = false;
    // Measured on an instance: the header's layout is the compiler's business.
    const TArticle modele;
    d.OffsetContenu = Integer(reinterpret_cast<const std::byte*>(&modele.Contenu) -
                              reinterpret_cast<const std::byte*>(static_cast<const TArticleXi_*>(&modele)));
    d.TailleContenu = Integer(sizeof(T));
    d.AlignementContenu = Integer(alignof(T));
    d.Copier = +[](const void* ASource, void* ADest) {
      if (ASource != ADest) *static_cast<T*>(ADest) = *static_cast<const T*>(ASource);
    };
    d.Finaliser = +[](void* AContenu, bool AZero) {
      if (AZero) {
        T* p = static_cast<T*>(AContenu);
        if constexpr (std::is_trivially_copyable_v<T>)
          std::memset(static_cast<void*>(p), 0, sizeof(T));  // padding too
        else
          *p = T{};
      } else {
        static_cast<T*>(AContenu)->~T();
      }
    };
    d.Initialiser = +[](void* AContenu) {
      if constexpr (std::is_trivially_copyable_v<T>) std::memset(AContenu, 0, sizeof(T));
      ::new (AContenu) T{};
    };
    d.ClasseArticle = DecrireInstance<TArticle>();
    return d;
  }
};

}  // namespace ql
