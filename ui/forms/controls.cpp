#include "ui/forms/controls.h"

#include <QImageReader>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <algorithm>
#include <utility>

#include "ui/forms/twips.h"
#include "values/errors.h"

namespace forms {

namespace {

QString toQString(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QFont toQFont(const FontDescription& d) {
    QFont font(toQString(d.name));
    font.setStyleHint(QFont::Serif);
    font.setPixelSize(PointsToPixels(d.points));
    font.setWeight(static_cast<QFont::Weight>(d.weight));
    font.setItalic(d.italic);
    font.setUnderline(d.underline);
    font.setStrikeOut(d.strikeOut);
    return font;
}

// Gives the widget the stored geometry, font and text colour. A system colour
// is left to the palette, so the widget follows the desktop's colour scheme.
void applyCommon(QWidget* widget, const ControlDescription& d) {
    widget->setObjectName(toQString(d.name));
    widget->setGeometry(TwipsToPixels(d.left, d.top, d.width, d.height));
    if (d.font) widget->setFont(toQFont(*d.font));
    if (d.foreColor && (*d.foreColor & SystemColorFlag) == 0) {
        const Color c = *d.foreColor;
        QPalette palette = widget->palette();
        palette.setColor(QPalette::WindowText, QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
        palette.setColor(QPalette::ButtonText, palette.color(QPalette::WindowText));
        widget->setPalette(palette);
    }
}

}  // namespace

// ---- PictureBox ----

PictureBox::PictureBox(const ControlDescription& d, QWidget* parent) : QWidget(parent) {
    applyCommon(this, d);
    setAutoFillBackground(true);
    if (!d.picture.empty()) {
        // Stored pictures are bitmaps: read them as such, without asking
        // every image plug-in whether it knows the file.
        const QString path = toQString(d.picture);
        QImageReader reader(path, "bmp");
        reader.setAutoDetectImageFormat(false);
        const QImage image = reader.read();
        if (image.isNull()) throw RuntimeError(ErrorCode::PictureUnreadable, path.toStdString());
        picture_ = QPixmap::fromImage(image);
    }
}

void PictureBox::paintEvent(QPaintEvent*) {
    if (picture_.isNull()) return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture_);
}

// ---- OptionButton ----

OptionButton::OptionButton(const ControlDescription& d, QWidget* parent) : QAbstractButton(parent) {
    applyCommon(this, d);
    setText(toQString(d.caption));
    setCheckable(true);
    setAutoExclusive(false);  // groups are kept by container, below
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
}

std::int16_t OptionButton::Value() const { return isChecked() ? -1 : 0; }

QSize OptionButton::sizeHint() const { return size(); }

QList<OptionButton*> OptionButton::group() const {
    QList<OptionButton*> buttons = parentWidget()->findChildren<OptionButton*>(Qt::FindDirectChildrenOnly);
    std::stable_sort(buttons.begin(), buttons.end(), [](const OptionButton* a, const OptionButton* b) {
        return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
    });
    return buttons;
}

void OptionButton::nextCheckState() {
    if (isChecked()) return;
    const QList<OptionButton*> buttons = group();
    for (OptionButton* other : buttons) {
        if (other != this) other->setChecked(false);
    }
    setChecked(true);
    // Once a button of the group is selected, Tab stops at it alone.
    for (OptionButton* button : buttons) button->setFocusPolicy(button == this ? Qt::StrongFocus : Qt::ClickFocus);
}

void OptionButton::keyPressEvent(QKeyEvent* event) {
    int step = 0;
    switch (event->key()) {
        case Qt::Key_Up:
        case Qt::Key_Left: step = -1; break;
        case Qt::Key_Down:
        case Qt::Key_Right: step = 1; break;
        default: QAbstractButton::keyPressEvent(event); return;
    }
    const QList<OptionButton*> buttons = group();
    const qsizetype count = buttons.size();
    const qsizetype next = (buttons.indexOf(this) + step + count) % count;
    OptionButton* target = buttons[next];
    target->setFocus(Qt::TabFocusReason);
    target->click();
}

void OptionButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    option.initFrom(this);
    option.state |= isChecked() ? QStyle::State_On : QStyle::State_Off;
    if (isDown()) option.state |= QStyle::State_Sunken;
    const int w = style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &option, this);
    const int h = style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, &option, this);
    const QRect mark(1, (height() - h) / 2, w, h);
    option.rect = mark;
    painter.drawPrimitive(QStyle::PE_IndicatorRadioButton, option);

    // The caption stands right of the round mark; a narrow button cuts it
    // off, and one too narrow for any of it draws none.
    const int gap = style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &option, this);
    const int captionLeft = mark.right() + 1 + gap;
    if (captionLeft < width()) {
        painter.drawText(QRect(captionLeft, 0, width() - captionLeft, height()), Qt::AlignLeft | Qt::AlignVCenter,
                         text());
    }

    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect();
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

// ---- CommandButton ----

CommandButton::CommandButton(const ControlDescription& d, QWidget* parent) : QPushButton(parent) {
    applyCommon(this, d);
    setText(toQString(d.caption));
    setFocusPolicy(Qt::StrongFocus);
    setAutoDefault(false);
}

void CommandButton::keyPressEvent(QKeyEvent* event) {
    const bool enter =
        (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier;
    // A key held down presses the button once: its repeats are not presses.
    if (event->isAutoRepeat() && (enter || event->key() == Qt::Key_Space)) return;
    if (enter) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

// ---- Label ----

Label::Label(const ControlDescription& d, QWidget* parent) : QLabel(parent) {
    applyCommon(this, d);
    setTextFormat(Qt::PlainText);
    setAutoFillBackground(true);
    Qt::Alignment horizontal = Qt::AlignLeft;
    if (d.alignment == Alignment::Center) horizontal = Qt::AlignHCenter;
    if (d.alignment == Alignment::Right) horizontal = Qt::AlignRight;
    setAlignment(horizontal | Qt::AlignTop);
    setCaption(d.caption);
}

std::string Label::Caption() const { return text().toStdString(); }

void Label::setCaption(std::string_view caption) { setText(toQString(caption)); }

// ---- factory ----

QWidget* CreateControl(const ControlDescription& d, QWidget* parent) {
    switch (d.cls) {
        case ControlClass::PictureBox: return new PictureBox(d, parent);
        case ControlClass::OptionButton: return new OptionButton(d, parent);
        case ControlClass::CommandButton: return new CommandButton(d, parent);
        case ControlClass::Label: return new Label(d, parent);
    }
    return nullptr;
}

}  // namespace forms
