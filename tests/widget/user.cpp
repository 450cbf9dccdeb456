#include "user.h"

#include <QCoreApplication>
#include <QTest>
#include <QWindow>

#include "tests/support/window_rect.h"

namespace user {

void clickAt(QWidget* window, QPoint pixel) {
    QWindow* handle = window->window()->windowHandle();
    Q_ASSERT(handle);
    QTest::mouseClick(handle, Qt::LeftButton, Qt::NoModifier, pixel);
    settle();
}

void clickOn(QWidget* control) { clickAt(control->window(), support::WindowRect(control).center()); }

void press(QWidget* window, Qt::Key key) {
    QWindow* handle = window->window()->windowHandle();
    Q_ASSERT(handle);
    QTest::keyClick(handle, key);
    settle();
}

void hold(QWidget* window, Qt::Key key, int repeats) {
    QWindow* handle = window->window()->windowHandle();
    Q_ASSERT(handle);
    QTest::simulateEvent(handle, true, key, Qt::NoModifier, QString(), false);
    for (int i = 0; i < repeats; ++i) {
        QTest::simulateEvent(handle, false, key, Qt::NoModifier, QString(), true);
        QTest::simulateEvent(handle, true, key, Qt::NoModifier, QString(), true);
    }
    QTest::simulateEvent(handle, false, key, Qt::NoModifier, QString(), false);
    settle();
}

void settle() { QCoreApplication::processEvents(); }

}  // namespace user
