/*
 * Checks the three notice dialogs against a per-dialog table of expected caption, client size,
 * pictures and address-box rectangle. The data functions put a Dialog value into each test row.
 * open() fetches the matching form from the application's form collection, and isLoaded() asks
 * whether it is still loaded. Each test compares one aspect: layout and pictures, the shop notice
 * labels, the sentence in the information dialog, every way of closing the modal dialog, and
 * whether an edited address returns to its design text when the dialog is opened again.
 */
#include <QtTest>

#include "app/gui/NoticeDialogs.h"
#include "forms/Controls.h"
#include "forms/ImageBox.h"
#include "platform/Resources.h"
#include "support/ModalSteps.h"
#include "support/TestEnvironment.h"
#include "support/WindowKeys.h"
#include "support/WindowTest.h"

using namespace kl;
using namespace kl::testing;
using namespace Qt::StringLiterals;

namespace {

// Carried through QTest data columns, which is why it is registered with Q_DECLARE_METATYPE after
// the namespace.
enum class Dialog { Information, Customizing, UserRegistration };

// Expected values for one dialog; sizes and rectangles are kept in twips and converted with
// twips() only at comparison time.
struct DialogCase {
    QString caption;
    QSize client;                                  // twips
    // Each picture is checked on its own, so the order of the pairs does not matter.
    std::vector<std::pair<QString, int>> pictures; // image control, picture id
    QRect address;                                 // twips
};

// The registration case sits after the switch, so every path returns a value, and any value the
// switch does not list gets the registration case too.
DialogCase dialogCase(Dialog d) {
    switch (d) {
    case Dialog::Information:
        return {u"Tolvane製品のご案内"_s,
                {5895, 7815},
                {{u"Image2"_s, 101},
                 {u"Image1"_s, 103},
                 {u"Image4"_s, 113},
                 {u"Image5"_s, 131},
                 {u"Image6"_s, 136}},
                {150, 5905, 2175, 270}};
    case Dialog::Customizing:
        return {u"ショップにてご利用のユーザー様へ"_s,
                {6660, 5100},
                {{u"Image3"_s, 111}, {u"Image2"_s, 101}, {u"Image5"_s, 131}},
                {1080, 3250, 2175, 255}};
    case Dialog::UserRegistration:
        break;
    }
    return {u"Kavor Lintep 2005 ユーザー登録について"_s,
            {6660, 5100},
            {{u"Image2"_s, 101}, {u"Image3"_s, 111}, {u"Image5"_s, 131}},
            {1080, 3050, 2175, 255}};
}

// Both this image and the control's picture are converted to ARGB32 before comparing, so QCOMPARE
// sees the same pixel format whatever format the resource was stored in.
QImage picture(int id) {
    QImage image;
    image.loadFromData(*platform::loadCustomResource(id));
    return image.convertToFormat(QImage::Format_ARGB32);
}

// Converts x, y, width and height separately: the address rectangle {150, 5905, 2175, 270} becomes
// twips(150), twips(5905), twips(2175), twips(270).
QRect pixels(const QRect& t) {
    return {twips(t.x()), twips(t.y()), twips(t.width()), twips(t.height())};
}

} // namespace

// Needed for QTest::addColumn<Dialog> and QFETCH(Dialog, ...).
Q_DECLARE_METATYPE(Dialog)

class NoticeDialogsTest : public WindowTest {
    Q_OBJECT

    Form& open(Dialog d) {
        // Same fall-out pattern as dialogCase, so the registration form is returned for any
        // unlisted value.
        switch (d) {
        case Dialog::Information:
            return ctx().forms().get<frmInformation>();
        case Dialog::Customizing:
            return ctx().forms().get<frmCustomizing>();
        case Dialog::UserRegistration:
            break;
        }
        return ctx().forms().get<frmUserRegistration>();
    }
    // loaded<> gives null once a form has been unloaded; waysToClose relies on this to see that
    // the dialog went away.
    bool isLoaded(Dialog d) {
        switch (d) {
        case Dialog::Information:
            return ctx().forms().loaded<frmInformation>() != nullptr;
        case Dialog::Customizing:
            return ctx().forms().loaded<frmCustomizing>() != nullptr;
        case Dialog::UserRegistration:
            break;
        }
        return ctx().forms().loaded<frmUserRegistration>() != nullptr;
    }

    // One row per dialog, each named after its form class; shared by two tests.
    void addDialogs() {
        QTest::addColumn<Dialog>("dialog");
        QTest::newRow("frmInformation") << Dialog::Information;
        QTest::newRow("frmCustomizing") << Dialog::Customizing;
        QTest::newRow("frmUserRegistration") << Dialog::UserRegistration;
    }

private Q_SLOTS:
    void layoutAndPictures_data() { addDialogs(); }
    // For each dialog, checks the caption, client size, every listed picture, the address box, and
    // that the "O K" button has the focus and answers both Enter and Esc.
    void layoutAndPictures() {
        QFETCH(Dialog, dialog);
        const DialogCase c = dialogCase(dialog);
        Form& d = open(dialog);
        QCOMPARE(d.windowTitle(), c.caption);
        QCOMPARE(d.client().size(), QSize(twips(c.client.width()), twips(c.client.height())));
        for (const auto& [name, id] : c.pictures) {
            const auto& image = need<ImageBox>(d, name);
            QVERIFY2(image.hasPicture(), qPrintable(name));
            QCOMPARE(image.Picture().toImage().convertToFormat(QImage::Format_ARGB32), picture(id));
            // A stretched image box takes its own size, so only an unstretched box must match the
            // picture's pixel size.
            if (!image.Stretch()) {
                QCOMPARE(image.size(), picture(id).size());
            }
        }
        auto& address = need<TextBox>(d, u"Text1"_s);
        QCOMPARE(address.Text(), u"www.tolvane.example"_s);
        QCOMPARE(address.geometry(), pixels(c.address));
        QVERIFY(!address.hasFrame());
        QVERIFY(!address.Locked());
        QCOMPARE(need<CommandButton>(d, u"cmdOK"_s).text(), u"O K"_s);
        // "O K" comes first in the tab order, so it has the focus; Enter and Esc both press it.
        QCOMPARE(d.focusWidget(), &need<CommandButton>(d, u"cmdOK"_s));
        QCOMPARE(buttonsClickedBy(d, Qt::Key_Return), QStringList{u"cmdOK"_s});
        QCOMPARE(buttonsClickedBy(d, Qt::Key_Escape), QStringList{u"cmdOK"_s});
    }

