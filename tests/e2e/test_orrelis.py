"""End-to-end scenarios: the built orrelis program started in a temporary working folder and
used through its labelled controls, the mouse and the keyboard, as a person would."""

import os
import shutil
import subprocess
import tempfile
import unittest

import gi
import pyatspi

gi.require_version("GdkPixbuf", "2.0")
from gi.repository import GdkPixbuf  # noqa: E402

from desktop import (  # noqa: E402
    SITE_FILES, HandlerSandbox, Program, Timeout, mouse_click, press, scroll_into_view, type_text, wait_until)

EXECUTABLE = os.environ.get("ORRELIS_EXECUTABLE", "")
HTML_RECORDER = "pagerecorder"
# The default site byte for byte, shared with the other test suites.
GOLDEN_SITE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "default-site")
HELP_RECORDER = "helprecorder"

with open(os.path.join(GOLDEN_SITE, "index.html"), "rb") as golden_page:
    # The fixed head of every page, up to the menu.
    PAGE_HEAD = golden_page.read().decode("latin-1").split("<div id=\"navi\">")[0]
DUMMY_TEXT_START = "<div id=\"content\">\nLorem ipsum"


def read_text(path):
    with open(path, "rb") as source:
        return source.read().decode("latin-1")


def result_lines(directory):
    """What a complete run into `directory` appends to the log box, in run order."""
    return "".join("%s/%s has been generated.\n" % (directory, name) for name in SITE_FILES)


class OrrelisTestCase(unittest.TestCase):
    """Each scenario gets a fresh program in a fresh working folder, with recording handlers for
    web pages and for ".chm" help files."""

    # How the program is started (see Program).
    program_options = {}

    def setUp(self):
        self.assertTrue(os.access(EXECUTABLE, os.X_OK), "ORRELIS_EXECUTABLE=%r" % EXECUTABLE)
        self.sandbox = HandlerSandbox()
        self.addCleanup(self.sandbox.remove)
        self.sandbox.register(HTML_RECORDER, "text/html")
        self.sandbox.register(HELP_RECORDER, "application/vnd.ms-htmlhelp")
        self.program = Program(EXECUTABLE, self.sandbox, **self.program_options)
        self.addCleanup(self.program.stop)
        self.work = self.program.working_directory

    def log_text(self):
        return self.program.log_box().text

    def generate(self, directory):
        """Clicks Generate and waits until the log box has grown by a complete run's lines."""
        before = self.log_text()
        self.program.press_button("Generate")
        expected = before + result_lines(directory)
        wait_until(lambda: self.log_text().count("\n") >= expected.count("\n"), "the run's result lines", 20)
        self.assertEqual(self.log_text(), expected)

    def assert_image(self, path, alpha):
        """The file decodes as a 1x1 image; a PNG carries `alpha` (`None`: no alpha channel)."""
        pixbuf = GdkPixbuf.Pixbuf.new_from_file(path)
        self.assertEqual((pixbuf.get_width(), pixbuf.get_height()), (1, 1), path)
        self.assertEqual(pixbuf.get_has_alpha(), alpha is not None, path)
        if alpha is not None:
            self.assertEqual(pixbuf.get_pixels()[3], alpha, path)


