#!/usr/bin/env python3
"""Writes the level scenes assets/scenes/Level_1.json .. Level_10.json, the build list, the scenery
templates the levels place (assets/templates/scenery: the turning sky and sign) and the templates every
level shares (assets/templates/level: the level's camera and virtual camera, the player's spawner with its
cameras).

Each level is a small walled arena seen from behind the player: the player's cover route runs up the
middle, the enemies' covers lie ahead of each player point, and a themed set of props lines the walls.
What differs between levels (theme, props, the player's points, the waves) is the table levels.json next
to this script; the rules that lay a level out from it are here. The scenes are data the game loads; this
script only saves typing them out. Run it from anywhere:

    python3 tools/level_gen/level_gen.py

and commit what it writes. `--check` writes into a temporary folder instead and fails, naming the files,
where that differs from the committed assets (the test suite runs it).
"""

import argparse
import filecmp
import json
import os
import re
import sys
import tempfile

sys.dont_write_bytecode = True  # run from the source tree by the tests: leave no cache beside it
from parts import PROPS, WALL_HEIGHT, euler, mesh, r, solid
from shared_templates import (LEVEL_CAMERA, LEVEL_VIRTUAL_CAMERA, PLAYER_SPAWNER, level_camera_template,
                              level_vcam_template, player_spawner_template, sign_template, sky_template)

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.normpath(os.path.join(HERE, "..", "..", "assets"))

PLAYER_Z0 = 3.0     # first player cover point
STAGE_STEP = 5.5    # how far each move carries the player
ENEMY_AHEAD = 10.0  # enemy covers of a stage, ahead of the player's point
SPAWN_BEHIND = 4.5  # enemies appear this far behind their covers
WALL_THICK = 0.5
# The level's navigation mesh, built as it loads for the characters' size from the solids under
# "Environment": the ground, with its walls, props and cover blocks as obstacles.
NAV_SURFACE = {"type": "NavMeshSurface", "agentRadius": 0.35, "agentHeight": 1.8}

with open(os.path.join(HERE, "levels.json")) as table:
    TABLE = json.load(table)
# Enemies: kind → the weapons they may carry, in turn.
WEAPONS = TABLE["enemyWeapons"]
# Each level: a theme (title, arena width, palette, props along the walls and in the back), the player's
# x at each of its cover points, and the waves: whether each moves the player on, and its enemy kinds.
LEVELS = TABLE["levels"]


def slot_xs(count, width, stage):
    """Spread count enemy covers over the arena's width; alternate stages are shifted half a gap."""
    span = width - 5.0
    gap = span / count
    shift = (gap / 2) * (0.5 if stage % 2 else -0.5) if count > 1 else 0.0
    return [r(-span / 2 + gap * (i + 0.5) + shift) for i in range(count)]


def segment_hits_box(a, b, box):
    """Whether the segment a-b on the ground crosses the rectangle (x0, x1, z0, z1)."""
    t0, t1 = 0.0, 1.0
    for lo, hi, p, d in ((box[0], box[1], a[0], b[0] - a[0]), (box[2], box[3], a[1], b[1] - a[1])):
        if abs(d) < 1e-9:
            if p < lo or p > hi:
                return False
            continue
        u0, u1 = sorted(((lo - p) / d, (hi - p) / d))
        t0, t1 = max(t0, u0), min(t1, u1)
        if t0 > t1:
            return False
    return True


