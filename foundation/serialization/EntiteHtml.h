// The table of the named character entities of HTML 4.01 (Latin-1, symbols and special), used
// when the system writes HTML: letters, e-mail bodies, HTML messages.
#pragma once

#include "foundation/serialization/EntiteSgml.h"

namespace ql {

class TEntitesHtml : public TEntitesSgml {
  QL_CLASS(TEntitesHtml, TEntitesSgml)

 public:
  // The four entries of the base, then the 248 other entities of HTML 4.01.
  TEntitesHtml();

  // The process-wide table, created on first request.
  static const TEntitesHtml& GetInstance();
};

namespace EntiteHtml {
// Unit shut-down: frees the process-wide table.
void Finaliser();
}  // namespace EntiteHtml

}  // namespace ql
