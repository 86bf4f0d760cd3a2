/*
 * Checks how kl::resolveForm2Fields gathers a Form2 window's controls into one Form2Fields value:
 * which blocks carry a same-as-front box, menu item and direction list, and that a control missing
 * by name stops the resolving with a MissingControl naming it. Each test gets a fresh
 * FormTestContext in init. Cleanup destroys that context first and only then asks leftoverForm, so
 * a form still open once its context is gone fails the test.
 */
#include <memory>

#include <QAction>
#include <QtTest>

#include "Form2Testing.h"
#include "input/gui/Form2Fields.h"

using namespace Qt::Literals::StringLiterals;
using kl::Form2;
using namespace kl::testing;

class Form2FieldsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FormTestContext> m_test;

    Form2& window() { return m_test->ctx->forms().get<Form2>(); }

private Q_SLOTS:
    void initTestCase() { prepareWidgetTests(); }
    void init() { m_test = std::make_unique<FormTestContext>(); }
    void cleanup() {
        m_test.reset();
        // An empty string means no form outlived the test; otherwise the text names what was left
        // and becomes the failure message.
        const QString left = leftoverForm();
        QVERIFY2(left.isEmpty(), qPrintable(left));
    }

    // Each rear block is governed by its own same-as-front box and menu item, as the window finds them.
    void rearBlocksAreGovernedByTheirOwnBox() {
        const kl::Form2Fields f = kl::resolveForm2Fields(window());
        // The front blocks have nothing to copy from, so they carry no same-as-front fields at
        // all.
        QVERIFY(f.sameAsFrontOf(kl::SizeBlock::BeforeFront) == nullptr);
        QVERIFY(f.sameAsFrontOf(kl::SizeBlock::AfterFront) == nullptr);
        const kl::SameAsFrontFields* before = f.sameAsFrontOf(kl::SizeBlock::BeforeRear);
        QVERIFY(before != nullptr);
        QCOMPARE(before->box.objectName(), u"Check1"_s);
        QCOMPARE(before->menuItem.objectName(), u"mnuBeforeSameFront"_s);
        QCOMPARE(f.block(kl::SizeBlock::BeforeRear).direction.objectName(), u"Combo2"_s);
        const kl::SameAsFrontFields* after = f.sameAsFrontOf(kl::SizeBlock::AfterRear);
        QVERIFY(after != nullptr);
        QCOMPARE(after->box.objectName(), u"Check2"_s);
        QCOMPARE(after->menuItem.objectName(), u"mnuAfterSameFront"_s);
        QCOMPARE(f.block(kl::SizeBlock::AfterRear).direction.objectName(), u"Combo4"_s);
    }

    void aMissingFieldFailsTheResolvingWithItsName_data() {
        QTest::addColumn<QString>("missing");
        for (const QString& name : {u"Combo26"_s, u"Combo3"_s, u"Text18"_s, u"F2_FC_RL_Joubu_Old_TXT"_s,
                                    u"Check2"_s, u"mnuAfterSameFront"_s, u"Image13"_s, u"Label_Kaisetsu"_s,
                                    u"Command1"_s, u"Command2"_s, u"Image4"_s, u"Image5"_s, u"Image11"_s}) {
            // The rows cover lists, typed boxes, a check box, a menu item, pictures, a caption and
            // buttons, so each kind of lookup is made to fail once.
            QTest::newRow(qPrintable(name)) << name;
        }
    }

    // The fields are found in one place; a control the window lacks stops it there, by name.
    void aMissingFieldFailsTheResolvingWithItsName() {
        QFETCH(QString, missing);
        Form2& f = window();
        QObject* control = f.findChild<QObject*>(missing);
        QVERIFY2(control != nullptr, qPrintable(missing));
        // Renaming rather than deleting keeps the window whole while a lookup by the expected name
        // comes back empty.
        control->setObjectName(missing + u"_renamed"_s);
        QString failure;
        try {
            kl::resolveForm2Fields(f);
        } catch (const kl::MissingControl& e) {
            failure = QString::fromUtf8(e.what());
        }
        // If nothing throws, failure stays empty and this comparison fails, so a silent success is
        // caught too.
        QCOMPARE(failure, u"Form2."_s + missing);
    }
};

QTEST_MAIN(Form2FieldsTest)
#include "Form2FieldsTest.moc"
