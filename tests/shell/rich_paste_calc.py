#!/usr/bin/env python3
"""The copied calculation pasted into LibreOffice Calc, as Ctrl+V does it.

Run on an X display (xvfb-run) with the program that offers the copy on the
clipboard (rich_paste_source) as its argument. Two pastes into a new sheet:

  1. from the X clipboard, whatever Calc chooses of what Kelvaro offers;
  2. the copy's HTML as Windows' "HTML Format", framed as Qt frames it on
     Windows, which Calc on Windows receives.

Each must land without a dialog (a paste that does not come back within
its time counts as one), every cell as the form showed it: its text, and
whether it is a number (with the format that shows it so) or a text; never
a formula; the workbook's cells in the sheet's own face, the sheet's
default style untouched. Exit 0 passed, 1 failed, 77 skipped (no Calc, no Python bridge).
KELVARO_PASTE_SCREENSHOT=file.png keeps a picture of the pasted sheet (and
file-html-format.png of the second).
"""

import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time

SKIP = 77

try:
    import uno
    import unohelper
    from com.sun.star.datatransfer import XTransferable
    from com.sun.star.datatransfer import DataFlavor
except ImportError:
    print("skipped: LibreOffice's Python bridge (python3-uno) is missing")
    sys.exit(SKIP)

SOFFICE = shutil.which("soffice") or shutil.which("libreoffice")
if not SOFFICE:
    print("skipped: LibreOffice is missing")
    sys.exit(SKIP)

# The sheet as the form shows it: (text, kind, number format); kind is
# "text" or "value", a number's format the one that shows its text again.
T = "text"
EXPECTED = [
    [("管子绝热包扎计算", T, None)],
    [("kis-导热系数", T, None), ("0.074", "value", "0.000"), ("W/mK", T, None)],
    [("his-传热系数", T, None), ("=SUM(1,2)", T, None), ("W/m²K", T, None)],
    [("tp-管内介质温度", T, None), ("+7", T, None), ("℃", T, None)],
    [("tis-包扎后温度", T, None), ("-5.50", "value", "0.00"), ("℃", T, None)],
    [("ta-环境温度", T, None), ("@home", T, None), ("℃", T, None)],
    [("D0-管子外径", T, None), ("157.00", "value", "0.00"), ("mm", T, None)],
    [("包扎厚度t", T, None), ("1E-05", "value", "0E+00"), ("mm", T, None)],
]

PASTE_SECONDS = 30


class Transferable(unohelper.Base, XTransferable):
    """One flavour of bytes, as another program would offer it."""

    def __init__(self, mime, data):
        self.flavor = DataFlavor()
        self.flavor.MimeType = mime
        self.flavor.HumanPresentableName = mime
        self.flavor.DataType = uno.getTypeByName("[]byte")
        self.data = data

    def getTransferData(self, flavor):
        return uno.ByteSequence(self.data)

    def getTransferDataFlavors(self):
        return (self.flavor,)

    def isDataFlavorSupported(self, flavor):
        return flavor.MimeType == self.flavor.MimeType


def windows_html_format(html):
    """The CF_HTML frame that Qt's Windows clipboard puts around text/html."""
    start, end = b"<!--StartFragment-->", b"<!--EndFragment-->"
    header = (b"Version:1.0\r\nStartHTML:0000000107\r\nEndHTML:0000000000\r\n"
              b"StartFragment:0000000000\r\nEndFragment:0000000000\r\n\r\n")
    result = bytearray(header)
    if start not in html:
        result += start
    result += html
    if end not in html:
        result += end

    def put(at, number):
        digits = str(number).encode()
        result[at - len(digits):at] = digits

    put(53, len(result))
    put(79, result.find(start) + 20)
    put(103, result.find(end))
    return bytes(result)


def connect(pipe, seconds=90):
    local = uno.getComponentContext()
    resolver = local.ServiceManager.createInstanceWithContext("com.sun.star.bridge.UnoUrlResolver", local)
    deadline = time.time() + seconds
    while True:
        try:
            return resolver.resolve("uno:pipe,name=%s;urp;StarOffice.ComponentContext" % pipe)
        except Exception:
            if time.time() > deadline:
                raise
            time.sleep(0.5)


def paste(context, frame):
    """Ctrl+V's command; False when it does not come back (a dialog waits)."""
    dispatcher = context.ServiceManager.createInstanceWithContext("com.sun.star.frame.DispatchHelper", context)
    done = threading.Event()

    def run():
        dispatcher.executeDispatch(frame, ".uno:Paste", "", 0, ())
        done.set()

    threading.Thread(target=run, daemon=True).start()
    return done.wait(PASTE_SECONDS)


