"""Kills the application while it writes, again and again. Each restart, made without a network, must
still be logged in and must still ring the next dose. Run it through tools/kill-test."""
import random
import re
import sys
import time
from concurrent.futures import ProcessPoolExecutor
from datetime import date, timedelta
from urllib.request import urlopen

from programs import Drive, Workplace

PROFILES = 5
BACK_TO_HOME = ["key Escape"] * 3


def event(**fields):
    return "send {" + ",".join(f'"{key}":"{value}"' for key, value in fields.items()) + "}"


def log_in_and_add_a_plan(place):
    address = re.search(r"^default=(.*)", place.settings.read_text(), re.M)[1]
    urlopen(address + "/sandbox/ads?empty_slot=quorin_pop,quorin_open").read()
    with Drive(place) as app:
        app.do("expect 医院免费WiFi", *["drag 330 400 40 400"] * 3, "tap 立即体验", "wait 8000", *BACK_TO_HOME,
               "tap 个人中心", "tap 登录/注册", "tap 密码登录", "tap 请输入手机号", "type 13800138000",
               "tap 请输入密码", "type 123456", "tap 登录", "wait 3000", *BACK_TO_HOME,
               "tap 用药助手", "tap 药品名称", "type 维生素D", "tap 请选择用药频次", "tap 每天一次", "tap 保存",
               "expect 我已经康复啦")
    place.settings.write_text(place.settings.read_text().replace("[device]", "[device]\nnetwork=none"))


def files_of(folder):
    return {(file.name, file.stat().st_mtime_ns) for file in folder.glob("*") if file.exists()}


def await_writes(folder, count):
    """Returns in the middle of a burst of writes; false when there was none."""
    deadline = time.monotonic() + 20
    seen = None
    while count >= 0 and time.monotonic() < deadline:
        try:
            now = files_of(folder)
        except FileNotFoundError:
            now = set()
        count -= now != seen
        seen = now
        time.sleep(0.0002)
    return count < 0


def restart_check_and_kill(place, day, chance):
    with Drive(place) as app:
        app.do("expect 健康资讯", "wait 500", *BACK_TO_HOME, "tap 个人中心", "expect 健康用户8000",
               event(event="clock", time=f"{day}T08:01:00"), "expect 时间到了，快去用药吧！",
               event(event="network", kind="wifi"), "tap 打卡赢积分", "expect 维生素D")
        # Saving the plan rewrites the reminders; coming to the front, the token and the caches; the circles
        # feed and the welfare tab, the picture cache and the feed's stored state.
        steps = [["tap 维生素D", "expect 打卡记录：", "tap 保存", "expect 我已经康复啦"],
                 [event(event="background"), event(event="foreground")],
                 [*BACK_TO_HOME, "tap 健康圈", "wait 300", "tap 福利社", "wait 300", "tap 个人中心"]]
        app.tell(*(command for _ in range(10) for command in chance.choice(steps)))
        if not await_writes(place.profile, chance.randint(1, 4)):
            raise AssertionError("the application wrote nothing")


def torment(seed, kills):
    chance = random.Random(seed)
    with Workplace() as place:
        log_in_and_add_a_plan(place)
        # The last round only looks at what the kill before it left.
        for number in range(kills + 1):
            restart_check_and_kill(place, date.today() + timedelta(days=number + 1), chance)
        damaged = list(place.profile.glob("*.damaged"))
        if damaged:
            raise AssertionError(f"damaged: {damaged}")
    return kills


if __name__ == "__main__":
    each = (int(sys.argv[1]) if len(sys.argv) > 1 else 100) // PROFILES
    with ProcessPoolExecutor(PROFILES) as pool:
        total = sum(pool.map(torment, range(PROFILES), [each] * PROFILES))
    print(f"{total} kills: every restart kept the login and the reminders")
