"""The browser version in headless Chromium, played by touch on a phone-sized page."""
import os
import unittest
from pathlib import Path

from browser import Browser, Server

SITE = Path(os.environ.get("ONESTROKE_WEB_SITE", Path(__file__).resolve().parents[2] / "build" / "web" / "site"))
SHOTS = os.environ.get("ONESTROKE_WEB_SHOTS")  # a folder: screenshots of the screens go there


def stroke(state):
    """The dots' page points along the level's solution (its ways come in solution order)."""
    dots = {dot["id"]: dot["px"] for dot in state["dots"]}
    ways = state["ways"]
    return [dots[ways[0]["from"]]] + [dots[way["to"]] for way in ways]


def on_board(state):
    """The play screen is up (the sim's state of the play field: no "tutorial" field)."""
    return "level" in state and "tutorial" not in state


class Game(unittest.TestCase):
    """One phone: a fresh profile, the page served from a server of the test's own."""

    width, height = 360, 640

    @classmethod
    def setUpClass(cls):
        cls.server = Server(SITE).start()
        cls.browser = Browser(cls.width, cls.height, ratio=3)

    @classmethod
    def tearDownClass(cls):
        cls.browser.quit()
        cls.server.stop()

    def assertNoConsoleErrors(self):
        self.assertEqual(self.browser.errors(), [])

    def play_tutorial_and_first_level(self):
        b = self.browser
        b.open(self.server.url)
        b.wait_for_game()
        tutorial = b.wait_until(lambda s: s.get("tutorial") and s["dots"], what="the tutorial's dots")
        self.assertEqual(tutorial["level"], "tutorial_1")
        b.drag(stroke(tutorial))
        board = b.wait_until(lambda s: on_board(s) and s["dots"] and not s["popups"], timeout=20,
                             what="the first level after the tutorial")
        self.assertEqual(board["level"], "pack_1_1")
        b.drag(stroke(board))
        b.wait_until(lambda s: s["level"] != "pack_1_1" and s["dots"], timeout=20, what="the next level")
        return b.state()


class FirstVisitPortrait(Game):
    def test_tutorial_and_first_level_by_touch_then_reload_and_offline(self):
        b = self.browser
        after_win = self.play_tutorial_and_first_level()
        self.assertEqual(after_win["level"], "pack_1_2")

        b.driver.refresh()  # the page's hide saves the progress
        b.wait_for_game()
        again = b.wait_until(lambda s: s.get("dots"), what="the board after a reload")
        self.assertNotIn("tutorial", again)
        self.assertEqual(again["level"], "pack_1_2")
        self.assertEqual(again["counter"], after_win["counter"])

        b.driver.execute_async_script(
            "const done = arguments[0]; navigator.serviceWorker.ready.then(function() { done(true); });")
        self.server.stop()
        b.driver.refresh()
        b.wait_for_game()
        offline = b.wait_until(lambda s: on_board(s) and s["dots"], what="the board offline")
        self.assertEqual(offline["level"], "pack_1_2")
        self.server.start()
        self.assertNoConsoleErrors()


class FirstVisitLandscape(Game):
    width, height = 640, 360

    def test_tutorial_and_first_level_by_touch(self):
        self.assertEqual(self.play_tutorial_and_first_level()["level"], "pack_1_2")
        self.assertNoConsoleErrors()