class Builder:
    def __init__(self, index, level):
        self.index = index
        self.level = level
        self.pal = level["palette"]
        self.width = level["width"]
        self.cover_objects = []  # cover point objects
        self.cover_boxes = []    # the blocks that shield them
        self.spawners = []       # (wave index, object)
        self.waves = []          # wave entries of the Level component

    def cover(self, name, x, z, facing_yaw, pose, direction, distance=1.1):
        """A cover point at (x, z), facing_yaw 0 (+z) or 180 (-z), with the block in front of it."""
        self.cover_objects.append({
            "name": name, "position": [r(x), 0, r(z)], "rotation": euler(0, facing_yaw),
            "components": [{"type": "CoverPoint", "Pose": pose, "Direction": direction,
                            "MoveOutFromCoverDistance": distance}]})
        forward = 1.0 if facing_yaw == 0 else -1.0
        # The block leans away from the side the character steps out to, so the step clears it.
        right = forward  # the point's right axis along x
        side = right if direction == "Right" else -right
        height = 1.05 if pose == "Sit" else 2.2
        width = 1.5 if pose == "Sit" else 1.1
        box_x = x - side * 0.15
        self.cover_boxes.append(solid(f"{name}_Block", (box_x, z + forward * 0.75), [width, height, 0.6],
                                      self.pal["cover"]))
        return f"Cover/{name}"

    def player_route(self):
        paths = []
        for i, x in enumerate(self.level["player"]):
            z = PLAYER_Z0 + STAGE_STEP * i
            # Step out toward the middle of the arena.
            direction = "Right" if x < 0 else "Left"
            pose = "Sit" if i % 2 == 0 or self.index % 3 else "Stay"
            # A tall block at a later point must not hide the enemies fought from the earlier ones.
            if pose == "Stay" and self.hides_an_enemy(x + (0.15 if direction == "Left" else -0.15), z + 0.75, 0):
                pose = "Sit"
            paths.append(self.cover(f"Player_{i + 1}", x, z, 0, pose, direction))
        return paths

    def clear_of_player(self, x, z):
        """Moves an enemy cover sideways off a player cover point that a later move reaches."""
        for i, px in enumerate(self.level["player"]):
            pz = PLAYER_Z0 + STAGE_STEP * i
            if abs(z - pz) < 2.2 and abs(x - px) < 2.0:
                x = px + (2.2 if x >= px else -2.2)
        return r(max(-self.width / 2 + 1.5, min(self.width / 2 - 1.5, x)))

    def eye(self, stage):
        """Where the player aims from at a stage's point: stepped out toward the middle, the camera behind."""
        px = self.level["player"][stage]
        return (px + (1.1 if px < 0 else -1.1), PLAYER_Z0 + STAGE_STEP * stage - 1.5)

    def hides_an_enemy(self, box_x, box_z, first_stage, own=None):
        """Whether a tall block centred at (box_x, box_z) would hide an enemy of `first_stage` or later,
        stepped out to fire, from the player's aim at that enemy's stage: an enemy no shot could reach."""
        box = (box_x - 0.55 - 0.3, box_x + 0.55 + 0.3, box_z - 0.3 - 0.3, box_z + 0.3 + 0.3)  # + half a body
        for st, row in self.enemy_places().items():
            if st < first_stage or st >= len(self.level["player"]):
                continue
            for ex, ez in row:
                if (ex, ez) != own and segment_hits_box(self.eye(st), (ex + (0.9 if ex < 0 else -0.9), ez), box):
                    return True
        return False

    def enemy_places(self):
        """The enemy covers (x, z) of each stage, a row ahead of the player's point."""
        stages = self.stages()
        places = {}
        for st in sorted(set(stages)):
            count = max(len(wave["enemies"]) for wave, s_ in zip(self.level["waves"], stages) if s_ == st)
            player_z = PLAYER_Z0 + STAGE_STEP * st
            row = []
            for i, x in enumerate(slot_xs(count, self.width, st)):
                z = player_z + ENEMY_AHEAD + (1.8 if i % 2 else 0.0)
                row.append((self.clear_of_player(x, z), z))
            places[st] = row
        return places

    def stages(self):
        # Waves fought from the same player point share one row of covers ahead of it.
        stages, stage = [], 0
        for w, wave in enumerate(self.level["waves"]):
            if wave["movePlayer"] and w > 0:
                stage += 1
            stages.append(stage)
        return stages

    def enemies(self):
        stages = self.stages()
        stage = stages[-1]
        slots = {}
        for st, row_places in self.enemy_places().items():
            row = []
            for i, (x, z) in enumerate(row_places):
                # Facing the player: the right axis points to -x, so "Left" steps toward +x.
                direction = "Left" if x < 0 else "Right"
                pose = "Stay" if (i + st + self.index) % 3 == 0 else "Sit"
                if pose == "Stay" and self.hides_an_enemy(x - 0.15 if x < 0 else x + 0.15, z - 0.75, st, (x, z)):
                    pose = "Sit"
                path = self.cover(f"Enemy_{st + 1}_{i + 1}", x, z, 180, pose, direction, 0.9)
                row.append((x, z, path))
            slots[st] = row
        for w, wave in enumerate(self.level["waves"]):
            moves, kinds = wave["movePlayer"], wave["enemies"]
            row = slots[stages[w]]
            n, m = len(kinds), len(row)
            picks = [round(i * (m - 1) / (n - 1)) for i in range(n)] if n > 1 else [m // 2]
            spawner_paths = []
            for s, (kind, slot) in enumerate(zip(kinds, picks)):
                x, z, path = row[slot]
                weapon = WEAPONS[kind][(s + w + self.index) % len(WEAPONS[kind])]
                name = f"Wave_{w + 1}_{s + 1}_{kind}"
                spawner = {
                    "name": name, "position": [x, 0, r(z + SPAWN_BEHIND)], "rotation": euler(0, 180),
                    "components": [{"type": "EnemySpawner", "EnemyType": kind, "StartWeapon": weapon,
                                    "CoverPoints": [path]}]}
                self.spawners.append((w, spawner))
                spawner_paths.append(f"Enemies/Wave_{w + 1}/{name}")
            self.waves.append({"MovePlayerToNextPoint": moves, "EnemiesSpawners": spawner_paths})
        return stage

    def arena(self, last_stage):
        pal = self.pal
        depth = PLAYER_Z0 + STAGE_STEP * last_stage + ENEMY_AHEAD + 2.4 + SPAWN_BEHIND + 2.0
        near = -7.0
        length = depth - near
        mid = (depth + near) / 2
        half = self.width / 2
        h = self.level.get("wallHeight", WALL_HEIGHT)
        self.depth, self.far_wall_top = depth, h + 1.5
        objects = [
            {"name": "Ground", "position": [0, 0, r(mid)],
             "components": [mesh("Plane", pal["ground"], [self.width + 2 * WALL_THICK, 1, length])]},
            solid("Wall_Left", (-half - WALL_THICK / 2, mid), [WALL_THICK, h, length], pal["wall"]),
            solid("Wall_Right", (half + WALL_THICK / 2, mid), [WALL_THICK, h, length], pal["wall"]),
            solid("Wall_Far", (0, depth + WALL_THICK / 2), [self.width + 2 * WALL_THICK, h + 1.5, WALL_THICK],
                  pal["wall"]),
            solid("Wall_Near", (0, near - WALL_THICK / 2), [self.width + 2 * WALL_THICK, h, WALL_THICK],
                  pal["wall"]),
            solid("Wall_Left_Trim", (-half - WALL_THICK / 2, h, mid), [WALL_THICK + 0.1, 0.15, length],
                  pal["trim"]),
            solid("Wall_Right_Trim", (half + WALL_THICK / 2, h, mid), [WALL_THICK + 0.1, 0.15, length],
                  pal["trim"]),
        ]
        # A dashed line up the middle points the eye up the arena.
        for i, z in enumerate(range(int(near) + 2, int(depth) - 1, 3)):
            objects.append({"name": f"Ground_Dash_{i + 1}", "position": [0, 0.01, z],
                            "components": [mesh("Plane", pal["trim"], [0.1, 1, 1.2])]})
        props = []
        for n, prop in enumerate(self.level["props"]):
            props.extend(PROPS[prop["kind"]](n + 1, prop["x"], prop["z"], prop["yaw"], pal))
        # Everything solid, cover blocks included, sits under "Environment": its static mesh stops shots and
        # the navigation mesh is cut around it.
        return {"name": "Environment", "components": [{"type": "MeshCollider"}, NAV_SURFACE],
                "children": objects + [{"name": "Props", "children": props},
                                       {"name": "Blocks", "children": self.cover_boxes}]}

    def build(self):
        route = self.player_route()
        last_stage = self.enemies()
        first_x = self.level["player"][0]
        # The spawner and its cameras are shared; the level gives where it stands and its cover route.
        spawner = {"template": PLAYER_SPAWNER, "name": "PlayerSpawner", "position": [r(first_x * 0.5), 0, -1.5],
                   "fields": {"PlayerSpawner": {"CoverPoints": route}}}
        waves = {}
        for w, s in self.spawners:
            waves.setdefault(w, []).append(s)
        enemies = {"name": "Enemies",
                   "children": [{"name": f"Wave_{w + 1}", "children": waves[w]} for w in sorted(waves)]}
        n = self.index + 1
        level = {
            "name": "Level",
            "components": [
                {"type": "Level", "Config": f"configs/LevelConfig_{n}.json", "Camera": "Level Camera",
                 "VirtualCamera": "CM Level", "AllCharactersContainer": "Characters",
                 "PreviewPlayerSpawnPoint": "PreviewPlayerSpawnPoint", "PlayerSpawner": "PlayerSpawner",
                 "CurrentWave": 0, "EnemiesWavies": self.waves},
                {"type": "LevelLifetimeScope", "_level": "Level", "autoRun": False}]}
        preview = {"name": "PreviewPlayerSpawnPoint", "position": [0.9, 0, 1.0], "rotation": euler(0, 200)}
        objects = [
            level, {"template": LEVEL_CAMERA, "name": "Level Camera"},
            {"template": LEVEL_VIRTUAL_CAMERA, "name": "CM Level"}, self.arena(last_stage),
            {"name": "Cover", "children": self.cover_objects},
            spawner, preview, enemies, {"name": "Characters"},
        ]
        # Scenery outside "Environment", so nothing collides with it: the sky turns over the arena's middle,
        # and the sign turns on the far wall.
        objects += [
            {"template": "templates/scenery/Sky.json", "name": "Sky", "position": [0, 0, r(self.depth / 2)],
             "rotation": euler(0, 29 * self.index)},
            {"template": "templates/scenery/TurningSign.json", "name": "Sign",
             "position": [0, r(self.far_wall_top), r(self.depth + WALL_THICK / 2)]},
        ]
        return {"objects": objects, "inject": []}


def dump(doc):
    text = json.dumps(doc, indent=1)
    # Short arrays of numbers on one line.
    return re.sub(r"\[\s+([-0-9.e,\s]+?)\s+\]", lambda m: "[" + re.sub(r"\s+", " ", m.group(1)) + "]", text)


def outputs():
    """Every file this writes, as (path under assets/, text)."""
    names = ["_Root"]
    for i, level in enumerate(LEVELS):
        name = f"Level_{i + 1}"
        yield f"scenes/{name}.json", dump(Builder(i, level).build()) + "\n"
        names.append(name)
    yield "scenes/build.json", json.dumps(names) + "\n"
    for name, doc in (("scenery/Sky", sky_template()), ("scenery/TurningSign", sign_template()),
                      ("level/LevelCamera", level_camera_template()),
                      ("level/LevelVirtualCamera", level_vcam_template()),
                      ("level/PlayerSpawner", player_spawner_template())):
        yield f"templates/{name}.json", dump(doc) + "\n"


def write(root):
    written = []
    for path, text in outputs():
        full = os.path.join(root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w") as f:
            f.write(text)
        written.append(path)
    return written


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--check", action="store_true",
                        help="write into a temporary folder and compare with the committed assets")
    args = parser.parse_args()
    if not args.check:
        write(ASSETS)
        return 0
    with tempfile.TemporaryDirectory() as out:
        stale = [p for p in write(out)
                 if not os.path.exists(os.path.join(ASSETS, p))
                 or not filecmp.cmp(os.path.join(out, p), os.path.join(ASSETS, p), shallow=False)]
    for path in stale:
        print(f"assets/{path} is not what tools/level_gen/level_gen.py writes: run it and commit the result",
              file=sys.stderr)
    return 1 if stale else 0


if __name__ == "__main__":
    sys.exit(main())
