// Child lists, lookups and copies of the GUI tree.
#include <string>
#include <vector>

#include "gui_fixture.h"

namespace {
// A 10 by 10 box at the origin, for elements whose position none of these tests looks at.
constexpr Rect kBox{0.0f, 0.0f, 10.0f, 10.0f};

// Follows firstChild and then each nextSibling until null, so the vector is the child list in
// order and is empty for a leaf; comparing whole vectors checks the order and that nothing extra
// is linked.
std::vector<GuiElement*> childrenOf(const GuiElement* e) {
    std::vector<GuiElement*> out;
    for (GuiElement* c = e->firstChild; c; c = c->nextSibling) out.push_back(c);
    return out;
}

// Counts its detach notifications.
class DetachCounter final : public GuiElement {
public:
    using GuiElement::GuiElement;
    // Counts first and then runs the base handler, so the subclass only observes detach
    // notifications and leaves the rest of the behaviour as it was.
    void onDetached() override {
        ++detached;
        GuiElement::onDetached();
    }
    int detached = 0;
};
}  // namespace

using ElementTree = GuiFixture;

TEST_F(ElementTree, ANewElementIsVisibleEnabledOpaqueAndCarriesNoCommand) {
    GuiElement e(Rect{1, 2, 3, 4});
    EXPECT_EQ(e.flags, ElementFlag::Visible | ElementFlag::Enabled);
    EXPECT_EQ(e.commandId, -1);
    EXPECT_EQ(e.keepCommand, 0);
    EXPECT_EQ(e.lookupId, 0);
    EXPECT_EQ(e.opacity, 256);
    EXPECT_EQ(e.clipRect, nullptr);
    EXPECT_EQ(e.typeCode(), GuiElementType::Plain);
}

TEST_F(ElementTree, AppendAndPrependKeepOrderAndRefuseAnotherParentsChild) {
    GuiElement* a = add(nullptr, kBox);
    GuiElement* b = add(nullptr, kBox);
    auto* c = new GuiElement(kBox);
    // c has no parent yet, so prepending links it ahead of a and b.
    EXPECT_TRUE(gGuiRoot->prependChild(c));
    EXPECT_EQ(childrenOf(gGuiRoot), (std::vector<GuiElement*>{c, a, b}));

    // Appending the last child again changes nothing; appending another child moves it.
    EXPECT_TRUE(gGuiRoot->appendChild(b));
    EXPECT_EQ(childrenOf(gGuiRoot), (std::vector<GuiElement*>{c, a, b}));
    // Appending a child the parent already holds moves it instead of linking it twice: c goes from
    // the front to the end.
    EXPECT_TRUE(gGuiRoot->appendChild(c));
    EXPECT_EQ(childrenOf(gGuiRoot), (std::vector<GuiElement*>{a, b, c}));

    // A child of another parent stays where it is.
    GuiElement* inner = add(a, kBox);
    // inner belongs to a, so b refuses both calls with false and inner stays linked under a.
    EXPECT_FALSE(b->appendChild(inner));
    EXPECT_FALSE(b->prependChild(inner));
    EXPECT_TRUE(a->prependChild(inner));  // already this parent's: true, unchanged
    EXPECT_EQ(inner->parent, a);
    EXPECT_EQ(b->firstChild, nullptr);
}

TEST_F(ElementTree, RemoveChildUnlinksAndNotifiesOnlyWhenAsked) {
    auto* quiet = add<DetachCounter>(nullptr, kBox);
    auto* notified = add<DetachCounter>(nullptr, kBox);
    auto* grandchild = add<DetachCounter>(notified, kBox);
    // Only notified carries the flag; grandchild has none of its own and still hears of the detach
    // at the check below.
    notified->flags |= ElementFlag::NotifyOnDetach;

    EXPECT_TRUE(gGuiRoot->removeChild(quiet));
    EXPECT_EQ(quiet->detached, 0);
    EXPECT_EQ(quiet->parent, nullptr);
    EXPECT_TRUE(gGuiRoot->removeChild(notified));
    EXPECT_EQ(notified->detached, 1);
    EXPECT_EQ(grandchild->detached, 1);  // forwarded down the subtree
    // The second removal no longer finds notified among the root's children and returns false.
    EXPECT_FALSE(gGuiRoot->removeChild(notified));
    EXPECT_EQ(gGuiRoot->firstChild, nullptr);
    // Both removed elements are outside the root's tree now, so the test deletes them itself.
    delete quiet;
    delete notified;
}

