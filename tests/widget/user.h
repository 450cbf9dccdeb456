#pragma once
// What a person does with the mouse and the keyboard, sent through the
// window system's entry points, so that Qt itself finds the front-most
// control under the pointer and the widget that has the focus.

#include <QPoint>
#include <QWidget>

namespace user {

// Clicks the left button at a pixel of a shown window's client area.
void clickAt(QWidget* window, QPoint pixel);
// Clicks the middle of a control, at the window pixel where it shows.
void clickOn(QWidget* control);
// Presses and releases a key in the window, as its focused widget gets it.
void press(QWidget* window, Qt::Key key);
// Holds a key down in the window, then lets it go, as the X11 window system
// sends it: the press, `repeats` auto-repeated releases and presses, and the
// release.
void hold(QWidget* window, Qt::Key key, int repeats);
// Lets queued events run.
void settle();

}  // namespace user
