#!/usr/bin/env python3
"""Writes the articulated character bodies, their clips and their animator controller:

    assets/templates/characters/Body_<Side>.json   one body per side (player, gangster, police, SWAT)
    assets/anim/clips/<clip>.json                  keyed bone rotations (and the hips' height)
    assets/anim/Character.json                     parameters, states and transitions
    assets/templates/characters/<Kind>.json        the player and the five enemy kinds, each on its side's
                                                   body, with its builder, facade, graph, agent, aim, recoil

A body is a tree of bones (Spline1 the pelvis, Spline2 the chest, Head, and per side Upperarm, Lowerarm,
Hand, Thigh, Calf, Foot), each with its solid, the matching hit collider and the rigid body and joint of
the ragdoll they make, plus a weapon socket in the right hand and a few solids that only dress it (hair,
caps, vests). The files are data the game loads; this script only
saves typing them out. Run it from anywhere:

    python3 tools/character_gen/character_gen.py

and commit what it writes.
"""

import json
import os
import re

from poses import clips
from skeleton import RAGDOLL, all_bones

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
ASSETS = os.path.join(ROOT, "assets")
CONTROLLER = "anim/Character.json"

SKIN, SKIN_DARK = "#d9a67e", "#a8744c"
SIDES = {
    "Player": dict(shirt="#2a9d8f", sleeve="#2a9d8f", forearm=SKIN, hand=SKIN, belt="#4a3b2a", pants="#b09565",
                   shoes="#4b3526", skin=SKIN,
                   extras=[("Hair", "Head", "Sphere", (0.232, 0.15, 0.24), (0, 0.225, -0.02), "#4a3222"),
                           ("Strap", "Spline2", "Box", (0.07, 0.37, 0.255), (0.08, 0.19, 0), "#3c3226")]),
    "Gangster": dict(shirt="#b3323b", sleeve="#b3323b", forearm="#b3323b", hand=SKIN_DARK, belt="#202024",
                     pants="#26262b", shoes="#e6e6e6", skin=SKIN_DARK,
                     extras=[("Beanie", "Head", "Sphere", (0.235, 0.15, 0.24), (0, 0.235, -0.01), "#18181c"),
                             ("Pocket", "Spline2", "Box", (0.24, 0.09, 0.02), (0, 0.07, 0.125), "#8e2730")]),
    "Police": dict(shirt="#2b4c82", sleeve="#2b4c82", forearm=SKIN, hand=SKIN, belt="#121418", pants="#1d2a44",
                   shoes="#101215", skin=SKIN,
                   extras=[("Cap", "Head", "Box", (0.235, 0.075, 0.245), (0, 0.265, 0), "#18213a"),
                           ("CapPeak", "Head", "Box", (0.2, 0.02, 0.1), (0, 0.24, 0.15), "#18213a"),
                           ("Badge", "Spline2", "Box", (0.05, 0.06, 0.012), (0.1, 0.27, 0.125), "#e2c044")]),
    "Swat": dict(shirt="#2e3238", sleeve="#2e3238", forearm="#2e3238", hand="#141619", belt="#1a1c20",
                 pants="#33373d", shoes="#121315", skin=SKIN,
                 extras=[("Helmet", "Head", "Sphere", (0.265, 0.2, 0.27), (0, 0.215, -0.01), "#1c1f23"),
                         ("Visor", "Head", "Box", (0.17, 0.05, 0.03), (0, 0.175, 0.115), "#8fb3c7"),
                         ("Vest", "Spline2", "Box", (0.455, 0.3, 0.275), (0, 0.2, 0), "#454b53")]),
}
EYES = ("Eyes", "Head", "Box", (0.13, 0.025, 0.02), (0, 0.19, 0.115), "#1a1a1a")
NECK = ("Neck", "Head", "Cylinder", (0.09, 0.05, 0.09), (0, 0.02, 0), None)


def r(v, n=4):
    return round(v, n) + 0.0


def mesh(shape, size, offset, color):
    return {"type": "MeshRenderer", "shape": shape, "color": color, "size": [r(s, 3) for s in size],
            "offset": [r(o, 3) for o in offset]}


def collider(shape, size, offset):
    """The solid as the hit collider: a box, a ball for the head, a capsule along the limb."""
    center = [r(o, 3) for o in offset]
    if shape == "Box":
        return {"type": "BoxCollider", "size": [r(x, 3) for x in size], "center": center}
    if shape == "Sphere":
        return {"type": "SphereCollider", "radius": r(max(size) / 2, 3), "center": center}
    return {"type": "CapsuleCollider", "radius": r(size[0] / 2, 3), "height": r(size[1] * 2, 3), "center": center}


def ragdoll_parts(name, paths):
    """The bone's body for the ragdoll: kinematic while alive, and its joint to the parent bone (at the
    bone's own origin, twisting about the limb)."""
    mass, limits = RAGDOLL[name.split("_")[0]]
    out = [{"type": "RigidBody", "mass": mass, "isKinematic": True, "linearDamping": 0.05, "angularDamping": 0.3,
            "continuousCollision": True}]
    if limits:
        parent = paths[name].rsplit("/", 1)[0]
        out.append({"type": "Joint", "connectedBody": parent, "anchor": [0, 0, 0], "axis": [0, 1, 0],
                    "swingLimit": limits[0], "twistLimit": limits[1]})
    return out