TEST_F(ElementTree, LookupsCountsAndAncestry) {
    GuiElement* panel = add(nullptr, kBox);
    GuiElement* first = add(panel, kBox);
    GuiElement* deep = add(first, kBox);
    GuiElement* second = add(panel, kBox);
    deep->lookupId = 7;
    second->lookupId = 7;
    first->lookupId = 3;

    // deep and second share id 7; the search goes through first's subtree before it reaches
    // second, so deep is found.
    EXPECT_EQ(gGuiRoot->findById(7), deep);  // depth first, in list order
    EXPECT_EQ(gGuiRoot->findById(3), first);
    EXPECT_EQ(gGuiRoot->findById(99), nullptr);
    // Counts panel, first, deep and second; the root itself is not counted.
    EXPECT_EQ(gGuiRoot->countDescendants(), 4);
    // isWithin is true for the element itself as well as for each of its ancestors.
    EXPECT_TRUE(deep->isWithin(deep));
    EXPECT_TRUE(deep->isWithin(panel));
    EXPECT_FALSE(panel->isWithin(deep));
    EXPECT_FALSE(deep->isWithin(second));

    panel->setEnabledRecursive(false);
    EXPECT_FALSE(deep->flags & ElementFlag::Enabled);
    EXPECT_FALSE(second->flags & ElementFlag::Enabled);
    // The change runs only downward from panel, so the root above it keeps Enabled.
    EXPECT_TRUE(gGuiRoot->flags & ElementFlag::Enabled);
}

TEST_F(ElementTree, CloneCopiesTheSubtreeButNotTheLookupIdOrState) {
    GuiElement* panel = add(nullptr, Rect{5, 6, 70, 80});
    // A separately allocated clip rectangle, so the checks below can tell a deep copy from a
    // shared pointer.
    panel->clipRect = new Rect{1, 2, 3, 4};
    panel->commandId = 0x7001;
    panel->keepCommand = 1;
    panel->lookupId = 12;
    panel->opacity = 100;
    panel->flags = ElementFlag::Visible | ElementFlag::NoHitTest;
    add(panel, kBox)->commandId = 4;
    add(panel, kBox);

    GuiElement* copy = panel->clone();
    EXPECT_EQ(copy->parent, nullptr);
    EXPECT_EQ(copy->rect.x, 5.0f);
    EXPECT_EQ(copy->rect.h, 80.0f);
    ASSERT_NE(copy->clipRect, nullptr);
    EXPECT_NE(copy->clipRect, panel->clipRect);
    EXPECT_EQ(copy->clipRect->w, 3.0f);
    EXPECT_EQ(copy->commandId, 0x7001);
    EXPECT_EQ(copy->flags, ElementFlag::Visible | ElementFlag::NoHitTest);
    // keepCommand, lookupId and opacity come back at their defaults, while commandId, flags, rect
    // and clipRect are copied.
    EXPECT_EQ(copy->keepCommand, 0);
    EXPECT_EQ(copy->lookupId, 0);
    EXPECT_EQ(copy->opacity, 256);
    ASSERT_EQ(copy->countDescendants(), 2);
    EXPECT_EQ(copy->firstChild->commandId, 4);
    // Each copied child points at the copy as its parent, not at panel.
    EXPECT_EQ(copy->firstChild->parent, copy);
    // The copy has no parent, so no tree holds it and the test deletes it.
    delete copy;
}
