/*
 * Checks the panel compiler from two ends: through files the build has made from the sample
 * source, read back with the runtime, and through short sources whose errors are compared as whole
 * strings. The tests share one linked runtime, and the first one must open the panel file and load
 * its panel before it can read the current panel. A helper flattens the fields to one line, so
 * that order, offset and number are compared together.
 */
#include "panelcompiler/compiler.h"

#include <gtest/gtest.h>

#include "runtime/core/records/current.h"
#include "tests/runtime/support/linked_runtime.h"
#include "tests/support/panel_file_client.h"

namespace panelcompiler {
namespace {

using namespace runtime;
using support::LinkedRuntime;

/// The fields in tab order, each as name@offset#number.
std::string TabStopsOf(Panel panel) {
    // Each field leaves a blank behind it, so the expected text ends with one too.
    std::string stops;
    for (const FieldId id : panel.section(Section::TabOrder).words().toVector()) {
        const Field field(panel, id);
        stops.append(field.attributes().name.trimmed());
        stops += '@' + std::to_string(field.head().programOffset) + '#' +
                 std::to_string(field.layout().programNumber) + ' ';
    }
    return stops;
}

TEST(PanelCompiler, TheBuildMakesAFileThatFollowsTheOrderOfItsSource) {
    ASSERT_EQ(support::OpenPanelFile(LinkedRuntime(), support::BuildPath("tests/sample/sample.pan")), 0);
    ASSERT_EQ(LinkedRuntime().callWithName(FunctionCode::LoadPanel, "SAMPLE"), 0);
    const Panel panel = CurrentPanel();

    // ROAD and AIR share offset 16 but have numbers of their own. ITEM and COUNT come twice, 6
    // bytes apart, with the same numbers 5 and 6: a repetition moves the offset and keeps the
    // number.
    EXPECT_EQ(TabStopsOf(panel),
              "CUSTOMER@0#1 AMOUNT@10#2 ROAD@16#3 AIR@16#4 ITEM@17#5 COUNT@21#6 ITEM@23#5 COUNT@27#6 "
              "UNIT@47#15 CANCEL@56#16 ");
    // CANCEL also stands at offset 56, so this last field adds nothing to the program's data.
    EXPECT_EQ(panel.geometry().programLength, 56);
    // The runtime holds one byte a character: 0xE9 and 0xEB are the two accented letters in ISO
    // 8859-1.
    EXPECT_EQ(common::AsText(panel.text(PanelText::Title)), "Caf\xE9 \"Zo\xEB\"");
    EXPECT_EQ(WordList(panel.text(PanelText::ControlKeys)).toVector(),
              (std::vector<KeyCode>{319, -317, -27}));
    EXPECT_EQ(Field(panel, 40).attributes().mnemonic, 'C');
    // Three entries of nine characters each, the short ones padded to the length of "pound, US".
    EXPECT_EQ(Field(panel, 8).text(FieldText::Value), "\xB5g       \xB5g       pound, US");
    EXPECT_EQ(Field(panel, 8).layout().width, 125);
    EXPECT_EQ(RepeatGroup(panel, 1).layout().verticalScrollBar, 7);
    EXPECT_EQ(StaticsOf(panel).size(), 2u);

    EXPECT_EQ(LinkedRuntime().callWithName(FunctionCode::LoadWindowMenu, "SAMPLEM"), 0);
    EXPECT_EQ(support::ReadStoredFile(support::BuildPath("tests/sample/fonts.PLD")).members.size(), 2u);
}

TEST(PanelCompiler, EveryErrorHasItsFileLineAndReasonAndNoFileIsTouched) {
    const auto inPanel = [](const std::string& body) { return "panel P size=9x9\n" + body + "\nend"; };
    const std::pair<std::string, std::string> cases[] = {
        {"\npanel P size=9x9", "2: panel has no end"},
        {"end", "1: there is nothing to end"},
        {"text 1,1 \"x\"", "1: \"text\" is not a panel, menu, font or color"},
        {"panel TOOLONGNAME size=9x9\nend", "1: \"TOOLONGNAME\" is longer than 8 characters"},
        {"menu P\nend\n" + inPanel(""), "3: another member has this name"},
        {inPanel("edit 1,1 \\\n length=3\nedit 2,1 length=3 colour=2"),
         "4: edit does not take \"colour\" here"},
        {inPanel("edit 1,1"), "2: edit needs a picture or a length"},
        {inPanel("edit 1 length=3"), "2: a position is written as row,column"},
        {inPanel("edit 1,1 length=3 case=title"), "2: case must be one of: upper, lower, first"},
        {inPanel("edit 1,1 length=3 color=256"), "2: \"256\" is not a number from 0 to 255"},
        {inPanel("edit 1,1 length=3\nedit 2,1 length=3 id=1"), "3: id 1 is taken or negative"},
        {inPanel("group 1,1\nend\ngroup 2,1 id=1\nend"), "4: id 1 is taken or negative"},
        {inPanel("text 1,1 \"a\" id=7\ntext 2,1 \"b\" id=7"), "3: id 7 is taken or negative"},
        {inPanel("text 1,1 \"\xA3 5\""), "2: a text is not in UTF-8"},
        {inPanel("button 1,1 \"OK\" key=F13"), "2: there is no key \"F13\""},
        {inPanel("text 1,1 \"open"), "2: a text lacks its closing quote"},
        {inPanel("text 1,1 \"\xE2\x82\xAC\""), "2: a text holds a character that is not in ISO 8859-1"},
        {inPanel("item 1 \"x\""), "2: \"item\" cannot stand here"},
    };
    for (const auto& [text, expected] : cases) {
        // The whole answer is compared, so a second error that follows from the first would fail
        // the case.
        EXPECT_EQ(CompilePanels(LinkedRuntime().entryPoint(), {{"s", text}}, "out.pan"),
                  Errors{"s:" + expected});
    }
    // The cases all name the same output, so one look after the loop is enough.
    EXPECT_FALSE(support::FileExists("out.pan"));
}

TEST(PanelCompiler, WhatTheRuntimeRefusesIsBlamedOnItsStatement) {
    const std::string text = '"' + std::string(40'000, 'x') + "\"\n";
    const Source source{"s", "panel P size=9x9\ntext 1,1 " + text + "text 2,1 " + text + "end"};
    EXPECT_EQ(CompilePanels(LinkedRuntime().entryPoint(), {source}, "out.pan"),
              Errors{"s:3: the runtime answered 3 to function code 9"});
}

}  // namespace
}  // namespace panelcompiler
