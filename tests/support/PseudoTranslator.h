#pragma once

#include <QRegularExpression>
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
        // Qt's own texts stay: only the program's are measured.
        if (!sourceText || QByteArray(context).startsWith('Q'))
            return QString();
        QString text = lengthened(QString::fromUtf8(sourceText));
        if (n >= 0)
            text.replace(QLatin1String("%n"), QString::number(n));
        return text;
    }
};
