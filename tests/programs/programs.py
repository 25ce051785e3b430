"""Runs the built programs, from the folder that QUORIN_BIN names, without a display."""
import os
import subprocess
import tempfile
import time
from pathlib import Path

BIN = Path(os.environ["QUORIN_BIN"])
ENVIRONMENT = {**os.environ, "QT_QPA_PLATFORM": "offscreen"}


def run(program, *arguments, script="", folder=BIN):
    return subprocess.run([folder / program, *arguments], input=script, env=ENVIRONMENT, text=True,
                          capture_output=True, timeout=300)


class Workplace:
    """A running sandbox and an empty profile, for the programs of a folder."""

    def __init__(self, folder=BIN):
        self.bin = Path(folder)

    def __enter__(self):
        self.temporary = tempfile.TemporaryDirectory()
        self.folder = Path(self.temporary.name)
        self.settings = self.folder / "state" / "quorin.ini"
        self.profile = self.folder / "profile"
        self.options = ["--config", self.settings, "--profile", self.profile]
        self.sandbox = subprocess.Popen([self.bin / "quorin-sandbox", "--port", "0", "--state", self.settings.parent],
                                        env=ENVIRONMENT, stdout=subprocess.DEVNULL)
        while not self.settings.exists():
            if self.sandbox.poll() is not None:
                raise RuntimeError("the sandbox did not start")
            time.sleep(0.02)
        return self

    def __exit__(self, *_):
        self.sandbox.terminate()
        self.sandbox.wait()
        self.temporary.cleanup()


class Drive:
    """A `quorin-drive` that is given its script a piece at a time."""

    def __init__(self, workplace, **environment):
        self.process = subprocess.Popen([workplace.bin / "quorin-drive", *workplace.options],
                                        env={**ENVIRONMENT, **environment}, text=True,
                                        stdin=subprocess.PIPE, stdout=subprocess.PIPE)

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.process.kill()
        self.process.communicate()

    def tell(self, *commands):
        self.process.stdin.write("".join(command + "\n" for command in commands))
        self.process.stdin.flush()

    def do(self, *commands):
        """Returns, once the commands have run, the texts on the screen."""
        self.tell(*commands, "texts")
        texts = []
        for line in self.process.stdout:
            if line == "\n":
                return texts
            texts.append(line.rstrip("\n").split(" ", 4)[4])
        raise AssertionError(f"quorin-drive ended with status {self.process.wait()}")
