#!/usr/bin/env python3
"""Drives the built application through AT-SPI, as a screen reader would.

Started by CTest inside xvfb-run and dbus-run-session, so the application, the accessibility
bus and this driver share a private display and session bus. It starts the application on a
throwaway profile, walks the accessible tree of the start page and fails on any showing
interactive node without a name, checks the main window's role and title, and checks that the
navigation pane and the Light/Dark switch expose their current choice as checked states.

Exit codes: 0 passed, 1 failed, 77 skipped (the CTest skip code; never used when CI is set).
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

SKIP = 77
APP_TITLE = "Reelvault Youtube Downloader"


def give_up(reason):
    """A missing prerequisite: a skip on a developer's machine, a failure in CI."""
    if os.environ.get("CI"):
        print(f"FAIL: cannot run the accessibility driver: {reason}")
        sys.exit(1)
    print(f"SKIP: accessibility driver not run: {reason}")
    sys.exit(SKIP)


try:
    import pyatspi
except ImportError as error:  # python3-pyatspi / gir1.2-atspi-2.0 not installed
    give_up(f"pyatspi cannot be imported ({error}); install python3-pyatspi gir1.2-atspi-2.0")

if not os.environ.get("DISPLAY"):
    give_up("no X display (run under xvfb-run)")
if not os.environ.get("DBUS_SESSION_BUS_ADDRESS"):
    give_up("no session bus (run under dbus-run-session)")

INTERACTIVE_ROLES = {
    pyatspi.ROLE_PUSH_BUTTON,
    pyatspi.ROLE_TOGGLE_BUTTON,
    pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_RADIO_BUTTON,
    pyatspi.ROLE_TEXT,
    pyatspi.ROLE_ENTRY,
    pyatspi.ROLE_PASSWORD_TEXT,
    pyatspi.ROLE_COMBO_BOX,
    pyatspi.ROLE_SLIDER,
    pyatspi.ROLE_SPIN_BUTTON,
    pyatspi.ROLE_SCROLL_BAR,
    pyatspi.ROLE_MENU_ITEM,
    pyatspi.ROLE_CHECK_MENU_ITEM,
    pyatspi.ROLE_RADIO_MENU_ITEM,
    pyatspi.ROLE_PAGE_TAB,
    pyatspi.ROLE_LINK,
}
# Nodes of these roles count as interactive when they offer an action (a list item or cell the
# user can activate).
ACTIONABLE_ROLES = {
    pyatspi.ROLE_LIST_ITEM,
    pyatspi.ROLE_TABLE_CELL,
    pyatspi.ROLE_TREE_ITEM,
    pyatspi.ROLE_ICON,
}


def states(node):
    return node.getState()


def showing(node):
    s = states(node)
    return s.contains(pyatspi.STATE_SHOWING) and s.contains(pyatspi.STATE_VISIBLE)


def has_action(node):
    try:
        return node.queryAction().nActions > 0
    except NotImplementedError:
        return False


def is_interactive(node):
    role = node.getRole()
    if role in INTERACTIVE_ROLES:
        return True
    return role in ACTIONABLE_ROLES and has_action(node)


def walk(node, depth=0):
    """Every showing node under `node` (itself included), depth first in tree order."""
    if node is None or depth > 60:
        return
    if depth and not showing(node):
        return
    yield node
    for i in range(node.childCount):
        try:
            child = node.getChildAtIndex(i)
        except Exception:  # a node that vanished while walking
            continue
        yield from walk(child, depth + 1)


def describe(node):
    return f"{node.getRoleName()} '{node.name}'"


def path_of(node):
    parts = []
    while node is not None and node.getRole() != pyatspi.ROLE_APPLICATION:
        parts.append(describe(node))
        node = node.parent
    return " < ".join(parts)


def find_app(pid, timeout):
    desktop = pyatspi.Registry.getDesktop(0)
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            try:
                if app is not None and app.get_process_id() == pid:
                    return app
            except Exception:
                continue
        time.sleep(0.25)
    return None


def wait_for(predicate, timeout, what):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = predicate()
        if value:
            return value
        time.sleep(0.2)
    raise AssertionError(f"timed out waiting for {what}")


