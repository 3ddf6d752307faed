// The table files of the tables that several products of the family share: the format options
// of their records depend on the kind of the file read and on its data version.
#pragma once

#include "engine/base/NetXiMonoFichier.h"

namespace ql {

class TNetXiCommunProduits : public TNetXiMonoFichier {
  QL_OBJET_SERIALISABLE(TNetXiCommunProduits, TNetXiMonoFichier)

 public:
  using TNetXiMonoFichier::TNetXiMonoFichier;

  // The options of one kind of file at one data version, from the inherited ones (only the
  // first, raw records, is always kept). Kinds other than 1 to 4 keep every option.
  static void OptionsFormatPourFichier(Integer genreFichier, const TypeVersion& versionDonnees,
                                       TypeOptionsFormat& options);

 protected:
  // The inherited options, then OptionsFormatPourFichier for the base's kind of file and data
  // version (nothing more without base).
  void GetOptionsFormat(TypeOptionsFormat& options) override;
};

}  // namespace ql
