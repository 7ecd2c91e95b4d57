/*
 * Tests the component list. ListeComposants turns the board's texts into rows, each holding a text
 * and its count, and ImprimeListeComposants prints those rows through the fixture's printer. The
 * fixture's addText appends a BoardText that holds only its text. printedTexts reads back the
 * strings of the TextOut operations recorded on one page, in drawing order. The print tests call
 * useRecorder before printing, then check the pages, fonts and positions.
 */
#include <gtest/gtest.h>

#include <QString>

#include <cstdlib>

#include "print_fixture.h"
#include "printing/component_list.h"

using namespace pelkor;
using namespace pelkor::test;

namespace {

class ComponentList : public PrintFixture {
protected:
    void addText(const std::string& text)
    {
        BoardText t;
        t.text = text;
        add(board.TabTextes, board.NbTextes, t);
    }

    std::vector<QString> printedTexts(size_t page)
    {
        std::vector<QString> out;
        for (const DrawOp& op : ops(DrawOp::Kind::TextOut, page))
            out.push_back(op.text);
        return out;
    }
};

// Matching is exact, so "R1 " with its trailing space and "r1" in lower case each get a row of
// their own. Rows keep the order in which each text first appears. The one-character "+" and "é"
// give no row, so seven texts make four rows.
TEST_F(ComponentList, CountsEqualTextsOnTheFirstAndLeavesOutSingleCharacters)
{
    for (const char* t : {"R1", "10k", "10k", "+", "R1 ", "r1", "é"})
        addText(t);
    const std::vector<LigneListe> rows = ListeComposants(board);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].texte, "R1");
    EXPECT_EQ(rows[0].nombre, 1);
    EXPECT_EQ(rows[1].texte, "10k");
    EXPECT_EQ(rows[1].nombre, 2);
    EXPECT_EQ(rows[2].texte, "R1 ");
    EXPECT_EQ(rows[2].nombre, 1);
    EXPECT_EQ(rows[3].texte, "r1");
}

TEST_F(ComponentList, PrintsAHeaderAndRowsThenEndsTheDocument)
{
    addText("10k");
    addText("10k");
    useRecorder();
    ImprimeListeComposants(*printer, board);
    EXPECT_TRUE(recorder->ended());
    ASSERT_EQ(recorder->pages().size(), 1u);
    const std::vector<QString> texts = printedTexts(0);
    // Six strings in all: the title, the page number and the two column headings, then the count
    // and the text of the only row.
    ASSERT_EQ(texts.size(), 6u);
    EXPECT_EQ(texts[0], "Liste des composants");
    EXPECT_EQ(texts[1], "page 1");
    EXPECT_EQ(texts[2], "Nombre");
    EXPECT_EQ(texts[3], QString::fromUtf8("Référence"));
    EXPECT_EQ(texts[4], " 2 ");
    EXPECT_EQ(texts[5], "10k");
    const std::vector<DrawOp> ops0 = ops(DrawOp::Kind::TextOut, 0);
    EXPECT_TRUE(ops0[0].font.underline);
    EXPECT_FALSE(ops0[4].font.underline);
    EXPECT_LT(std::abs(ops0[4].font.height), std::abs(ops0[0].font.height));  // rows in size 8
    EXPECT_GT(ops0[5].px, ops0[4].px);
}

// A page holds four header strings plus two strings per row. So 75 texts fill page 1 with 74 rows
// and leave C74 alone on page 2, under its own header.
TEST_F(ComponentList, SeventyFourRowsAPage)
{
    for (int i = 0; i < 75; ++i)
        addText("C" + std::to_string(i));
    useRecorder();
    ImprimeListeComposants(*printer, board);
    ASSERT_EQ(recorder->pages().size(), 2u);
    EXPECT_EQ(printedTexts(0).size(), 4u + 2 * 74);
    const std::vector<QString> second = printedTexts(1);
    ASSERT_EQ(second.size(), 4u + 2);
    EXPECT_EQ(second[1], "page 2");
    EXPECT_EQ(second[5], "C74");
}

// The only text has one character, so there is no row, yet the header page is still printed and
// the document is still ended.
TEST_F(ComponentList, BoardWithoutTextsPrintsTheHeaderOnly)
{
    addText("+");
    useRecorder();
    ImprimeListeComposants(*printer, board);
    ASSERT_EQ(recorder->pages().size(), 1u);
    EXPECT_EQ(printedTexts(0).size(), 4u);
    EXPECT_TRUE(recorder->ended());
}

}  // namespace
