"""Vectors, quaternions (x, y, z, w) and two-bone reaching for the character generator.

Frames follow the engine: +x right, +y up, +z forward; a bone's rest frame is its parent's (no rest
rotation), and each limb bone hangs along its own -y.
"""

import math


def add(a, b):
    return tuple(x + y for x, y in zip(a, b))


def sub(a, b):
    return tuple(x - y for x, y in zip(a, b))


def mul(a, s):
    return tuple(x * s for x in a)


def dot(a, b):
    return sum(x * y for x, y in zip(a, b))


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def length(a):
    return math.sqrt(dot(a, a))


def norm(a):
    n = length(a)
    return mul(a, 1 / n) if n > 1e-9 else a


IDENTITY = (0.0, 0.0, 0.0, 1.0)


def qmul(a, b):
    ax, ay, az, aw = a
    bx, by, bz, bw = b
    return (aw * bx + ax * bw + ay * bz - az * by,
            aw * by - ax * bz + ay * bw + az * bx,
            aw * bz + ax * by - ay * bx + az * bw,
            aw * bw - ax * bx - ay * by - az * bz)


def qconj(q):
    return (-q[0], -q[1], -q[2], q[3])


def qrot(q, v):
    x, y, z, _ = qmul(qmul(q, (v[0], v[1], v[2], 0.0)), qconj(q))
    return (x, y, z)


def qaxis(axis, radians):
    s = math.sin(radians / 2)
    a = norm(axis)
    return (a[0] * s, a[1] * s, a[2] * s, math.cos(radians / 2))


def qeuler(pitch=0.0, yaw=0.0, roll=0.0):
    """Degrees: turn (yaw, about y), then tip (pitch, about x; positive leans forward), then roll (about
    z; positive leans to the left)."""
    return qmul(qmul(qaxis((0, 1, 0), math.radians(yaw)), qaxis((1, 0, 0), math.radians(pitch))),
                qaxis((0, 0, 1), math.radians(roll)))


def qcols(x, y, z):
    """The rotation whose axes are the orthonormal columns x, y, z."""
    m00, m10, m20 = x
    m01, m11, m21 = y
    m02, m12, m22 = z
    tr = m00 + m11 + m22
    if tr > 0:
        s = math.sqrt(tr + 1) * 2
        return ((m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, s / 4)
    if m00 > m11 and m00 > m22:
        s = math.sqrt(1 + m00 - m11 - m22) * 2
        return (s / 4, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s)
    if m11 > m22:
        s = math.sqrt(1 + m11 - m00 - m22) * 2
        return ((m01 + m10) / s, s / 4, (m12 + m21) / s, (m02 - m20) / s)
    s = math.sqrt(1 + m22 - m00 - m11) * 2
    return ((m02 + m20) / s, (m12 + m21) / s, s / 4, (m10 - m01) / s)


def look(forward, up=(0, 1, 0)):
    """The rotation whose +z points along `forward`, its +y as near `up` as it can be."""
    z = norm(forward)
    x = norm(cross(up, z))
    return qcols(x, cross(z, x), z)


def reach(root, target, upper, lower, pole):
    """Local rotations (upper in the frame `root` and `target` are given in, lower in the upper bone's) of
    a two-bone limb hanging along -y, so that its end reaches `target` (or points at it, when too far),
    bending toward `pole`. The bend is always about the upper bone's own x axis, the normal of the plane
    through root, target and pole, so the twist never flips between keys."""
    to = sub(target, root)
    d = min(max(length(to), abs(upper - lower) + 1e-3), upper + lower - 1e-3)
    u = norm(to)
    v = norm(sub(pole, mul(u, dot(pole, u))))
    a = (upper * upper - lower * lower + d * d) / (2 * d)
    h = math.sqrt(max(upper * upper - a * a, 0.0))
    elbow = add(root, add(mul(u, a), mul(v, h)))
    end = add(root, mul(u, d))
    dir1 = norm(sub(elbow, root))
    dir2 = norm(sub(end, elbow))
    n = norm(cross(v, u))
    r1 = qcols(n, mul(dir1, -1), cross(dir1, n))
    bend = math.atan2(dot(cross(dir1, dir2), n), dot(dir1, dir2))
    return r1, qaxis((1, 0, 0), bend)


def mirror_quat(q):
    """The same turn seen in a mirror across the body's middle (x → -x)."""
    return (q[0], -q[1], -q[2], q[3])
