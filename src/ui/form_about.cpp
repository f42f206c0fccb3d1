#include "ui/form_about.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QTextEdit>

#include "ui/cell_button.h"
#include "ui/dialog_keys.h"
#include "ui/fixed_window.h"

namespace ravlo {
namespace {

QLabel* add_text(QWidget* window, const char* name, const QString& text, const QRect& place,
                 Qt::Alignment alignment = Qt::AlignLeft)
{
    auto* label = new QLabel(text, window);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(place);
    label->setAlignment(alignment | Qt::AlignTop);
    label->setWordWrap(true);
    label->setForegroundRole(QPalette::WindowText);
    return label;
}

// A small solid circle. It lies past the right edge of the window, so nobody sees it.
void add_circle(QWidget* window)
{
    const QRect place = twips_rect(6720, 240, 135, 135);
    QPixmap picture(place.size());
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::black);
    painter.drawEllipse(QRectF(picture.rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    painter.end();

    auto* shape = new QLabel(window);
    shape->setObjectName(QStringLiteral("Shape1"));
    shape->setGeometry(place);
    shape->setPixmap(picture);
}

// The 3 x 3 square whose rows, columns and diagonals all add up to 15. It does nothing.
void add_magic_square(QWidget* window)
{
    static const char* const captions[9] = {"8", "1", "6", "3", "5", "7", "4", "9", "2"};
    for (int k = 0; k < 9; ++k) {
        auto* button = new CellButton(window);
        button->setObjectName(QStringLiteral("Command1(%1)").arg(k));
        button->setText(QLatin1String(captions[k]));
        button->setGeometry(twips_rect(4680 + 360 * (k % 3), 1080 + 360 * (k / 3), 375, 375));
    }
}

void add_credit_box(QWidget* window)
{
    auto* box = new QTextEdit(window);
    box->setObjectName(QStringLiteral("Text1"));
    box->setGeometry(twips_rect(2400, 240, 3375, 495));
    box->setAcceptRichText(false);
    box->setReadOnly(true);
    box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Two short lines: the box is only two lines of the dialog font high, so the
    // text keeps little margin around it.
    box->document()->setDocumentMargin(1);
    box->setPlainText(QStringLiteral("Ravlo V1.00  數字連線小遊戲\n謝謝你來玩，祝你連線成功！"));
    // Centre every paragraph, not only the one the cursor is in.
    QTextCursor all(box->document());
    all.select(QTextCursor::Document);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    all.mergeBlockFormat(centred);
    box->moveCursor(QTextCursor::Start);
    box->setToolTip(QStringLiteral("第一行:17.24.1.8.15,第二:23.5.7.14.16 ,4.6.13.20.22,10.12.19.21.3,11.18.25.2.9"));
}

}  // namespace

FormAbout::FormAbout(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormAbout"));
    setWindowTitle(QStringLiteral("關於   Ravlo V1.00.exe"));
    make_fixed_window(this, 2640, 3135, 5985, 2295);

    // Created back to front: the first of the list lies in front where they overlap.
    add_circle(this);
    add_text(this, "Label8", QStringLiteral("本程式如有任何BUG或是想看原始碼歡迎來e-mail告訴我"), twips_rect(240, 840, 5055, 255), Qt::AlignHCenter);
    add_text(this, "Label7", QStringLiteral("但請不要把本程式用在不當用途"), twips_rect(720, 1080, 2655, 255));
    add_text(this, "Label1", QStringLiteral("本程式有兩大密技，一是在填數字的時候，使輸入的每一行的相加為65(如右圖每行相加為15)，另一個就自己找吧，找到你會\"如有神助\""), twips_rect(360, 1440, 3975, 615));
    add_icon_image(this);
    add_text(this, "Label2", QStringLiteral("Ravlo V 1.01.exe"), twips_rect(840, 360, 1815, 255));
    add_credit_box(this);
    add_magic_square(this);
}

void FormAbout::keyPressEvent(QKeyEvent* event)
{
    window_key(this, event);
}

}  // namespace ravlo
