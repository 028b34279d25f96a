"""The clips: every pose the characters take, keyed over time. Poses are solved from where the hands and
feet go (the hands in the chest's frame, so a lean carries the weapon with it)."""

import math

from skeleton import HIP_HEIGHT, mirror_pose, solve

FORWARD = (0, 0, 1)


def stance(front=0.1, back=-0.08, width=0.14, turn=8):
    return {"L": ((-width, 0.06, front), (0, -turn)), "R": ((width, 0.06, back), (0, turn))}


# Two hands on the weapon, held low in front (idle and running).
LOW_READY = {"R": ((0.1, 0.05, 0.27), (0, -0.35, 1)), "L": ((-0.02, 0.08, 0.34), (0, -0.35, 1))}
# Muzzle up by the chest, ready to step out (in cover).
HIGH_READY = {"R": ((0.08, 0.12, 0.24), (-0.15, 0.8, 0.55)), "L": ((-0.05, 0.22, 0.3), (-0.15, 0.8, 0.55))}


def breathing(length, base, keys=4, **swing):
    """A held pose that breathes: `swing` names the solve() arguments that sway, as (amount per axis)."""
    out = []
    for k in range(keys + 1):
        t = length * k / keys
        s = math.sin(2 * math.pi * k / keys)
        args = dict(base)
        for name, amount in swing.items():
            start = base.get(name, (0, HIP_HEIGHT, 0) if name == "hips" else (0, 0, 0))
            args[name] = tuple(b + a * s for b, a in zip(start, amount))
        out.append((t, solve(**args)))
    return out


IDLE = dict(hips=(0, HIP_HEIGHT - 0.02, 0), hands=LOW_READY, feet=stance())
AIM_RIFLE = dict(hips=(0, 0.93, 0), hips_rot=(0, 12, 0), chest_rot=(0, -12, 0), head_rot=(3, 0, 5),
                 hands={"R": ((0.13, 0.3, 0.2), FORWARD), "L": ((-0.02, 0.32, 0.47), FORWARD)},
                 feet={"L": ((-0.16, 0.06, 0.2), (0, -10)), "R": ((0.17, 0.06, -0.14), (0, 25))})
AIM_SNIPER = dict(AIM_RIFLE, hips=(0, 0.89, 0), head_rot=(8, 0, 8),
                  hands={"R": ((0.13, 0.29, 0.18), FORWARD), "L": ((-0.03, 0.31, 0.5), FORWARD)})
AIM_PISTOL = dict(hips=(0, 0.93, 0), head_rot=(3, 0, 0),
                  hands={"R": ((0.04, 0.29, 0.5), FORWARD), "L": ((-0.02, 0.27, 0.46), FORWARD)},
                  feet=stance(front=0.12, back=-0.06, width=0.16))
SIT_LEFT = dict(hips=(0.02, 0.5, -0.06), hips_rot=(14, -6, 4), chest_rot=(10, -12, 8), head_rot=(-6, -22, 0),
                hands=HIGH_READY,
                feet={"L": ((-0.2, 0.06, 0.26), (0, -12)), "R": ((0.17, 0.14, -0.44), (55, 10))})
STAY_LEFT = dict(hips=(0.04, 0.9, -0.02), hips_rot=(2, -6, 0), chest_rot=(4, -14, 6), head_rot=(0, -28, 0),
                 hands=HIGH_READY, feet=stance(front=0.12, back=-0.12, width=0.17, turn=12))


def run(period=0.62, keys=12):
    out = []
    for k in range(keys + 1):
        phase = 2 * math.pi * k / keys
        legs = {}
        for side, offset in (("L", 0.0), ("R", math.pi)):
            p = phase + offset
            thigh = -38 * math.sin(p) - 6
            knee = 16 + 78 * max(0.0, math.cos(p - 0.35)) ** 1.4
            legs[side] = (thigh, knee, -0.45 * (thigh + knee) + 8)
        bob = 0.025 * math.cos(2 * phase)
        out.append((period * k / keys, solve(
            hips=(0, 0.93 - bob, 0), hips_rot=(4, -5 * math.sin(phase), 0),
            chest_rot=(13, 7 * math.sin(phase), 0), head_rot=(-11, -2 * math.sin(phase), 0),
            hands={"R": ((0.12, 0.1 + bob, 0.25), (0, -0.12, 1)), "L": ((-0.02, 0.15 + bob, 0.35), (0, -0.12, 1))},
            legs=legs)))
    return out


def reload(base, length=3.0):
    """Weapon down, the left hand to the magazine, to the belt for a new one, back, a pull on the
    charging handle, and back to the cover pose. The event refills the weapon at 2.6 s."""
    down = {"R": ((0.1, 0.03, 0.28), (0.25, 0.15, 1))}
    keys = [(0.0, None), (0.35, (-0.02, 0.08, 0.32)), (0.7, (0.05, -0.03, 0.3)), (1.15, (-0.2, -0.14, 0.1)),
            (1.6, (-0.2, -0.12, 0.12)), (2.05, (0.05, -0.02, 0.3)), (2.4, (0.1, 0.13, 0.2)),
            (2.6, (-0.02, 0.08, 0.32)), (length, None)]
    out = []
    for t, left in keys:
        if left is None:
            out.append((t, solve(**base)))
            continue
        args = dict(base, hands=dict(down, L=(left, (0, -1, 0.3) if left[1] < -0.1 else (0.25, 0.15, 1))))
        args["head_rot"] = (22, -8, 0)
        out.append((t, solve(**args)))
    return out


def clips():
    """name → (length, loop, [(time, pose)], events)."""
    sit_left = breathing(2.0, SIT_LEFT, chest_rot=(1.5, 0, 0), hips=(0, 0.008, 0))
    stay_left = breathing(2.2, STAY_LEFT, chest_rot=(1.2, 0, 0))
    mirror = lambda keyed: [(t, mirror_pose(p)) for t, p in keyed]
    reload_event = [{"time": 2.6, "function": "ReloadWeapon"}]
    return {
        "idle": (2.4, True, breathing(2.4, IDLE, chest_rot=(1.5, 0, 0), hips=(0, 0.005, 0)), []),
        "run": (0.62, True, run(), []),
        "cover_sit_left": (2.0, True, sit_left, []),
        "cover_sit_right": (2.0, True, mirror(sit_left), []),
        "cover_stay_left": (2.2, True, stay_left, []),
        "cover_stay_right": (2.2, True, mirror(stay_left), []),
        "aim_pistol": (1.6, True, breathing(1.6, AIM_PISTOL, chest_rot=(0.5, 0, 0)), []),
        "aim_rifle": (1.6, True, breathing(1.6, AIM_RIFLE, chest_rot=(0.5, 0, 0)), []),
        "aim_sniper": (1.6, True, breathing(1.6, AIM_SNIPER, chest_rot=(0.4, 0, 0)), []),
        "reload_sit": (3.0, False, reload(SIT_LEFT), reload_event),
        "reload_stay": (3.0, False, reload(STAY_LEFT), reload_event),
    }