def body(side):
    pal = SIDES[side]
    layer = "Player" if side == "Player" else "Enemy"
    nodes, paths = {}, {}
    roots = []
    for name, parent, pos, shape, size, offset, role in all_bones():
        paths[name] = (paths[parent] if parent else "Body") + "/" + name
        node = {"name": name, "layer": layer, "position": [r(p, 3) for p in pos],
                "components": [mesh(shape, size, offset, pal[role]), collider(shape, size, offset)]
                + ragdoll_parts(name, paths) + [{"type": "CharacterBodyPart", "_partType": name.split("_")[0]}],
                "children": []}
        nodes[name] = node
        (nodes[parent]["children"] if parent else roots).append(node)
    extras = ([] if side == "Swat" else [EYES]) + [NECK] + pal["extras"]
    for name, parent, shape, size, offset, color in extras:
        nodes[parent]["children"].append({"name": name, "components": [mesh(shape, size, offset, color or pal["skin"])]})
    # The weapon's grip sits in the fist, its barrel along the socket's +z.
    nodes["Hand_R"]["children"].append({"name": "WeaponSocket", "position": [0, -0.07, 0.02]})
    # Where others aim on this body: the chest, wherever the pose puts it (a low cover hides it).
    nodes["Spline2"]["children"].append({"name": "ShootToPoint", "position": [0, 0.2, 0]})
    for node in nodes.values():
        if not node["children"]:
            del node["children"]
    # The root bone first, as the ragdoll wants them.
    ragdoll = {"type": "Ragdoll", "bones": [paths[name] for name, *_ in all_bones()]}
    # The anims handler sits with the animator, which calls it for the reload clip's event.
    return {"object": {"name": "Body", "layer": layer,
                       "components": [{"type": "Animator", "controller": CONTROLLER}, ragdoll,
                                      {"type": "CharacterAnimsHandler"}], "children": roots}}


def bone_paths():
    paths = {}
    for name, parent, *_ in all_bones():
        paths[name] = (paths[parent] if parent else "Body") + "/" + name
    return paths


# The player and the enemy kinds: template name, body side, builder, facade, graph.
KINDS = [("Player", "Player", "PlayerCharacterBuilder", "PlayerCharacterFacade", "graphs/player_ai.json")] + [
    (kind, side, "EnemyBuilder", "EnemyFacade", "graphs/enemy_ai.json")
    for kind, side in (("Gangster_1", "Gangster"), ("Gangster_2", "Gangster"), ("Gangster_3", "Gangster"),
                       ("Police_1", "Police"), ("Swat_1", "Swat"))]
OVERHEAD = "templates/ui/enemy_overhead.json"
MARKER_COLOR = [1.0, 0.42, 0.2, 1]


