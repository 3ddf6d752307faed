// A file path held as the list of its components, with conversions between absolute and
// relative forms.
//
// In the host's form the components are cut at "/". An absolute path begins with an empty
// component (the root), a network path with two ("//server/share/..."); its partition is "/" or
// the network prefix "//server/share"; a relative path has none.
#pragma once

#include <vector>

#include "platform/rtl/Object.h"
#include "platform/rtl/String.h"

namespace ql {

class TChemin : public TObject {
  QL_CLASS(TChemin, TObject)

 public:
  static constexpr Integer GenreAbsolu = 0;
  static constexpr Integer GenreRelatif = 1;

  TChemin() = default;
  explicit TChemin(StringView AChemin) { SetEnChaine(AChemin); }

  // The components joined with "/"; "" for no component.
  String GetEnChaine() const;
  // Cut at each "/" (consecutive separators give empty components; a final "/" gives an empty
  // last component); "" gives no component.
  void SetEnChaine(StringView AChemin);
  // "/" for an absolute path, "//server/share" for a network path, "" for a relative one.
  String GetLettrePartition() const;
  // GenreAbsolu or GenreRelatif.
  Integer GetGenre() const;
  // Each ".." after the first place is removed with the component before it; a ".." that
  // follows the root or another ".." is kept out of that (the root's parent is the root).
  void Simplifier();
  // To relative: only when the reference is on the same partition, as the ".." and components
  // leading from the reference folder to the path. To absolute: the reference's components put
  // in front, then simplified. A final "/" of the reference is ignored.
  void ForcerGenre(Integer AGenre, const TChemin& AReference);

  Integer Count() const { return static_cast<Integer>(FComposantes.size()); }
  const String& Strings(Integer AIndex) const { return FComposantes.at(static_cast<std::size_t>(AIndex)); }
  void Add(StringView AComposante) { FComposantes.emplace_back(AComposante); }
  void Insert(Integer AIndex, StringView AComposante);
  void Delete(Integer AIndex);
  void Clear() { FComposantes.clear(); }
  const std::vector<String>& Composantes() const { return FComposantes; }

 private:
  std::vector<String> FComposantes;
};

}  // namespace ql
