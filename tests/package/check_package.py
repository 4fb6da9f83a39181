#!/usr/bin/env python3
"""The Debian package as a user gets it.

Builds the package from the build folder with CPack, as scripts/package does, and checks it:
its name, version and fields; lintian finds no error in it; apt can resolve its dependencies on
this machine; installed by dpkg into a throwaway root, the program prints its version without a
display, starts under the X display it is given and shows its main window, and its desktop entry
and AppStream metadata validate where they were installed; removed and purged again, it leaves
nothing behind but the user's own data, which stays as it was.

Usage: check_package.py <build folder> <cpack> <version>
Runs under xvfb-run and dbus-run-session (tests/package/CMakeLists.txt). A missing tool is a
skip (exit 77) on a developer's machine and a failure in CI.
"""
import email.utils
import glob
import gzip
import hashlib
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SKIP = 77
APP_ID = "app.reelvault.Reelvault"
MAIN_WINDOW_TITLE = "Reelvault Youtube Downloader"
WINDOW_TIMEOUT = 90
# Named by the package itself: what its libraries do not tell.
EXPECTED_DEPENDS = ["yt-dlp", "ffmpeg", "libmpv2", "libqt6sql6-sqlite", "xdg-utils",
                    # ...and some of what dpkg-shlibdeps finds from the program's libraries.
                    "libc6", "libqt6widgets6", "libqt6core6"]
# dpkg's own bookkeeping, the user's home and the session's runtime folder: the only things
# allowed to remain once the package is removed.
KEPT_AFTER_PURGE = ("var/lib/dpkg", "var/log", "home", "run-user")


class Failure(Exception):
    pass


def give_up(reason):
    if os.environ.get("CI"):
        print(f"FAIL: cannot check the package: {reason}")
        sys.exit(1)
    print(f"SKIP: package not checked: {reason}")
    sys.exit(SKIP)