class Driver:
    def __init__(self, app):
        self.app = app
        self.failures = []

    def check(self, ok, message):
        if not ok:
            self.failures.append(message)
            print(f"  FAIL: {message}")

    def main_window(self):
        for i in range(self.app.childCount):
            child = self.app.getChildAtIndex(i)
            if child is not None and showing(child) and child.name == APP_TITLE:
                return child
        # Before its role and name are right the window may be an unnamed filler: take the
        # largest showing top-level node, so that the checks below can say what is wrong.
        tops = [self.app.getChildAtIndex(i) for i in range(self.app.childCount)]
        tops = [t for t in tops if t is not None and showing(t)]
        return max(tops, key=lambda t: t.childCount, default=None)

    def nodes(self):
        window = self.main_window()
        return list(walk(window)) if window else []

    def find(self, role, name):
        return [n for n in self.nodes() if n.getRole() == role and n.name == name]

    def check_window(self):
        window = self.main_window()
        self.check(window is not None, "no showing top-level node")
        if window is None:
            return
        self.check(window.name == APP_TITLE,
                   f"the main window is named '{window.name}', not '{APP_TITLE}'")
        self.check(window.getRole() in (pyatspi.ROLE_FRAME, pyatspi.ROLE_WINDOW),
                   f"the main window is a {window.getRoleName()}, not a frame")

    def check_names(self, page):
        interactive = [n for n in self.nodes() if is_interactive(n)]
        unnamed = [n for n in interactive if not (n.name or "").strip()]
        print(f"{page}: {len(interactive)} interactive nodes, {len(unnamed)} unnamed")
        for node in interactive:
            print(f"    {describe(node)}")
        for node in unnamed:
            self.check(False, f"{page}: unnamed {path_of(node)}")
        return interactive

    def choosable(self, node):
        """A radio button, or a button that says it can be checked."""
        return node.getRole() == pyatspi.ROLE_RADIO_BUTTON or (
            node.getRole() in (pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON,
                               pyatspi.ROLE_CHECK_BOX)
            and states(node).contains(pyatspi.STATE_CHECKABLE))

    def checked(self, node):
        s = states(node)
        return s.contains(pyatspi.STATE_CHECKED) or s.contains(pyatspi.STATE_SELECTED)

    def check_choice(self, what, nodes, expected):
        """Among `nodes` (checkable buttons), exactly `expected` (a name or None) is checked."""
        for node in nodes:
            self.check(self.choosable(node), f"{what}: {describe(node)} is not a choice")
        on = [n.name for n in nodes if self.checked(n)]
        want = [expected] if expected else []
        self.check(on == want, f"{what}: checked {on}, expected {want}")

    def pane_items(self):
        panes = [n for n in self.nodes() if n.name == "Navigation"]
        if not panes:
            return []
        # The Light/Dark halves are choices of their own, not pages.
        return [n for n in walk(panes[0])
                if self.choosable(n) and n.name not in ("Light", "Dark")]

    def press(self, node):
        action = node.queryAction()
        for i in range(action.nActions):
            if action.getName(i) in ("Press", "press", "click", "Toggle", "toggle"):
                action.doAction(i)
                return
        action.doAction(0)

    def run(self):
        wait_for(lambda: self.main_window() is not None and len(self.nodes()) > 5, 60,
                 "the main window's accessible tree")
        # Let the start page settle (the library loads after the window shows).
        time.sleep(1.5)
        self.check_window()
        self.check_names("start page")

        items = self.pane_items()
        print(f"pane: {len(items)} checkable items: {[n.name for n in items]}")
        self.check(len(items) >= 1, "the navigation pane has no checkable items")
        # The start page is the download folder, which no pane item stands for.
        on = [n.name for n in items if self.checked(n)]
        self.check(len(on) <= 1, f"pane: {len(on)} items checked on the start page ({on})")
        if len(items) >= 2:
            target = next(n for n in items if not self.checked(n))
            name = target.name
            self.press(target)
            try:
                wait_for(lambda: [n.name for n in self.pane_items() if self.checked(n)] == [name],
                         10, f"pane item '{name}' to become the checked one")
            except AssertionError as error:
                self.check(False, f"pane: {error}")
            self.check_names(f"page '{name}'")

        light = self.find(pyatspi.ROLE_RADIO_BUTTON, "Light") + self.find(pyatspi.ROLE_PUSH_BUTTON, "Light") \
            + self.find(pyatspi.ROLE_TOGGLE_BUTTON, "Light")
        dark = self.find(pyatspi.ROLE_RADIO_BUTTON, "Dark") + self.find(pyatspi.ROLE_PUSH_BUTTON, "Dark") \
            + self.find(pyatspi.ROLE_TOGGLE_BUTTON, "Dark")
        self.check(len(light) == 1 and len(dark) == 1, "the Light/Dark switch is not in the tree")
        if len(light) == 1 and len(dark) == 1:
            self.check_choice("theme switch", light + dark, "Light")
            self.press(dark[0])
            try:
                wait_for(lambda: self.checked(dark[0]) and not self.checked(light[0]), 10,
                         "Dark to become the checked half")
            except AssertionError as error:
                self.check(False, f"theme switch: {error}")
            self.check_choice("theme switch after pressing Dark", light + dark, "Dark")
        return not self.failures


def main():
    if len(sys.argv) != 2:
        print("usage: a11y_driver.py <path to the reelvault binary>")
        return 2
    binary = sys.argv[1]
    if not os.access(binary, os.X_OK):
        give_up(f"the application is not built at {binary}")

    profile = tempfile.mkdtemp(prefix="reelvault-a11y-")
    env = dict(os.environ)
    runtime = os.path.join(profile, "runtime")
    os.makedirs(runtime, mode=0o700)
    env.update({
        "HOME": profile,
        "XDG_CONFIG_HOME": os.path.join(profile, "config"),
        "XDG_DATA_HOME": os.path.join(profile, "data"),
        "XDG_CACHE_HOME": os.path.join(profile, "cache"),
        "XDG_STATE_HOME": os.path.join(profile, "state"),
        "XDG_RUNTIME_DIR": runtime,
        "QT_QPA_PLATFORM": "xcb",
        "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
        "QT_ACCESSIBILITY": "1",
        "LANG": "en_US.UTF-8",
        "LANGUAGE": "en",
        "LC_ALL": "C.UTF-8",
    })
    log = open(os.path.join(profile, "app.log"), "w")
    process = subprocess.Popen([binary], env=env, stdout=log, stderr=subprocess.STDOUT)
    ok = False
    try:
        app = find_app(process.pid, 60)
        if app is None:
            print("FAIL: the application never appeared on the accessibility bus")
        else:
            ok = Driver(app).run()
    except AssertionError as error:
        print(f"FAIL: {error}")
    finally:
        process.terminate()
        try:
            process.wait(10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
        log.close()
        if not ok:
            with open(os.path.join(profile, "app.log")) as f:
                tail = f.read()[-3000:]
            print("--- application output ---\n" + tail)
        shutil.rmtree(profile, ignore_errors=True)
    print("PASS" if ok else "FAILED")
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
