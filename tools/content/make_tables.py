#!/usr/bin/env python3
# make_tables.py -- writes the configuration tables and the language table under assets/ConfigTable.
# Run from anywhere: python3 tools/content/make_tables.py [--out DIR]; RD_ASSETS_OUT=DIR writes DIR/ConfigTable.
# Output is deterministic; commit it.
import math
import json
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from texts import UI_TEXTS, CONTENT_TEXTS  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = (sys.argv[sys.argv.index("--out") + 1] if "--out" in sys.argv
       else os.path.join(os.environ.get("RD_ASSETS_OUT") or os.path.join(ROOT, "assets"), "ConfigTable"))
GRID = json.load(open(os.path.join(ROOT, "assets", "City", "RoadGrid.json"), encoding="utf-8"))
ROADS_X, ROADS_Z = GRID["roadsX"], GRID["roadsZ"]
Y = 0.2
HOSPITAL_ROAD = (-115.0, Y, 253.0)       # the endless hospital, on the road in front of the forecourt
HOSPITAL_FORECOURT = (-95.0, Y, 250.0)   # where normal missions deliver
TEXTS = {}
TEXTS.update(UI_TEXTS)
TEXTS.update(CONTENT_TEXTS)


def num(v):
    if isinstance(v, bool):
        return "1" if v else "0"
    if isinstance(v, float):
        s = ("%.3f" % v).rstrip("0").rstrip(".")
        return "0" if s == "-0" else s
    return str(v)


def cell(v):
    if isinstance(v, (list, tuple)):
        return "|".join(num(x) for x in v)
    return num(v)


