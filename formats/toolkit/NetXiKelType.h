// The typed table files of the school tables: one stored layout (TypeNetX) moved to and from one
// memory record (TypeX). The current layout reads and writes; an older layout only reads (a base
// is always written in the current layouts). The serializer is the layout's declared image when
// the base's format stores raw records, and field by field from the layout's description
// otherwise.
#pragma once

#include "engine/base/NetXiCommunProduits.h"
#include "engine/base/NetXiKel.h"

namespace ql {

// Why a record is converted: read from a file or a replayed creation (C), a replayed
// modification (M); a deletion (S) is never converted.
enum class TypeNetCommande : Byte { C, M, S };

namespace NetXiKelType {
// The serializer of a stored layout described by `type`, of `taille` bytes: its declared image
// under the raw form, field by field otherwise.
void CreerSerialisateurArticle(const TypeOptionsFormat& options, PTypeInfo type, Integer taille,
                               IPtr<ISerialisateurParametre>& serialisateur);
// Raised by the write conversion of an older layout: those are never written.
[[noreturn]] void LeverEcritureAncienne(const String& nomClasse);
}  // namespace NetXiKelType

// An older layout over any table-file class of the family (`Parent`): read only.
template <typename TypeX, typename TypeNetX, typename Parent = TNetXiKel>
class TNetXiTypeAncien : public Parent {
 public:
  using TypeArticle = TypeX;
  using TypeArticleFichier = TypeNetX;
  using Parent::Parent;

 protected:
  // File record to memory record; `AErreur` is nil on entry.
  virtual void ConvertirEnMemoire(const TypeNetX& AFichier, TypeX& AArticle, IPtr<IErreur>& AErreur,
                                  TypeNetCommande ACommande) = 0;

  void CreerSerialisateur(const TypeOptionsFormat& options,
                          IPtr<ISerialisateurParametre>& serialisateur) override {
    NetXiKelType::CreerSerialisateurArticle(options, TypeInfoOf<TypeNetX>(), Integer(sizeof(TypeNetX)),
                                            serialisateur);
  }
  void ConvertirDepuisFichier(const void* fichier, void* article, IPtr<IErreur>& erreur,
                              bool) override {
    erreur = nullptr;
    ConvertirEnMemoire(*static_cast<const TypeNetX*>(fichier), *static_cast<TypeX*>(article), erreur,
                       TypeNetCommande::C);
  }
  void ConvertirVersFichier(const void*, void*, TObject*, const String&, bool) override {
    NetXiKelType::LeverEcritureAncienne(this->ClassName());
  }
};

// The current layout: read and written.
template <typename TypeX, typename TypeNetX, typename Parent = TNetXiKel>
class TNetXiTypeCourant : public TNetXiTypeAncien<TypeX, TypeNetX, Parent> {
 public:
  using TNetXiTypeAncien<TypeX, TypeNetX, Parent>::TNetXiTypeAncien;

 protected:
  // Memory record to file record; the file record was emptied (strings empty, bytes 0). Errors of
  // the write conversion have no channel to the write's result: they are kept in `AErreur`.
  virtual void ConvertirEnFichier(const TypeX& AArticle, TypeNetX& AFichier, IPtr<IErreur>& AErreur,
                                  TypeNetCommande ACommande) = 0;

  void ConvertirVersFichier(const void* article, void* fichier, TObject*, const String&,
                            bool) override {
    IPtr<IErreur> erreur;
    ConvertirEnFichier(*static_cast<const TypeX*>(article), *static_cast<TypeNetX*>(fichier), erreur,
                       TypeNetCommande::M);
  }
};

// The family's generic classes of the tables' file formats.
template <typename TypeX, typename TypeNetX>
using TNetXiKelType = TNetXiTypeCourant<TypeX, TypeNetX, TNetXiKel>;
template <typename TypeX, typename TypeNetX>
using TNetXiKelTypeAncien = TNetXiTypeAncien<TypeX, TypeNetX, TNetXiKel>;
template <typename TypeX, typename TypeNetX>
using TNetXiCommunProduitsType = TNetXiTypeCourant<TypeX, TypeNetX, TNetXiCommunProduits>;

}  // namespace ql
