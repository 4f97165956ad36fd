#include "ui/ProgramFont.h"

#include <QFontDatabase>

namespace tavimere::ui {

QString latinCompleteFace() { return QStringLiteral("DejaVu Sans"); }

namespace {

// The stand-in faces this system has, found once: a name that is not installed would be
// looked for again by every text a window lays out.
const QStringList& installedStandIns() {
    static const QStringList standIns = [] {
        // The installed families themselves: asking for each name would also resolve it as an
        // alias of the font configuration, a search of its own for every missing name.
        const QStringList families = QFontDatabase::families();
        QStringList installed;
        for (const QString& f : {QStringLiteral("宋体"), QStringLiteral("SimSun"), latinCompleteFace(),
                                 QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Noto Sans CJK SC")})
            if (families.contains(f)) installed << f;
        return installed;
    }();
    return standIns;
}

}  // namespace

QStringList fontFamiliesWithFallback(const QString& face) {
    QStringList families;
    if (!face.isEmpty()) families << face;
    for (const QString& f : installedStandIns())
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
