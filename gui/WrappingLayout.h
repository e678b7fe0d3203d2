#pragma once

#include <QLayout>
#include <QList>

namespace kolvara {

// Lays its items out left to right and starts a new line where the next one
// would not fit, so a row of controls takes two lines in a narrow window
// instead of widening it. The room left on a line goes to the items that
// may grow (horizontal size policy with the expanding flag), in proportion
// to their least widths.
class WrappingLayout : public QLayout {
public:
    explicit WrappingLayout(QWidget* parent = nullptr);
    ~WrappingLayout() override;

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;

    Qt::Orientations expandingDirections() const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& rect) override;

private:
    // Places the items in `rect` (only measures when `apply` is false) and
    // returns the height used.
    int arrange(const QRect& rect, bool apply) const;

    QList<QLayoutItem*> m_items;
    // The height the lines took at the width last given; 0 before.
    int m_height = 0;
};

}  // namespace kolvara
