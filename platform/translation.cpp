#include "platform/translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "calc/text/printf_format.h"

namespace {

QTranslator& Ours() {
    static QTranslator translator;
    return translator;
}

QTranslator& Qts() {
    static QTranslator translator;
    return translator;
}

bool writesDecimalComma = false;

// English is the program's own language: it needs no catalogue, and "C" asks for it.
bool IsEnglish(const QString& language) {
    return language == QLatin1String("C") || language == QLatin1String("POSIX") ||
           QLocale(language).language() == QLocale::English;
}

}  // namespace

void LoadTranslations() {
    // The first language asked for that the program speaks, English included, in the
    // order the desktop asks (LANGUAGE, a list, then LC_ALL, LC_MESSAGES and LANG).
    QLocale chosen(QLocale::English);
    for (const QString& language : QLocale::system().uiLanguages()) {
        if (IsEnglish(language)) {
            break;
        }
        if (Ours().load(QLocale(language), QStringLiteral("quenlix"), QStringLiteral("_"),
                        QStringLiteral(":/i18n"))) {
            chosen = QLocale(language);
            break;
        }
    }
    // Qt's own texts follow the same choice; in English they are Qt's own.
    if (!Ours().isEmpty()) {
        (void)Qts().load(chosen, QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    }
    writesDecimalComma = chosen.decimalPoint() == QStringLiteral(",");
    QLocale::setDefault(chosen);
}

bool LanguageWritesDecimalComma() {
    return writesDecimalComma;
}

void TranslateTheToolkit() {
    for (QTranslator* translator : {&Qts(), &Ours()}) {
        if (!translator->isEmpty()) {
            QCoreApplication::installTranslator(translator);
        }
    }
}

std::string Translated(const char* context, std::string_view source) {
    if (Ours().isEmpty() || source.empty()) {
        return std::string(source);
    }
    const std::string text(source);
    const QString translation = Ours().translate(context, text.c_str());
    return translation.isEmpty() ? text : translation.toStdString();
}

std::string TranslatedFormat(const char* context, const char* source) {
    std::string translation = Translated(context, source);
    return ConversionsOf(translation.c_str()) == ConversionsOf(source) ? translation
                                                                       : source;
}
