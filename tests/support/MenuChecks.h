/*
 * Checks a window's menu bar against expectations. It gathers each top-level menu's "name=title"
 * and every item's object name in bar order. It then finds each expected entry's action in its
 * named menu and compares its kind, caption, shortcut and state.
 */
#pragma once

#include <vector>

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>
#include <QtTest>

#include "forms/AppContext.h"
#include "support/TestEnvironment.h"

namespace kl::testing {

// One expected item: menu is the object name of the menu that must hold it, and name is the
// action's object name.
struct MenuEntry {
    QString menu;
    QString name;
    QString caption; // "-" for a separator
    QKeySequence shortcut;
};

// The window's menu bar holds exactly these menus ("name=title") and these items, in order, each with its
// caption and shortcut, enabled, visible and unticked.
inline void compareMenus(Form& w, const QStringList& menuTitles, const std::vector<MenuEntry>& expected) {
    using namespace Qt::StringLiterals;
    QStringList titles;
    QStringList items;
    for (QAction* top : need<QMenuBar>(w, u"menuBar"_s).actions()) {
        QVERIFY(top->menu() != nullptr);
        titles << top->menu()->objectName() + u'=' + top->menu()->title();
        for (QAction* a : top->menu()->actions()) {
            items << a->objectName();
        }
    }
    QCOMPARE(titles, menuTitles);
    QStringList expectedItems;
    for (const MenuEntry& e : expected) {
        expectedItems << e.name;
        auto& menu = need<QMenu>(w, e.menu);
        // findChild also reaches actions of nested menus, so the action must also be among this
        // menu's own actions.
        auto* action = menu.findChild<QAction*>(e.name);
        QVERIFY2(action != nullptr && menu.actions().contains(action), qPrintable(e.name));
        QCOMPARE(action->isSeparator(), e.caption == u"-");
        if (!action->isSeparator()) {
            QCOMPARE(action->text(), e.caption);
        }
        QCOMPARE(action->shortcut(), e.shortcut);
        QVERIFY(action->isEnabled() && action->isVisible() && !action->isChecked());
    }
    // Item names run menu by menu in bar order, so expected must list its entries, separators
    // included, in that same order.
    QCOMPARE(items, expectedItems);
}

} // namespace kl::testing
