// A second process of the program for the tests: connects to the database in
// the folder given as argument, reports "verbunden" (or the messages), and
// keeps the connection until its standard input closes.
#include "store/AddressDatabase.h"

#include <QCoreApplication>

#include <cstdio>
#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    kolvara::AddressDatabase database;
    const kolvara::ConnectResult result = database.connectLocal(QString::fromLocal8Bit(argv[1]));
    std::cout << (result.connected ? "verbunden" : result.messages.join(u'\n').toStdString()) << std::endl;
    std::string line;
    while (std::getline(std::cin, line)) {
    }
    return result.connected ? 0 : 1;
}