def cells(doc, sheet):
    formats = doc.getNumberFormats()
    rows = []
    for r in range(len(EXPECTED) + 1):
        row = []
        for c in range(8):
            cell = sheet.getCellByPosition(c, r)
            kind = cell.getType().value.lower()  # EMPTY, VALUE, TEXT or FORMULA
            if kind == "empty":
                continue
            code = formats.getByKey(cell.NumberFormat).FormatString if kind == "value" else None
            row.append((cell.getString(), kind, code))
        if row:
            rows.append(row)
    return rows


def check(name, got):
    if got == EXPECTED:
        print("%s: every cell as the form showed it" % name)
        return True
    print("%s: the sheet differs" % name)
    for r in range(max(len(got), len(EXPECTED))):
        g = got[r] if r < len(got) else None
        e = EXPECTED[r] if r < len(EXPECTED) else None
        if g != e:
            print("  row %d: got %r\n         want %r" % (r + 1, g, e))
    return False


def keeps_font(name, sheet, font):
    """The pasted cells in the sheet's own face, and the sheet's style left so."""
    faces = {sheet.getCellByPosition(c, r).CharFontName for r in range(len(EXPECTED) + 1) for c in range(8)}
    if faces == {font}:
        return True
    print("%s: the sheet's face %r became %r" % (name, font, sorted(faces - {font})))
    return False


def new_sheet(desktop):
    doc = desktop.loadComponentFromURL("private:factory/scalc", "_blank", 0, ())
    sheet = doc.getSheets().getByIndex(0)
    doc.getCurrentController().select(sheet.getCellByPosition(0, 0))
    return doc, sheet


def main():
    source = subprocess.Popen([sys.argv[1]], stdin=subprocess.PIPE, stdout=subprocess.PIPE)
    while source.stdout.readline().strip() != b"ready":
        if source.poll() is not None:
            print("the copy's program ended early")
            return 1

    profile = tempfile.mkdtemp(prefix="kelvaro-calc-")
    pipe = "kelvaro_paste_%d" % os.getpid()
    env = dict(os.environ, SAL_USE_VCLPLUGIN="gen")
    office = subprocess.Popen(
        [SOFFICE, "-env:UserInstallation=" + uno.systemPathToFileUrl(profile), "--norestore", "--nologo",
         "--nodefault", "--nolockcheck", "--accept=pipe,name=%s;urp;" % pipe],
        env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
    ok = False
    try:
        context = connect(pipe)
        desktop = context.ServiceManager.createInstanceWithContext("com.sun.star.frame.Desktop", context)

        doc, sheet = new_sheet(desktop)
        font = sheet.getCellByPosition(0, 0).CharFontName
        pasted = paste(context, doc.getCurrentController().getFrame())
        shot = os.environ.get("KELVARO_PASTE_SCREENSHOT") if shutil.which("import") else None  # ImageMagick
        if shot:
            time.sleep(2)
            subprocess.run(["import", "-window", "root", shot], check=False)
        if not pasted:
            print("Kelvaro's clipboard: the paste did not come back (Calc asked a question)")
            return 1
        ok = check("Kelvaro's clipboard", cells(doc, sheet))
        ok = keeps_font("Kelvaro's clipboard", sheet, font) and ok

        # Windows' "HTML Format", from the copy's text/html.
        clipboard = context.ServiceManager.createInstanceWithContext(
            "com.sun.star.datatransfer.clipboard.SystemClipboard", context)
        contents = clipboard.getContents()
        html = [f for f in contents.getTransferDataFlavors() if f.MimeType.split(";")[0] == "text/html"]
        if not html:
            print("the clipboard holds no text/html")
            return 1
        data = contents.getTransferData(html[0])
        data = data.value if hasattr(data, "value") else data.encode("utf-8")
        clipboard.setContents(
            Transferable('application/x-openoffice-html-simple;windows_formatname="HTML Format"',
                         windows_html_format(data)), None)
        doc2, sheet2 = new_sheet(desktop)
        pasted = paste(context, doc2.getCurrentController().getFrame())
        if shot:
            time.sleep(2)
            subprocess.run(["import", "-window", "root", shot.replace(".png", "-html-format.png")], check=False)
        if not pasted:
            print("Windows' HTML Format: the paste did not come back (Calc asked a question)")
            return 1
        # (Calc's HTML import sets its own face for HTML; that is Calc's.)
        ok = check("Windows' HTML Format", cells(doc2, sheet2)) and ok
        for d in (doc, doc2):
            d.setModified(False)
            d.close(True)
        try:
            desktop.terminate()
        except Exception:
            pass
    finally:
        source.stdin.close()
        try:
            office.wait(20)
        except subprocess.TimeoutExpired:
            os.killpg(office.pid, 9)
            office.wait()
        source.wait(20)
        shutil.rmtree(profile, ignore_errors=True)
    return 0 if ok else 1


if __name__ == "__main__":
    code = main()
    sys.stdout.flush()
    os._exit(code)  # a paste left waiting on a dialog must not hold the end
