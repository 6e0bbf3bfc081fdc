// The details view in German: the cells and the rows a screen reader hears
// are put together in core from translated pieces and kept in Windows-1252
// beside the project's file names; on screen they read as German, umlauts
// and all.
#include "details/detailsformfixture.h"

#include "edit/incompleteline.h"
#include "project/codepage.h"
#include "ui/translation.h"

#include <QApplication>
#include <QLineEdit>

namespace vorn::test {
namespace {

class DetailsInGerman : public DetailsFormTest {
protected:
    DetailsInGerman() { installTranslations(*qApp, VORN_BINARY_DIR "/translations", {"de"}); }
    ~DetailsInGerman() override { removeTranslations(); }
};

TEST_F(DetailsInGerman, CellsAndSpokenRowsReadInGerman)
{
    ASSERT_EQ(programLanguage(), "de");
    // A file name with a letter beyond ASCII beside the German texts: on disk
    // in UTF-8, in the record in Windows-1252.
    const std::string onDisk = dltest::makeFile(dir / "Glocke \u00e4.mp3", 4096);
    dltest::bindAudio(record(), 1, *utf8ToCp1252(onDisk));
    record().hardware(2) = {1, 1, 7, 1, 1, 0, {}};
    record().timer(3) = {1, 4, 0x01, 7, 30, 1, 0, {}};
    open();
    const QString file = QString::fromUtf8("Glocke ä.mp3");
    EXPECT_EQ(row("Triggergrid", 2), (QStringList{"2", "Invertiert", "Schleife", "7", file}));
    EXPECT_EQ(cell("timergrid", 3, 2), "Ja");
    const QString name = QString::fromStdString(eventLineName(kKindHardwareTrigger, 2));
    const auto spoken = [this](int slot) {
        return grid("Triggergrid")->item(slot - 1, 3)->data(Qt::AccessibleTextRole).toString().toStdString();
    };
    EXPECT_EQ(spoken(2), (name + QString::fromUtf8(", Invertiert, Schleife, Priorität 7, ") + file).toStdString());
    EXPECT_EQ(spoken(3), eventLineName(kKindHardwareTrigger, 3) + ", nicht eingerichtet");
    EXPECT_TRUE(child<QLineEdit>("memusagebox")->text().endsWith(QString::fromUtf8("kB belegt, <1 %")))
        << child<QLineEdit>("memusagebox")->text().toStdString();
}

TEST_F(DetailsInGerman, MemoryBoxWithoutAMemorySizeReadsInGerman)
{
    record().memorySizeKB.set(3);  // no memory size the unit comes in
    open();
    EXPECT_EQ(child<QLineEdit>("memusagebox")->text().toStdString(),
              "0kB belegt; Speichergröße unbekannt: Legen Sie sie in den Eigenschaften fest");
}

}  // namespace
}  // namespace vorn::test