class GenerateAndViewTest(OrrelisTestCase):

    def test_generate_writes_the_default_site_and_the_link_opens_its_page(self):
        output = os.path.join(self.work, "Output")
        self.assertEqual(self.log_text(), "")
        self.assertFalse(os.path.exists(output))

        self.generate(output)

        self.assertEqual(sorted(os.listdir(output)), sorted(SITE_FILES))
        for name in SITE_FILES:
            with open(os.path.join(output, name), "rb") as written, \
                    open(os.path.join(GOLDEN_SITE, name), "rb") as golden:
                self.assertEqual(written.read(), golden.read(), "%s differs from the golden default site" % name)
        page = read_text(os.path.join(output, "index.html"))
        self.assertTrue(page.startswith(PAGE_HEAD), page[:400])
        self.assertIn("<div id=\"navi\">\n<ul id=\"menu\">\n<li><div id=\"top\"><a href=\"index.html\">Home</a></div>"
                      "\n\t<ul>\n\t\t<li><a href=\"news.html\">News</a>", page)
        for entry in ("<a href=\"menus.html\">CSS Menus</a>", "<a href=\"procontra.html\">Pro & Con</a>",
                      "<a href=\"http://orrelis.example.org/\">Orrelis Homepage</a>"):
            self.assertIn(entry, page)
        self.assertIn(DUMMY_TEXT_START, page)
        self.assertTrue(page.endswith("</body>\n</html>\n"), page[-100:])

        sheet = read_text(os.path.join(output, "menu.css"))
        self.assertTrue(sheet.startswith("/* CSS generated with Orrelis by Corvath */\n"), sheet[:100])
        for rule in ("filter:Alpha(opacity=90);", "text-align:center;", "display:block;width:120px;",
                     "font-size:12px;", "font-family:verdana,serif;", "url(hover_bg.png)"):
            self.assertIn(rule, sheet)
        self.assertNotIn("#content {margin-left:", sheet)

        # The page calls initMenu() and hideload(); dynMenu.js relies on the global "browser"
        # that browserdetect.js creates.
        menu_script = read_text(os.path.join(output, "dynMenu.js"))
        detect_script = read_text(os.path.join(output, "browserdetect.js"))
        for script in (menu_script, detect_script):
            self.assertTrue(script.startswith("/* JavaScript generated with Orrelis by Corvath */\n"), script[:100])
        self.assertIn("onload=\"initMenu(); hideload(); \"", page)
        for function in ("function initMenu()", "function hideload ()", "browser.isDOM1"):
            self.assertIn(function, menu_script)
        self.assertTrue(detect_script.endswith("var browser = new BrowserDetectLite();\n"), detect_script[-100:])
        for name in ("link_bg.jpg", "hover_bg.jpg"):
            self.assert_image(os.path.join(output, name), None)
        for name in ("link_bg.png", "hover_bg.png"):
            # The alpha channel is twice the transparency of 90 %.
            self.assert_image(os.path.join(output, name), 180)

        link = self.program.control("link", "View generated Menu")
        scroll_into_view(link, self.program.section_pane())
        mouse_click(link)
        self.assertEqual(self.sandbox.arguments(HTML_RECORDER), [os.path.join(output, "index.html")])


class EditAndGenerateTest(OrrelisTestCase):

    def set_spin(self, label, value):
        """Types a value into the spin button above `label` and leaves it with Tab, which makes
        the spin button take the typed text."""
        spin = self.program.control_above_label(label, "spin button")
        scroll_into_view(spin, self.program.section_pane())
        self.program.focus()
        spin.grabFocus()
        wait_until(lambda: spin.getState().contains(pyatspi.STATE_FOCUSED),
                   "the spin button above %r to have the focus" % label, 5)
        press("ctrl+a")
        type_text(str(value))
        press("Tab")
        wait_until(lambda: spin.value == value, "the spin button above %r to read %d" % (label, value), 5)

    def test_every_change_in_the_window_reaches_the_generated_site(self):
        program = self.program

        program.select_line("Company|company.html")
        program.press_button("Add Subitem")
        program.answer_text_dialog("Item Title", "New Subitem", "Careers")
        program.answer_text_dialog("Item Link", "index.html", "careers.html")

        program.select_line("+News|news.html")
        program.press_button("Edit")
        program.answer_text_dialog("Item Title", "News", "Press")
        program.answer_text_dialog("Item Link", "news.html", "press.html")

        program.select_line("+Future|future.html")
        program.press_button("Delete")
        wait_until(lambda: "+Future|future.html" not in program.item_lines(), "the deleted line to go")

        lines = program.item_lines()
        company = lines.index("Company|company.html")
        self.assertEqual(lines[company + 1], "+Careers|careers.html")
        self.assertEqual(lines[1], "+Press|press.html")
        self.assertNotIn("+News|news.html", lines)
        self.assertEqual(len(lines), 23)

        self.set_spin("Transparency (%)", 40)
        self.set_spin("Menu Item Width (px)", 155)

        # The text alignment: open the choice with the mouse and pick "Right" from its list.
        choice = program.control("combo box", "Text Align")
        scroll_into_view(choice, program.section_pane())
        mouse_click(choice)
        right = wait_until(
            lambda: choice.findChild(lambda n: n.roleName == "menu item" and n.name == "Right"
                                     and n.getState().contains(pyatspi.STATE_SHOWING),
                                     retry=False),
            "the choice's list to open")
        mouse_click(right)
        wait_until(lambda: not right.getState().contains(pyatspi.STATE_SHOWING), "the choice's list to close")

        vertically = program.control("radio button", "Vertically")
        scroll_into_view(vertically, program.section_pane())
        mouse_click(vertically)
        wait_until(lambda: vertically.getState().contains(pyatspi.STATE_CHECKED),
                   "Vertically to be chosen")

        dummy = program.control("check box", "Dummy Text")
        scroll_into_view(dummy, program.section_pane())
        mouse_click(dummy)
        wait_until(lambda: not dummy.getState().contains(pyatspi.STATE_CHECKED),
                   "Dummy Text to be unchecked")

        output = os.path.join(self.work, "Second Site")
        field = program.control_below_label("Output Directory", "text")
        scroll_into_view(field, program.section_pane())
        mouse_click(field)
        press("ctrl+a")
        type_text(output)
        wait_until(lambda: field.text == output, "the output directory field to hold the typed folder")

        self.generate(output)
        self.assertFalse(os.path.exists(os.path.join(self.work, "Output")))

        page = read_text(os.path.join(output, "index.html"))
        self.assertIn("<li><div id=\"top\"><a href=\"company.html\">Company</a></div>\n\t<ul>\n"
                      "\t\t<li><a href=\"careers.html\">Careers</a></li>\n"
                      "\t\t<li><a href=\"aboutcompany.html\">About</a>", page)
        self.assertIn("\n\t<ul>\n\t\t<li><a href=\"press.html\">Press</a></li>", page)
        self.assertNotIn("news.html", page)
        self.assertNotIn("future.html", page)
        self.assertNotIn("Lorem ipsum", page)
        self.assertNotIn("<div id=\"content\">", page)

        sheet = read_text(os.path.join(output, "menu.css"))
        for rule in ("filter:Alpha(opacity=40);", "text-align:right;", "display:block;width:155px;",
                     "#navi {display:none;float:left;width:185px;}",
                     "#content {margin-left:215px;width:450px;}"):
            self.assertIn(rule, sheet)
        self.assertNotIn("text-align:center", sheet)
        for name in ("link_bg.png", "hover_bg.png"):
            self.assert_image(os.path.join(output, name), 80)


