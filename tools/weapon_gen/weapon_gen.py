#!/usr/bin/env python3
"""Writes the weapon templates assets/templates/weapons/<Weapon>.json, their bullets and the muzzle flash.

A weapon is a handful of flat-shaded boxes and cylinders held at its grip: the origin is where the hand
closes, +Z points out of the muzzle and +Y up. Each weapon has its own silhouette and palette so they
read apart on a phone screen; the "ShootPoint" child sits just past the barrel's end. Weapons, flashes and
bullets live on the "Effects" layer, outside both shot masks, so a shot never strikes them. The templates
are data the game loads; this script only saves typing them out. Run it from anywhere:

    python3 tools/weapon_gen/weapon_gen.py

and commit what it writes.
"""

import json
import math
import os
import re

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
TEMPLATES = os.path.join(ROOT, "assets", "templates")
LAYER = "Effects"


def box(name, at, size, color, euler=None):
    return part(name, "Box", at, size, color, euler)


def barrel(name, z0, z1, diameter, color, y=0.0):
    """A cylinder along +Z from z0 to z1."""
    return part(name, "Cylinder", [0, y, (z0 + z1) / 2], [diameter, (z1 - z0) / 2, diameter], color,
                [90, 0, 0])


def part(name, shape, at, size, color, euler=None):
    mesh = {"type": "MeshRenderer", "shape": shape, "color": color, "size": [round(v, 4) for v in size]}
    obj = {"name": name, "layer": LAYER, "position": [round(v, 4) for v in at], "components": [mesh]}
    if euler:
        obj["rotation"] = {"euler": euler}
    return obj


STEEL = "#3a3f47"
BLACK = "#23262b"
WOOD = "#6b4a30"

# name: (parts, muzzle z). Grips rake back (a turn about +X), magazines forward.
WEAPONS = {
    "Colt": ([
        box("Slide", [0, 0.035, 0.06], [0.032, 0.036, 0.2], STEEL),
        box("Frame", [0, 0.008, 0.05], [0.03, 0.022, 0.16], "#2d3138"),
        box("Grip", [0, -0.045, -0.01], [0.03, 0.1, 0.045], WOOD, [14, 0, 0]),
        barrel("Barrel", 0.15, 0.175, 0.016, BLACK, 0.035),
    ], 0.18),
    "MP5": ([
        box("Receiver", [0, 0.03, 0.09], [0.046, 0.06, 0.3], BLACK),
        box("Handguard", [0, 0.02, 0.25], [0.05, 0.045, 0.1], "#30343a"),
        barrel("Barrel", 0.29, 0.35, 0.02, STEEL, 0.03),
        box("Magazine", [0, -0.06, 0.13], [0.026, 0.13, 0.04], "#2b2e33", [-12, 0, 0]),
        box("Grip", [0, -0.04, 0.0], [0.03, 0.09, 0.04], BLACK, [12, 0, 0]),
        box("Stock", [0, 0.025, -0.13], [0.03, 0.05, 0.14], "#3b3f45"),
    ], 0.36),
    "M4A4": ([
        box("Receiver", [0, 0.035, 0.08], [0.05, 0.07, 0.32], "#8a7a55"),
        box("Handguard", [0, 0.03, 0.3], [0.055, 0.06, 0.16], "#6f6446"),
        barrel("Barrel", 0.38, 0.54, 0.018, BLACK, 0.035),
        box("CarryRail", [0, 0.08, 0.1], [0.02, 0.02, 0.22], BLACK),
        box("Magazine", [0, -0.065, 0.11], [0.028, 0.14, 0.05], BLACK, [-10, 0, 0]),
        box("Grip", [0, -0.045, -0.02], [0.03, 0.09, 0.04], BLACK, [14, 0, 0]),
        box("Stock", [0, 0.02, -0.2], [0.04, 0.07, 0.2], "#6f6446"),
    ], 0.55),
    "Deagle": ([
        box("Slide", [0, 0.045, 0.07], [0.04, 0.05, 0.25], "#b8bdc5"),
        box("Frame", [0, 0.01, 0.06], [0.038, 0.026, 0.2], "#8d939c"),
        box("Grip", [0, -0.05, -0.01], [0.036, 0.11, 0.05], BLACK, [14, 0, 0]),
        barrel("Barrel", 0.19, 0.215, 0.022, "#8d939c", 0.045),
    ], 0.22),
    "AWP": ([
        box("Body", [0, 0.035, 0.1], [0.06, 0.075, 0.5], "#4e6b3a"),
        barrel("Barrel", 0.35, 0.82, 0.022, BLACK, 0.04),
        barrel("Scope", -0.02, 0.26, 0.045, BLACK, 0.11),
        box("ScopeMount", [0, 0.08, 0.12], [0.02, 0.03, 0.12], BLACK),
        box("Magazine", [0, -0.035, 0.12], [0.035, 0.07, 0.08], BLACK),
        box("Grip", [0, -0.045, -0.04], [0.035, 0.09, 0.045], "#3f5730", [14, 0, 0]),
        box("Stock", [0, 0.01, -0.26], [0.05, 0.1, 0.26], "#4e6b3a"),
    ], 0.83),
    "M249": ([
        box("Receiver", [0, 0.045, 0.08], [0.08, 0.09, 0.36], "#4a5138"),
        box("FeedCover", [0, 0.1, 0.06], [0.075, 0.025, 0.16], "#3a402c"),
        barrel("Barrel", 0.26, 0.62, 0.026, BLACK, 0.045),
        box("AmmoBox", [0, -0.06, 0.1], [0.09, 0.1, 0.12], "#5d6645"),
        box("Bipod", [0, 0.022, 0.46], [0.02, 0.02, 0.2], BLACK),
        box("Grip", [0, -0.045, -0.05], [0.034, 0.09, 0.045], BLACK, [14, 0, 0]),
        box("Stock", [0, 0.03, -0.22], [0.05, 0.09, 0.22], "#3a402c"),
    ], 0.63),
    "AK_47_Gold": ([
        box("Receiver", [0, 0.035, 0.08], [0.05, 0.07, 0.32], "#d6a93c"),
        box("Handguard", [0, 0.03, 0.29], [0.056, 0.055, 0.14], "#b8872a"),
        barrel("Barrel", 0.36, 0.53, 0.018, "#9c7322", 0.035),
        box("Magazine", [0, -0.07, 0.13], [0.028, 0.15, 0.05], "#c8962f", [-22, 0, 0]),
        box("Grip", [0, -0.045, -0.02], [0.03, 0.09, 0.04], "#b8872a", [14, 0, 0]),
        box("Stock", [0, 0.0, -0.2], [0.04, 0.08, 0.22], "#d6a93c", [-6, 0, 0]),
    ], 0.54),
}

