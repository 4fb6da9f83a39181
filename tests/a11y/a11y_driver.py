#!/usr/bin/env python3
"""Drives the built application through AT-SPI, as a screen reader would.

Started by CTest inside xvfb-run and dbus-run-session, so the application, the accessibility
bus and this driver share a private display and session bus. It starts the application on a
throwaway profile with a small local video site (served by this driver on 127.0.0.1), then:
walks the accessible tree of every page and popup and fails on any showing interactive node
without a name; checks the main window's role and title; checks that the navigation pane and the
Light/Dark switch expose their current choice as checked states and that the format button says
it has a pop-up; follows the Tab order of each page and checks it against the layout; fills the
link field and presses Download through accessible actions until the row reads "Done"; retries
and deletes a failed row through the row's own actions; and opens the video player, the mini
player and the settings page to check their controls' names, roles and values.

Exit codes: 0 passed, 1 failed, 77 skipped (the CTest skip code; never used when CI is set).
"""

import http.server
import json
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import traceback

SKIP = 77
APP_TITLE = "Reelvault Youtube Downloader"
# Long enough that a clip still plays (and the video's controls hide when idle) while its player
# is walked on a slow machine.
PLAYED_CLIP_SECONDS = 60
# Generous bounds for a loaded CI machine: every wait polls and returns as soon as it can.
DOWNLOAD_TIMEOUT = 180
UI_TIMEOUT = 20
# How long a Tab may take to move the focus before the chain counts as ended.
TAB_TIMEOUT = 5


def give_up(reason):
    """A missing prerequisite: a skip on a developer's machine, a failure in CI."""
    if os.environ.get("CI"):
        print(f"FAIL: cannot run the accessibility driver: {reason}")
        sys.exit(1)
    print(f"SKIP: accessibility driver not run: {reason}")
    sys.exit(SKIP)


try:
    import pyatspi
    from gi.repository import Atspi, GLib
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
    try:
        if depth and not showing(node):
            return
        count = node.childCount
    except Exception:  # a row made afresh while we walked: it is read again next time
        return
    yield node
    for i in range(count):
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


class Site:
    """A tiny video site on 127.0.0.1: pages with a schema.org VideoObject block (what yt-dlp's
    generic extractor reads) pointing at clips made with ffmpeg. A clip can be held back: it is
    served once (yt-dlp reads it while it looks the page up) and then refused (403) until it is
    released, so that a download fails after its row is made and a retry succeeds."""

    def __init__(self, directory):
        self.directory = directory
        self.content = {}
        self.withheld = set()
        self.served = {}
        site = self

        class Handler(http.server.BaseHTTPRequestHandler):
            def log_message(self, *args):
                pass

            def answer(self, body):
                path = self.path.split("?", 1)[0]
                entry = site.content.get(path)
                if entry is None:
                    self.send_error(404)
                    return
                if body:
                    site.served[path] = site.served.get(path, 0) + 1
                if path in site.withheld and site.served.get(path, 0) > 1:
                    self.send_error(403)
                    return
                data, kind = entry
                self.send_response(200)
                self.send_header("Content-Type", kind)
                self.send_header("Content-Length", str(len(data)))
                self.end_headers()
                if body:
                    self.wfile.write(data)

            def do_GET(self):
                self.answer(True)

            def do_HEAD(self):
                self.answer(False)

        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        self.thread = threading.Thread(target=self.server.serve_forever, daemon=True)
        self.thread.start()

    def url(self, path):
        return f"http://127.0.0.1:{self.server.server_address[1]}{path}"

    def add_clip(self, name, seconds=2, subtitles=False):
        """A clip made with ffmpeg; `subtitles` gives it an English subtitle track of its own."""
        ffmpeg = shutil.which("ffmpeg")
        if not ffmpeg:
            give_up("ffmpeg is not installed")
        target = os.path.join(self.directory, name)
        inputs = ["-f", "lavfi", "-i", "testsrc=size=160x90:rate=25", "-f", "lavfi", "-i",
                  "sine=frequency=440:sample_rate=44100"]
        # The generated sources never end and -t bounds them; -shortest only evens out the
        # audio's last frame. With a subtitle track it would end the clip at the single cue.
        maps, ending = [], ["-shortest"]
        if subtitles:
            srt = os.path.join(self.directory, name + ".srt")
            with open(srt, "w", encoding="utf-8") as f:
                f.write(f"1\n00:00:00,000 --> 00:{seconds // 60:02d}:{seconds % 60:02d},000\n"
                        "Hello\n")
            inputs += ["-i", srt]
            maps = ["-map", "0:v", "-map", "1:a", "-map", "2:s", "-c:s", "mov_text",
                    "-metadata:s:s:0", "language=eng"]
            ending = []
        subprocess.run([ffmpeg, "-v", "error", "-nostdin", "-y"] + inputs + maps +
                       ["-t", str(seconds), "-g", "25",
                        "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p",
                        "-c:a", "aac", "-b:a", "64k"] + ending + [target], check=True)
        path = f"/media/{name}"
        with open(target, "rb") as f:
            self.content[path] = (f.read(), "video/mp4")
        return path

    def add_page(self, slug, title, media, seconds=2):
        video = {"@context": "https://schema.org", "@type": "VideoObject", "name": title,
                 "description": "A test clip", "uploadDate": "2024-01-01",
                 "duration": f"PT{seconds}S",
                 "contentUrl": self.url(media)}
        page = ("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>" + title +
                "</title>\n<script type=\"application/ld+json\">" + json.dumps(video) +
                "</script>\n</head><body><h1>" + title + "</h1></body></html>\n")
        self.content[f"/watch/{slug}"] = (page.encode(), "text/html; charset=utf-8")
        return self.url(f"/watch/{slug}")

    def add_feed(self, slug, title, items):
        """An RSS feed listed as a playlist: items are (title, page url), newest first."""
        entries = "".join(f"<item><title>{t}</title><link>{u}</link></item>\n" for t, u in items)
        xml = ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<rss version=\"2.0\"><channel>"
               f"<title>{title}</title><link>{self.url('/')}</link><description>feed</description>\n"
               f"{entries}</channel></rss>\n")
        self.content[f"/feed/{slug}"] = (xml.encode(), "application/rss+xml")
        return self.url(f"/feed/{slug}?list={slug}")

    def close(self):
        self.server.shutdown()
        self.server.server_close()