class Screens(Game):
    # The button that opens the screen, the popup it shows, the state field with its contents, and
    # the buttons that close it (the first one shown is tapped).
    SCREENS = [
        ("SettingsButton", "PopupSetting", "settings", ("CloseButton",)),
        ("PackListButton", "PopupListPacks", "packs", ("CloseButton", "BackButton")),
        ("LevelListButton", "PopupSelectLevel", "levelSelect", ("CloseButton", "BackButton")),
        ("DailyChallenge", "PopupDailyChallenge", "calendar", ("CloseButton", "BackButton")),
    ]

    def open_screen(self, button, popup, closers):
        """Taps `button` on the bare play screen; the state once the popup has settled (a popup takes
        no touch while it comes in, so a person waits for it, and so does the test)."""
        b = self.browser
        state = b.wait_until(lambda s: button in s["buttons"] and not s["popups"], what=f"the button {button}")
        b.tap(state["buttonPoints"][button])
        return b.wait_until(lambda s: s["popups"] and s["popups"][-1] == popup and set(closers) & set(s["buttons"]),
                            what=f"{popup} open and settled")

    def test_screens_open_and_close_by_touch_and_by_back(self):
        b = self.browser
        self.play_tutorial_and_first_level()
        for button, popup, field, closers in self.SCREENS:
            with self.subTest(screen=popup):
                shown = self.open_screen(button, popup, closers)
                self.assertIn(field, shown)  # the screen's contents, as the sim gives them
                if SHOTS:
                    b.screenshot(Path(SHOTS) / f"{popup}-{self.width}x{self.height}.png")
                closer = next(name for name in closers if name in shown["buttons"])
                b.tap(shown["buttonPoints"][closer])
                b.wait_until(lambda s: popup not in s["popups"], what=f"{popup} closed by touch")
                self.open_screen(button, popup, closers)
                b.back()
                b.wait_until(lambda s: popup not in s["popups"], what=f"{popup} closed by back")
        self.assertNoConsoleErrors()


class BadInput(Game):
    """Each case on a phone of its own."""

    def console_has(self, *parts):
        return any(all(part in line for part in parts) for line in self.browser.console())


class DamagedSave(BadInput):
    def test_a_damaged_save_is_set_aside_and_the_game_starts_from_defaults(self):
        b = self.browser
        b.put_data_file(self.server.url, "GameData.dat", b"not a save at all")
        b.open(self.server.url)
        b.wait_for_game()
        b.wait_until(lambda s: s.get("tutorial") and s["dots"], what="the tutorial of a new player")
        self.assertTrue(self.console_has("Damaged storage file /data/GameData.dat", "kept as /data/GameData.dat.corrupt"))
        self.assertEqual([line for line in b.errors() if "Damaged storage file" not in line], [])


class RefusedStorage(BadInput):
    def test_a_storage_that_refuses_writes_keeps_the_game_playable_and_says_so(self):
        self.browser.cdp("Page.addScriptToEvaluateOnNewDocument", {"source": """
            IDBObjectStore.prototype.put = function() {
              throw new DOMException('The quota is used up', 'QuotaExceededError');
            };"""})
        self.assertEqual(self.play_tutorial_and_first_level()["level"], "pack_1_2")
        self.assertTrue(self.console_has("The browser keeps no progress: QuotaExceededError"))
        self.assertNoConsoleErrors()


class TwoTabs(BadInput):
    def test_a_second_tab_waits_until_the_first_is_closed(self):
        b = self.browser
        b.open(self.server.url)
        b.wait_for_game()
        first = b.driver.current_window_handle
        b.driver.switch_to.new_window("tab")
        b.open(self.server.url)
        b.wait_until_text("open in another tab")
        second = b.driver.current_window_handle
        b.driver.switch_to.window(first)
        b.driver.close()
        b.driver.switch_to.window(second)
        b.wait_for_game()
        b.wait_until(lambda s: s.get("tutorial") and s["dots"], what="the game in the second tab")
        self.assertNoConsoleErrors()


class MotionPreference(Game):
    """A first start takes the browser's prefers-reduced-motion as the reduced-motion setting."""

    preference, reduced = "reduce", True

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.browser.cdp("Emulation.setEmulatedMedia", {"features": [
            {"name": "prefers-color-scheme", "value": "light"},
            {"name": "prefers-reduced-motion", "value": cls.preference}]})

    def test_the_reduced_motion_setting_starts_as_the_browser_prefers(self):
        b = self.browser
        b.open(self.server.url)
        b.wait_for_game()
        tutorial = b.wait_until(lambda s: s.get("tutorial") and s["dots"], what="the tutorial's dots")
        b.drag(stroke(tutorial))
        board = b.wait_until(lambda s: on_board(s) and "SettingsButton" in s["buttons"] and not s["popups"],
                             timeout=20, what="the play screen")
        b.tap(board["buttonPoints"]["SettingsButton"])
        shown = b.wait_until(lambda s: "settings" in s, what="the settings")
        self.assertIs(shown["settings"]["switches"]["reducedMotion"]["on"], self.reduced)
        self.assertNoConsoleErrors()


class NoMotionPreference(MotionPreference):
    preference, reduced = "no-preference", False


if __name__ == "__main__":
    unittest.main()
