#pragma once

#include <memory>
#include <vector>

#include <QAbstractButton>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>
#include <QWidget>

namespace kl::testing {

// The buttons that `key` clicks when it reaches the window itself, as it does while the focus is on no
// button. Their commands are cut off first, so that nothing runs: the window's buttons do nothing after.
inline QStringList buttonsClickedBy(QWidget& window, Qt::Key key) {
    const QList<QAbstractButton*> buttons = window.findChildren<QAbstractButton*>();
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (QAbstractButton* button : buttons) {
        QObject::disconnect(button, &QAbstractButton::clicked, nullptr, nullptr);
        spies.push_back(std::make_unique<QSignalSpy>(button, &QAbstractButton::clicked));
    }
    QTest::keyClick(&window, key);
    QStringList clicked;
    for (qsizetype i = 0; i < buttons.size(); ++i) {
        if (!spies[static_cast<std::size_t>(i)]->isEmpty()) {
            clicked << buttons[i]->objectName();
        }
    }
    return clicked;
}

// The names of the controls that Tab reaches, in its order, from `start` round to it.
inline QStringList focusChain(QWidget* start) {
    QStringList names;
    for (QWidget* w = start;;) {
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled()) {
            names << w->objectName();
        }
        w = w->nextInFocusChain();
        if (w == start) {
            return names;
        }
    }
}

} // namespace kl::testing
