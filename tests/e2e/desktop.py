"""Drives the built orrelis program from outside, as a person at the desktop would.

The program is found on the accessibility bus (dogtail / AT-SPI) by the labels of its controls;
keys are pressed and text is typed with xdotool on the X server. Every wait polls a condition
with a time limit instead of sleeping for a fixed time.
"""

import os
import re
import shutil
import stat
import subprocess
import tempfile
import time

from dogtail import config

# dogtail's defaults pause a second after every action and retry searches for ten seconds;
# the waits below poll for what they need instead.
config.config.actionDelay = 0.05
config.config.defaultDelay = 0.05
config.config.typingDelay = 0.02
config.config.searchBackoffDuration = 0.1
config.config.searchCutoffCount = 30
config.config.searchShowingOnly = False
config.config.logDebugToFile = False
config.config.logDebugToStdOut = False

import dogtail.tree  # noqa: E402  (reads the configuration above on import)
import pyatspi  # noqa: E402

PROGRAM_TITLE = "Orrelis " + os.environ["ORRELIS_VERSION"]
SITE_FILES = ["browserdetect.js", "dynMenu.js", "index.html", "menu.css",
              "link_bg.jpg", "link_bg.png", "hover_bg.jpg", "hover_bg.png"]


class Timeout(AssertionError):
    pass


def wait_until(condition, what, timeout=10.0, interval=0.05):
    """Polls `condition` until it returns a true value, which is returned; fails after `timeout`
    seconds with a message naming `what`. Exceptions from the condition count as "not yet"
    (accessible objects come and go while windows are built)."""
    deadline = time.monotonic() + timeout
    last_error = None
    while True:
        try:
            value = condition()
            if value:
                return value
        except Exception as error:  # noqa: BLE001 - AT-SPI raises many kinds while windows change
            last_error = error
        if time.monotonic() >= deadline:
            detail = " (last error: %r)" % (last_error,) if last_error else ""
            raise Timeout("timed out after %.1f s waiting for %s%s" % (timeout, what, detail))
        time.sleep(interval)


def xdotool(*arguments):
    """Runs xdotool and returns what it printed."""
    return subprocess.run(["xdotool"] + [str(a) for a in arguments], check=True,
                          capture_output=True, text=True, timeout=20).stdout


def press(*keys):
    """Presses keys (xdotool names such as "alt+x", "F1", "Tab") on whatever has the focus."""
    for key in keys:
        xdotool("key", "--clearmodifiers", key)


def type_text(text):
    xdotool("type", "--clearmodifiers", "--delay", "15", text)


class HandlerSandbox:
    """A lower-case temporary data folder with recording programs registered as the desktop's
    handlers for MIME types. The toolkit lower-cases the whole Exec line, so the folder and the
    recorders are lower case. The system's MIME database and icons are linked in, because the
    toolkit maps extensions to types from the MIME database of the data folders, and GTK finds
    its icons there too."""

    def __init__(self):
        self.folder = tempfile.mkdtemp(prefix="orrelis-e2e-handlers-", dir="/tmp")
        if self.folder != self.folder.lower():
            raise AssertionError("the handler folder %r is not lower case" % self.folder)
        os.mkdir(os.path.join(self.folder, "applications"))
        os.mkdir(os.path.join(self.folder, "records"))
        os.symlink("/usr/share/mime", os.path.join(self.folder, "mime"))
        os.symlink("/usr/share/icons", os.path.join(self.folder, "icons"))

    def register(self, name, mime_type):
        """Registers the recorder `name` for `mime_type`; it writes its arguments, one a line."""
        script = os.path.join(self.folder, name + ".sh")
        record = self.record_path(name)
        with open(script, "w") as out:
            out.write("#!/bin/sh\n"
                      "record='%s'\n"
                      "{ for a in \"$@\"; do printf '%%s\\n' \"$a\"; done; } > \"$record.part\"\n"
                      "mv \"$record.part\" \"$record\"\n" % record)
        os.chmod(script, stat.S_IRWXU | stat.S_IRGRP | stat.S_IXGRP | stat.S_IROTH | stat.S_IXOTH)
        with open(os.path.join(self.folder, "applications", name + ".desktop"), "w") as out:
            out.write("[Desktop Entry]\nType=Application\nName=%s\nExec=%s %%u\nMimeType=%s;\n"
                      % (name, script, mime_type))

    def record_path(self, name):
        return os.path.join(self.folder, "records", name + ".txt")

    def arguments(self, name, timeout=10.0):
        """The arguments the recorder was started with, once it has run."""
        wait_until(lambda: os.path.exists(self.record_path(name)),
                   "the %s handler to be started" % name, timeout)
        with open(self.record_path(name)) as record:
            return record.read().splitlines()

    def environment(self):
        return {"HOME": self.folder, "XDG_DATA_HOME": self.folder, "XDG_DATA_DIRS": self.folder}

    def remove(self):
        shutil.rmtree(self.folder, ignore_errors=True)


