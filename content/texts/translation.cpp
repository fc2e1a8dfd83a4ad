// data/translation.ini: the texts stand before any section header, where the engine
// looks them up.
#include "content/core/core.h"
#include "content/texts/translation.h"

namespace content {
namespace {

void makeTranslation(Pack& pack) {
  for (const TextEntry& t : gameTexts()) pack.addIni("data/translation.ini", "", t.key, toLatin1(t.text));
}

}  // namespace
}  // namespace content

HOTEL_CONTENT_STEP("texts/translation", content::makeTranslation);
