#pragma once

#include <QMessageBox>
#include <QString>

#include <functional>

// The application's title: the window caption and the caption of message
// boxes that name none.
inline const QString kApplicationTitle = QStringLiteral("Norvale Video Converter");

// One modal message: text, caption, icon and buttons; the answer is the
// button that closed it. Windows show their messages through one of these so
// that tests can answer them without a real modal box.
using Prompt = std::function<QMessageBox::StandardButton(const QString& text, const QString& caption,
                                                         QMessageBox::Icon icon,
                                                         QMessageBox::StandardButtons buttons)>;

// The real thing: a QMessageBox over the parent.
Prompt messageBoxPrompt(QWidget* parent);