def write(name, header, rows):
    lines = ["\t".join(header)] + ["\t".join(cell(c) for c in r) for r in rows]
    with open(os.path.join(OUT, name + ".txt"), "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(lines) + "\n")


def ns_lane(road_x, z, side):
    """A kerb-side point on a north-south road: 4 m off the centre line, between crossings."""
    return (road_x + 4.0 * side, Y, float(z))


def ew_lane(road_z, x, side):
    return (float(x), Y, road_z + 4.0 * side)


def manhattan(a, b):
    return abs(a[0] - b[0]) + abs(a[2] - b[2])


# ---------------------------------------------------------------- vehicles
def levels(start, step, n=6, digits=3):
    return [round(start + step * i, digits) for i in range(n)]


# Units as the vehicle physics reads them: tyre friction is a grip coefficient (0.8 a van's tyres on dry
# asphalt, about 0.75 g in a corner), anti-roll in N per axle per metre the two sides' suspensions differ,
# drive and brake forces in N over all wheels (brake force about 7.4 x the mass stops a van at 7-8 m/s2), the
# force curve a share of top speed up to which full drive force holds, brake-to-slip in N per wheel. Durability
# coefficients times the mass (about 1500 kg) give durability points; a collision costs
# its impulse in N·s (a 36 km/h wall hit about 15000), so the ambulance's 150000 points take ten such hits,
# and wear of DURABLE_WEAR x mass a second empties a full bar in about eight minutes of driving.
DURABLE_SCALE = 100
DURABLE_WEAR = 0.2
VEHICLES = [
    # id, name, grip, anti-roll, drive, curve, brake, durable, unlock, price, camera, repair
    (1001, "Ambulance", 0.80, 8000, 5200, 0.50, 11000, 1.00, 0, 0, 1001, 300),
    (1002, "RapidResponse", 0.84, 8500, 6400, 0.52, 10400, 0.95, 0, 1000, 1001, 360),
    (1003, "StarAmbulance", 0.86, 9000, 7600, 0.55, 12400, 1.30, 1, 8000, 1001, 480),
    (1004, "MobileClinic", 0.78, 11000, 5600, 0.45, 14000, 1.60, 2, 9000, 1002, 520),
    (1005, "HeavyRescue", 0.80, 12000, 8000, 0.50, 15800, 1.50, 0, 6500, 1002, 600),
]


def vehicle_rows():
    rows = []
    for (vid, name, grip, anti, drive, curve, brake, dur, unlock, price, cam, repair) in VEHICLES:
        price_scale = 1.0 + (vid - 1001) * 0.25
        power_cost = [0] + [int(round(200 * price_scale * (1.6 ** i), -1)) for i in range(5)]
        control_cost = [0] + [int(round(180 * price_scale * (1.6 ** i), -1)) for i in range(5)]
        durable_cost = [0] + [int(round(150 * price_scale * (1.6 ** i), -1)) for i in range(5)]
        power_prev = [int(drive / 100) + 8 * i for i in range(6)]
        control_prev = [int(grip * 62) + 7 * i for i in range(6)]
        durable_prev = [int(dur * 50) + 10 * i for i in range(6)]
        rows.append([
            vid, name, "Vehicle/" + name, "Texture/Vehicle/" + name, 5,
            levels(grip, 0.025), levels(anti, 800, digits=0), levels(drive, drive * 0.08, digits=0),
            # a front wheel's share of full braking (about 0.31) stays below its slip force, so better brakes
            # never lock up
            levels(curve, 0.03), levels(brake, 500, digits=0), levels(brake * 0.34 + 100, 200, digits=0),
            levels(dur * DURABLE_SCALE, 0.2 * DURABLE_SCALE, digits=1), DURABLE_WEAR, 1.0, 0.0,
            power_cost, control_cost, durable_cost, power_prev, control_prev, durable_prev,
            unlock, "", 5001001 if unlock == 1 else 0, price, cam, "", repair,
            # every vehicle of ours is offered by the garage's arrows; 0 keeps one out of browsing
            1,
        ])
    return rows


# ---------------------------------------------------------------- normal missions
# Each job: (patient position, start at the hospital?, deliver to hospital?, pick-up tip, back tip, mini-game)
START_POS = (-118.0, Y, 240.0)
START_ROT = (0.0, 180.0, 0.0)   # facing south, out of the forecourt road

TASK_JOBS = [
    [(ns_lane(-115, 160, -1), 4002001, 4003001, 1001)],
    [(ew_lane(200, -60, 1), 4002002, 4003001, 1002)],
    [(ns_lane(-195, 240, 1), 4002001, 4003001, 1002)],
    [(ew_lane(120, -160, -1), 4002003, 4003002, 1002), (ns_lane(-35, 160, 1), 4002001, 4003001, 1003)],
    [(ns_lane(45, 80, -1), 4002004, 4003001, 1003)],
    [(ew_lane(40, -240, 1), 4002003, 4003001, 1003), (ns_lane(-275, 160, -1), 4002001, 4003002, 1003)],
    [(ns_lane(-35, 240, -1), 4002004, 4003003, 1003), (ew_lane(120, 5, 1), 4002002, 4003003, 1004),
     (ns_lane(45, 160, 1), 4002001, 4003001, 1004)],
    [(ew_lane(40, 85, -1), 4002003, 4003002, 1004)],
    [(ns_lane(45, 160, -1), 4002002, 4003003, 1004), (ew_lane(40, -75, 1), 4002003, 4003002, 1005)],
    [(ew_lane(120, -155, -1), 4002001, 4003003, 1004), (ns_lane(-275, 80, 1), 4002004, 4003003, 1005),
     (ew_lane(-40, -235, 1), 4002003, 4003002, 1005)],
    [(ns_lane(125, 160, -1), 4002002, 4003003, 1005), (ew_lane(-120, -75, 1), 4002003, 4003002, 1006)],
    [(ns_lane(205, 160, 1), 4002003, 4003003, 1005), (ew_lane(40, 165, -1), 4002002, 4003003, 1006),
     (ns_lane(45, -80, 1), 4002004, 4003002, 1006)],
]
REWARDS = [100, 150, 180, 260, 240, 340, 420, 380, 480, 600, 660, 800]
DAILY_LIMIT = [3, 3, 3, 5, 5, 5, 0, 0, 0, 0, 0, 0]
ENDLESS_TASK, ENDLESS_MISSION, ENDLESS_PRICE = 2001, 9001, 500


def mission_time(task_index, jobs):
    """Time to drive the legs at 30 km/h plus 20 s per treatment, with slack that shrinks from task to task
    (the content check holds every task between once and three times that)."""
    seconds = 0.0
    pos = START_POS
    for (patient, _, back, _) in jobs:
        seconds += manhattan(pos, patient) / (30 / 3.6) + 20.0
        pos = patient
        if back != 4003003:
            seconds += manhattan(patient, HOSPITAL_FORECOURT) / (30 / 3.6)
            pos = HOSPITAL_FORECOURT
    slack = 2.9 - 0.06 * task_index
    return int(math.ceil(seconds * slack / 5.0) * 5)


def mission_tables():
    tasks, missions, jobs = [], [], []
    job_id = 1001
    for i, task_jobs in enumerate(TASK_JOBS):
        tid, mid = 1001 + i, 1001 + i
        pairs = []
        for j, (patient, tip, back, game) in enumerate(task_jobs):
            on_site = back == 4003003
            jobs.append([job_id, "Task%d job %d" % (tid, j + 1), 1, j == 0, START_POS, START_ROT, patient,
                         not on_site, HOSPITAL_FORECOURT, "JobPrefab/PickPatientJob", tip, back, game])
            pairs.append("1|%d" % job_id)
            job_id += 1
        missions.append([mid, "Task%d" % tid, 1, "~".join(pairs), mission_time(i, task_jobs)])
        last = i == len(TASK_JOBS) - 1
        limit = DAILY_LIMIT[i]
        # the last numbered task opens the endless task too, for players who never paid for it
        tasks.append([tid, 0, i + 1, False, 0, 0, [ENDLESS_TASK] if last else [tid + 1], not last,
                      3001001 + i, 3002001 + i, limit > 0, limit, 0, REWARDS[i], "%02d" % (i + 1),
                      3003001, mid, True])
    # a list cell needs an element: the endless task "unlocks" itself, which changes nothing
    tasks.append([ENDLESS_TASK, 1, 99, True, 1, ENDLESS_PRICE, [ENDLESS_TASK], False, 3001013, 3002013, False, 0, 1, 100,
                  "EX", 3003002, ENDLESS_MISSION, False])
    # three minutes: a careful driver fetches two patients from the inner ring and is back in time
    missions.append([ENDLESS_MISSION, "Endless", 2, "~".join("2|%d" % e[0] for e in ENDLESS_JOBS), 180])
    return tasks, missions, jobs


# ---------------------------------------------------------------- endless mode
# id, rings, score min, score max, mini-game, seconds, score, durability %
# Farther rings pay more score and time, but a patient's time covers only part of fetching and treating them,
# so every run ends: about five minutes with the first ambulance, longer in a faster, upgraded vehicle. The
# score is paid out one to one in money (the endless task's RewardParam 100).
ENDLESS_JOBS = [
    (3001, [1], 0, 79, 1002, 20, 20, 10),
    (3002, [1, 2], 80, 239, 1003, 22, 30, 8),
    (3003, [2], 240, 479, 1004, 24, 40, 6),
    (3004, [2, 3], 480, 799, 1005, 26, 50, 5),
    (3005, [3], 800, 2147483647, 1006, 28, 60, 5),
]


def patient_positions():
    """Kerb-side points between crossings on every road, grouped into rings by distance from the hospital."""
    mids_z = [(a + b) / 2 for a, b in zip(ROADS_Z, ROADS_Z[1:])]
    mids_x = [(a + b) / 2 for a, b in zip(ROADS_X, ROADS_X[1:])]
    points = []
    for i, rx in enumerate(ROADS_X):
        for j, z in enumerate(mids_z):
            points.append(ns_lane(rx, z, 1 if (i + j) % 2 else -1))
    for i, rz in enumerate(ROADS_Z):
        for j, x in enumerate(mids_x):
            points.append(ew_lane(rz, x, 1 if (i + j) % 2 else -1))
    rows, pid = [], 1
    for p in points:
        d = manhattan(p, HOSPITAL_ROAD)
        if d < 40:
            continue  # too close to the hospital to be worth a trip
        ring = 1 if d <= 220 else (2 if d <= 420 else 3)
        rows.append([pid, "ring %d" % ring, p, ring])
        pid += 1
    return rows


# ---------------------------------------------------------------- the other tables
MINI_GAMES = [  # id, seconds, delay min, delay max, pointer speed, spot min, spot max, spots
    (1001, 8, 1.5, 2.5, 50, 28, 40, 1),
    (1002, 10, 1.2, 2.2, 60, 22, 34, 1),
    (1003, 10, 1.0, 2.0, 70, 18, 30, 2),
    (1004, 12, 1.0, 1.8, 85, 14, 24, 2),
    (1005, 12, 0.8, 1.5, 100, 12, 20, 3),
    (1006, 14, 0.6, 1.2, 115, 10, 16, 3),
]

CAMERAS = [  # id, distance, height, tilt, turn, aim, move, max height, min distance, extreme distance, height, tilt
    (1001, "Ambulance", 7.5, 3.2, -0.2, 3.0, 4.0, 6.0, 12.0, 2.0, 1.0, 4.0, -0.7),
    (1002, "LargeVehicle", 9.0, 3.8, -0.2, 2.6, 4.0, 5.5, 14.0, 2.5, 1.2, 4.5, -0.7),
]

SOUNDS = [  # id, name, path, type, play awake, loop, volume
    (1001001, "BtnClick", "Sound/UI/BtnClick", 1, False, False, 0.8),
    (1001002, "GetMoney", "Sound/UI/GetMoney", 1, False, False, 0.9),
    (1001003, "RingDown", "Sound/UI/RingDown", 1, False, False, 0.8),
    (1001004, "UpgradeSuccess", "Sound/UI/UpgradeSuccess", 1, False, False, 0.9),
    (1001005, "MedicalMiniGame", "Sound/UI/MedicalMiniGame", 1, False, True, 0.6),
    (2001001, "MainMenuBgm", "Sound/Music/MainMenu", 2, False, True, 0.5),
    (2001002, "MissionBgm", "Sound/Music/Mission", 2, False, True, 0.5),
]

PLOTS = [  # id, prefix, name, line, next
    (1001, 6003001, 1002), (1002, 6003002, 0), (1003, 6003003, 0), (1004, 6003004, 0), (1005, 6003005, 0),
    (1006, 6003006, 0), (1007, 6003007, 0), (1008, 6003008, 1009), (1009, 6003009, 0),
    (1010, 6003010, 1011), (1011, 6003011, 0), (1012, 6003012, 0),
]

MAP_ICONS = [(1001 + t, n, t, "UITexture/MapIcon/" + n, 5003001 + t) for t, n in
             enumerate(["Vehicle", "Target", "Compelete", "CollectMoney", "CollectRepair", "CollectTime"])]


def collect_areas():
    rows, cid = [], 1001
    # money along the long avenues, repairs near crossings' approaches, time further out
    spots = {
        1: [ns_lane(-115, 80, 0), ew_lane(40, -75, 0), ns_lane(45, -80, 0), ew_lane(-120, 165, 0),
            ns_lane(205, 160, 0), ew_lane(200, -235, 0), ns_lane(-275, -80, 0), ew_lane(-200, 5, 0)],
        2: [ns_lane(-35, 80, 0), ew_lane(120, 85, 0), ns_lane(125, -240, 0), ew_lane(-40, -155, 0),
            ns_lane(-195, 160, 0)],
        3: [ns_lane(285, 0, 0), ew_lane(280, 165, 0), ns_lane(-275, 240, 0), ew_lane(-280, -75, 0),
            ns_lane(125, 80, 0)],
    }
    for kind, points in spots.items():
        for p in points:
            rows.append([cid, kind, p, 4.0])
            cid += 1
    return rows


TASK_TEXTS = {
    3001001: ("新手上路", "First Shift"), 3001002: ("街角急救", "Corner Call"), 3001003: ("西区求助", "West Side Call"),
    3001004: ("连环事故", "Chain Crash"), 3001005: ("东跨大街", "Across Town"), 3001006: ("西郊救援", "West End Rescue"),
    3001007: ("繁忙早高峰", "Rush Hour"), 3001008: ("东城出诊", "Downtown East"), 3001009: ("双线告急", "Double Trouble"),
    3001010: ("西区搜救", "West Side Sweep"), 3001011: ("两头奔波", "Both Ends of Town"), 3001012: ("极限急救", "Race Against Time"),
    3001013: ("无尽急救", "Endless Rescue"),
    3002001: ("跟着引导完成你的第一次出车。", "Follow the guide through your first call."),
    3002002: ("医院附近有人晕倒，快去把他接回来。", "Someone fainted near the hospital. Bring them in."),
    3002003: ("西边街区有人呼救，尽快赶到。", "A call from the west blocks. Get there quickly."),
    3002004: ("路口发生连环事故，两位伤者等待救援。", "A pile-up at a junction: two people need you."),
    3002005: ("穿过市中心，把病人从东区接回。", "Cross downtown and bring a patient back from the east side."),
    3002006: ("西郊两处同时告急，合理安排路线。", "Two calls on the west edge. Plan your route."),
    3002007: ("早高峰三起呼救，其中两位可以现场处理。", "Three calls at rush hour. Two can be treated on the spot."),
    3002008: ("病人在市中心东侧，争分夺秒。", "The patient is on the east side of downtown. Every second counts."),
    3002009: ("市中心两处呼救，一位现场处理，一位送医。", "Two emergencies downtown: treat one on the spot, bring the other in."),
    3002010: ("西区三处呼救，前两位现场处理，考验你的路线规划。", "Three calls across the west, the first two treated on the spot. Test your route planning."),
    3002011: ("一位病人在东区，一位在南区，时间非常紧张。", "One patient in the east, one in the south, and the clock is tight."),
    3002012: ("东区三位重症病人，分秒必争的终极考验。", "Three critical patients across the east. The ultimate test."),
    3002013: ("从医院出发，在时间耗尽前接送尽可能多的病人。", "Start at the hospital and deliver as many patients as you can before time runs out."),
    3003001: ("完成上一个任务后解锁", "Finish the previous mission to unlock"),
    3003002: ("花费金币解锁", "Unlock with coins"),
}


def main():
    os.makedirs(OUT, exist_ok=True)
    TEXTS.update(TASK_TEXTS)
    write("FxConfig", ["Id", "Des", "Path", "IsLoop", "MaxCount"],
          [[1001001, "FireHydrantWater", "Fx/FireHydrantWater", 1, 4], [2001001, "MoneyBurst", "Fx/MoneyBurst", 0, 3],
           [3001001, "ImpactSparks", "Fx/ImpactSparks", 0, 4], [3001002, "ImpactSmoke", "Fx/ImpactSmoke", 0, 3]])
    write("Sounds", ["Id", "Des", "AudioPath", "SoundType", "IsPlayAwake", "IsLoop", "Volume"], [list(s) for s in SOUNDS])
    write("Vehicle", ["Id", "Name", "PrefabPath", "TexturePath", "Maxlv", "TireFirctionList", "AntiRollList",
                      "DriveForceList", "ForceCurveList", "BrakeForceList", "BrakeForceToMaxSlipList", "DruableCoefList",
                      "AutoCutDownDurableCoef", "TreatmentTimeCoff", "FreeMoneySubsidy", "PowerUpgradeCostList",
                      "ControlUpgradeCostList", "DurableUpgradeCostList", "PowerPropertyPreviewList",
                      "ControlPropertyPreviewList", "DurablePropertyPreviewList", "UnlockCondition",
                      "UnlockConditionParam", "StarDriveAdditionDesId", "Price", "CameraConfigId", "DamageInfoPath",
                      "RepairCost", "IsGarageBrowse"], vehicle_rows())
    tasks, missions, jobs = mission_tables()
    write("Task", ["Id", "TaskType", "PriorityWeight", "CanInitiativeUnlock", "TaskInitiativeUnlockCondition",
                   "InitiativeUnlockParam", "FinishUnlockITaskIdList", "HaveFinishLinkLine", "NameId", "DesId",
                   "HaveAwardTriesLimit", "DayAwardTriesValue", "TaskRewardType", "RewardParam", "TaskNumber",
                   "UnlockDesId", "MissionId", "IsNeedStatProc"], tasks)
    write("Item", ["Id", "Des", "NameId", "IconPath"],
          [[1001001, "Money", 5002001, "UITexture/Icon/Money"], [2001001, "Repair", 5002002, "UITexture/Icon/Repair"]])
    write("Mission", ["Id", "Des", "MissionType", "ListJobDetails", "MissionTime"], missions)
    write("Job_PickPatient", ["Id", "Des", "JobType", "StartPosIsVisble", "StartPos", "StartRotation", "PatientPos",
                              "CompeletePosIsVisble", "CompletePos", "JobPrefabPath", "GetPatientTipsId",
                              "BackCompeletePosTipsId", "MedicalMiniGameId"], jobs)
    write("ObjPool", ["Id", "Des", "Path", "MinSize", "SelfCheckDelay"],
          [[0, "Test", "Prop/CollectMoney", 1, 60], [1, "TaskPart", "TaskPrefab/Arrow", 2, 60],
           [2, "Prop", "Prop/CollectMoney", 5, 60]])
    write("MedicalMiniGameConfig", ["Id", "ThreatmentTime", "DelayMin", "DelayMax", "PointerRotaSpeed", "MinSpotAngle",
                                    "MaxSpotAngle", "SpotMaxCount"], [list(m) for m in MINI_GAMES])
    write("CameraConfig", ["Id", "Des", "DefaultDistance", "DefaultHeight", "DefaultViewPointRotaOffset",
                           "FollowRotaLerpSpeed", "ViewVerticalRotaLerpSpeed", "FollowMoveLerpSpeed", "MaxHeight",
                           "MinDistance", "ExtremeDistance", "ExtremeHeight", "ExtremeViewPointRotaOffset"],
          [list(c) for c in CAMERAS])
    write("PatientPos", ["Id", "Des", "Pos", "AnnulusRange"], patient_positions())
    write("Job_EndlessPickPatient", ["Id", "PatientPosAnnulusRangeList", "ApplyScoreRangeMin", "ApplyScoreRangeMax",
                                     "MedicalMiniGameId", "TimeAward", "FinishScore", "RewardDurablePercent"],
          [list(e) for e in ENDLESS_JOBS])
    write("Polt", ["Id", "Des", "PrefixId", "NameId", "PlotDesId", "HaveNextPlot", "NextPlotId"],
          [[p, "Guide", 6001001, 6002001, line, nxt != 0, nxt] for (p, line, nxt) in PLOTS])
    write("GuideExplain", ["Id", "Des", "ImagePath", "TxtExplainId", "HaveNext", "NextGuideExplainId"],
          [[1001, "Driving", "UITexture/Guide/ExplainDrive", 6004001, 0, 0],
           [1002, "Treatment", "UITexture/Guide/ExplainMedical", 6004002, 0, 0]])
    write("MapIcon", ["Id", "Des", "NameId", "MapIconType", "IconPath", "LocalPosition", "Width", "Height"],
          [[i, n, name_id, t, path, (0.0, 0.0, 0.0), 40, 40] for (i, n, t, path, name_id) in MAP_ICONS])
    write("CollectPropConfig", ["Id", "CollectPropType", "Position", "Range"], collect_areas())
    # a line break is stored as the two characters backslash and n, which the game turns back into one
    lang = [[k, "", "", zh.replace("\n", "\\n"), en.replace("\n", "\\n")] for k, (zh, en) in sorted(TEXTS.items())]
    for r in lang:
        for i in (3, 4):
            if "\t" in r[i] or '"' in r[i]:
                raise SystemExit("text %d holds a TAB or a quote" % r[0])
    write("Language", ["Id", "Des", "Note", "Chinese", "English"], lang)


if __name__ == "__main__":
    main()
