#include "ui/ClipboardText.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <algorithm>

#include "platform/x11/XClipboard.h"
#include "platform/x11/XDisplayName.h"

ClipboardText clipboard_text_head(size_t max_bytes)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard->ownsClipboard()) {
        if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
            if (auto text = read_x_clipboard(x_display_name(x11->display()), max_bytes, kClipboardWaitMs))
                return *text;
        }
    }
    ClipboardText text;
    const QMimeData* data = clipboard->mimeData();
    if (!data || !data->hasText()) {
        text.status = ClipboardText::Status::NoText;
        return text;
    }
    // No copy of the whole: only its head is turned into UTF-8.
    const QString whole = data->text();
    const QByteArray head = QStringView(whole).left(qsizetype(max_bytes) + 1).toUtf8();
    text.head.assign(head.constData(), std::min(size_t(head.size()), max_bytes));
    text.longer = size_t(head.size()) > max_bytes;
    return text;
}
