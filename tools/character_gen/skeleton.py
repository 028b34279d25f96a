"""The articulated body: bones (the hit parts the ragdoll joins), their rest places and their solids."""

from rig_math import IDENTITY, add, look, mirror_quat, qconj, qeuler, qmul, qrot, reach, sub

HIP_HEIGHT = 0.95
UPPER_ARM, LOWER_ARM = 0.28, 0.26
THIGH, CALF = 0.44, 0.43
SHOULDER = (0.25, 0.34, 0.0)  # right shoulder in the chest's frame
HIP = (0.1, -0.02, 0.0)       # right hip in the pelvis's frame

# name, parent, rest position in the parent, shape, size, offset, colour role. The left side is made by
# mirroring the right one. Each bone's solid is also its hit collider.
BONES = [
    ("Spline1", None, (0, HIP_HEIGHT, 0), "Box", (0.34, 0.26, 0.21), (0, 0.05, 0), "belt"),
    ("Spline2", "Spline1", (0, 0.17, 0), "Box", (0.42, 0.36, 0.24), (0, 0.2, 0), "shirt"),
    ("Head", "Spline2", (0, 0.4, 0), "Sphere", (0.22, 0.25, 0.23), (0, 0.16, 0.01), "skin"),
    ("Upperarm_R", "Spline2", SHOULDER, "Capsule", (0.115, 0.155, 0.115), (0, -0.13, 0), "sleeve"),
    ("Lowerarm_R", "Upperarm_R", (0, -UPPER_ARM, 0), "Capsule", (0.095, 0.14, 0.095), (0, -0.12, 0), "forearm"),
    ("Hand_R", "Lowerarm_R", (0, -LOWER_ARM, 0), "Box", (0.075, 0.14, 0.1), (0, -0.06, 0.01), "hand"),
    ("Thigh_R", "Spline1", HIP, "Capsule", (0.16, 0.23, 0.16), (0, -0.2, 0), "pants"),
    ("Calf_R", "Thigh_R", (0, -THIGH, 0), "Capsule", (0.12, 0.22, 0.12), (0, -0.2, 0), "pants"),
    ("Foot_R", "Calf_R", (0, -CALF, 0), "Box", (0.11, 0.08, 0.26), (0, -0.03, 0.06), "shoes"),
]


# The ragdoll: each bone's mass (kg) and how far its joint to the parent bone swings and twists (degrees).
RAGDOLL = {"Spline1": (10, None), "Spline2": (12, (20, 15)), "Head": (4, (35, 30)), "Upperarm": (2.5, (80, 40)),
           "Lowerarm": (1.5, (70, 10)), "Hand": (0.5, (40, 10)), "Thigh": (7, (50, 15)), "Calf": (4, (60, 5)),
           "Foot": (1, (25, 5))}


def mirrored(name):
    if name is None:
        return None
    return name[:-1] + ("L" if name.endswith("R") else "R") if name[-2:] in ("_R", "_L") else name


def all_bones():
    out = []
    for name, parent, pos, shape, size, offset, role in BONES:
        out.append((name, parent, pos, shape, size, offset, role))
        if name.endswith("_R"):
            out.append((mirrored(name), mirrored(parent), (-pos[0], pos[1], pos[2]), shape, size,
                        (-offset[0], offset[1], offset[2]), role))
    return out


def mirror_pose(pose):
    """The same pose seen in a mirror: left and right swap."""
    out = {}
    for bone, (rot, pos) in pose.items():
        out[mirrored(bone)] = (mirror_quat(rot), (-pos[0], pos[1], pos[2]) if pos else None)
    return out


def solve(hips=(0, HIP_HEIGHT, 0), hips_rot=(0, 0, 0), chest_rot=(0, 0, 0), head_rot=(0, 0, 0),
          hands=None, feet=None, legs=None):
    """A pose: {bone: (local rotation, local position or None)}.

    hands: {"R"/"L": (wrist in the chest's frame, barrel direction in the chest's frame)}; arms not
    given hang. feet: {"R"/"L": (ankle in the body's frame, foot (pitch, yaw))}, knees bending forward;
    legs: {"R"/"L": (thigh pitch, knee bend, foot pitch)} instead, turned by hand (the run)."""
    pose = {"Spline1": (qeuler(*hips_rot), hips), "Spline2": (qeuler(*chest_rot), None),
            "Head": (qeuler(*head_rot), None)}
    for side, sign in (("R", 1), ("L", -1)):
        shoulder = (SHOULDER[0] * sign, SHOULDER[1], SHOULDER[2])
        if hands and side in hands:
            wrist, barrel = hands[side]
            upper, lower = reach(shoulder, wrist, UPPER_ARM, LOWER_ARM, (0.7 * sign, -1, -0.4))
            grip = qmul(qconj(qmul(upper, lower)), look(barrel))
        else:
            upper, lower, grip = qeuler(0, 0, 6 * sign), qeuler(-12), IDENTITY
        pose["Upperarm_" + side] = (upper, None)
        pose["Lowerarm_" + side] = (lower, None)
        pose["Hand_" + side] = (grip, None)

        pelvis = qeuler(*hips_rot)
        hip = (HIP[0] * sign, HIP[1], HIP[2])
        if legs and side in legs:
            thigh_pitch, knee, foot_pitch = legs[side]
            thigh, calf, foot = qeuler(thigh_pitch), qeuler(knee), qeuler(foot_pitch)
        else:
            ankle, (foot_pitch, foot_yaw) = feet[side] if feet and side in feet else (
                (0.12 * sign, 0.06, 0.0), (0, 0))
            local = qrot(qconj(pelvis), sub(ankle, hips))
            knee_toward = qrot(qconj(pelvis), (0.12 * sign, 0, 1))
            thigh, calf = reach(hip, local, THIGH, CALF, knee_toward)
            foot = qmul(qconj(qmul(pelvis, qmul(thigh, calf))), qeuler(foot_pitch, foot_yaw))
        pose["Thigh_" + side] = (thigh, None)
        pose["Calf_" + side] = (calf, None)
        pose["Foot_" + side] = (foot, None)
    return pose


def chest_point(pose, point):
    """Where a point given in the chest's frame lies in the body's frame."""
    pelvis_rot, hips = pose["Spline1"]
    chest_rot = pose["Spline2"][0]
    return add(hips, qrot(pelvis_rot, add((0, 0.17, 0), qrot(chest_rot, point))))


def ground_offset(pose):
    """How far the lower ankle is above its rest height: a pose keeps its feet on the ground."""
    lowest = None
    for side in ("R", "L"):
        pelvis_rot, hips = pose["Spline1"]
        rot, at = pelvis_rot, add(hips, qrot(pelvis_rot, HIP if side == "R" else (-HIP[0], HIP[1], HIP[2])))
        for bone, offset in (("Thigh_", (0, -THIGH, 0)), ("Calf_", (0, -CALF, 0))):
            rot = qmul(rot, pose[bone + side][0])
            at = add(at, qrot(rot, offset))
        lowest = at[1] if lowest is None else min(lowest, at[1])
    return lowest - 0.06

