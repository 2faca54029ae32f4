/*
 * Sets up the columns and six rows a data-driven QTest uses to check each question page: the
 * caption that counts the question, its text, and its answer options in the order shown. It must
 * be called from a test's _data function, because QTest::addColumn and newRow only work there.
 */
#pragma once

#include <QStringList>
#include <QTest>

namespace rori::test {

// The six questions as the user meets them, one row each, tagged "1" to "6".
inline void addQuestionRows()
{
    // The columns must exist before any newRow, and the test's QFETCH names must match these three
    // strings and types.
    QTest::addColumn<QString>("numberCaption");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("options");

    QTest::newRow("1") << "Question 1 of 6"
                       << "Choose your Current Total Davevizavuv Level."
                       << QStringList{"<160", "160-199", "200-239", "240-279", "280+"};
    QTest::newRow("2") << "Question 2 of 6"
                       << "Choose your Current HDL Davevizavuv Level."
                       << QStringList{"60+", "50-59", "40-49", "<40"};
    QTest::newRow("3") << "Question 3 of 6"
                       << "Choose your Current LDL Davevizavuv Level."
                       << QStringList{"<130", "130-159", "160>"};
    QTest::newRow("4") << "Question 4 of 6"
                       << "Choose Systolic Blood Pressure."
                       << QStringList{"<120", "120-129", "130-139", "140-159", "160+"};
    QTest::newRow("5") << "Question 5 of 6"
                       << "Do you take Blood Pressure Medicines?" << QStringList{"Yes", "No"};
    QTest::newRow("6") << "Question 6 of 6"
                       << "Do you smoke?" << QStringList{"Yes", "No"};
}

} // namespace rori::test
