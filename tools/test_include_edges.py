#!/usr/bin/env python3
"""The include check fails on what it must: an engine file including the game, an edge up a layer, an edge
between subsystems nobody listed; and passes the work tree."""
import os
import sys
import unittest

sys.dont_write_bytecode = True  # the check runs from the source tree; leave no cache in it
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import include_edges as ie  # noqa: E402


def edge(src_file, include):
    return {(ie.room_of(src_file), ie.room_of(include)): [f"{src_file} -> {include}"]}


class IncludeCheckTest(unittest.TestCase):
    def test_rooms(self):
        cases = {
            "app/main.cpp": "app",
            "engine/ui/Text.h": "engine/ui",
            "game/core/ObjPool.h": "game/core",
            "game/flow/GameBoot.cpp": "game/flow",
            "game/dialogs/menu/StartDialog.h": "game/dialogs/menu",
            "game/vehicle/VehicleData.h": "game/vehicle",
        }
        for path, room in cases.items():
            self.assertEqual(ie.room_of(path), room, path)

    def test_forbidden_edges_are_reported(self):
        cases = [
            ("engine/core/Node.cpp", "game/core/ObjPool.h", "the engine never includes"),
            ("engine/ui/Text.cpp", "app/Options.h", "the engine never includes"),
            ("game/core/ObjPool.h", "game/ui/UIManager.h", "goes up from core to subsystem"),
            ("game/core/ObjPool.h", "game/vehicle/VehicleData.h", "goes up from core to subsystem"),
            ("game/vehicle/VehicleData.cpp", "game/flow/GameBoot.h", "goes up from subsystem to flow"),
            ("game/ui/UIManager.cpp", "app/ScriptRunner.h", "goes up from subsystem to app"),
            ("game/world/RoadGrid.cpp", "game/mission/MissionManager.h", "not in the allowed list"),
            ("engine/audio/AudioSource.cpp", "engine/ui/Text.h", "not in the allowed list"),
        ]
        for src, inc, why in cases:
            found = ie.problems(edge(src, inc))
            self.assertEqual(len(found), 1, (src, inc))
            self.assertIn(why, found[0])

    def test_downward_and_listed_edges_pass(self):
        cases = [
            ("app/main.cpp", "game/flow/GameBoot.h"),
            ("game/flow/CityStartIn.cpp", "game/vehicle/VehicleData.h"),
            ("game/vehicle/VehicleData.cpp", "game/core/BaseSinglton.h"),
            ("game/core/ObjPool.h", "engine/assets/Prefab.h"),
            ("game/dialogs/menu/StartDialog.cpp", "game/ui/BaseDialog.h"),
            ("engine/ui/Graphic.h", "engine/render/UiDrawList.h"),
        ]
        for src, inc in cases:
            self.assertEqual(ie.problems(edge(src, inc)), [], (src, inc))

    def test_the_work_tree_passes(self):
        self.assertEqual(ie.problems(ie.edges()), [])


if __name__ == "__main__":
    unittest.main()
