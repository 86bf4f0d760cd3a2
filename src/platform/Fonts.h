#pragma once

#include <QFont>
#include <QString>

namespace kl::platform {

// The windows name the fonts of the system the program was made for; this platform has others installed.

// "MS UI Gothic" at a point size; the family is mapped to an installed Japanese font.
QFont uiGothic(double pointSize, bool bold = false);
// Maps every font the windows name to the closest installed one.
void installFontSubstitutions();
// A face that exists in one heavy weight only: its stand-ins come nearest to it in their bold weight,
// whatever weight a control names.
bool isHeavyOnlyFace(const QString& family);

} // namespace kl::platform