# (template, config, tracer size, tracer colour)
BULLETS = [
    ("BulletMuzzle_Pistol", "BulletMuzzleConfig_Pistol", 0.03, "#ffe38a"),
    ("BulletMuzzle_Rifle", "BulletMuzzleConfig_Rifle", 0.035, "#ffd36a"),
    ("BulletMuzzle_Sniper", "BulletMuzzleConfig_Sniper", 0.045, "#fff0b0"),
]


def weapon(name, parts, muzzle_z):
    return {
        "object": {
            "name": name,
            "layer": LAYER,
            "components": [{"type": "WeaponBuilder", "_shootPoint": name + "/ShootPoint"},
                           {"type": "WeaponFacade"}],
            "children": parts + [{"name": "ShootPoint", "layer": LAYER, "position": [0, 0.035, muzzle_z]}],
        },
        "inject": [name],
    }


def spin_about_y(degrees):
    """A turn about +Y as a quaternion [x, y, z, w]: every shot reads it, and this is the cheap form."""
    half = math.radians(degrees) / 2
    return [0, round(math.sin(half), 6), 0, round(math.cos(half), 6)]


def flash_plane(size, color, spin, toward_eye=0.0):
    mesh = {"type": "MeshRenderer", "shape": "Plane", "color": color, "size": [size[0], 1, size[1]],
            "rotation": spin_about_y(spin), "unlit": True, "billboard": True}
    if toward_eye:
        mesh["offset"] = [0, toward_eye, 0]
    return mesh


def muzzle_flash():
    # Billboards face the eye along their +Y, so a turn about Y spins one in the picture and an offset
    # along Y brings it forward. One object: every shot makes one.
    return {
        "object": {
            "name": "MuzzleFlash",
            "layer": LAYER,
            "components": [
                {"type": "Flare", "duration": 0.06, "endScale": 0.45},
                flash_plane([0.2, 0.2], "#ff9a26", 45),
                flash_plane([0.05, 0.44], "#ffc43d", 30, 0.002),
                flash_plane([0.05, 0.36], "#ffc43d", -40, 0.002),
                flash_plane([0.09, 0.09], "#fff7d6", 45, 0.004),
            ],
        }
    }


def bullet(name, config, size, color):
    # A 1 kg ball, so the launch impulse is its speed; swept, since it crosses a wall's thickness in a
    # physics step, and straight like the shot's ray. It touches what shots strike, not other effects.
    # One object: every shot makes one.
    return {
        "object": {
            "name": name,
            "layer": LAYER,
            "components": [
                {"type": "SphereCollider", "radius": round(size / 2, 4),
                 "collisionMask": ["Default", "Player", "Enemy"]},
                {"type": "RigidBody", "mass": 1, "useGravity": False, "continuousCollision": True},
                {"type": "BulletMuzzle", "_config": "configs/bullets/" + config + ".json", "_rb": name},
                {"type": "MeshRenderer", "shape": "Sphere", "color": color, "size": [size, size, size],
                 "unlit": True},
            ],
        }
    }


def write(path, doc):
    text = json.dumps(doc, indent=1)
    # Short arrays of numbers on one line.
    text = re.sub(r"\[\s+([-0-9.e,\s]+?)\s+\]", lambda m: "[" + re.sub(r"\s+", " ", m.group(1)) + "]", text)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text + "\n")


def main():
    for name, (parts, muzzle_z) in WEAPONS.items():
        write(os.path.join(TEMPLATES, "weapons", name + ".json"), weapon(name, parts, muzzle_z))
    for name, config, size, color in BULLETS:
        write(os.path.join(TEMPLATES, "weapons", name + ".json"), bullet(name, config, size, color))
    write(os.path.join(TEMPLATES, "effects", "MuzzleFlash.json"), muzzle_flash())


if __name__ == "__main__":
    main()
