#include "engine/journal/OvPath.h"

#include <algorithm>
#include <cstdlib>

#include "platform/rtl/FileUtils.h"
#include "platform/rtl/Systeme.h"

namespace ql {

String TPath::Make(StringView ADirectory, StringView AFileName, bool AExpand) {
  String r;
  if (ADirectory.empty() || (!AFileName.empty() && AFileName.front() == PathDelim))
    r = String(AFileName);
  else
    r = IncludeTrailingPathDelimiter(ADirectory) + String(AFileName);
  return AExpand ? ExpandFileName(r) : r;
}

bool TPath::Exists(StringView APath) {
  TInfosFichier infos;
  return Systeme::InfosFichier(APath, infos) == 0;
}

namespace OvPath {

namespace {
bool EgauxOuJoker(Char a, Char b) { return a == b || a == u'?' || b == u'?'; }
}  // namespace

bool CorrespondentTextes(StringView ATexte1, StringView ATexte2) {
  const std::size_t l1 = ATexte1.size();
  const std::size_t l2 = ATexte2.size();
  const std::size_t n = std::min(l1, l2);
  // Forward pass; arret is the 1-based position where it stopped (on an asterisk).
  std::size_t arret = n;
  bool etoile = false;
  for (std::size_t i = 1; i <= n; ++i) {
    const Char c1 = ATexte1[i - 1];
    const Char c2 = ATexte2[i - 1];
    if (c1 == u'*' || c2 == u'*') {
      arret = i;
      etoile = true;
      break;
    }
    if (!EgauxOuJoker(c1, c2)) return false;
  }
  if (!etoile && l1 == l2) return true;
  // Backward pass from both ends down to the forward position.
  std::size_t j1 = l1;
  std::size_t j2 = l2;
  while (j1 > arret && j2 > arret) {
    const Char c1 = ATexte1[j1 - 1];
    const Char c2 = ATexte2[j2 - 1];
    if (c1 == u'*' || c2 == u'*') return true;
    if (!EgauxOuJoker(c1, c2)) return false;
    --j1;
    --j2;
  }
  return true;
}

}  // namespace OvPath

bool TPath::Correspondent(StringView APath1, StringView APath2) {
  String t1;
  String t2;
  if (!ExtractFilePath(APath1).empty() && !ExtractFilePath(APath2).empty()) {
    t1 = ExpandFileName(APath1);
    t2 = ExpandFileName(APath2);
  } else {
    t1 = ExtractFileName(APath1);
    t2 = ExtractFileName(APath2);
  }
  return OvPath::CorrespondentTextes(AnsiUpperCase(t1), AnsiUpperCase(t2));
}

String TPath::SubstituerVariablesDEnvironnement(StringView APath) {
  String r;
  std::size_t i = 0;
  while (i < APath.size()) {
    const std::size_t debut = APath.find(u'%', i);
    if (debut == StringView::npos) break;
    const std::size_t fin = APath.find(u'%', debut + 1);
    if (fin == StringView::npos) break;
    r.append(APath.substr(i, debut - i));
    const StringView nom = APath.substr(debut + 1, fin - debut - 1);
    const char* valeur = nom.empty() ? nullptr : std::getenv(StringToUtf8(nom).c_str());
    if (valeur) {
      r += Utf8ToString(valeur);
      i = fin + 1;
    } else {
      r.append(APath.substr(debut, fin - debut + 1));  // kept as written
      i = fin + 1;
    }
  }
  r.append(APath.substr(i));
  return r;
}

}  // namespace ql
