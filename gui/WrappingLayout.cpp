#include "gui/WrappingLayout.h"

#include <QWidget>

#include <algorithm>

namespace kolvara {

WrappingLayout::WrappingLayout(QWidget* parent) : QLayout(parent) {}

WrappingLayout::~WrappingLayout()
{
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void WrappingLayout::addItem(QLayoutItem* item)
{
    m_items.append(item);
}

int WrappingLayout::count() const
{
    return int(m_items.size());
}

QLayoutItem* WrappingLayout::itemAt(int index) const
{
    return m_items.value(index);
}

QLayoutItem* WrappingLayout::takeAt(int index)
{
    return index >= 0 && index < m_items.size() ? m_items.takeAt(index) : nullptr;
}

Qt::Orientations WrappingLayout::expandingDirections() const
{
    return Qt::Horizontal;
}

// Not height-for-width: a scroll area asks such a widget for its preferred
// height and would scroll whatever the window holds below it. The least
// height follows the lines at the width last given instead.
QSize WrappingLayout::minimumSize() const
{
    QSize size;
    for (const QLayoutItem* item : m_items)
        size = size.expandedTo(item->minimumSize());
    const QMargins margins = contentsMargins();
    size += QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
    return m_height > 0 ? QSize(size.width(), m_height) : size;
}

QSize WrappingLayout::sizeHint() const
{
    int width = 0;
    int height = 0;
    for (const QLayoutItem* item : m_items) {
        if (item->isEmpty())
            continue;
        width += item->sizeHint().width() + (width > 0 ? spacing() : 0);
        height = std::max(height, item->sizeHint().height());
    }
    const QMargins margins = contentsMargins();
    return {width + margins.left() + margins.right(),
            std::max(m_height, height + margins.top() + margins.bottom())};
}

void WrappingLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    const int height = arrange(rect, true);
    if (height != m_height) {
        // One more pass of the window's layout with the new number of lines;
        // at the same width it comes out the same, so it settles there.
        m_height = height;
        invalidate();
    }
}

int WrappingLayout::arrange(const QRect& rect, bool apply) const
{
    const QRect area = rect.marginsRemoved(contentsMargins());
    const int gap = std::max(0, spacing());
    QList<QLayoutItem*> shown;
    for (QLayoutItem* item : m_items) {
        if (!item->isEmpty())
            shown << item;
    }

    int top = area.top();
    for (qsizetype first = 0; first < shown.size();) {
        // As many items as fit at their least width, at least one.
        qsizetype end = first;
        int used = 0;
        while (end < shown.size()) {
            const int width = shown[end]->minimumSize().width() + (end > first ? gap : 0);
            if (end > first && used + width > area.width())
                break;
            used += width;
            ++end;
        }
        int growing = 0;
        int lineHeight = 0;
        for (qsizetype i = first; i < end; ++i) {
            if (shown[i]->widget() && shown[i]->widget()->sizePolicy().horizontalPolicy() & QSizePolicy::ExpandFlag)
                growing += shown[i]->minimumSize().width();
            lineHeight = std::max(lineHeight, shown[i]->sizeHint().height());
        }
        if (apply) {
            const int spare = area.width() - used;
            int x = area.left();
            for (qsizetype i = first; i < end; ++i) {
                QLayoutItem* item = shown[i];
                int width = item->minimumSize().width();
                const bool grows =
                    item->widget() && item->widget()->sizePolicy().horizontalPolicy() & QSizePolicy::ExpandFlag;
                if (grows && growing > 0)
                    width += spare * width / growing;
                item->setGeometry(QRect(x, top, width, lineHeight));
                x += width + gap;
            }
        }
        top += lineHeight + gap;
        first = end;
    }
    const QMargins margins = contentsMargins();
    return top - (shown.isEmpty() ? 0 : gap) - area.top() + margins.top() + margins.bottom();
}

}  // namespace kolvara