def character(kind, side, builder, facade, graph):
    """A whole character on its side's body. The root is the builder's own object: it carries the agent,
    the facade and the graph owner, and owns the character's shots. The aim solver turns the trunk toward the
    aim point; enemies aim at the player's chest, so a low cover hides it."""
    player = builder == "PlayerCharacterBuilder"
    paths = {n: kind + "/" + p for n, p in bone_paths().items()}
    body = kind + "/Body"
    socket = paths["Hand_R"] + "/WeaponSocket"
    fields = {"_characterAnimsHandler": body, "_characterFacade": kind,
              "_ragdollColliders": [paths[n] for n, *_ in all_bones()], "_transform": kind,
              "_shootAimPoint": kind + "/ShootAimPoint", "_shootToPoint": paths["Spline2"] + "/ShootToPoint",
              "_weaponsSpawnContainer": socket, "_animator": body, "_navMeshAgent": kind, "_aimSolver": body,
              "_recoil": body, "_ragdoll": body, "_behaviourTreeOwner": kind}
    if player:
        fields["_cameraFollowTarget"] = kind + "/CameraTarget"
    else:
        fields.update({"_characterConfig": kind, "CharacterHpBarViewModel": kind + "/Overhead/HpBar",
                       "_characterDamageViewModel": kind + "/Overhead/Damage", "_screenMarker": kind + "/Marker",
                       "_characterViewModel": kind + "/Overhead"})
    # Only the chest turns, so both hands stay on the weapon.
    rig = [{"type": "AimSolver", "bones": [{"transform": paths["Spline1"], "weight": 0.3},
                                           {"transform": paths["Spline2"], "weight": 1}],
            "target": kind + "/ShootAimPoint", "axis": [0, 0, 1], "weight": 0, "iterations": 2},
           {"type": "Recoil", "bone": paths["Upperarm_R"], "axis": [1, 0, 0], "angle": 5,
            "offset": [0, 0, -0.015], "duration": 0.18}]
    children = [{"template": f"templates/characters/Body_{side}.json", "name": "Body", "components": rig},
                {"name": "ShootAimPoint", "position": [0, 1.45, 10]}]
    if player:
        children.append({"name": "CameraTarget", "position": [0, 1.6, 0]})
    else:
        children.append({"template": OVERHEAD, "name": "Overhead"})
        children.append({"name": "Marker", "position": [0, 2.45, 0], "scale": [0.01, 0.01, 0.01],
                         "components": [{"type": "RectTransform", "sizeDelta": [18, 18]},
                                        {"type": "Canvas", "renderMode": "World"},
                                        {"type": "ScreenMarker"}],
                         "children": [{"name": "Mark", "components": [
                             {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                             {"type": "Image", "color": MARKER_COLOR, "raycastTarget": False}]}]})
    root = {"name": kind, "layer": "Player" if player else "Enemy",
            "components": [{"type": "NavMeshAgent", "radius": 0.35, "height": 1.8, "acceleration": 40,
                            "angularSpeed": 720},
                           {"type": facade}, {"type": "GraphOwner", "graph": graph}, dict({"type": builder}, **fields)],
            "children": children}
    return {"object": root}


def clip_doc(length, loop, keyed, events):
    bones = {}
    for t, pose in keyed:
        for bone, (rot, pos) in pose.items():
            track = bones.setdefault(bone, {})
            track.setdefault("rotation", []).append([r(t, 3), [r(c) for c in rot]])
            if pos is not None:
                track.setdefault("position", []).append([r(t, 3), [r(c) for c in pos]])
    doc = {"length": length, "loop": loop, "bones": bones}
    if events:
        doc["events"] = events
    return doc


def controller():
    def flag(name, on=True):
        return {"parameter": name, "mode": "If" if on else "IfNot"}

    covers = {f"Cover{pose}{side}": [flag(f"Cover{pose}"), flag("CoverLeft", side == "Left")]
              for pose in ("Sit", "Stay") for side in ("Left", "Right")}
    no_cover = [flag("CoverSit", False), flag("CoverStay", False)]
    aims = {"AimPistol": 0, "AimRifle": 1, "AimSniper": 2}
    states = [("Idle", "idle"), ("Run", "run")] + [(s, re.sub(r"(?<!^)([A-Z])", r"_\1", s).lower())
                                                    for s in covers]
    states += [(a, "aim_" + a[3:].lower()) for a in aims] + [("ReloadSit", "reload_sit"), ("ReloadStay", "reload_stay")]
    t = [{"from": "Any", "to": "Run", "duration": 0.15, "conditions": [flag("Run")]}]
    go = lambda a, b, conds, d, **kw: t.append(dict({"from": a, "to": b, "duration": d, "conditions": conds}, **kw))
    for target, conds in covers.items():
        go("Run", target, [flag("Run", False)] + conds, 0.2)
        go("Idle", target, conds, 0.25)
        for other in covers:
            if other != target:
                go(other, target, conds, 0.25)
        for aim in aims:
            go(aim, target, [flag("Aim", False)] + conds, 0.15)
        for reload in ("ReloadSit", "ReloadStay"):
            go(reload, target, conds, 0.25, exitTime=1)
    go("Run", "Idle", [flag("Run", False)] + no_cover, 0.2)
    for aim, weapon in aims.items():
        for source in ["Idle"] + list(covers):
            go(source, aim, [flag("Aim"), {"parameter": "WeaponId", "mode": "Equals", "threshold": weapon}], 0.12)
        go(aim, "Idle", [flag("Aim", False)] + no_cover, 0.15)
    for cover in covers:
        go(cover, "ReloadSit" if "Sit" in cover else "ReloadStay", [flag("Reload")], 0.15)
    go("Idle", "ReloadStay", [flag("Reload")], 0.15)
    for reload in ("ReloadSit", "ReloadStay"):
        go(reload, "Idle", no_cover, 0.25, exitTime=1)
    params = [{"name": n, "type": "Bool"} for n in ("Run", "Aim", "CoverLeft", "CoverSit", "CoverStay")]
    params += [{"name": "Reload", "type": "Trigger"}, {"name": "WeaponId", "type": "Int", "default": 0}]
    return {"parameters": params, "entry": "Idle",
            "states": [{"name": n, "clip": f"anim/clips/{c}.json"} for n, c in states], "transitions": t}


def dump(doc):
    text = json.dumps(doc, indent=1)
    # Short arrays of numbers (and [time, [x, y, z, w]] keys) on one line.
    text = re.sub(r"\[\s+([-0-9.e,\s]+?)\s+\]", lambda m: "[" + re.sub(r"\s+", " ", m.group(1)) + "]", text)
    return re.sub(r"\[\s+([-0-9.e]+),\s+(\[[^\[\]]*\])\s+\]", r"[\1, \2]", text) + "\n"


def write(path, doc):
    full = os.path.join(ASSETS, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        f.write(dump(doc))


def main():
    for name, (length, loop, keyed, events) in clips().items():
        write(f"anim/clips/{name}.json", clip_doc(length, loop, keyed, events))
    write(CONTROLLER, controller())
    for side in SIDES:
        write(f"templates/characters/Body_{side}.json", body(side))
    for kind in KINDS:
        write(f"templates/characters/{kind[0]}.json", character(*kind))


if __name__ == "__main__":
    main()
