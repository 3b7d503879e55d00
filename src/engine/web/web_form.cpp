/*
 * Joins the escaped fields with '&' in the order they were added, as in "a=1&b=2".
 */
#include "engine/web/web_form.h"

namespace skiff {

Bytes WebForm::Encode() const {
  Bytes body;
  for (const auto& [name, value] : fields) {
    if (!body.empty()) body += '&';
    body += EscapeUrl(name) + '=' + EscapeUrl(value);
  }
  return body;
}

}  // namespace skiff
