"""The templates the level generator writes besides the levels: the scenery every level places (the
turning sky and sign) and the objects every level shares (its camera and virtual camera, the player's
spawner with its cameras)."""

import math

from parts import euler, mesh, r

# The sky: a ring of flat clouds around the arena that turns slowly, each cloud kept square to the view.
SKY_RADIUS = 80.0
SKY_CLOUDS = 12
CLOUD_COLOR = "#f3f5f7"


def sky_template():
    """Clouds on a ring that turns 1.5 degrees a second about its centre, each cloud facing along the view:
    flattened spheres, a broad middle puff and two smaller ones beside it."""
    clouds = []
    for i in range(SKY_CLOUDS):
        angle = math.radians(360.0 * i / SKY_CLOUDS + 8.0 * (i % 3))
        height = 12.0 + 3.0 * ((i * 7) % 4)
        width = 16.0 + 6.0 * ((i * 5) % 3) / 2.0
        puffs = [mesh("Sphere", CLOUD_COLOR, [width, width * 0.28, 1.0]),
                 mesh("Sphere", CLOUD_COLOR, [width * 0.5, width * 0.3, 1.0], [-width * 0.22, width * 0.1, -0.2]),
                 mesh("Sphere", CLOUD_COLOR, [width * 0.45, width * 0.26, 1.0], [width * 0.2, width * 0.08, -0.2])]
        for puff in puffs:
            puff["unlit"] = True
        clouds.append({"name": f"Cloud_{i + 1}",
                       "position": [r(SKY_RADIUS * math.sin(angle)), r(height), r(SKY_RADIUS * math.cos(angle))],
                       "components": puffs + [{"type": "RotateToCamera"}]})
    sky = {"name": "Sky", "components": [{"type": "RotateSky", "RotateSpeed": 1.5}], "children": clouds}
    # The clouds take the camera service from the scope of the scene that places the sky.
    return {"object": sky, "inject": [f"Sky/{c['name']}" for c in clouds]}


def sign_template():
    """A board spinning slowly on a pole, to stand on a wall top."""
    board = {"name": "Board", "position": [0, 1.9, 0],
             "components": [mesh("Box", "#2b2f38", [4.4, 1.8, 0.24]), mesh("Box", "#f2c230", [4.0, 1.4, 0.3]),
                            mesh("Box", "#b8423a", [3.0, 0.3, 0.36]), {"type": "Rotate", "y": 0.3}]}
    sign = {"name": "Sign", "components": [mesh("Cylinder", "#2b2f38", [0.26, 0.5, 0.26], [0, 0.5, 0])],
            "children": [board]}
    return {"object": sign}


def vcam(name, body, fov, noise=False, active=False, rotation=None, position=None):
    comps = [{"type": "VirtualCamera", "fieldOfView": fov, "aimDamping": 0.15}, body]
    if noise:
        comps.append({"type": "CameraNoise", "amplitudeGain": 0, "frequencyGain": 0,
                      "positionAmplitude": [0.02, 0.02, 0], "rotationAmplitude": [0.8, 0.8, 0.3],
                      "frequency": 12})
    o = {"name": name, "active": active, "components": comps}
    if position:
        o["position"] = position
    if rotation:
        o["rotation"] = rotation
    return o


def shoulder(x, height, distance):
    return {"type": "ThirdPersonBody", "shoulderOffset": [x, height, 0], "cameraDistance": distance,
            "damping": [0.1, 0.3, 0.2]}


LEVEL_CAM_POS = [0, 3.2, -4.2]
LEVEL_CAM_ROT = euler(17, 0)


def level_camera_template():
    """The camera a level is seen through, its brain blending between the virtual cameras."""
    return {"object": {
        "name": "Level Camera", "position": LEVEL_CAM_POS, "rotation": LEVEL_CAM_ROT,
        "components": [{"type": "Camera", "fieldOfView": 60, "near": 0.3, "far": 200,
                        "clearColor": [0.55, 0.70, 0.86, 1]},
                       {"type": "CameraBrain", "blendTime": 0.5}]}}


def level_vcam_template():
    """Live in the menu (it frames the preview player) until the player's main camera takes over."""
    return {"object": vcam("CM Level", {"type": "FramingBody", "offset": [0, 1.6, 0], "cameraDistance": 5.0,
                                        "damping": [1, 1, 1], "lookAheadTime": 0.3, "lookAheadSmoothing": 0.2},
                           60, noise=True, active=True, rotation=LEVEL_CAM_ROT, position=LEVEL_CAM_POS)}


def player_spawner_template():
    """Where the player is made, with the cameras that follow it; each level sets its position and route."""
    cams = [
        vcam("CM Main", {"type": "FramingBody", "offset": [0, 0.2, 0], "cameraDistance": 4.5,
                         "damping": [0.6, 0.4, 0.6]}, 60, rotation=euler(14, 0)),
        vcam("CM Idle Left", shoulder(-0.7, 1.5, 2.8), 55),
        vcam("CM Idle Right", shoulder(0.7, 1.5, 2.8), 55),
        vcam("CM Aim Left", shoulder(-0.55, 1.6, 1.5), 45, noise=True),
        vcam("CM Aim Right", shoulder(0.55, 1.6, 1.5), 45, noise=True),
    ]
    return {"object": {
        "name": "PlayerSpawner", "rotation": euler(0, 0),
        "components": [{"type": "PlayerSpawner",
                        "MainCamera": "PlayerSpawner/CM Main",
                        "LeftIdleCamera": "PlayerSpawner/CM Idle Left",
                        "RightIdleCamera": "PlayerSpawner/CM Idle Right",
                        "LeftAimCamera": "PlayerSpawner/CM Aim Left",
                        "RightAimCamera": "PlayerSpawner/CM Aim Right"}],
        "children": cams}}


LEVEL_CAMERA = "templates/level/LevelCamera.json"
LEVEL_VIRTUAL_CAMERA = "templates/level/LevelVirtualCamera.json"
PLAYER_SPAWNER = "templates/level/PlayerSpawner.json"
