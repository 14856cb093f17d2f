// A font family that would add rules of its own to menu.css: Generate writes nothing at all and
// says why in the log, through the same rule as orrelis-generate.
#include "frame_fixture.h"
#include "support/folder_entries.h"

namespace {

class RefusedFontFamilyTest : public FrameTest {
protected:
    TempFolder output;
};

TEST_F(RefusedFontFamilyTest, GenerateWritesNothingAndSaysWhy)
{
    const struct {
        const char* family;
        const char* what;
    } cases[] = {
        {"x;}body{display:none}", "it holds \";\""},
        {"serif</style>", "it holds \"<\""},
        {"serif\nbody", "it holds a line break"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.family);
        frame->GetLogBox()->Clear();
        frame->GetFontFamilyField()->SetValue(c.family);
        frame->GetOutputDirectoryField()->SetValue(output.WxPath() + "/site");
        ClickButton(ID_GENERATE);
        EXPECT_EQ(frame->GetLogBox()->GetValue(),
                  wxString("Nothing has been generated: the font family cannot be written into menu.css: ") + c.what +
                      "; a font family may not hold ;, {, }, <, \\, a comment (/* or */) or a line break.\n");
        EXPECT_EQ(EntriesOf(output.Path()), std::set<std::string>{});
    }
    // A family without such characters is written.
    frame->GetFontFamilyField()->SetValue("\"Gill Sans\", sans-serif");
    ClickButton(ID_GENERATE);
    EXPECT_EQ(EntriesOf(output.Path() + "/site").size(), 8u);
}

}  // namespace