class DeletedWorkingFolderTest(OrrelisTestCase):
    """Started in a folder that was deleted, the program has no output folder to offer: an
    "Output" folder below a working folder it cannot read would be one in the root."""

    # No box about the folder comes before the main window.
    program_options = {"working_directory_deleted": True}

    def test_the_output_field_starts_empty_and_generate_writes_nothing(self):
        program = self.program
        self.assertFalse(os.path.exists(self.work))
        self.assertIsNone(program._alert(), "no message box at start")
        field = program.control_below_label("Output Directory", "text")
        self.assertEqual(field.text, "")

        root_before = sorted(os.listdir("/"))
        program.focus()
        press("alt+g")
        wait_until(lambda: self.log_text() != "", "the run's line in the log box")
        self.assertEqual(self.log_text(), "Nothing has been generated: no output directory is given.\n")
        self.assertEqual(sorted(os.listdir("/")), root_before)
        self.assertFalse(os.path.exists(self.work))


class HelpAboutExitTest(OrrelisTestCase):

    def test_help_key_about_box_and_exit_key(self):
        program = self.program
        with open(os.path.join(self.work, "Orrelis-help.chm"), "w") as help_file:
            help_file.write("help")
        program.focus()
        press("F1")
        self.assertEqual(self.sandbox.arguments(HELP_RECORDER),
                         [os.path.join(self.work, "Orrelis-help.chm")])

        program.focus()
        press("alt+i")
        about = wait_until(
            lambda: program.frame.findChild(
                lambda n: n.roleName == "menu item" and n.name == "About..."
                and n.getState().contains(pyatspi.STATE_SHOWING), retry=False),
            "the Info menu to open")
        mouse_click(about)
        box = program.dialog("About this cool tool")
        mouse_click(program.control("push button", "OK", box))
        program.dialog_closed("About this cool tool")

        program.focus()
        press("alt+x")
        self.assertEqual(program.wait_for_exit(10), 0)


