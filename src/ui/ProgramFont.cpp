#include "ui/ProgramFont.h"

namespace tavimere::ui {

QString latinCompleteFace() { return QStringLiteral("DejaVu Sans"); }

QStringList fontFamiliesWithFallback(const QString& face) {
    QStringList families;
    if (!face.isEmpty()) families << face;
    for (const QString& f : {QStringLiteral("宋体"), QStringLiteral("SimSun"), latinCompleteFace(),
                             QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Noto Sans CJK SC")})
        if (!families.contains(f)) families << f;
    return families;
}

QFont programFont() {
    QFont font;
    font.setFamilies(fontFamiliesWithFallback(QStringLiteral("宋体")));
    font.setPointSize(9);
    return font;
}

}  // namespace tavimere::ui
