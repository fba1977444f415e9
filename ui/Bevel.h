#pragma once
// An etched or raised frame drawn over whatever lies beneath it: a line along
// the top edge (TopLine) or a raised box (Box). It paints only its lines, so
// the widgets under it stay visible.

#include <QWidget>

class Bevel : public QWidget {
    Q_OBJECT
    Q_PROPERTY(Shape shape READ shape WRITE setShape)
public:
    enum Shape { Box, TopLine };
    Q_ENUM(Shape)

    explicit Bevel(QWidget* parent = nullptr);

    Shape shape() const { return shape_; }
    void setShape(Shape s);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Shape shape_ = Box;
};
