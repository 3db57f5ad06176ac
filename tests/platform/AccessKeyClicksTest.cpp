// A button's access key clicks it as the key is handled, so the keys typed after it go to
// whatever the click has put up; what a late click left alone stays alone.
#include "platform/qt/QtDialogs.h"
#include "support/TypedAhead.h"
#include "support/WaitFor.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <optional>
#include <string>
#include <vector>

namespace {

TEST(AccessKeyClicks, ClickAsTheKeyIsHandledOnlyAButtonAPersonCouldClick) {
    QDialog window;
    auto* layout = new QVBoxLayout(&window);
    std::vector<std::string> clicked;
    const auto add = [&](QAbstractButton* button) {
        layout->addWidget(button);
        QObject::connect(button, &QAbstractButton::clicked,
                         [&clicked, button] { clicked.push_back(button->text().toStdString()); });
        return button;
    };
    add(new QPushButton(QStringLiteral("&Go")));
    QAbstractButton* keep = add(new QCheckBox(QStringLiteral("&Keep")));
    add(new QPushButton(QStringLiteral("&Off")))->setEnabled(false);
    QAbstractButton* hidden = add(new QPushButton(QStringLiteral("&Hidden")));
    QAbstractButton* same = add(new QPushButton(QStringLiteral("&Same")));
    add(new QPushButton(QStringLiteral("&Same too")));
    window.show();
    window.activateWindow();
    ASSERT_TRUE(testsupport::waitFor([&] { return window.isActiveWindow(); }));
    hidden->hide();

    struct Case {
        Qt::Key key;
        std::vector<std::string> clicked;
        QWidget* focus; // null: where it was
    };
    const std::vector<Case> cases = {
        {Qt::Key_G, {"&Go"}, nullptr},
        {Qt::Key_K, {"&Keep"}, keep}, // a check box is also focused, as by the mouse
        {Qt::Key_O, {}, nullptr},     // disabled
        {Qt::Key_H, {}, nullptr},     // hidden
        {Qt::Key_S, {}, same},        // shared: moves the focus only
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QKeySequence(c.key).toString().toStdString());
        QWidget* focusBefore = QApplication::focusWidget();
        clicked.clear();
        QTest::keyClick(&window, c.key, Qt::AltModifier);
        EXPECT_EQ(clicked, c.clicked); // with no event handled after the key's own
        EXPECT_EQ(QApplication::focusWidget(), c.focus ? c.focus : focusBefore);
    }
    EXPECT_TRUE(keep->isChecked());
}

// "N" answers a box as it is typed: an Escape typed right after it does not overrule it with
// Cancel.
TEST(AccessKeyClicks, ABoxsLetterAnswersItBeforeAKeyTypedAfter) {
    platform::qt::QtDialogs dialogs;
    std::optional<testsupport::TypedAhead> keys;
    QMetaObject::invokeMethod(
        qApp,
        [&keys] {
            keys.emplace(*QApplication::activeModalWidget()->windowHandle(),
                         std::initializer_list<QKeyCombination>{Qt::Key_N, Qt::Key_Escape});
        },
        Qt::QueuedConnection);
    EXPECT_EQ(dialogs.messageBox("Save the changes?", "Save", platform::Buttons::YesNoCancel,
                                 platform::Icon::Question),
              platform::Answer::No);
    ASSERT_TRUE(testsupport::waitFor([&keys] { return keys && keys->handled(); }));
}

} // namespace
