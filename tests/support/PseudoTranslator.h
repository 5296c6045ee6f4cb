#pragma once

#include <QByteArray>
#include <QString>
#include <QTranslator>

// Every text a third longer, as German and Russian run: the source, then
// "~" for a third of its length; %1, %n and mnemonics stay. Installed on the
// application it stands for a translation that is not written yet.
class PseudoTranslator : public QTranslator {
public:
    static QString lengthened(const QString& source)
    {
        if (source.isEmpty())
            return source;
        return source + QString((source.size() + 2) / 3, QLatin1Char('~'));
    }

    bool isEmpty() const override { return false; }

    QString translate(const char* context, const char* sourceText, const char* disambiguation, int n) const override
    {
        Q_UNUSED(disambiguation);
        // Qt's own texts stay (its classes' contexts, QPlatformTheme...): only
        // the program's are measured; its own Queue* contexts are the program's.
        const QByteArray scope(context);
        if (!sourceText || (scope.startsWith('Q') && !scope.startsWith("Queue")))
            return QString();
        QString text = lengthened(QString::fromUtf8(sourceText));
        if (n >= 0)
            text.replace(QLatin1String("%n"), QString::number(n));
        return text;
    }
};
