// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDesktopServices>
#include <QList>
#include <QObject>
#include <QUrl>

namespace versewell {

// While it lives, what the program asks the desktop to open under `scheme`
// is caught here instead of starting a file manager or browser.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    explicit UrlCatcher(const QString& scheme) : scheme_(scheme)
    {
        QDesktopServices::setUrlHandler(scheme_, this, "Open");
    }
    ~UrlCatcher() override { QDesktopServices::unsetUrlHandler(scheme_); }

    QList<QUrl> Opened;

public slots:
    void Open(const QUrl& url) { Opened.append(url); }

private:
    QString scheme_;
};

} // namespace versewell
