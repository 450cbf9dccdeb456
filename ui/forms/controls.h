#pragma once
// The four control classes of the forms run time, over Qt widgets. Each is
// built from its stored description; the window's code reaches them by name.

#include <QAbstractButton>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>
#include <cstdint>
#include <string>
#include <string_view>

#include "ui/forms/description.h"

namespace forms {

// A box that shows its picture unscaled from its top-left corner, clipped by
// the box. It can contain option buttons, which then form a group of their own.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    PictureBox(const ControlDescription& description, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
};

// A round option button with its caption to the right; selecting one clears
// the other option buttons of the same container only.
class OptionButton : public QAbstractButton {
    Q_OBJECT
public:
    OptionButton(const ControlDescription& description, QWidget* parent);
    // True (-1) when selected, else 0.
    std::int16_t Value() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    // The whole rectangle takes the click, not just the round mark.
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
    // A click selects the button and clears the others of its group; a
    // selected button stays selected.
    void nextCheckState() override;
    // The arrow keys move to the next or previous button of the group and
    // select it.
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The option buttons of the same container, top to bottom.
    QList<OptionButton*> group() const;
};

class CommandButton : public QPushButton {
    Q_OBJECT
public:
    CommandButton(const ControlDescription& description, QWidget* parent);

protected:
    // Enter presses the focused button, as Space does; a key held down
    // presses it once.
    void keyPressEvent(QKeyEvent* event) override;
};

class Label : public QLabel {
    Q_OBJECT
public:
    Label(const ControlDescription& description, QWidget* parent);
    std::string Caption() const;
    void setCaption(std::string_view caption);
};

// Builds the control a description names, as a child of `parent`.
QWidget* CreateControl(const ControlDescription& description, QWidget* parent);

}  // namespace forms