class Driver:
    def __init__(self, app, site):
        self.app = app
        # libatspi keeps children, names and states it has read, and Qt does not report every
        # change of them: a page switched in would still read as the old one. Read afresh.
        try:
            app.set_cache_mask(Atspi.Cache.NONE)
        except Exception:
            pass
        self.failures = []
        self.site = site
        # A clip that downloads, two whose media is held back until the driver says, and one
        # that downloads as audio (yt-dlp takes the sound out of it with ffmpeg). The clips that
        # are played last long enough to still play while the players are walked.
        self.site_titles = {"good": "Accessible clip", "flaky": "Flaky clip",
                            "flaky2": "Doomed clip", "song": "Accessible song"}
        lengths = {"good": PLAYED_CLIP_SECONDS, "song": PLAYED_CLIP_SECONDS}
        # The played clip carries a subtitle track, so the video player offers its menu.
        self.site_media = {key: site.add_clip(f"{key}.mp4", lengths.get(key, 2),
                                              subtitles=key == "good")
                           for key in self.site_titles}
        self.site_urls = {key: site.add_page(key, title, self.site_media[key],
                                             lengths.get(key, 2))
                          for key, title in self.site_titles.items()}
        # Menus and flyouts are pop-up windows, which are not children of the application's
        # node: like a screen reader, the driver finds them through the focus.
        self.last_focus = None
        pyatspi.Registry.registerEventListener(self.on_focus, "object:state-changed:focused")

    def on_focus(self, event):
        if event.detail1:
            self.last_focus = event.source

    def pump(self):
        context = GLib.MainContext.default()
        while context.pending():
            context.iteration(False)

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
        try:
            self.app.clear_cache()
        except Exception:
            pass
        window = self.main_window()
        return list(walk(window)) if window else []

    def find(self, role, name):
        found = []
        for n in self.nodes():
            try:
                if n.getRole() == role and n.name == name:
                    found.append(n)
            except Exception:  # gone while the tree was read: the page rebuilt that part
                continue
        return found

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

    # --- helpers -------------------------------------------------------------------------

    def top_levels(self):
        tops = []
        for i in range(self.app.childCount):
            try:
                top = self.app.getChildAtIndex(i)
            except Exception:
                continue
            if top is not None and showing(top):
                tops.append(top)
        return tops

    def top_of(self, node):
        """The top-level node (window, menu, flyout) that holds `node`."""
        top = node
        for _ in range(80):
            parent = top.parent
            if parent is None or parent.getRole() == pyatspi.ROLE_APPLICATION:
                return top
            top = parent
        return top

    def focused(self):
        self.pump()
        node = self.last_focus
        try:
            if node is not None and states(node).contains(pyatspi.STATE_FOCUSED):
                return node
        except Exception:  # gone meanwhile
            pass
        for candidate in self.all_nodes():
            if states(candidate).contains(pyatspi.STATE_FOCUSED):
                return candidate
        return None

    def is_main(self, top):
        return top.name == APP_TITLE and top.getRole() in (pyatspi.ROLE_FRAME, pyatspi.ROLE_WINDOW)

    def popup(self):
        """The pop-up window that has the focus, if any."""
        node = self.focused()
        if node is None:
            return None
        top = self.top_of(node)
        return None if self.is_main(top) else top

    def all_nodes(self):
        return [n for top in self.top_levels() for n in walk(top)]

    def extents(self, node):
        try:
            box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            return box.x, box.y, box.width, box.height
        except Exception:
            return 0, 0, 0, 0

    def action_names(self, node):
        try:
            action = node.queryAction()
        except NotImplementedError:
            return []
        return [action.getName(i) for i in range(action.nActions)]

    def act_fresh(self, find, act, what, tries=3):
        """Finds a node and acts on it. When the application rebuilt the node in between (its
        object path is gone), it is looked up again."""
        for attempt in range(tries):
            node = wait_for(find, UI_TIMEOUT, what)
            try:
                return act(node)
            except Exception as error:  # pyatspi raises its own GError for a gone path
                if "No such object" not in str(error) or attempt == tries - 1:
                    raise
                self.settle(0.3)

    def do_action(self, node, name):
        action = node.queryAction()
        for i in range(action.nActions):
            if action.getName(i) == name:
                action.doAction(i)
                return True
        self.check(False, f"{describe(node)} has no action '{name}' ({self.action_names(node)})")
        return False

    def key(self, keysym):
        pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)
        time.sleep(0.15)
        self.pump()

    def settle(self, seconds=0.8):
        time.sleep(seconds)

    def wait_stable(self, what, quiet=1.0):
        """Waits until the window's showing nodes (roles and names) stay the same for `quiet`
        seconds: a page that is still loading or animating is not walked half made."""
        def snapshot():
            try:
                # Controls only: the clock texts of a playing player change all the time.
                return [(n.getRole(), n.name) for n in self.nodes() if is_interactive(n)]
            except Exception:  # a node made afresh while read
                return None
        deadline = time.monotonic() + UI_TIMEOUT
        last, since = snapshot(), time.monotonic()
        while time.monotonic() < deadline:
            time.sleep(0.25)
            now = snapshot()
            if now is not None and now == last:
                if time.monotonic() - since >= quiet:
                    return
            else:
                last, since = now, time.monotonic()
        raise AssertionError(f"{what} never settled")

    def attempt(self, what, step):
        """Runs one part of the walk; a failure there is recorded and the rest still runs."""
        print(f"--- {what}")
        try:
            step()
        except AssertionError as error:
            self.check(False, f"{what}: {error}")
        except Exception as error:  # a node that vanished, a D-Bus timeout
            # Where it happened, for the log.
            traceback.print_exc()
            self.check(False, f"{what}: {type(error).__name__}: {error}")
        self.dismiss_dialogs(what)

    def dismiss_dialogs(self, what):
        """A message left open (an error the step did not expect) is reported and closed, so
        that the next step starts from the main window."""
        for top in self.top_levels():
            if self.is_main(top):
                continue
            texts = [n.name for n in walk(top) if n.getRole() == pyatspi.ROLE_LABEL]
            self.check(False, f"{what}: left a {top.getRoleName()} '{top.name}' open: {texts}")
            for node in walk(top):
                if node.getRole() == pyatspi.ROLE_PUSH_BUTTON and node.name in ("OK", "Ok",
                                                                               "Close"):
                    self.press(node)
                    self.settle(0.5)
                    break
        self.close_popups()

    def rows(self):
        out = []
        for node in self.nodes():
            try:
                if node.getRole() == pyatspi.ROLE_LIST_ITEM:
                    out.append(node)
            except Exception:  # made afresh meanwhile
                continue
        return out

    def row_named(self, *parts):
        for row in self.rows():
            try:
                if all(part in (row.name or "") for part in parts):
                    return row
            except Exception:  # made afresh meanwhile
                continue
        return None

    def row_action(self, name, *parts):
        """Does one of a row's actions. Row nodes are made afresh whenever the list changes
        (a download that moves on), so the row is looked up just before."""
        last = None
        deadline = time.monotonic() + UI_TIMEOUT
        while time.monotonic() < deadline:
            row = self.row_named(*parts)
            try:
                names = self.action_names(row) if row is not None else []
                if name in names:
                    row.queryAction().doAction(names.index(name))
                    return
                last = names
            except Exception as error:  # made afresh while we looked
                last = error
            time.sleep(0.3)
        raise AssertionError(f"could not do '{name}' on the row {parts} ({last})")

    def press_pane(self, name):
        items = [n for n in self.pane_items() if n.name == name]
        if not items:
            raise AssertionError(f"no pane item '{name}' ({[n.name for n in self.pane_items()]})")
        self.press(items[0])
        wait_for(lambda: [n.name for n in self.pane_items() if self.checked(n)] == [name], UI_TIMEOUT,
                 f"pane item '{name}' to become the checked one")
        self.settle()

    def check_popup_names(self, what, select_first=False):
        """Walks the pop-up that has just opened. A menu opened by an action has no current
        entry yet: `select_first` moves to its first entry with Down, as a user would."""
        top = None
        if select_first:
            # A slow machine may show the menu after the first Down: try again a few times.
            for _ in range(4):
                self.settle(0.5)
                self.key(0xff54)  # Down
                try:
                    top = wait_for(self.popup, 3, f"the {what} to show")
                    break
                except AssertionError:
                    continue
        if top is None:
            top = wait_for(self.popup, UI_TIMEOUT, f"the {what} to show and take the focus")
        interactive = [n for n in walk(top) if is_interactive(n)]
        print(f"{what}: {len(interactive)} interactive nodes ({top.getRoleName()} '{top.name}')")
        for node in interactive:
            print(f"    {describe(node)}")
            self.check((node.name or "").strip() != "", f"{what}: unnamed {path_of(node)}")
        self.check(len(interactive) > 0, f"{what}: nothing to choose from")
        self.counts[what] = len(interactive)
        return top

    def close_popups(self):
        for _ in range(3):
            if self.popup() is None:
                return
            self.key(0xff1b)  # Escape
            try:
                wait_for(lambda: self.popup() is None, 5, "the pop-up to close")
            except AssertionError:
                pass  # nested pop-ups: Escape again

    # --- Tab order ----------------------------------------------------------------------

    def tab_chain(self, limit=80):
        """The nodes Tab visits from the current focus, until it comes back round."""
        chain = []
        seen = set()
        self.came_back_to = None
        previous = self.focused()
        if previous is not None:  # where the walk starts is a stop too
            x, y, w, h = self.extents(previous)
            seen.add((previous.getRoleName(), previous.name, previous.description, x, y))
            chain.append((previous, (x, y, w, h)))
        for _ in range(limit):
            self.key(0xff09)  # Tab
            try:
                node = wait_for(lambda: (lambda f: f if f is not None and f != previous else None)(
                    self.focused()), TAB_TIMEOUT, "the focus to move")
            except AssertionError:
                break  # Tab no longer moves: a single stop, or the end
            previous = node
            x, y, w, h = self.extents(node)
            # A scrolling page brings each stop to the same spot, and combo boxes with the same
            # choice share a name: their descriptions tell them apart.
            ident = (node.getRoleName(), node.name, node.description, x, y)
            if ident in seen:
                self.came_back_to = (node, (x, y, w, h))
                break
            seen.add(ident)
            chain.append((node, (x, y, w, h)))
        return chain

    def take_keyboard(self):
        """Xvfb runs no window manager to give the keyboard back to a window that made its
        OpenGL surface (a new X window): a click on an empty spot of the navigation pane, below
        its last item, does."""
        panes = [n for n in self.nodes() if n.name == "Navigation"]
        items = self.pane_items()
        if not panes or not items:
            return
        x, y, w, h = self.extents(panes[0])
        last = max(self.extents(item)[1] + self.extents(item)[3] for item in items)
        pyatspi.Registry.generateMouseEvent(x + w // 2, last + 12, "abs")
        self.settle(0.2)
        pyatspi.Registry.generateMouseEvent(x + w // 2, last + 12, "b1c")
        self.settle(0.3)

    def check_tab_order(self, page, content=None, tail=None, ordered=None):
        """Pane top to bottom, then the theme switch, then the content top to bottom and (on a
        line) left to right. `content`, when given, is the exact list of the content's stops;
        `tail` is what the content must end with (a compound control such as the now-playing bar,
        whose own order is checked instead of the layout's); `ordered` lists stops that must come
        in that order with others allowed between them (a page that scrolls, whose cards show
        controls that depend on their choices). Each entry is a tuple of the names
        that the stop may have; a name ending in "*" is a prefix."""
        self.take_keyboard()
        # Start from a known place: the first pane item.
        items = self.pane_items()
        if items:
            try:
                items[0].queryComponent().grabFocus()
                wait_for(lambda: (lambda f: f is not None and f.name == items[0].name)(
                    self.focused()), TAB_TIMEOUT, "the first pane item to take the focus")
            except Exception:  # the walk starts wherever the focus is and is rotated below
                pass
        chain = self.tab_chain()
        panes = [n for n in self.nodes() if n.name == "Navigation"]
        pane_box = self.extents(panes[0]) if panes else None

        def in_pane(box):
            if not pane_box:
                return False
            px, py, pw, ph = pane_box
            cx, cy = box[0] + box[2] / 2, box[1] + box[3] / 2
            return px <= cx <= px + pw and py <= cy <= py + ph

        # Rotate so that the walk starts at the top of the pane.
        starts = [i for i, (n, box) in enumerate(chain) if in_pane(box)]
        if starts:
            first = min(starts, key=lambda i: (chain[i][1][1], chain[i][1][0]))
            chain = chain[first:] + chain[:first]
        names = [f"{n.getRoleName()} '{n.name}'" for n, _ in chain]
        print(f"{page}: Tab order ({len(chain)} stops): " + " -> ".join(names))
        self.tab_orders[page] = names
        if len(chain) < 3:
            self.check(False, f"{page}: Tab reaches only {len(chain)} controls")
            return
        parts = ["pane" if in_pane(box) else "content" for _, box in chain]
        # The pane's stops (theme switch last) come first, then the content's.
        switches = [i for i in range(1, len(parts)) if parts[i] != parts[i - 1]]
        self.check(len(switches) <= 1,
                   f"{page}: Tab goes back and forth between pane and content: {names}")
        stops = [n.name for n, box in chain if not in_pane(box)]
        # After the page's last control Tab goes back round to the pane, never into the page.
        back = self.came_back_to
        self.check(back is not None and in_pane(back[1]),
                   f"{page}: after the last control Tab goes to "
                   f"{describe(back[0]) if back else 'nothing'}, not back to the pane")
        # Every pane item is a stop of its own, top to bottom, then the two theme halves.
        pane_stops = [n.name for n, box in chain if in_pane(box) and n.name != "Download files"]
        wanted_pane = [n.name for n in items] + ["Light", "Dark"]
        self.check(pane_stops == wanted_pane,
                   f"{page}: the pane's Tab stops are {pane_stops}, expected {wanted_pane}")

        def matches(name, choices):
            return any(name.startswith(c[:-1]) if c.endswith("*") else name == c
                       for c in choices)

        def fits(got, wanted):
            return len(got) == len(wanted) and all(matches(g, w) for g, w in zip(got, wanted))

        if content is not None:
            self.check(fits(stops, content),
                       f"{page}: the content's Tab stops are {stops}, expected {content}")
        if ordered is not None:
            rest = iter(stops)
            missing = [w for w in ordered if not any(matches(s, w) for s in rest)]
            self.check(not missing, f"{page}: the content's Tab stops are {stops}; they do not "
                       f"follow {ordered} from {missing[0] if missing else ''}")
        grouped = 0
        if tail is not None:
            self.check(fits(stops[-len(tail):], tail),
                       f"{page}: the content's Tab stops end with {stops[-len(tail):]}, "
                       f"expected {tail}")
            grouped = len(tail)
        # A content given stop by stop is checked as such: its parts may lie anywhere (a
        # video header that has scrolled away floats back only as the keyboard enters it).
        laid_out = [] if content is not None or ordered is not None else chain[:len(chain) - grouped] if grouped \
            else chain
        for (a, abox), (b, bbox) in zip(laid_out, laid_out[1:]):
            if in_pane(abox) != in_pane(bbox):
                continue
            a_mid = abox[1] + abox[3] / 2
            b_mid = bbox[1] + bbox[3] / 2
            same_line = abs(a_mid - b_mid) < max(8, min(abox[3], bbox[3]) / 2)
            if same_line:
                ok = bbox[0] >= abox[0] - 2
            else:
                ok = b_mid > a_mid
            self.check(ok, f"{page}: Tab goes from {describe(a)} {abox} to {describe(b)} {bbox}, "
                       "against the layout")

    # --- the walk -----------------------------------------------------------------------

    def run(self):
        self.counts = {}
        self.tab_orders = {}
        wait_for(lambda: self.main_window() is not None and len(self.nodes()) > 5, 60,
                 "the main window's accessible tree")
        # Let the start page settle (the library loads after the window shows).
        self.wait_stable("the start page")
        self.check_window()
        self.counts["start page"] = len(self.check_names("start page"))
        self.attempt("pane and theme switch", self.check_pane_and_theme)
        self.attempt("format button", self.check_format_button)
        self.attempt("more settings: subtitles", self.check_more_settings)
        self.attempt("Tab order on the start page", lambda: self.check_tab_order("start page"))
        self.attempt("download through accessible actions", self.check_download)
        self.attempt("audio download through the format menu", self.check_audio_download)
        self.attempt("failed row: retry and delete", self.check_failed_row)
        self.attempt("row menu", self.check_row_menu)
        self.attempt("a press that starts nothing says why", self.check_not_a_link)
        self.attempt("a link that fails at once", self.check_failed_link_dialog)
        self.attempt("the same link twice", self.check_duplicate_link)
        self.attempt("every page", self.check_pages)
        self.attempt("settings page", self.check_settings)
        self.attempt("subscribe, check and the subscription settings", self.check_subscriptions)
        self.attempt("import links from a file", self.check_link_import)
        # Last: the mini player is a window of its own and may keep the keyboard.
        self.attempt("video player and mini player", self.check_video_player)
        self.attempt("now-playing bar and track list", self.check_music_player)
        print("--- summary")
        for page, count in self.counts.items():
            print(f"  {page}: {count} interactive nodes")
        print(f"  unnamed or otherwise failing: {len(self.failures)}")
        return not self.failures

    def check_pane_and_theme(self):
        items = self.pane_items()
        print(f"pane: {len(items)} checkable items: {[n.name for n in items]}")
        self.check(len(items) >= 1, "the navigation pane has no checkable items")
        # The start page is the download folder, which no pane item stands for.
        on = [n.name for n in items if self.checked(n)]
        self.check(len(on) <= 1, f"pane: {len(on)} items checked on the start page ({on})")

        light = self.find(pyatspi.ROLE_RADIO_BUTTON, "Light") + self.find(pyatspi.ROLE_PUSH_BUTTON, "Light") \
            + self.find(pyatspi.ROLE_TOGGLE_BUTTON, "Light")
        dark = self.find(pyatspi.ROLE_RADIO_BUTTON, "Dark") + self.find(pyatspi.ROLE_PUSH_BUTTON, "Dark") \
            + self.find(pyatspi.ROLE_TOGGLE_BUTTON, "Dark")
        self.check(len(light) == 1 and len(dark) == 1, "the Light/Dark switch is not in the tree")
        if len(light) == 1 and len(dark) == 1:
            self.check_choice("theme switch", light + dark, "Light")
            self.press(dark[0])
            wait_for(lambda: self.checked(dark[0]) and not self.checked(light[0]), UI_TIMEOUT,
                     "Dark to become the checked half")
            self.check_choice("theme switch after pressing Dark", light + dark, "Dark")
            self.press(light[0])
            wait_for(lambda: self.checked(light[0]), UI_TIMEOUT, "Light to become the checked half")

    def format_button(self):
        buttons = [n for n in self.nodes() if n.getRole() == pyatspi.ROLE_PUSH_BUTTON
                   and (n.name or "").startswith("Format")]
        if not buttons:
            raise AssertionError("no format button")
        return buttons[0]

    def check_format_button(self):
        # Qt 6.4's bridge passes on no has-popup state: the button says it opens something as a
        # collapsed (and, while open, expanded) expandable button, which screen readers announce.
        button = self.format_button()
        s = states(button)
        self.check(s.contains(pyatspi.STATE_HAS_POPUP) or s.contains(pyatspi.STATE_EXPANDABLE),
                   f"{describe(button)} does not say it opens a pop-up")
        self.check(s.contains(pyatspi.STATE_COLLAPSED),
                   f"{describe(button)} is not collapsed while its menu is closed")
        self.press(button)
        self.check_popup_names("format menu")
        self.check(states(button).contains(pyatspi.STATE_EXPANDED),
                   f"{describe(button)} is not expanded while its menu shows")
        self.close_popups()
        self.check(self.popup() is None, "the format menu does not close with Escape")
        self.check(states(button).contains(pyatspi.STATE_COLLAPSED),
                   f"{describe(button)} is not collapsed again after its menu closed")

    def check_more_settings(self):
        # A video download offers its subtitles in the flyout: which one and where it goes, both
        # named and reachable.
        buttons = self.find(pyatspi.ROLE_PUSH_BUTTON, "More Setting")
        if not buttons:
            raise AssertionError("no More Setting button")
        self.press(buttons[0])
        top = wait_for(self.popup, UI_TIMEOUT, "the more-settings flyout")
        self.check_popup_names("more-settings flyout")
        # A combo box is read out by its current choice; its label is its description.
        names = [n.description for n in walk(top) if n.getRole() == pyatspi.ROLE_COMBO_BOX]
        for wanted in ("Subtitles", "Where subtitles go"):
            self.check(wanted in names, f"more settings: no combo box described as {wanted} in {names}")
        self.close_popups()

    def link_field(self):
        fields = [n for n in self.nodes() if n.getRole() in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY)
                  and "URL" in (n.name or "")]
        if not fields:
            raise AssertionError("no link field")
        return fields[0]

    def start_download(self, url):
        field = self.link_field()
        field.queryEditableText().setTextContents(url)
        wait_for(lambda: field.queryText().getText(0, -1) == url, UI_TIMEOUT, "the link field to take it")
        buttons = self.find(pyatspi.ROLE_PUSH_BUTTON, "Download")
        if not buttons:
            raise AssertionError("no Download button")
        self.press(buttons[0])

    def check_download(self):
        self.start_download(self.site_urls["good"])
        title = self.site_titles["good"]
        row = wait_for(lambda: self.row_named(title, "Done"), DOWNLOAD_TIMEOUT,
                       f"a row named with '{title}' and 'Done'")
        print(f"row: '{row.name}'; actions {self.action_names(row)}; "
              f"description '{row.description}'")
        self.check("Play" in self.action_names(row), f"the finished row offers no Play: "
                   f"{self.action_names(row)}")
        self.check("Enter" in (row.description or "") or "Return" in (row.description or ""),
                   f"the finished row's description names no key: '{row.description}'")

    def check_failed_row(self):
        self.site.withheld.add(self.site_media["flaky"])
        self.start_download(self.site_urls["flaky"])
        title = self.site_titles["flaky"]
        row = wait_for(lambda: self.row_named(title, "Failed"), DOWNLOAD_TIMEOUT,
                       f"a row named with '{title}' and 'Failed'")
        names = self.action_names(row)
        print(f"failed row: '{row.name}'; actions {names}; description '{row.description}'")
        for wanted in ("Retry", "Delete", "Show details", "More"):
            self.check(wanted in names, f"the failed row offers no '{wanted}': {names}")
        for key in ("Space", "Delete", "Menu"):
            self.check(key in (row.description or ""),
                       f"the failed row's description does not name {key}: '{row.description}'")
        # The clip is there now: the retry succeeds.
        self.site.withheld.discard(self.site_media["flaky"])
        self.row_action("Retry", title, "Failed")
        row = wait_for(lambda: self.row_named(title, "Done"), DOWNLOAD_TIMEOUT,
                       f"the retried row '{title}' to read 'Done'")
        # A finished row offers no Delete of its own; fail it again to delete it.
        self.site.withheld.add(self.site_media["flaky2"])
        self.start_download(self.site_urls["flaky2"])
        title2 = self.site_titles["flaky2"]
        row = wait_for(lambda: self.row_named(title2, "Failed"), DOWNLOAD_TIMEOUT,
                       f"a row named with '{title2}' and 'Failed'")
        self.row_action("Delete", title2, "Failed")
        wait_for(lambda: self.row_named(title2) is None, UI_TIMEOUT, f"the row '{title2}' to go")

    def dialog_top(self, *words):
        """A shown top level other than the main window whose texts hold every word."""
        for top in self.top_levels():
            if self.is_main(top):
                continue
            texts = " ".join((n.name or "") + " " + (n.description or "") for n in walk(top))
            if all(word in texts for word in words):
                return top
        return None

    def check_dialog_names(self, what, top):
        """Every control of a dialog is named, and its buttons can be pressed."""
        controls = [n for n in walk(top) if is_interactive(n)]
        print(f"{what}: {[describe(n) for n in controls]}")
        for node in controls:
            self.check(bool((node.name or "").strip()), f"{what}: unnamed {path_of(node)}")
        return controls

    def press_in(self, top, name):
        buttons = [n for n in walk(top) if n.getRole() == pyatspi.ROLE_PUSH_BUTTON
                   and n.name == name]
        if not buttons:
            raise AssertionError(f"no '{name}' button in '{top.name}'")
        self.press(buttons[0])

    def check_not_a_link(self):
        field = self.link_field()
        field.queryEditableText().setTextContents("not a link")
        wait_for(lambda: field.queryText().getText(0, -1) == "notalink", UI_TIMEOUT,
                 "the link field to take the words")
        self.press(self.find(pyatspi.ROLE_PUSH_BUTTON, "Download")[0])
        wait_for(lambda: [n for n in self.nodes() if "not a link" in (n.name or "")],
                 UI_TIMEOUT, "the page to say that this is not a link")
        self.check(field.queryText().getText(0, -1) == "notalink",
                   "the words left the link field")
        field.queryEditableText().setTextContents("")
        self.settle(1.2)  # the download button's lock

    def check_failed_link_dialog(self):
        gone = self.site.url("/no-such-page")
        self.start_download(gone)
        top = wait_for(lambda: self.dialog_top("Can't resolve media source"), DOWNLOAD_TIMEOUT,
                       "the error dialog of a link that fails at once")
        controls = self.check_dialog_names("error dialog", top)
        names = [n.name for n in controls]
        self.check("Show details" in names, f"the error dialog offers no Show details: {names}")
        self.press_in(top, "Show details")
        details = wait_for(lambda: self.dialog_top("Copy"), UI_TIMEOUT, "the details dialog")
        self.check_dialog_names("failure details", details)
        self.press_in(details, "Close")
        self.settle()
        self.press_in(top, "OK")
        wait_for(lambda: self.dialog_top("Can't resolve media source") is None, UI_TIMEOUT,
                 "the error dialog to close")
        field = self.link_field()
        self.check(field.queryText().getText(0, -1) == gone,
                   "the failed link is not back in the link field")
        field.queryEditableText().setTextContents("")
        self.settle(1.2)

    def check_duplicate_link(self):
        self.start_download(self.site_urls["good"])
        top = wait_for(lambda: self.dialog_top("Already downloaded"), UI_TIMEOUT,
                       "the question about a link that is already in the library")
        controls = self.check_dialog_names("already downloaded", top)
        names = [n.name for n in controls]
        for wanted in ("Open it", "Download again", "Cancel"):
            self.check(wanted in names, f"the question offers no '{wanted}': {names}")
        self.press_in(top, "Cancel")
        wait_for(lambda: self.dialog_top("Already downloaded") is None, UI_TIMEOUT,
                 "the question to close")
        field = self.link_field()
        field.queryEditableText().setTextContents("")
        self.settle(1.2)

    def check_row_menu(self):
        self.row_action("More", self.site_titles["good"])
        menu = self.check_popup_names("row menu", select_first=True)
        entries = [n.name for n in walk(menu) if n.getRole() == pyatspi.ROLE_MENU_ITEM]
        self.check("Retry" not in entries, f"a finished row's menu offers Retry: {entries}")
        self.close_popups()

    def check_pages(self):
        for item in [n.name for n in self.pane_items()]:
            def visit(name=item):
                self.press_pane(name)
                wait_for(lambda: len(self.nodes()) > 5, UI_TIMEOUT, f"page '{name}' to be built")
                self.wait_stable(f"page '{name}'")
                self.counts[f"page '{name}'"] = len(self.check_names(f"page '{name}'"))
                self.check_tab_order(f"page '{name}'", ordered=self.settings_stops()
                                     if name.startswith("Setting") else None)
                if name == "Collections":
                    self.make_folder()
                self.check_folder_menu(name)
            self.attempt(f"page '{item}'", visit)

    def make_folder(self):
        adds = [n for n in self.nodes()
                if n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == "New collection"]
        if not adds:
            raise AssertionError("no 'New collection' button on the Collections page")
        self.press(adds[0])
        top = self.check_popup_names("new collection flyout")
        fields = [n for n in walk(top) if n.getRole() in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY)]
        if not fields:
            raise AssertionError("the new collection flyout has no name field")
        fields[0].queryEditableText().setTextContents("Trips")
        creates = [n for n in walk(top)
                   if n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name != "Cancel"]
        self.press(creates[0])
        wait_for(lambda: self.row_named("Trips"), UI_TIMEOUT, "the new folder's row")

    def check_folder_menu(self, page):
        folders = [r for r in self.rows() if "More" in self.action_names(r)
                   and "Open" in self.action_names(r)]
        if not folders or "folder menu" in self.counts:
            return
        self.do_action(folders[0], "More")
        self.check_popup_names("folder menu", select_first=True)
        self.close_popups()

    def check_slider(self, what, name):
        sliders = [n for n in self.nodes() if n.getRole() == pyatspi.ROLE_SLIDER and n.name == name]
        self.check(len(sliders) >= 1, f"{what}: no slider named '{name}'")
        for slider in sliders:
            try:
                value = slider.queryValue()
                print(f"    slider '{name}': {value.currentValue} of "
                      f"{value.minimumValue}..{value.maximumValue}")
                self.check(value.maximumValue > value.minimumValue,
                           f"{what}: slider '{name}' has an empty range")
            except NotImplementedError:
                self.check(False, f"{what}: slider '{name}' exposes no value")

    VIDEO_PAGE_STOPS = [("Back",), ("Close",), ("Video",), ("Play", "Pause"), ("Position",),
                        ("Mute", "Unmute"), ("Volume",), ("Subtitles",), ("Full screen",),
                        ("Video player",)]

    def check_tooltip_keys(self, what, wanted):
        """Each control named in `wanted` (name -> key names) tells its keys in its tooltip,
        which Qt passes on as the description while there is no other."""
        for names, keys in wanted.items():
            nodes = [n for n in self.nodes() if n.name in names and n.getRole() in
                     (pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_SLIDER)]
            if not nodes:
                self.check(False, f"{what}: no control named {names}")
                continue
            text = nodes[0].description or ""
            for key in keys:
                self.check(key in text, f"{what}: {describe(nodes[0])} does not name the key "
                           f"{key} in its tooltip '{text}'")

    def video_views(self):
        """The video view (not the pane's "Video" item, nor a list of that name)."""
        return [n for n in self.nodes() if n.name == "Video" and n.getRole() not in
                (pyatspi.ROLE_LIST, pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_LIST_ITEM)]

    def video_controls_idle(self):
        """Whether the video's control bar has gone idle: it then lies below the picture."""
        videos = self.video_views()
        plays = [n for n in self.nodes() if n.getRole() == pyatspi.ROLE_PUSH_BUTTON
                 and n.name in ("Play", "Pause")]
        if not videos or not plays:
            return False
        vx, vy, vw, vh = self.extents(videos[0])
        return vh > 0 and self.extents(plays[0])[1] >= vy + vh

    def check_video_player(self):
        self.press_pane("All Files")
        self.row_action("Play", self.site_titles["good"], "Done")
        wait_for(lambda: any(n.getRole() == pyatspi.ROLE_SLIDER for n in self.nodes()),
                 UI_TIMEOUT, "the video player's sliders")
        self.wait_stable("the video player")
        # The clip has a subtitle track of its own; its menu button shows once the file's tracks
        # have been read, and is a stop of the walks below.
        cc = wait_for(lambda: self.find(pyatspi.ROLE_PUSH_BUTTON, "Subtitles"), UI_TIMEOUT,
                      "the subtitle menu button")
        self.check(len(cc) == 1, f"video player: {len(cc)} subtitle menu buttons")
        self.counts["video player"] = len(self.check_names("video player"))
        self.check_slider("video player", "Position")
        self.check_slider("video player", "Volume")
        tips = [n for n in self.nodes() if n.getRole() == pyatspi.ROLE_PUSH_BUTTON
                and n.name in ("Play", "Pause", "Mute", "Unmute")]
        self.check(len(tips) >= 2, "video player: no play or mute button")
        self.check_tooltip_keys("video player", {
            ("Play", "Pause"): ["Space"], ("Mute", "Unmute"): ["M"], ("Full screen",): ["F"],
            ("Position",): ["Left", "Right"], ("Volume",): ["Up", "Down"]})
        # The picture itself is a stop that takes all of those keys, and says so.
        views = self.video_views()
        self.check(len(views) == 1, f"video player: {len(views)} video views in the tree")
        for key in ("Space", "Left", "Up", "M", "F"):
            self.check(views and key in (views[0].description or ""),
                       f"video player: the video view does not name the key {key}")
        # Every control stays a Tab stop, shown or idle: walk once while the controls show and
        # once after they have hidden themselves (the clip plays on with the pointer away).
        self.check_tab_order("video player", content=self.VIDEO_PAGE_STOPS)
        self.take_keyboard()
        wait_for(self.video_controls_idle, UI_TIMEOUT, "the video's controls to go idle")
        self.check_tab_order("video player, controls idle", content=self.VIDEO_PAGE_STOPS)
        # The menu offers Off and the clip's track, each named.
        cc = self.find(pyatspi.ROLE_PUSH_BUTTON, "Subtitles")
        if cc:
            self.press(cc[0])
            # A menu opened by an action has no current entry until Down gives it one.
            top = self.check_popup_names("subtitle menu", select_first=True)
            entries = [n.name for n in walk(top) if n.getRole() in (
                pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_CHECK_MENU_ITEM, pyatspi.ROLE_RADIO_MENU_ITEM)]
            self.check(len(entries) >= 2, f"video player: the subtitle menu offers {entries}")
            self.close_popups()
        backs = self.find(pyatspi.ROLE_PUSH_BUTTON, "Back")
        if not backs:
            raise AssertionError("video player: no Back button")
        # Escape on the page goes back as the Back button does: the mini player takes over.
        views = self.video_views()
        if views:
            views[0].queryComponent().grabFocus()
            wait_for(lambda: (lambda f: f is not None and f.name == views[0].name)(
                self.focused()), TAB_TIMEOUT, "the video view to take the focus")
        self.key(0xff1b)  # Escape
        minis = wait_for(lambda: [n for n in self.all_nodes() if n.name == "Mini player"],
                         UI_TIMEOUT, "the mini player")
        self.wait_stable("the mini player")
        self.counts["mini player"] = len(self.check_names("mini player"))
        closes = [n for n in walk(minis[0])
                  if n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == "Close"]
        if closes:
            self.press(closes[0])
            wait_for(lambda: not [n for n in self.all_nodes() if n.name == "Mini player"],
                     UI_TIMEOUT, "the mini player to close")

    def choose_format(self, name):
        """Chooses a format in the format menu, as a screen-reader user would."""
        button = self.format_button()
        self.press(button)
        top = wait_for(self.popup, UI_TIMEOUT, "the format menu")
        entries = [n for n in walk(top) if n.name == name and is_interactive(n)]
        if not entries:
            raise AssertionError(f"the format menu offers no {name}")
        self.press(entries[0])
        wait_for(lambda: self.format_button().name.endswith(name), UI_TIMEOUT,
                 f"the format button to read {name}")
        self.close_popups()

    def check_audio_download(self):
        self.choose_format("MP3")
        try:
            self.start_download(self.site_urls["song"])
            title = self.site_titles["song"]
            row = wait_for(lambda: self.row_named(title, "Done", "mp3"), DOWNLOAD_TIMEOUT,
                           f"a row named with '{title}', 'Done' and 'mp3'")
            print(f"audio row: '{row.name}'; actions {self.action_names(row)}")
        finally:
            self.choose_format("MP4")

    BAR_STOPS = [("Shuffle",), ("Previous track",), ("Play", "Pause"), ("Next track",),
                 ("Repeat*",), ("Seek",), ("Mute", "Unmute"), ("Volume",), ("Track list",)]
    BAR_END = [("Close the player",)]
    TRACK_LIST_STOPS = [("Hide the track list",), ("Playing now",)]

    def bar_stops(self):
        """The bar's Tab stops as they stand: Previous and Next only while they lead somewhere
        (unavailable, they are no stop)."""
        return [stop for stop in self.BAR_STOPS
                if stop not in (("Previous track",), ("Next track",))
                or self.sensitive(self.bar_button(stop[0]))]

    def sensitive(self, node):
        return node is not None and states(node).contains(pyatspi.STATE_SENSITIVE)

    def bar_button(self, name):
        buttons = [n for n in self.nodes() if n.getRole() in
                   (pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON) and
                   (n.name == name or (name.endswith("*") and n.name.startswith(name[:-1])))]
        if not buttons:
            raise AssertionError(f"now-playing bar: no button '{name}'")
        return buttons[0]

    def check_switch(self, name):
        """A switch of the bar says whether it is on, and pressing it turns it on and back."""
        button = self.bar_button(name)
        before = self.checked(button)
        self.check(not before, f"now-playing bar: {describe(button)} is on from the start")
        self.press(button)
        wait_for(lambda: self.checked(self.bar_button(name)), UI_TIMEOUT,
                 f"'{name}' to read as checked once pressed")
        return self.bar_button(name)

    def check_music_player(self):
        self.press_pane("Audio")
        title = self.site_titles["song"]
        self.row_action("Play", title, "Done")
        wait_for(lambda: self.find(pyatspi.ROLE_SLIDER, "Seek"), UI_TIMEOUT,
                 "the now-playing bar")
        wait_for(lambda: [n for n in self.nodes() if n.name.startswith("Now playing")
                          and title in n.name], UI_TIMEOUT, "the bar to name the song")
        self.wait_stable("the now-playing bar")
        self.check_names("page 'Audio' with the now-playing bar")
        bars = [n for n in self.nodes() if (n.name or "").startswith("Now playing")]
        own = [n for n in walk(bars[0]) if is_interactive(n)] if bars else []
        print(f"now-playing bar: {len(own)} interactive nodes of its own: "
              f"{[describe(n) for n in own]}")
        self.counts["now-playing bar"] = len(own)
        self.check_slider("now-playing bar", "Seek")
        self.check_slider("now-playing bar", "Volume")
        seek = self.find(pyatspi.ROLE_SLIDER, "Seek")[0]
        wait_for(lambda: seek.queryValue().currentValue > 0, UI_TIMEOUT,
                 "the seek bar's value to follow the playing song")
        self.check_tooltip_keys("now-playing bar", {
            ("Play", "Pause"): ["Space"], ("Seek",): ["Left", "Right"],
            ("Volume",): ["Left", "Right"]})
        # Shuffle is on or off; the repeat button steps through its modes and is checked while
        # any of them repeats; each press says so.
        self.check_switch("Shuffle")
        self.press(self.bar_button("Shuffle"))
        wait_for(lambda: not self.checked(self.bar_button("Shuffle")), UI_TIMEOUT,
                 "Shuffle to read as unchecked again")
        repeat = self.check_switch("Repeat*")
        self.check(repeat.name != "Repeat: off", f"now-playing bar: {describe(repeat)} is on")
        for name in ("Repeat: all", "Repeat: off"):
            self.press(self.bar_button("Repeat*"))
            wait_for(lambda: self.bar_button("Repeat*").name == name, UI_TIMEOUT,
                     f"the repeat button to read '{name}'")
        self.check(not self.checked(self.bar_button("Repeat*")),
                   "now-playing bar: 'Repeat: off' reads as checked")
        # One song, no repeat: Previous and Next lead nowhere and read as unavailable; with
        # "Repeat: all" Next starts the list again.
        for name in ("Previous track", "Next track"):
            self.check(not self.sensitive(self.bar_button(name)),
                       f"now-playing bar: '{name}' reads as available on the only song")
        self.press(self.bar_button("Repeat*"))
        self.press(self.bar_button("Repeat*"))
        wait_for(lambda: self.bar_button("Repeat*").name == "Repeat: all", UI_TIMEOUT,
                 "the repeat button to read 'Repeat: all'")
        wait_for(lambda: self.sensitive(self.bar_button("Next track")), UI_TIMEOUT,
                 "Next to become available with 'Repeat: all'")
        self.press(self.bar_button("Repeat*"))
        wait_for(lambda: not self.sensitive(self.bar_button("Next track")), UI_TIMEOUT,
                 "Next to become unavailable again with 'Repeat: off'")
        self.check_tab_order("now-playing bar", tail=self.bar_stops() + self.BAR_END)

        # The track list: opened by its button, walked, in the Tab chain right after it.
        self.press(self.check_switch("Track list"))
        wait_for(lambda: not self.checked(self.bar_button("Track list")), UI_TIMEOUT,
                 "Track list to read as unchecked once pressed again")
        self.press(self.bar_button("Track list"))
        wait_for(lambda: self.find(pyatspi.ROLE_PUSH_BUTTON, "Hide the track list"), UI_TIMEOUT,
                 "the track list to open")
        self.wait_stable("the track list")
        self.check_names("page 'Audio' with the track list")
        lists = [n for n in self.nodes() if n.getRole() == pyatspi.ROLE_LIST
                 and n.name == "Playing now"]
        own = self.find(pyatspi.ROLE_PUSH_BUTTON, "Hide the track list") + \
            [n for n in (walk(lists[0]) if lists else []) if is_interactive(n)]
        print(f"track list: {len(own)} interactive nodes of its own: "
              f"{[describe(n) for n in own]}")
        self.counts["track list"] = len(own)
        self.check(len(lists) == 1, "the track list's list is not in the tree")
        if lists:
            tracks = [n for n in walk(lists[0]) if n.getRole() == pyatspi.ROLE_LIST_ITEM]
            self.check(any(title in (t.name or "") for t in tracks),
                       f"the track list does not list '{title}': {[t.name for t in tracks]}")
            for track in tracks:
                self.check("Play" in self.action_names(track),
                           f"track list: {describe(track)} offers no Play")
        self.check_tab_order("now-playing bar with the track list",
                             tail=self.bar_stops() + self.TRACK_LIST_STOPS + self.BAR_END)
        self.press(self.find(pyatspi.ROLE_PUSH_BUTTON, "Hide the track list")[0])
        wait_for(lambda: not self.find(pyatspi.ROLE_PUSH_BUTTON, "Hide the track list"),
                 UI_TIMEOUT, "the track list to close")
        self.press(self.bar_button("Close the player"))
        wait_for(lambda: not self.find(pyatspi.ROLE_SLIDER, "Seek"), UI_TIMEOUT,
                 "the now-playing bar to close")

    def check_settings(self):
        settings = [n.name for n in self.pane_items() if n.name.startswith("Setting")]
        if not settings:
            raise AssertionError("no settings item in the pane")
        self.press_pane(settings[0])
        # The role says that they can be checked (Qt 6.4 passes on no checkable state).
        boxes = [n for n in self.nodes() if n.getRole() == pyatspi.ROLE_CHECK_BOX]
        self.check(len(boxes) >= 3, f"settings: {len(boxes)} check boxes")
        if boxes:
            before = self.checked(boxes[0])
            self.press(boxes[0])
            wait_for(lambda: self.checked(boxes[0]) != before, UI_TIMEOUT,
                     f"{describe(boxes[0])} to change its checked state")
            self.press(boxes[0])
        # What new downloads do with sponsor segments: one named choice per category.
        wanted = ["Sponsor", "Intro", "Outro", "Self-promotion", "Interaction reminder",
                  "Preview", "Filler", "Non-music"]
        combos = [n.description for n in self.nodes() if n.getRole() == pyatspi.ROLE_COMBO_BOX]
        missing = [name for name in wanted if name not in combos]
        self.check(not missing, f"settings: no sponsor-segment choice described as {missing}")
        # Sign-in cookies, speed limit and proxy: each control named, and its rows follow it.
        for role, name in ((pyatspi.ROLE_CHECK_BOX, "Limit the download speed to"),
                           (pyatspi.ROLE_SPIN_BUTTON, "Speed limit")):
            self.check(len(self.find(role, name)) == 1, f"settings: no {name} ({role})")
        # A combo box reads out its current entry as its name; its label is its description.
        combos = {n.description for n in self.nodes() if n.getRole() == pyatspi.ROLE_COMBO_BOX}
        for label in ("Sign-in cookies", "Speed limit unit", "Proxy"):
            self.check(label in combos, f"settings: no combo box described as {label}: {combos}")
        self.check_names("settings page with the network card")
        self.check_tools_card()

    def settings_stops(self):
        # The settings page scrolls (its cards run below the fold), so its stops move as the
        # keyboard reaches them: they are checked by their order instead of by their places. The
        # network card's stops lie between the language and the tools; which of them are there
        # depends on its choices.
        stops = [("Browse for the download folder",), ("Show popup",), ("Use External Player",),
                 ("Minimize To Tray On Close",), ("Language",), ("Stable", "Nightly"),
                 ("Check for tool updates automatically (once a day)",)]
        if self.find(pyatspi.ROLE_CHECK_BOX, "Use the system's tools"):
            stops.append(("Use the system's tools",))
        # Then the subscriptions' controls (the sponsor-segment choices follow them).
        return stops + [("Check for tool updates now",),
                        ("Stop listing after this many known videos in a row",),
                        ("Check all now",)]

    def check_tools_card(self):
        # Every control of the tools card is named; a check against the release sources (which
        # the profile points at a closed local port) ends in a "Last check" line that says why.
        for role, name in ((pyatspi.ROLE_PUSH_BUTTON, "Check for tool updates now"),
                           (pyatspi.ROLE_PUSH_BUTTON, "Use the previous version of yt-dlp"),
                           (pyatspi.ROLE_CHECK_BOX,
                            "Check for tool updates automatically (once a day)")):
            self.check(bool(self.find(role, name)), f"tools card: no {role} named '{name}'")
        # Qt 6.4 names a combo box after its current choice.
        channel = [n for n in self.nodes() if n.getRole() == pyatspi.ROLE_COMBO_BOX
                   and n.name in ("Stable", "Nightly")]
        self.check(bool(channel), "tools card: no yt-dlp channel choice")
        versions = [n for n in self.nodes() if (n.name or "").startswith("yt-dlp: ")]
        self.check(bool(versions), "tools card: yt-dlp's version and origin are not announced")

        def last_check():
            return [n.name for n in self.nodes()
                    if n.getRole() == pyatspi.ROLE_LABEL and (n.name or "").startswith("Last check")]
        self.check(bool(last_check()), "tools card: no 'Last check' line")
        check = self.find(pyatspi.ROLE_PUSH_BUTTON, "Check for tool updates now")
        if check:
            self.press(check[0])
            wait_for(lambda: any("cannot be reached" in t for t in last_check()), 60,
                     "the tools check to say that the release server cannot be reached")

    def check_subscriptions(self):
        # The settings: the schedule, the stop rule and "Check all now", each named.
        settings = [n.name for n in self.pane_items() if n.name.startswith("Setting")]
        self.press_pane(settings[0])
        self.wait_stable("the settings page")
        # A combo box is read out by its current choice.
        combos = [n for n in self.nodes() if n.getRole() == pyatspi.ROLE_COMBO_BOX
                  and n.description == "Check subscriptions"
                  and (n.name == "Off" or (n.name or "").startswith("Every"))]
        self.check(len(combos) == 1, "settings: no schedule choice for the subscriptions")
        for role, name in ((pyatspi.ROLE_SPIN_BUTTON,
                            "Stop listing after this many known videos in a row"),
                           (pyatspi.ROLE_PUSH_BUTTON, "Check all now")):
            self.check(len(self.find(role, name)) == 1, f"settings: no {name!r} ({role})")
        # Subscribe the "Trips" collection (made by the page walk) to a feed, notify only.
        feed = self.site.add_feed("trips", "Trips feed",
                                  [(self.site_titles["good"], self.site_urls["good"])])
        self.press_pane("Collections")
        # The folder's row is rebuilt as the library changes: it is looked up right before use.
        self.act_fresh(lambda: self.row_named("Trips"), lambda row: self.do_action(row, "More"),
                       "the 'Trips' folder row")
        menu = self.check_popup_names("folder menu of 'Trips'", select_first=True)
        entries = [n for n in walk(menu) if n.getRole() == pyatspi.ROLE_MENU_ITEM
                   and (n.name or "").startswith("Subscribe")]
        if not entries:
            raise AssertionError("the folder menu offers no 'Subscribe...'")
        self.do_action(entries[0], self.action_names(entries[0])[0])
        link = wait_for(lambda: next((n for n in self.all_nodes()
                                      if n.getRole() in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY)
                                      and n.name == "Channel or playlist link"), None),
                        UI_TIMEOUT, "the subscribe dialog's link field")
        dialog = self.top_of(link)
        self.check_names_under("subscribe dialog", dialog)
        link.queryEditableText().setTextContents(feed)
        notify = [n for n in walk(dialog) if n.getRole() == pyatspi.ROLE_CHECK_BOX]
        self.check(len(notify) == 1, "the subscribe dialog has no 'Only notify' box")
        if notify:
            self.press(notify[0])
        buttons = [n for n in walk(dialog)
                   if n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == "Subscribe"]
        if not buttons:
            raise AssertionError("the subscribe dialog has no 'Subscribe' button")
        wait_for(lambda: states(buttons[0]).contains(pyatspi.STATE_SENSITIVE), UI_TIMEOUT,
                 "Subscribe to be enabled by the link")
        self.press(buttons[0])
        self.act_fresh(lambda: self.row_named("Trips"), lambda row: self.do_action(row, "Open"),
                       "the row")
        wait_for(lambda: self.find(pyatspi.ROLE_PUSH_BUTTON, "Check now"), UI_TIMEOUT,
                 "the folder's 'Check now'")
        wait_for(lambda: self.find(pyatspi.ROLE_PUSH_BUTTON, "Download new videos"),
                 DOWNLOAD_TIMEOUT, "the first check to offer the new video")
        # The folder's bar is rebuilt with the first check's result: its button is found anew.
        self.act_fresh(lambda: next(iter(self.find(pyatspi.ROLE_PUSH_BUTTON, "Check now")), None),
                       self.press, "the folder's 'Check now'")
        wait_for(lambda: any("Last checked" in (n.name or "") for n in self.nodes()),
                 DOWNLOAD_TIMEOUT, "the check's result")
        self.counts["subscribed folder"] = len(self.check_names("subscribed folder"))

    def check_names_under(self, what, top):
        unnamed = [describe(n) for n in walk(top) if is_interactive(n) and not (n.name or "").strip()]
        self.check(not unnamed, f"{what}: unnamed controls {unnamed}")

    def check_link_import(self):
        """The import button opens a file picker; a list of links chosen there opens the import
        dialog, whose table and buttons are named."""
        links = os.path.join(tempfile.mkdtemp(prefix="reelvault-a11y-"), "links.txt")
        with open(links, "w", encoding="utf-8") as f:
            f.write("https://video.test/a\nhttps://video.test/b\nhttps://video.test/a\nnot a link\n")
        # Every folder page carries the download form; the pane's first item is one.
        folders = [n.name for n in self.pane_items() if not n.name.startswith("Setting")]
        if folders:
            self.press_pane(folders[0])
        button = wait_for(lambda: self.find(pyatspi.ROLE_PUSH_BUTTON, "Import links from file…"),
                          UI_TIMEOUT, "the import button")[0]
        self.press(button)

        def file_name_field():
            fields = [n for top in self.top_levels() if not self.is_main(top) for n in walk(top)
                      if n.getRole() == pyatspi.ROLE_TEXT
                      and states(n).contains(pyatspi.STATE_EDITABLE)]
            named = [n for n in fields if "name" in (n.name or "").lower()]
            return (named or fields or [None])[0]
        field = wait_for(file_name_field, UI_TIMEOUT, "the file picker's name field")
        field.queryEditableText().setTextContents(links)
        self.settle(0.3)
        self.key(0xff0d)  # Return

        def import_dialog():
            for top in self.top_levels():
                if top.name == "Add links":
                    return top
            return None
        dialog = wait_for(import_dialog, UI_TIMEOUT, "the import dialog")
        nodes = [n for n in walk(dialog) if is_interactive(n)]
        for node in nodes:
            self.check((node.name or "").strip(), f"import dialog: unnamed {path_of(node)}")
        tables = [n for n in walk(dialog) if n.getRole() == pyatspi.ROLE_TABLE]
        self.check(len(tables) == 1 and tables[0].name == "Links found",
                   f"import dialog: table {[describe(t) for t in tables]}")
        confirm = [n for n in walk(dialog) if n.getRole() == pyatspi.ROLE_PUSH_BUTTON
                   and (n.name or "").startswith("Download")]
        self.check(confirm and "2" in confirm[0].name, f"import dialog: confirm {[describe(n) for n in confirm]}")
        cancel = [n for n in walk(dialog) if n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == "Cancel"]
        self.check(len(cancel) == 1, "import dialog: no Cancel button")
        if cancel:
            self.press(cancel[0])
            wait_for(lambda: import_dialog() is None, UI_TIMEOUT, "the import dialog to close")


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
        # No sound device under Xvfb: the players would end in an audio-output error.
        "REELVAULT_MPV_OPTIONS": "ao=null",
    })
    # The tools' release sources point at a closed local port: a check never leaves the machine.
    settings_dir = os.path.join(profile, "data", "Reelvault", "Reelvault")
    os.makedirs(settings_dir)
    closed = "https://127.0.0.1:1/listing.json"
    with open(os.path.join(settings_dir, "settings1.gs"), "w") as f:
        json.dump({"toolsSource.yt-dlp.stable": closed, "toolsSource.yt-dlp.nightly": closed,
                   "toolsSource.ffmpeg": closed, "toolsSource.deno": closed}, f)
    site_dir = os.path.join(profile, "site")
    os.makedirs(site_dir)
    site = Site(site_dir)
    log = open(os.path.join(profile, "app.log"), "w")
    process = subprocess.Popen([binary], env=env, stdout=log, stderr=subprocess.STDOUT)
    ok = False
    try:
        app = find_app(process.pid, 60)
        if app is None:
            print("FAIL: the application never appeared on the accessibility bus")
        else:
            ok = Driver(app, site).run()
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
        site.close()
        if not ok:
            with open(os.path.join(profile, "app.log")) as f:
                tail = f.read()[-3000:]
            print("--- application output ---\n" + tail)
        shutil.rmtree(profile, ignore_errors=True)
    print("PASS" if ok else "FAILED")
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
