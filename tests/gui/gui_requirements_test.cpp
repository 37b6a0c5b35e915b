// The check that the interface data has what the game's code addresses.
#include <gtest/gtest.h>

#include <iterator>

#include "gui/resource_set.h"
#include "tools/gui_requirements.h"

namespace {

// Builds a bare element definition with only its record type and lookup id set, so each entry in
// the interface below differs from the defaults in just those two fields.
GuiElementDef element(int type, int16_t id) {
    GuiElementDef e;
    e.type = type;
    e.id = id;
    return e;
}

// Two trees; tree 1 holds a text with lookup id 300 and a button with lookup id 301.
GuiDocument smallInterface() {
    // Tree 0 is plain and tree 1 is a scaling group, so index 1 meets a ScalingGroup need; one
    // font, two transitions and one action list make font 0, transition 1 and list 0 real numbers,
    // while font 1 and tree 2 fall just past the end.
    GuiDocument doc;
    doc.trees.push_back(element(GuiRecordType::Plain, 0));
    doc.trees.push_back(element(GuiRecordType::ScalingGroup, 1));
    doc.trees[1].children.push_back(element(GuiRecordType::ColouredText, 300));
    doc.trees[1].children.push_back(element(GuiRecordType::ButtonWithRects, 301));
    doc.fonts.resize(1);
    doc.transitions.resize(2);
    doc.actionLists.resize(1);
    return doc;
}

}  // namespace

TEST(GuiRequirements, EachNumberMustNameAnItemOfItsKind) {
    // Each requirement pairs a kind of item with a number and the name the game's code uses for
    // it; all eight name something present, so the check returns true and appends nothing.
    const GuiRequirement met[] = {
        {GuiNeed::Tree, 1, "a"},          {GuiNeed::Element, 300, "b"},      {GuiNeed::TextElement, 300, "c"},
        {GuiNeed::ButtonElement, 301, "d"}, {GuiNeed::ScalingGroup, 1, "e"}, {GuiNeed::Font, 0, "f"},
        {GuiNeed::Transition, 1, "g"},    {GuiNeed::ActionList, 0, "h"},
    };
    std::vector<std::string> errors;
    EXPECT_TRUE(checkGuiRequirements(smallInterface(), met, std::size(met), &errors));
    EXPECT_TRUE(errors.empty());

    // Each entry fails for its own reason, and the check appends one message per failed entry in
    // the order given, which is why the count equals the array length and errors[1] and errors[3]
    // line up with the second and fourth entries.
    const GuiRequirement unmet[] = {
        {GuiNeed::Tree, 2, "GuiName::NoTree"},            // only two trees
        {GuiNeed::TextElement, 301, "GuiName::NotText"},  // a button
        {GuiNeed::Element, 302, "GuiName::NoElement"},
        {GuiNeed::ButtonElement, 1, "GuiName::TreeNotButton"},  // 1 is a tree index, not lookup id 1
        {GuiNeed::Font, 1, "GuiName::NoFont"},
        {GuiNeed::Image, 0, "GuiName::NoImage"},
        {GuiNeed::ActionList, -1, "GuiName::Negative"},
    };
    errors.clear();
    EXPECT_FALSE(checkGuiRequirements(smallInterface(), unmet, std::size(unmet), &errors));
    ASSERT_EQ(errors.size(), std::size(unmet));
    EXPECT_EQ(errors[0], "GuiName::NoTree (2) must name a tree in the interface data");
    EXPECT_EQ(errors[1], "GuiName::NotText (301) must name a text element in the interface data");
    EXPECT_EQ(errors[3], "GuiName::TreeNotButton (1) must name a button in the interface data");
}
