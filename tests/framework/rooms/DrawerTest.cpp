/*
 * Builds a character drawer by hand, puts two grandparents in it, and checks what its two buttons
 * and Reset do to the strip, the pictures and the characters. The tests call the buttons' release
 * handler directly and then run half a second of frames, so that the slide has ended before they
 * look. What they read back is the view's own state: the group index, the strip's size, the
 * sprites, and which characters are switched on.
 */
#include <gmock/gmock.h>

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "framework/rooms/AddPlayerViewComponent.h"
#include "framework/units/Item.h"
#include "interaction/touch/MouseEvent.h"
#include "support/EngineTest.h"

namespace rt {
namespace {

constexpr std::int64_t kGrandmother = 100035, kGrandfather = 100036;
constexpr int kToddlers = 4;
constexpr float kNarrowestStrip = 138;

/// A drawer as its template builds it, with two grandparents in it, and its buttons as the touch picker fires them.
class DrawerTest : public EngineTest {
protected:
    DrawerTest() {
        Object& drawerObject = Object::Create("drawer");
        // Inactive while its references are filled in, so that the component first wakes at
        // SetActive(true) with all of them in place.
        drawerObject.SetActive(false);
        Texture& texture = Texture::Create(Bitmap(1, 1, kWhite));
        const auto picture = [&] { return Ref(Sprite::Create(texture, {88, 88})); };
        AddPlayerViewComponent& view = drawerObject.AddComponent<AddPlayerViewComponent>();
        Object& tray = Object::Create("tray", drawerObject);
        view.sprContent = tray.AddComponent<SpriteRenderer>();
        tray.AddComponent<BoxCollider2D>().SetSize({2, 2.2f});
        view.dragContent = view.goDragContent = tray;
        view.trContent = Object::Create("content", drawerObject);
        view.trContent->AddComponent<BoxCollider2D>().SetEnabled(false);
        for (const auto& [button, renderer] :
             {std::pair{&view.goChangeAdd, &view.sprChangeAdd}, std::pair{&view.goShowAdd, &view.sprShowAdd}}) {
            *button = Object::Create("button", drawerObject);
            *renderer = (*button)->AddComponent<SpriteRenderer>();
        }
        // Each call makes a sprite of its own on the shared texture, so comparing sprites by
        // identity tells open from closed and one group from another.
        view.spShowAddOpen = picture();
        view.spShowAddClose = picture();
        for (int group = 0; group < AddPlayerViewComponent::kGroupCount; ++group)
            view.spChangeAdds.push_back(picture());
        drawerObject.SetActive(true);
        for (const std::int64_t id : {kGrandmother, kGrandfather}) {
            Object& character = Object::Create(std::to_string(id));
            character.AddComponent<Item>().assetId = id;
            character.AddComponent<ItemStateComponent>().type = ItemType::kCharacter;
            view.AddContent(character);
        }
        drawer = view;
        drawer->limit = 6.67f;
        drawer->Reset();
        RunFrames();
    }

    // Needs no finger or camera, because MouseUp is called on the button itself. A second release
    // before the wait is over would land in the middle of a slide.
    void Release(const Ref<Object>& button) {
        button->GetComponent<MouseEvent>()->MouseUp();
        RunSeconds(0.5f);
    }
    // Counts each child's own flag and not whether its parents are active. Characters that were
    // switched on by opening therefore still count after Reset, which the second test relies on.
    int Shown() const {
        int shown = 0;
        for (const Ref<Object>& child : drawer->trContent->Children()) shown += child->IsActiveSelf();
        return shown;
    }

    Ref<AddPlayerViewComponent> drawer;
};

TEST_F(DrawerTest, AGroupWithNobodyInTheDrawerShowsAnEmptyStripAndTheNextGroupShowsItsOwnAgain) {
    EXPECT_EQ(Shown(), 0) << "a new drawer starts closed";
    Release(drawer->goShowAdd);
    EXPECT_EQ(Shown(), 2);
    // Four releases, one group each, bring the index from 0 to 4.
    for (int group = 1; group <= kToddlers; ++group) Release(drawer->goChangeAdd);
    EXPECT_EQ(drawer->playerTypeIdx, kToddlers);
    EXPECT_EQ(Shown(), 0);
    EXPECT_TRUE(drawer->isOpen);
    // An open strip for nobody keeps the narrowest width and its height of 2.2; a strip of size 0
    // is what Reset leaves.
    EXPECT_EQ(drawer->sprContent->size, Vec2(kNarrowestStrip, 2.2f)) << "the strip is there, empty";
    EXPECT_EQ(drawer->sprChangeAdd->sprite, drawer->spChangeAdds[kToddlers]);

    // The empty slide has ended: the next step is not held up by it.
    Release(drawer->goChangeAdd);
    EXPECT_EQ(drawer->playerTypeIdx, AddPlayerViewComponent::kEverybody);
    EXPECT_EQ(Shown(), 2);
    // The two stand 2 units apart, the first at 0 and the next to its left.
    EXPECT_NEAR(drawer->trContent->Child(0).LocalPosition().x, 0, 1e-3f);
    EXPECT_NEAR(drawer->trContent->Child(1).LocalPosition().x, -2, 1e-3f);
}

TEST_F(DrawerTest, ResetClosesThePicturesAndEmptiesTheStripWithoutTouchingTheCharacters) {
    Release(drawer->goShowAdd);
    drawer->Reset();
    EXPECT_FALSE(drawer->isShowAdd);
    EXPECT_EQ(drawer->sprShowAdd->sprite, drawer->spShowAddOpen);
    EXPECT_EQ(drawer->sprContent->size, Vec2(0));
    EXPECT_EQ(drawer->sprContent->GetComponent<BoxCollider2D>()->Size().x, 0);
    EXPECT_EQ(Shown(), 2);
    EXPECT_TRUE(Near(drawer->goChangeAdd->LocalPosition(), {drawer->posXShowAdd, 1.8f, 0}));
    EXPECT_TRUE(Near(drawer->trContent->LocalPosition(), {0, 0, -1}));
}

}  // namespace
}  // namespace rt