    // Only these two dialogs carry the heading label; the registration heading is the tail of its
    // caption.
    void shopNoticeTexts_data() {
        QTest::addColumn<Dialog>("dialog");
        QTest::addColumn<QString>("heading");
        QTest::newRow("frmCustomizing") << Dialog::Customizing << u"ショップにてご利用のユーザー様へ"_s;
        QTest::newRow("frmUserRegistration") << Dialog::UserRegistration << u"ユーザー登録について"_s;
    }
    void shopNoticeTexts() {
        QFETCH(Dialog, dialog);
        QFETCH(QString, heading);
        Form& d = open(dialog);
        auto& title = need<Label>(d, u"Label3"_s);
        QCOMPARE(title.Caption(), heading);
        QCOMPARE(title.palette().color(QPalette::WindowText), QColor(0, 0, 255));
        QVERIFY(title.font().bold());
        QCOMPARE(title.font().pointSizeF(), 12.0);
        auto& body = need<Label>(d, u"Label4"_s);
        QVERIFY(body.wordWrap());
        QCOMPARE(body.geometry(), pixels({1080, 600, 5355, 2700}));
        // The paragraphs are split by CR LF twice, which leaves one empty line between them.
        QVERIFY2(body.Caption().contains(u"\r\n\r\n"_s), "paragraphs apart by an empty line");
        // Asks the label how tall its wrapped text is at its current width; if that exceeds the
        // label's height, the last lines would be cut off.
        QVERIFY2(body.heightForWidth(body.width()) <= body.height(), "the whole body fits its label");
    }

    void informationSentence() {
        Form& d = open(Dialog::Information);
        auto& pointer = need<Label>(d, u"Label3"_s);
        QCOMPARE(pointer.pos(), QPoint(twips(150), twips(5665)));
        QVERIFY(pointer.Caption().contains(u"ヘルプ"_s));
        QVERIFY(pointer.width() >= pointer.sizeHint().width());
        // The layout starts at 150 twips and is 5130 twips wide, so the label's right edge must
        // stay left of twips(5280).
        QVERIFY2(pointer.geometry().right() < twips(150 + 5130), "the sentence fits the width of the layout");
    }

    // 3 dialogs × 5 ways gives 15 rows.
    void waysToClose_data() {
        QTest::addColumn<Dialog>("dialog");
        QTest::addColumn<QString>("how");
        for (Dialog d : {Dialog::Information, Dialog::Customizing, Dialog::UserRegistration}) {
            for (const char* how :
                 {"OK", "Enter in the address box", "Esc in the address box", "Esc", "close button"}) {
                // Row names use the enum's integer, for example "0 OK" or "2 close button".
                QTest::addRow("%d %s", static_cast<int>(d), how) << d << QString::fromLatin1(how);
            }
        }
    }
    // showModal blocks until the dialog goes, so the closing step is registered with whenModal
    // first and runs inside the modal loop. The step records whether the dialog is unloaded right
    // after it acts; closed stays false if the step never runs.
    void waysToClose() {
        QFETCH(Dialog, dialog);
        QFETCH(QString, how);
        Form& d = open(dialog);
        bool closed = false;
        whenModal([&] {
            auto& address = need<TextBox>(d, u"Text1"_s);
            if (how == u"OK"_s) {
                need<CommandButton>(d, u"cmdOK"_s).click();
            } else if (how == u"Enter in the address box"_s) {
                address.setFocus();
                QTest::keyClick(&address, Qt::Key_Return);
            } else if (how == u"Esc in the address box"_s) {
                QTest::keyClick(&address, Qt::Key_Escape);
            } else if (how == u"Esc"_s) {
                QTest::keyClick(keyTarget(d), Qt::Key_Escape);
            } else {
                d.close();
            }
            closed = !isLoaded(dialog);
        });
        d.showModal(nullptr);
        QVERIFY(closed);
    }

    void changedAddressIsBackAtTheNextOpening_data() { addDialogs(); }
    // Types into the address box, then unloads the dialog and opens it again; the new instance
    // must show the design text, not the edited one.
    void changedAddressIsBackAtTheNextOpening() {
        QFETCH(Dialog, dialog);
        Form* first = &open(dialog);
        auto& address = need<TextBox>(*first, u"Text1"_s);
        address.setFocus();
        QTest::keyClicks(&address, u"xyz"_s);
        QVERIFY(address.Text() != u"www.tolvane.example"_s);
        first->Unload();
        // Lets the pending unload finish before the dialog is opened again.
        flushUnloads();
        QCOMPARE(need<TextBox>(open(dialog), u"Text1"_s).Text(), u"www.tolvane.example"_s);
    }
};

QTEST_MAIN(NoticeDialogsTest)
#include "NoticeDialogsTest.moc"
