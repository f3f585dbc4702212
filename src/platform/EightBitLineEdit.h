#pragma once

#include <QLineEdit>

#include <string>

// The single-line text box: it holds only characters the file can store, and no line break. A
// key that would type anything else is refused; pasted, dropped, composed or program-set text
// has each such character (or line break) made '?'.
class EightBitLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit EightBitLineEdit(QWidget *parent = nullptr);

    std::string fileText() const;
    void setFileText(const std::string &fileText);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