def run(command, env=None, timeout=600, check=True):
    result = subprocess.run(command, env=env, timeout=timeout, stdin=subprocess.DEVNULL,
                            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    if check and result.returncode != 0:
        raise Failure(f"{' '.join(command)} exited with {result.returncode}:\n{result.stdout}")
    return result


def step(text):
    print(f"-- {text}", flush=True)


def build_package(cpack, build_dir, out_dir):
    step("building the package with CPack")
    run([cpack, "--config", os.path.join(build_dir, "CPackConfig.cmake"), "-B", out_dir])
    debs = glob.glob(os.path.join(out_dir, "*.deb"))
    if len(debs) != 1:
        raise Failure(f"CPack made {debs} instead of one .deb")
    return debs[0]


def check_fields(deb, version):
    step("checking the package's fields")
    arch = run(["dpkg", "--print-architecture"]).stdout.strip()
    expected_name = f"reelvault_{version}_{arch}.deb"
    if os.path.basename(deb) != expected_name:
        raise Failure(f"the package is {os.path.basename(deb)}, not {expected_name}")
    fields = {}
    for name in ("Package", "Version", "Architecture", "Maintainer", "Homepage", "Section",
                 "Depends", "Description"):
        fields[name] = run(["dpkg-deb", "--field", deb, name]).stdout.strip()
        if not fields[name]:
            raise Failure(f"the package has no {name} field")
    if (fields["Package"], fields["Version"], fields["Architecture"]) != (
            "reelvault", version, arch):
        raise Failure(f"unexpected identity {fields}")
    if not re.fullmatch(r"[^<>]+ <[^@<>\s]+@[^@<>\s]+>", fields["Maintainer"]):
        raise Failure(f"malformed Maintainer {fields['Maintainer']!r}")
    depends = {re.split(r"[\s(]", item.strip())[0] for item in fields["Depends"].split(",")}
    missing = [p for p in EXPECTED_DEPENDS if p not in depends]
    if missing:
        raise Failure(f"Depends lacks {missing}: {fields['Depends']}")
    description = fields["Description"].splitlines()
    if len(description) < 3:
        raise Failure(f"the description has no long text: {fields['Description']!r}")


def check_lintian(deb):
    lintian = shutil.which("lintian")
    if not lintian:
        give_up("lintian is not installed (Debian package lintian; scripts/setup installs it)")
    step("lintian")
    result = run([lintian, "--fail-on", "error", "--display-info", deb], check=False)
    print(result.stdout, end="")
    if result.returncode != 0 or re.search(r"^E: ", result.stdout, re.M):
        raise Failure("lintian reports errors")


def check_dependencies_resolve(deb):
    # A simulation: apt changes nothing and takes no lock, but must find every dependency
    # installed or installable.
    step("apt resolves the dependencies")
    run(["apt-get", "install", "--simulate", "--no-install-recommends", os.path.abspath(deb)])


def dpkg(root, *arguments):
    command = ["dpkg", f"--root={root}", f"--log={os.path.join(root, 'var/log/dpkg.log')}",
               "--force-depends"]
    if os.geteuid() != 0:
        if not shutil.which("fakeroot"):
            give_up("not root and fakeroot is not installed")
        command = ["fakeroot", *command, "--force-not-root"]
    return run([*command, *arguments])


def make_root(root):
    for folder in ("var/lib/dpkg/info", "var/lib/dpkg/updates", "var/lib/dpkg/triggers",
                   "var/log", "home/user"):
        os.makedirs(os.path.join(root, folder), exist_ok=True)
    for name in ("status", "available"):
        open(os.path.join(root, "var/lib/dpkg", name), "w").close()


def installed_files(root):
    return run(["dpkg-query", f"--admindir={os.path.join(root, 'var/lib/dpkg')}", "-L",
                "reelvault"]).stdout.split()


def app_environment(root):
    home = os.path.join(root, "home/user")
    env = {key: value for key, value in os.environ.items() if not key.startswith("XDG_")}
    runtime = os.path.join(root, "run-user")
    os.makedirs(runtime, mode=0o700, exist_ok=True)
    env.update({
        "HOME": home,
        "XDG_RUNTIME_DIR": runtime,
        "PATH": os.path.join(root, "usr/bin") + os.pathsep + env.get("PATH", ""),
        "LANG": "C.UTF-8",
        "LC_ALL": "C.UTF-8",
        "QT_QPA_PLATFORM": "xcb",
        "QT_LOGGING_RULES": "*.debug=false",
        "REELVAULT_MPV_OPTIONS": "ao=null",
    })
    return env


def check_version_option(program, env, version):
    step("reelvault --version, without a display")
    bare = {k: v for k, v in env.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    result = run([program, "--version"], env=bare, timeout=30)
    if result.stdout != f"Reelvault {version}\n":
        raise Failure(f"--version printed {result.stdout!r}")


def check_validators(root, version):
    step("the installed desktop entry and metadata validate")
    entry = os.path.join(root, "usr/share/applications", f"{APP_ID}.desktop")
    metainfo = os.path.join(root, "usr/share/metainfo", f"{APP_ID}.metainfo.xml")
    for path in (entry, metainfo):
        if not os.path.isfile(path):
            raise Failure(f"{path} is not installed")
    for tool, package in (("desktop-file-validate", "desktop-file-utils"),
                          ("appstreamcli", "appstream")):
        if not shutil.which(tool):
            give_up(f"{tool} is not installed (Debian package {package})")
    run(["desktop-file-validate", entry])
    run(["appstreamcli", "validate", "--no-net", metainfo])
    with open(metainfo, encoding="utf-8") as f:
        releases = re.findall(r'<release version="([^"]+)" date="([^"]+)"', f.read())
    if not releases or releases[0][0] != version:
        raise Failure(f"the newest release in the metadata is {releases[:1]}, not {version}")
    return releases[0][1]


def check_changelog(root, version, release_date):
    """The changelog's newest entry is this version, released on the metadata's release day,
    with a day of the week that matches the date."""
    step("the changelog names this version and its release day")
    path = os.path.join(root, "usr/share/doc/reelvault/changelog.gz")
    with gzip.open(path, "rt", encoding="utf-8") as f:
        text = f.read()
    header = re.match(r"reelvault \(([^)]+)\) ", text)
    trailer = re.search(r"^ -- .+ <.+>  (.+)$", text, re.M)
    if not header or header.group(1) != version or not trailer:
        raise Failure(f"unexpected changelog:\n{text}")
    when = email.utils.parsedate_to_datetime(trailer.group(1))
    if when.date().isoformat() != release_date or not trailer.group(1).startswith(
            when.strftime("%a, ")):
        raise Failure(f"the changelog's date {trailer.group(1)!r} is not {release_date}")


def find_main_window():
    tree = run(["xwininfo", "-root", "-tree"], timeout=30, check=False).stdout
    for line in tree.splitlines():
        match = re.match(r'\s*(0x[0-9a-f]+) "([^"]*)": \("reelvault" "Reelvault"\)', line)
        if match and match.group(2).startswith(MAIN_WINDOW_TITLE):
            info = run(["xwininfo", "-id", match.group(1)], timeout=30, check=False).stdout
            if "Map State: IsViewable" in info:
                return match.group(1)
    return None


def check_program_starts(program, env, log_path):
    step("the installed program shows its main window")
    if not os.environ.get("DISPLAY"):
        give_up("no X display (run under xvfb-run)")
    if not shutil.which("xwininfo"):
        give_up("xwininfo is not installed (Debian package x11-utils)")
    with open(log_path, "w") as log:
        process = subprocess.Popen([program], env=env, stdin=subprocess.DEVNULL, stdout=log,
                                   stderr=subprocess.STDOUT)
    try:
        deadline = time.monotonic() + WINDOW_TIMEOUT
        window = None
        while window is None and time.monotonic() < deadline:
            if process.poll() is not None:
                break
            window = find_main_window()
            if window is None:
                time.sleep(0.5)
        if window is None:
            with open(log_path) as f:
                output = f.read()[-3000:]
            state = ("ended with " + str(process.returncode)) if process.poll() is not None \
                else "still running"
            raise Failure(f"no main window within {WINDOW_TIMEOUT} s ({state}); output:\n{output}")
    finally:
        if process.poll() is None:
            process.send_signal(signal.SIGTERM)
            try:
                process.wait(15)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()


def digest(folder):
    """{relative path: sha256} of every file under folder."""
    out = {}
    for parent, _, files in os.walk(folder):
        for name in files:
            path = os.path.join(parent, name)
            if os.path.islink(path):
                continue
            with open(path, "rb") as f:
                out[os.path.relpath(path, folder)] = hashlib.sha256(f.read()).hexdigest()
    return out


def kept(relative):
    """Whether a path left in the root after the removal is allowed there: dpkg's bookkeeping, the
    user's home and the folders that lead to them."""
    return any(relative == k or relative.startswith(k + os.sep) or k.startswith(relative + os.sep)
               for k in KEPT_AFTER_PURGE)


def leftovers(root):
    left = []
    for parent, folders, files in os.walk(root):
        for name in folders + files:
            relative = os.path.relpath(os.path.join(parent, name), root)
            if not kept(relative):
                left.append(relative)
    left += [os.path.relpath(p, root)
             for p in glob.glob(os.path.join(root, "var/lib/dpkg/info/reelvault*"))]
    return sorted(left)


def main():
    if len(sys.argv) != 4:
        print(__doc__)
        return 2
    build_dir, cpack, version = sys.argv[1:]
    for tool in ("dpkg", "dpkg-deb", "dpkg-query", "dpkg-shlibdeps", "apt-get"):
        if not shutil.which(tool):
            give_up(f"{tool} is not installed (Debian packages dpkg, dpkg-dev, apt)")
    scratch = tempfile.mkdtemp(prefix="reelvault-package-")
    started = time.monotonic()
    try:
        deb = build_package(cpack, build_dir, os.path.join(scratch, "out"))
        check_fields(deb, version)
        check_lintian(deb)
        check_dependencies_resolve(deb)

        step("installing into a throwaway root")
        root = os.path.join(scratch, "root")
        make_root(root)
        dpkg(root, "--install", deb)
        files = installed_files(root)
        program = os.path.join(root, "usr/bin/reelvault")
        for wanted in ("/usr/bin/reelvault", f"/usr/share/applications/{APP_ID}.desktop",
                       f"/usr/share/metainfo/{APP_ID}.metainfo.xml",
                       "/usr/share/icons/hicolor/scalable/apps/reelvault.svg",
                       "/usr/share/icons/hicolor/256x256/apps/reelvault.png",
                       "/usr/share/doc/reelvault/copyright", "/usr/share/man/man1/reelvault.1.gz"):
            if wanted not in files:
                raise Failure(f"{wanted} is not in the package")
        env = app_environment(root)
        check_version_option(program, env, version)
        release_date = check_validators(root, version)
        check_changelog(root, version, release_date)
        check_program_starts(program, env, os.path.join(scratch, "app.log"))

        data = os.path.join(root, "home/user/.local/share/Reelvault/Reelvault")
        if not os.path.isfile(os.path.join(data, "objectbox1/library.sqlite3")):
            raise Failure(f"the program kept no library in {data}")
        before = digest(data)

        # What `apt remove` does, then what `apt purge` adds to it.
        for action in ("--remove", "--purge"):
            step(f"dpkg {action}")
            dpkg(root, action, "reelvault")
            left = leftovers(root)
            if left:
                raise Failure(f"dpkg {action} left behind:\n  " + "\n  ".join(left))
            if digest(data) != before:
                raise Failure(f"dpkg {action} changed the user's data")
    except (Failure, subprocess.TimeoutExpired) as error:
        print(f"FAIL: {error}")
        return 1
    finally:
        shutil.rmtree(scratch, ignore_errors=True)
    print(f"PASS ({time.monotonic() - started:.0f} s)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