class ScreenReaderAndKeyboardTest(OrrelisTestCase):
    """What a screen reader hears for each control, and the window used from the keyboard."""

    def test_each_control_is_named_by_its_own_label(self):
        program = self.program
        # role, the name a screen reader reads, the label it is labelled by (None: none)
        expected = [
            ("spin button", "Transparency (%)", "Transparency (%)"),
            ("spin button", "Menu Item Width (px)", "Menu Item Width (px)"),
            ("spin button", "Font Size (px)", "Font Size (px)"),
            ("text", "Font Family", "Font Family"),
            ("combo box", "Text Align", "Text Align"),
            ("text", "Output Directory", "Output Directory"),
            ("table", "Menu items", None),
            ("text", "Log", None),
            ("push button", "Choose the output directory", None),
            ("check box", "Dummy Text", None),
            ("link", "View generated Menu", None),
            ("toggle button", "CSS-Styling", None),
            ("toggle button", "Menu-Items", None),
            ("toggle button", "Generate...", None),
        ]
        for role, name, label in expected:
            with self.subTest(control=name):
                node = program.control(role, name)
                labels = [target.name for relation in node.getRelationSet()
                          if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY
                          for target in (relation.getTarget(i) for i in range(relation.getNTargets()))]
                self.assertEqual(labels, [label] if label else [])
        log = program.log_box()
        self.assertFalse(log.getState().contains(pyatspi.STATE_EDITABLE), "the log box is read-only")

    def test_tab_reaches_the_titles_and_the_link_and_keys_fold_and_open(self):
        program = self.program
        styling = program.control("toggle button", "CSS-Styling")
        program.focus()
        styling.grabFocus()
        wait_until(lambda: styling.getState().contains(pyatspi.STATE_FOCUSED), "the first title to have the focus")
        reached = []
        previous = ("toggle button", "CSS-Styling")

        def moved_on():
            node = program.focused()
            if node is None:
                return None
            seen = (node.roleName, node.name)
            return seen if seen != previous else None

        for _ in range(60):
            press("Tab")
            # The choice hands the focus to a button inside it that is not on the bus; the bus
            # may also report a focus change a moment late.
            try:
                previous = wait_until(moved_on, "the focus to move on", 3)
            except Timeout:
                reached.append(("inside a control", ""))
                continue
            if previous == ("toggle button", "CSS-Styling"):
                break
            reached.append(previous)
        # The log box is a stop too, read-only, so its lines can be read from the keyboard.
        for stop in (("toggle button", "Menu-Items"), ("toggle button", "Generate..."),
                     ("link", "View generated Menu"), ("push button", "Generate"), ("text", "Log")):
            self.assertIn(stop, reached)

        items = program.control("toggle button", "Menu-Items")
        add_item = program.control("push button", "Add Item")
        items.grabFocus()
        wait_until(lambda: items.getState().contains(pyatspi.STATE_FOCUSED), "the Menu-Items title to have the focus")
        self.assertTrue(items.getState().contains(pyatspi.STATE_EXPANDABLE))
        self.assertTrue(items.getState().contains(pyatspi.STATE_EXPANDED))
        press("space")
        wait_until(lambda: not items.getState().contains(pyatspi.STATE_CHECKED), "Space to fold Menu-Items")
        self.assertFalse(items.getState().contains(pyatspi.STATE_EXPANDED))
        wait_until(lambda: not add_item.getState().contains(pyatspi.STATE_SHOWING), "the folded panel to hide")
        press("Return")
        wait_until(lambda: items.getState().contains(pyatspi.STATE_CHECKED), "Enter to unfold Menu-Items")
        self.assertTrue(items.getState().contains(pyatspi.STATE_EXPANDED))
        wait_until(lambda: add_item.getState().contains(pyatspi.STATE_SHOWING), "the panel to show again")

        link = program.control("link", "View generated Menu")
        scroll_into_view(link, program.section_pane())
        link.grabFocus()
        wait_until(lambda: link.getState().contains(pyatspi.STATE_FOCUSED), "the link to have the focus")
        press("Return")
        self.assertEqual(self.sandbox.arguments(HTML_RECORDER), [os.path.join(self.work, "Output", "index.html")])


