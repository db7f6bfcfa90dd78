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

}  // namespace

void LoadTranslations() {
    const QLocale language = QLocale::system();
    // A language without a file leaves a translator empty: the texts stay English.
    (void)Ours().load(language, QStringLiteral("quenlix"), QStringLiteral("_"),
                      QStringLiteral(":/i18n"));
    (void)Qts().load(language, QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath));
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
