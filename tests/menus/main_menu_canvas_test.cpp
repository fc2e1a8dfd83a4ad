// The main menu's kept scene on the real content pack: at every step of the entrance,
// the slide-in, the water's scroll, the fountain's and the hand's frames, and with the
// options page hiding the hand, the picture drawn from the canvas (only the moved
// pieces' rows redrawn) must be the picture of a whole new drawing.
#include <filesystem>
#include <vector>

#include "menus/main_menu.h"
#include "menus_fixture.h"
#include "sound/engine_state.h"
#include "ui/control_factory.h"

namespace {

class MainMenuCanvas : public MenusTest {
protected:
    void SetUp() override {
        MenusTest::SetUp();
        const std::filesystem::path pack(HOTEL_PACK_FOR_TESTS);
        if (!std::filesystem::exists(pack / "data" / "menu" / "main" / "sprites.ini"))
            GTEST_SKIP() << "no content pack in " << pack;
        std::filesystem::create_symlink(pack / "data", "data");
        sndResetForTests();
        sndInitWithoutOutput(false);
        uiLoadMenuResources();
    }
    void TearDown() override {
        MenusTest::TearDown();
        sndResetForTests();
    }
    static std::vector<uint16_t> picture(const sSprite* t) {
        return std::vector<uint16_t>(t->pixels, t->pixels + std::size_t(t->pitch / 2) * 768);
    }
};

TEST_F(MainMenuCanvas, EveryFrameEqualsAWholeNewDrawing) {
    sSprite* target = screenTarget(0);
    auto* m = new cMainMenu(false);
    root.AddChild(m);
    UIWnd* page = nullptr;
    int differing = 0;
    for (int step = 1; step <= 260 && differing < 3; ++step) {
        steps(1);
        // The options page (named "opt") hides the waving hand while it is open.
        if (step == 200) {
            page = new UIWnd;
            page->SetIdentifier("opt");
            root.AddChild(page);
        }
        if (step == 230) root.RemoveChild(page); // the root destroys it
        root.Draw();
        const std::vector<uint16_t> kept = picture(target);
        m->canvasValid = false;
        root.Draw();
        if (kept != picture(target)) {
            ++differing;
            ADD_FAILURE() << "step " << step;
        }
    }
    grSetTarget(nullptr);
    grRelease(target);
}

} // namespace