class AssistiveTechnologyTest(OrrelisTestCase):
    """What a screen reader gets beyond the names: roles, states and descriptions."""

    def test_choices_are_focusable_and_named(self):
        for name in ("Text Align", "Page Style"):
            with self.subTest(choice=name):
                choice = self.program.control("combo box", name)
                self.assertTrue(choice.getState().contains(pyatspi.STATE_FOCUSABLE))

    def test_the_item_dialogs_and_the_about_box_are_dialogs(self):
        program = self.program
        program.select_line("Home|index.html")
        program.press_button("Add Item")
        for caption, field_name in (("Item Title", "Title"), ("Item Link", "Link")):
            dialog = program.dialog(caption)
            self.assertEqual(dialog.roleName, "dialog", caption)
            fields = [node for node in dialog.findChildren(lambda n: n.roleName == "text")]
            self.assertEqual([field.name for field in fields], [field_name])
            mouse_click(program.control("push button", "OK", dialog))
            program.dialog_closed(caption)
        wait_until(lambda: "New Item|index.html" in program.item_lines(), "the added line")

        program.focus()
        press("alt+F1")
        box = program.dialog("About this cool tool")
        self.assertEqual(box.roleName, "dialog")
        mouse_click(program.control("push button", "OK", box))
        program.dialog_closed("About this cool tool")

    def test_each_colour_button_says_its_colour_or_not_set_beside_its_tooltip(self):
        # The colours a new window starts with: two chosen, three never chosen.
        for name, colour in (("Menu Colour", "#B0C4DE"), ("OnMouseOver Colour", "#FFD68C"),
                             ("Background Colour", "not set"), ("Font Colour", "not set"),
                             ("Border Colour", "not set")):
            with self.subTest(button=name):
                button = self.program.control("push button", name)
                self.assertTrue(button.description.startswith(colour + ". "), button.description)
                # The tooltip's words follow: what the colour is for and what it takes.
                self.assertIn("#RRGGBB", button.description)
                self.assertTrue(button.getState().contains(pyatspi.STATE_HAS_TOOLTIP))

    def test_the_selected_row_says_its_title_link_and_level_after_a_move(self):
        program = self.program
        program.select_line("+Contact|contact.html")
        cell = program.control("table cell", "+Contact|contact.html", program.item_list())
        wait_until(lambda: cell.description == "title Contact, link contact.html, level 2",
                   "the selected row's description", 5)
        program.focus()
        press("alt+Up")
        # The row moved above the Articles sub-tree; what is heard is what is seen.
        wait_until(lambda: program.item_lines()[2] == "+Contact|contact.html", "the row to move up")
        moved = wait_until(
            lambda: [node for node in program.item_list().children
                     if node.roleName == "table cell" and node.name == "+Contact|contact.html"
                     and node.getState().contains(pyatspi.STATE_SELECTED)],
            "the moved row, selected")[0]
        wait_until(lambda: moved.description == "title Contact, link contact.html, level 2",
                   "the moved row's description", 5)
        others = [node.description for node in program.item_list().children
                  if node.roleName == "table cell" and node.name != "+Contact|contact.html"]
        self.assertEqual(set(others) - {""}, set())

    def test_the_result_bar_says_where_the_site_went(self):
        output = os.path.join(self.work, "Output")
        program = self.program
        program.press_button("Generate")
        label = program.control("label", "Site written to %s." % output)
        self.assertTrue(label.getState().contains(pyatspi.STATE_SHOWING))
        self.assertTrue(os.path.exists(os.path.join(output, "index.html")))


class StartWithASiteTest(OrrelisTestCase):
    """A folder given on the command line is opened as a site, as the desktop entry does."""

    def setUp(self):
        self.site = tempfile.mkdtemp(prefix="orrelis-e2e-site-")
        self.addCleanup(shutil.rmtree, self.site, True)
        generate = os.path.join(os.path.dirname(EXECUTABLE), "..", "cli", "orrelis-generate")
        subprocess.run([generate, "-q", "-o", self.site, "--item-width", "210", "-"], check=True,
                       input=b"Bakery|index.html\n+Bread|bread.html\n")
        self.program_options = {"arguments": [self.site]}
        super().setUp()

    def test_the_folder_argument_opens_the_site(self):
        program = self.program
        wait_until(lambda: program.item_lines() == ["Bakery|index.html", "+Bread|bread.html"],
                   "the site's entries in the list")
        self.assertEqual(program.control_below_label("Output Directory", "text").text, self.site)
        self.assertEqual(program.control("spin button", "Menu Item Width (px)").value, 210)


if __name__ == "__main__":
    unittest.main(verbosity=2)
