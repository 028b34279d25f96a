"""The level generator's building blocks: blocks and cylinders standing on the ground, and the props a
level's table names by kind, each made of one to three of them at (x, z) with a yaw, in the level's
palette."""

WALL_HEIGHT = 3.2


def r(v):
    return round(v, 3)


def euler(pitch, yaw, roll=0):
    return {"euler": [r(pitch), r(yaw), r(roll)]}


def mesh(shape, color, size, offset=None):
    m = {"type": "MeshRenderer", "shape": shape, "color": color, "size": [r(s) for s in size]}
    if offset:
        m["offset"] = [r(o) for o in offset]
    return m


def solid(name, pos, size, color, yaw=0.0, shape="Box"):
    """A block standing on the ground at pos (x, z) or (x, y, z); y is its base."""
    x, y, z = pos if len(pos) == 3 else (pos[0], 0.0, pos[1])
    height = size[1] if shape != "Cylinder" else size[1]
    o = {"name": name, "position": [r(x), r(y + height / 2), r(z)], "components": [mesh(shape, color, size)]}
    if yaw:
        o["rotation"] = euler(0, yaw)
    return o


def cylinder(name, pos, radius, height, color):
    # The unit cylinder is 2 m tall and 1 m across.
    x, z = pos
    return {"name": name, "position": [r(x), r(height / 2), r(z)],
            "components": [mesh("Cylinder", color, [radius * 2, height / 2, radius * 2])]}


# Props: each returns a list of objects at (x, z) with a yaw.
def prop_crate(n, x, z, yaw, pal):
    return [solid(f"Crate_{n}", (x, z), [1.1, 1.1, 1.1], pal["prop"], yaw)]


def prop_crate_stack(n, x, z, yaw, pal):
    return [solid(f"Crates_{n}", (x, z), [1.2, 1.2, 2.4], pal["prop"], yaw),
            solid(f"Crates_{n}_Top", (x, 1.2, z), [1.1, 1.0, 1.1], pal["prop2"], yaw + 12)]


def prop_dumpster(n, x, z, yaw, pal):
    return [solid(f"Dumpster_{n}", (x, z), [1.0, 1.3, 2.0], pal["prop"], yaw),
            solid(f"Dumpster_{n}_Lid", (x, 1.3, z), [1.05, 0.08, 2.05], pal["prop2"], yaw)]


def prop_car(n, x, z, yaw, pal):
    return [solid(f"Car_{n}", (x, z), [1.8, 0.8, 4.2], pal["prop"], yaw),
            solid(f"Car_{n}_Cabin", (x, 0.8, z), [1.6, 0.6, 2.2], pal["prop2"], yaw)]


def prop_container(n, x, z, yaw, pal):
    return [solid(f"Container_{n}", (x, z), [2.4, 2.6, 6.0], pal["prop"], yaw)]


def prop_pillar(n, x, z, yaw, pal):
    return [solid(f"Pillar_{n}", (x, z), [0.7, WALL_HEIGHT + 0.6, 0.7], pal["prop"], yaw)]


def prop_column(n, x, z, yaw, pal):
    return [cylinder(f"Column_{n}", (x, z), 0.4, WALL_HEIGHT + 0.6, pal["prop"])]


def prop_tank(n, x, z, yaw, pal):
    return [cylinder(f"Tank_{n}", (x, z), 1.1, 2.6, pal["prop"]),
            cylinder(f"Tank_{n}_Cap", (x, z), 1.2, 0.2, pal["prop2"])]


def prop_ac(n, x, z, yaw, pal):
    return [solid(f"AcUnit_{n}", (x, z), [1.4, 1.0, 1.0], pal["prop"], yaw),
            cylinder(f"AcUnit_{n}_Fan", (x, z), 0.35, 1.06, pal["prop2"])]


def prop_barrier(n, x, z, yaw, pal):
    return [solid(f"Barrier_{n}", (x, z), [2.0, 0.9, 0.5], pal["prop"], yaw)]


def prop_pipes(n, x, z, yaw, pal):
    out = []
    for i in range(3):
        out.append({"name": f"Pipe_{n}_{i}", "position": [r(x), r(0.4 + (0.7 if i == 2 else 0)),
                                                           r(z + (i % 2) * 0.8 - (0.4 if i == 2 else 0))],
                    "rotation": euler(0, yaw, 90),
                    "components": [mesh("Cylinder", pal["prop"], [0.8, 1.6, 0.8])]})
    return out


def prop_pump(n, x, z, yaw, pal):
    return [solid(f"Pump_{n}", (x, z), [0.7, 1.6, 0.5], pal["prop"], yaw),
            solid(f"Pump_{n}_Base", (x, z), [1.2, 0.2, 2.4], pal["prop2"], yaw)]


def prop_bench(n, x, z, yaw, pal):
    return [solid(f"Bench_{n}", (x, z), [0.6, 0.5, 2.2], pal["prop"], yaw)]


def prop_desk(n, x, z, yaw, pal):
    return [solid(f"Desk_{n}", (x, z), [2.2, 0.9, 0.9], pal["prop"], yaw),
            solid(f"Desk_{n}_Screen", (x, 0.9, z), [0.6, 0.4, 0.08], pal["prop2"], yaw)]


def prop_hedge(n, x, z, yaw, pal):
    return [solid(f"Hedge_{n}", (x, z), [1.0, 1.2, 3.0], pal["prop"], yaw)]


def prop_statue(n, x, z, yaw, pal):
    return [solid(f"Plinth_{n}", (x, z), [1.0, 1.0, 1.0], pal["prop2"], yaw),
            {"name": f"Statue_{n}", "position": [r(x), 1.9, r(z)],
             "components": [mesh("Capsule", pal["prop"], [0.6, 0.9, 0.6])]}]


PROPS = {
    "crate": prop_crate, "crates": prop_crate_stack, "dumpster": prop_dumpster, "car": prop_car,
    "container": prop_container, "pillar": prop_pillar, "column": prop_column, "tank": prop_tank,
    "ac": prop_ac, "barrier": prop_barrier, "pipes": prop_pipes, "pump": prop_pump, "bench": prop_bench,
    "desk": prop_desk, "hedge": prop_hedge, "statue": prop_statue,
}
