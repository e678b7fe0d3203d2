#pragma once

class QWidget;

namespace kolvara {

class AddressTable;

// Waits, with a progress window, until the view knows the order of all its
// rows: before what needs the last row or every row (moving to the end, a
// transfer, clearing the rows shown). False when they could not be read
// (the user is told why), the user cancelled the wait (the rows are learnt
// on in the background) or the view was closed meanwhile.
bool waitForAllRows(QWidget* parent, AddressTable& table);

}  // namespace kolvara
