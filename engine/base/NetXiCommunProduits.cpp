#include "engine/base/NetXiCommunProduits.h"

#include "engine/base/NetBase.h"

namespace ql {

namespace {

// The version's first three numbers compared with major.minor.release.
bool AuMoins(const TypeVersion& version, Byte majeur, Byte mineur, Byte release) {
  const TypeVersion reference{{majeur, mineur, release}, {}};
  return Type_Version::ComparerVersions(Type_Version::TronquerVersion(version, 3), reference) >= 0;
}

}  // namespace

void TNetXiCommunProduits::OptionsFormatPourFichier(Integer genreFichier,
                                                    const TypeVersion& versionDonnees,
                                                    TypeOptionsFormat& options) {
  const TypeVersion& v = versionDonnees;
  switch (genreFichier) {
    case 1:
      options.MarqueursArticles = true;
      options.SerialisateurType = true;
      options.IgnorerArticlesVides = false;
      break;
    case 2:
      options.MarqueursArticles = AuMoins(v, 16, 0, 0);
      options.SerialisateurType = AuMoins(v, 15, 0, 0);
      options.IgnorerArticlesVides = !AuMoins(v, 16, 0, 0);
      break;
    case 3:
      options.MarqueursArticles = AuMoins(v, 11, 0, 0);
      options.SerialisateurType = AuMoins(v, 11, 0, 0);
      options.IgnorerArticlesVides = !AuMoins(v, 12, 0, 0);
      break;
    case 4:
      options.MarqueursArticles = AuMoins(v, 8, 0, 2);
      options.SerialisateurType = AuMoins(v, 8, 0, 0);
      options.IgnorerArticlesVides = !AuMoins(v, 8, 0, 0);
      break;
    default:
      break;
  }
}

void TNetXiCommunProduits::GetOptionsFormat(TypeOptionsFormat& options) {
  TNetXiMonoFichier::GetOptionsFormat(options);
  if (TNetBase* base = GetNetBase())
    OptionsFormatPourFichier(base->GetGenreFichier(), base->GetVersionDonnees(), options);
}

}  // namespace ql