class Program:
    """The orrelis executable started in its own temporary working folder, with its window and
    its accessible application object."""

    def __init__(self, executable, sandbox, arguments=(), working_directory_deleted=False,
                 startup_alert=None):
        """`startup_alert`: the start of the message of an alert box that the program shows
        before its main window; it is closed with its OK button."""
        # Capitals in the working folder: the page and help paths must reach the handlers with
        # their case kept, although the toolkit lower-cases the handler's command line.
        self.working_directory = tempfile.mkdtemp(prefix="Orrelis-E2E-Work-")
        environment = dict(os.environ)
        environment.update(sandbox.environment())
        # The toolkit bridge that puts GTK's controls on the accessibility bus.
        environment.update({"GTK_MODULES": "gail:atk-bridge", "NO_AT_BRIDGE": "0"})
        command = [executable] + list(arguments)
        if working_directory_deleted:
            # A shell removes the folder it stands in and then becomes the program (same
            # process id), which so starts in a working directory that no longer exists.
            command = ["/bin/sh", "-c", 'rmdir -- "$1" && shift && exec "$@"', "sh",
                       self.working_directory] + command
        self.process = subprocess.Popen(command, cwd=self.working_directory,
                                        env=environment, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        try:
            if startup_alert is not None:
                # The alert box comes first, and its X window has the program's title too.
                self.app = wait_until(self._find_application, "the program on the accessibility bus", 20)
                self.close_alert(startup_alert)
            self.window_id = wait_until(self._find_window, "the main window to be shown", 20)
            self.app = wait_until(self._find_application, "the program on the accessibility bus", 20)
            self.frame = wait_until(
                lambda: self.app.findChild(lambda n: n.roleName == "frame" and n.name == PROGRAM_TITLE,
                                           recursive=False, retry=False, requireResult=False),
                "the main frame on the accessibility bus")
        except BaseException:
            self.stop()
            raise

    def _find_window(self):
        if self.process.poll() is not None:
            raise AssertionError("the program ended with %s before it showed a window"
                                 % self.process.returncode)
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.process.pid),
                                "--name", "^Orrelis 0\\.1\\.4$"], capture_output=True, text=True)
        ids = found.stdout.split()
        return ids[0] if ids else None

    def _find_application(self):
        for app in dogtail.tree.root.children:
            try:
                if app.get_process_id() == self.process.pid:
                    return app
            except Exception:  # noqa: BLE001 - an application that just went away
                continue
        return None

    def _alert(self):
        return self.app.findChild(lambda n: n.roleName == "alert", recursive=False, retry=False,
                                  requireResult=False)

    def close_alert(self, message_start):
        """Waits for an alert box whose message starts with `message_start` and closes it with
        its OK button."""
        alert = wait_until(self._alert, "an alert box")
        wait_until(lambda: alert.findChild(lambda n: n.roleName == "label" and n.name.startswith(message_start),
                                           retry=False, requireResult=False),
                   "the alert box to say %r" % message_start, 5)
        mouse_click(self.control("push button", "OK", alert))
        wait_until(lambda: self._alert() is None, "the alert box to close")

    def focus(self):
        """Gives the main window the keyboard focus: without a window manager the focus follows
        the pointer, so the pointer goes over the window first."""
        xdotool("mousemove", "--window", self.window_id, 60, 10)
        xdotool("windowfocus", "--sync", self.window_id)
        wait_until(lambda: xdotool("getwindowfocus").strip() == self.window_id,
                   "the main window to have the keyboard focus", 5)

    def wait_for_exit(self, timeout=10.0):
        try:
            return self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            raise Timeout("the program did not end within %.1f s" % timeout)

    def stop(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait(10)
        shutil.rmtree(self.working_directory, ignore_errors=True)

    # Finding controls by what a person reads on the screen.

    def control(self, role, name, root=None):
        root = root or self.frame
        return wait_until(
            lambda: root.findChild(lambda n: n.roleName == role and n.name == name,
                                   retry=False, requireResult=False),
            "%s %r" % (role, name))

    def control_above_label(self, label, role):
        """The control of `role` that stands directly above the static text `label`: the spin
        buttons and text fields have no name of their own, their label stands below them."""
        label_node = self.control("label", label)
        siblings = label_node.parent.children
        control = siblings[label_node.indexInParent - 1]
        if control.roleName != role:
            raise AssertionError("above %r stands a %s, not a %s" % (label, control.roleName, role))
        return control

    def control_below_label(self, label, role):
        """The control of `role` that stands directly below the static text `label` (the output
        directory field stands below its label)."""
        label_node = self.control("label", label)
        control = label_node.parent.children[label_node.indexInParent + 1]
        if control.roleName != role:
            raise AssertionError("below %r stands a %s, not a %s" % (label, control.roleName, role))
        return control

    def section_pane(self):
        """The scrolled container that holds the three sections of the settings."""
        return self.control("scroll pane", "")

    def log_box(self):
        """The multi-line log text field below the "View generated Menu" link."""
        return self.control("text", "Log")

    def item_list(self):
        return self.control("table", "Menu items")

    def focused(self):
        """The control that has the keyboard focus, or None. Walked by hand: a node that goes
        away while it is asked would end a search by predicate."""
        def walk(node):
            try:
                if node.getState().contains(pyatspi.STATE_FOCUSED):
                    return node
                children = list(node.children)
            except Exception:  # noqa: BLE001 - a node that just went away
                return None
            for child in children:
                found = walk(child)
                if found is not None:
                    return found
            return None
        return walk(self.frame)

    def item_lines(self):
        return [cell.name for cell in self.item_list().children if cell.roleName == "table cell"]

    def press_button(self, label):
        """Scrolls the button into view and clicks it with the mouse. A real click, not the
        accessible "click" action: GTK runs that action inside the accessibility call, and a
        modal dialog opened from there would block the accessibility bus until it closed."""
        button = self.control("push button", label)
        scroll_into_view(button, self.section_pane())
        mouse_click(button)

    def select_line(self, line):
        """Clicks the line in the item list, scrolling the settings and the list as needed."""
        table = self.item_list()
        list_pane = table.parent
        scroll_into_view(list_pane, self.section_pane())
        cell = self.control("table cell", line, table)
        scroll_into_view(cell, list_pane, list_pane.extents[2] // 2, self._row_direction,
                         lambda: self._rows_on_view(table, list_pane))
        mouse_click(cell, list_pane)
        wait_until(lambda: cell.getState().contains(pyatspi.STATE_SELECTED),
                   "the line %r to be selected" % line, 5)

    @staticmethod
    def _rows_on_view(table, list_pane):
        """The positions of the list's rows that stand wholly in its view (a row out of view
        has no position at all)."""
        return [cell.indexInParent for cell in table.children
                if cell.roleName == "table cell" and cell.extents[1] > -(1 << 30) and inside(cell, list_pane)]

    @classmethod
    def _row_direction(cls, cell, list_pane):
        """The rows on view tell whether the wanted row lies above or below them."""
        shown = cls._rows_on_view(cell.parent, list_pane)
        if not shown:
            return None
        return 5 if cell.indexInParent > max(shown) else 4

    def dialog(self, title, timeout=10.0):
        """A top-level window of the program (dialog or frame) with this title."""
        return wait_until(
            lambda: self.app.findChild(lambda n: n.name == title and n.roleName in ("dialog", "frame"),
                                       recursive=False, retry=False, requireResult=False),
            "the window %r" % title, timeout)

    def focus_window_titled(self, title):
        """Gives the keyboard focus to the program's visible X window with this title."""
        pattern = "^%s$" % re.escape(title)
        window = wait_until(
            lambda: xdotool("search", "--onlyvisible", "--pid", self.process.pid, "--name", pattern).split(),
            "an X window titled %r" % title)[0]
        x, y = [int(v) for v in re.findall(r"Position: (\d+),(\d+)", xdotool("getwindowgeometry", window))[0]]
        move_pointer(x + 5, y + 5)
        xdotool("windowfocus", "--sync", window)
        return window

    def answer_text_dialog(self, caption, expected_default, text):
        """Waits for the text-entry dialog with this caption, checks the text it offers,
        replaces it by typing and confirms with OK."""
        dialog = self.dialog(caption)
        field = wait_until(lambda: dialog.findChild(lambda n: n.roleName == "text", retry=False),
                           "the text field of %r" % caption)
        if field.text != expected_default:
            raise AssertionError("%r offers %r, expected %r" % (caption, field.text, expected_default))
        self.focus_window_titled(caption)
        press("ctrl+a")
        type_text(text)
        wait_until(lambda: field.text == text, "%r to hold the typed %r" % (caption, text), 5)
        mouse_click(self.control("push button", "OK", dialog))
        self.dialog_closed(caption)

    def dialog_closed(self, title, timeout=10.0):
        wait_until(
            lambda: self.app.findChild(lambda n: n.name == title and n.roleName in ("dialog", "frame"),
                                       recursive=False, retry=False, requireResult=False) is None,
            "the window %r to close" % title, timeout)


def move_pointer(x, y):
    """Moves the mouse pointer and waits until the X server has it there ("--sync" would wait
    forever when the pointer already stands on the spot)."""
    x, y = int(x), int(y)
    xdotool("mousemove", x, y)
    wait_until(lambda: xdotool("getmouselocation", "--shell").startswith("X=%d\nY=%d\n" % (x, y)),
               "the pointer to reach (%d, %d)" % (x, y), 5, 0.02)


def centre(node):
    x, y, width, height = node.extents
    return x + width // 2, y + height // 2


def inside(node, viewport):
    """Whether the node's whole height lies inside the viewport (the panes scroll vertically)."""
    y, height = node.extents[1], node.extents[3]
    vy, vheight = viewport.extents[1], viewport.extents[3]
    return vy <= y and y + height <= vy + vheight


def scroll_into_view(node, viewport, pointer_x_offset=4, direction=None, progress=None):
    """Turns the mouse wheel over `viewport` (a scrolled pane) until `node` lies wholly inside
    it. The pointer stands `pointer_x_offset` pixels inside the pane's left edge, in the margin
    where no child control would take the wheel for itself. `direction(node, viewport)` gives
    the wheel button (4 up, 5 down) for nodes whose position is unknown while they are out of
    view; by default the node's extents tell. `progress()` returns something that changes when
    the pane has scrolled; by default the extents of node and pane."""
    progress = progress or (lambda: (node.extents, viewport.extents))
    for _ in range(200):
        if inside(node, viewport):
            return
        button = direction(node, viewport) if direction else None
        if button is None:
            y, height = node.extents[1], node.extents[3]
            vy, vheight = viewport.extents[1], viewport.extents[3]
            button = 5 if y + height > vy + vheight else 4
        vx, vy, _, vheight = viewport.extents
        move_pointer(vx + pointer_x_offset, vy + vheight // 2)
        before = progress()
        xdotool("click", button)
        try:
            wait_until(lambda: progress() != before, "the pane to scroll", 1, 0.02)
        except Timeout:
            break
    if not inside(node, viewport):
        raise AssertionError("could not scroll %s %r into view (at %s, pane %s)"
                             % (node.roleName, node.name, node.extents, viewport.extents))


def mouse_click(node, viewport=None):
    """A real left click in the middle of the control, which must be on screen; with a
    viewport, in the middle of the part of the control that the viewport shows."""
    x, y = centre(node)
    if viewport is not None:
        left = max(node.extents[0], viewport.extents[0])
        right = min(node.extents[0] + node.extents[2], viewport.extents[0] + viewport.extents[2])
        x = (left + right) // 2
    move_pointer(x, y)
    xdotool("click", 1)
