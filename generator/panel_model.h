// The panel model of a generator run: the runtime's current panel, read through its own records.
#pragma once

#include "generator/template/model.h"
#include "runtime/core/records/current.h"

namespace generator {

/// Gives each field the length of its item in the program's area and lays that area out from `offset`,
/// numbering the fields from `number`. Buttons and images keep their lengths, and so does a field whose
/// length the designer fixed or that the program holds as shown.
void LayOutProgramArea(runtime::Panel panel, int offset, int number);

class RuntimePanelModel : public PanelModel {
public:
    /// The panel's program area must be laid out already.
    explicit RuntimePanelModel(runtime::Panel panel);

    void layOut() override;
    PanelFacts panel() const override;
    std::vector<LoopItem> items(LoopKind loop) override;
    void select(const LoopItem& item) override;
    RecordBytes record(RecordKind kind, bool ofStatic) override;
    std::string fieldDataName() override;
    std::string groupDataName() override;
    std::string programPicture() override;
    std::string shownValue() override;
    bool isNumericField() override;
    int fieldId() override;
    int maximumLength() override;
    std::optional<RepeatFacts> repeatGroup() override;
    int colorNumber(ColorOwner owner) override;
    std::optional<int> paletteIndex(int colorNumber, bool background) override;
    bool enterToolbar() override;
    void leaveToolbar() override;

protected:
    /// The panel's menu as the run reads it: the one of its name loaded in the panel's window, if any.
    virtual RecordBytes menuRecord();
    /// The panel's toolbar panel: the one in the panel's window, or else loaded there from the current
    /// panel file. Nothing when there is neither.
    virtual runtime::Panel findToolbar(const runtime::Name& toolbar);
    runtime::Panel mainPanel() const { return main_; }

private:
    runtime::Panel main_;
    runtime::Panel panel_;
    runtime::Field field_;
    runtime::StaticItem static_;
    runtime::Group group_;
    /// The panel's current field while the toolbar's is current.
    runtime::Field mainField_;
    /// Of the panel whose items were asked for last: its statics, and each field's place in the tab order.
    std::vector<runtime::StaticItem> statics_;
    std::vector<int> tabPlaces_;
};

}  // namespace generator
