#!/usr/bin/env python3
"""Builds the sample data-system server's fixture folder for the nine
instruments the workbench imports: two CTDs, six pH sensors and the ADCP.

    generate.py [--out DIR] [--start "2010-11-01 00:00:00"] [--seconds 5000] [--period SECONDS]

The default range is the workbench's start-up range, and the default folder is
tools/demodata/fixtures beside this script (committed, so a fresh machine shows
plots).  The data are synthetic but deterministic: the same arguments give the
same bytes.  Rates follow the instruments: a CTD record every 30 s, a pH
record every 10 s, an ADCP ensemble every 60 s; --period gives every
instrument one period instead (1 for 1 Hz data, as the benchmarks use).

The ADCP records are PD0 ensembles built from the published layout: header
with the data-type offsets, fixed leader (0x0000), variable leader (0x0080),
velocity (0x0100), correlation (0x0200), echo intensity (0x0300), percent good
(0x0400) and the trailing checksum, sent as hexadecimal text.
"""

import argparse
import datetime as dt
import math
import os
import random
import struct

SERVER_METADATA = "/servlet/MetadataAccessServlet?responseType=text&delimiter=|"
SERVER_RAW = "/servlet/GetOriginalDataServlet?deviceID="
SERVER_SRVC = "/orvex/veskRawDataStep2.jsp?deviceID="

CTDS = [1642, 1733]
PH_SENSORS = [1724, 1735, 1722, 1749, 1734, 1751]
ADCP = 1645

CTD_PERIOD = 30
PH_PERIOD = 10
ADCP_PERIOD = 60

KELVIN = 273.15
NERNST_K = 0.000198416  # volts per kelvin and pH unit, as the workbench uses

MONTHS = ["Jan", "Feb", "Mar", "Apr", "May", "Jun",
          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"]


# ---------------------------------------------------------------- dates

def orvex_date(t):
    """The data system's own date text: 1 Nov 2010 00:00:00 GMT."""
    return "%d %s %04d %02d:%02d:%02d GMT" % (
        t.day, MONTHS[t.month - 1], t.year, t.hour, t.minute, t.second)


def sql_date(t):
    return t.strftime("%Y-%m-%d %H:%M:%S")


def iso_date(t):
    return t.strftime("%Y-%m-%dT%H:%M:%SZ")


# ---------------------------------------------------------------- metadata graph

def producer_id(device):
    return device * 10 + 1


def container_id(device):
    return device * 10 + 2


def description_id(device):
    return device * 10 + 3


def metadata_target(pieces):
    return SERVER_METADATA + "".join(pieces)


def producers_target(device):
    return metadata_target([
        "&objectToInvokeOn=DataProducerAccess", "&method=findByDeviceId",
        "&p1Type=Long&p1Value=%d" % device, "&p2Type=String&p2Value=id",
        "&p3Type=String&p3Value=false", "&p4Type=boolean&p4Value=false"])


def containers_target(producer):
    return metadata_target([
        "&objectToInvokeOn=DataContainerAccess", "&method=findOutputsByDataProducer",
        "&p1Type=DataProducer&p1Value=DataProducer|id=%d" % producer,
        "&p2Type=String&p2Value=name", "&p3Type=String&p3Value=false",
        "&p4Type=boolean&p4Value=false"])


def description_target(container):
    return metadata_target([
        "&objectToInvokeOn=DataContainer|id=%d" % container,
        "&method=getRecordDescription", "&fullGraph=true"])


def variables_target(container):
    return metadata_target([
        "&objectToInvokeOn=DataContainer|id=%d" % container,
        "&method=getRecordVariables", "&fullGraph=true"])


def line(kind, fields):
    return kind + "".join("|%s=%s" % kv for kv in fields) + "\n"


def producers_reply(device, name):
    # The import needs more than one producer line and uses the first.
    return (line("DataProducer", [("id", producer_id(device)), ("name", name)]) +
            line("DataProducer", [("id", producer_id(device) + 8), ("name", name + " (deployment)")]))


def container_reply(device, description, start, end):
    return line("DataContainer", [
        ("id", container_id(device)), ("name", "vor%d" % device),
        ("description", description), ("dataContainerType", "File"),
        ("startDate", iso_date(start)), ("endDate", iso_date(end)),
        ("original", "true"), ("uriString", "orvex://vor/%d" % device)])


def description_reply(device, style):
    return line("RecordDescription", [
        ("id", description_id(device)), ("recordType", 1), ("bufferStyle", style),
        ("bufferParseType", "ordered"),
        ("bufferItemSeparator", "comma" if style == "ascii" else "none"),
        ("bufferLengthType", "variable"), ("recordTerminator", "LF"),
        ("parseable", "true"), ("endian", "little"), ("recordParseRegExp", "null")])


def variables_reply(device, variables):
    out = ""
    for i, (name, long_name, units) in enumerate(variables):
        out += line("RecordVariable", [
            ("id", device * 100 + i + 1), ("name", name), ("description", long_name),
            ("longName", long_name), ("units", units), ("columnIndex", i + 1),
            ("format", "float" if units else "binary")])
    return out


# ---------------------------------------------------------------- series

def times(start, seconds, period):
    return [start + dt.timedelta(seconds=s) for s in range(0, seconds, period)]


def water_temperature(t0, t, offset):
    """Coastal water: a slow tidal swing with a short internal wave on top."""
    s = (t - t0).total_seconds()
    return (12.40 + offset + 0.35 * math.sin(2 * math.pi * s / 44712.0) +
            0.06 * math.sin(2 * math.pi * s / 1500.0))


def ctd_records(device, start, seconds, offset, rng):
    lines = []
    for n, t in enumerate(times(start, seconds, CTD_PERIOD)):
        temp = water_temperature(start, t, offset) + rng.gauss(0, 0.004)
        cond = 3.85 + 0.09 * (temp - 12.0) + rng.gauss(0, 0.0005)
        pres = 18.20 + 0.6 * math.sin(2 * math.pi * (t - start).total_seconds() / 44712.0)
        sal = 33.42 + rng.gauss(0, 0.002)
        lines.append("%d|%s|%d|  %.5f,  %.4f,  %.3f,  %.4f\n" % (
            device, orvex_date(t), n + 1, cond, temp, pres, sal))
    return "".join(lines)


def sensor_voltage_mv(ph, celsius, slope, offset, correction):
    """The sensor's raw voltage for a pH, the inverse of the workbench's formula."""
    return ((ph - 7 - correction) * NERNST_K * (celsius + KELVIN) * slope + offset) * 1000


def ph_records(device, index, start, seconds, calibration, rng):
    slope, offset, correction = calibration
    lines = []
    for n, t in enumerate(times(start, seconds, PH_PERIOD)):
        celsius = water_temperature(start, t, 0.05 * index) + rng.gauss(0, 0.01)
        s = (t - start).total_seconds()
        ph = 8.02 - 0.015 * index + 0.02 * math.sin(2 * math.pi * s / 3600.0) + rng.gauss(0, 0.002)
        volts = sensor_voltage_mv(ph, celsius, slope, offset, correction)
        lines.append("%d|%s|%d|%.3f,%.4f,%.3f,%.3f\n" % (
            device, orvex_date(t), n + 1, volts, ph, celsius + KELVIN + rng.gauss(0, 0.01),
            celsius + 0.02))
    return "".join(lines)


def calibration_of(index):
    return (0.985 + 0.004 * index, 0.350 + 0.010 * index, 0.010 * (index % 3))


def service_reply(index, start, seconds):
    """Two calibration records (the second a later field check) and one status
    record without calibration keys, which the import skips."""
    slope, offset, correction = calibration_of(index)
    half = start + dt.timedelta(seconds=seconds // 2)
    blocks = [
        (start, ["slope=%.4f" % slope, "offset=%.4f" % offset, "correction=%.4f" % correction,
                 "serial=OK-%04d" % (3100 + index)]),
        (start + dt.timedelta(seconds=600), ["battery=11.9", "status=deployed"]),
        (half, ["slope=%.4f" % slope, "offset=%.4f" % offset,
                "correction=%.4f" % (correction + 0.005), "serial=OK-%04d" % (3100 + index)]),
    ]
    out = "Service metadata\n\n"
    for n, (t, entries) in enumerate(blocks):
        out += "%s %d <SRVC_MD>\n%s\n</SRVC_MD>\n" % (sql_date(t), n + 1, "\n".join(entries))
    return out


# ---------------------------------------------------------------- PD0 ensembles

PD0_CELLS = 20
PD0_BEAMS = 4


def pd0_fixed_leader():
    return struct.pack(
        "<HBBHBBBBHHHBBBBHBBBBHHBBHHHBBH8sHBBIB",
        0x0000,          # identifier
        51, 28,          # firmware version and revision
        0x5249,          # system configuration: 600 kHz, convex, 20 degrees, 4 beams
        0, 1,            # real data, lag length
        PD0_BEAMS, PD0_CELLS,
        60,              # pings per ensemble
        100,             # depth cell length, cm
        88,              # blank after transmit, cm
        1, 64, 5, 0,     # profiling mode, low correlation threshold, code repeats, % good minimum
        2000,            # error velocity maximum, mm/s
        0, 1, 0,         # time between ping groups
        0x1F,            # coordinate transformation: beam coordinates
        0, 0,            # heading alignment and bias
        0x7D, 0x3D,      # sensor source and sensors available
        176, 105,        # bin 1 distance, transmit pulse length (cm)
        0x0501,          # reference layer average
        50, 0,           # false target threshold, spare
        110,             # transmit lag distance
        b"\x00" * 8,     # CPU board serial number
        0,               # system bandwidth
        255, 0,          # system power, spare
        12345,           # instrument serial number
        20)              # beam angle


def pd0_variable_leader(number, t, celsius):
    return struct.pack(
        "<HHBBBBBBBBHHHHhhHhBBBBBB8sIHIIB8s",
        0x0080, number & 0xFFFF,
        t.year % 100, t.month, t.day, t.hour, t.minute, t.second, 0,
        number >> 16,
        0,                               # built-in test result
        1505,                            # speed of sound, m/s
        182,                             # depth of transducer, dm
        27000, 120, -85,                 # heading, pitch, roll (0.01 degree)
        34,                              # salinity
        int(round(celsius * 100)),       # temperature, 0.01 degree
        0, 59, 0,                        # minimum pre-ping wait
        2, 1, 1,                         # heading, pitch, roll standard deviation
        bytes([120, 80, 160, 130, 90, 140, 100, 110]),  # ADC channels
        0, 0,                            # error status word, reserved
        182000, 10,                      # pressure (decapascal) and its variance
        0,                               # spare
        bytes([20, t.year % 100, t.month, t.day, t.hour, t.minute, t.second, 0]))


def beam_velocities(s, rng):
    """Raw beam velocities in mm/s of one ensemble, cell by cell."""
    tide = 420 * math.sin(2 * math.pi * s / 44712.0 + 0.8)
    rows = []
    for cell in range(PD0_CELLS):
        shear = 1.0 - 0.025 * cell
        along = tide * shear + 35 * math.sin(2 * math.pi * s / 900.0)
        rows.append([
            int(round(along * 0.34 + rng.gauss(0, 12))),
            int(round(-along * 0.34 + rng.gauss(0, 12))),
            int(round(0.25 * along + 40 * math.cos(2 * math.pi * s / 1200.0) + rng.gauss(0, 12))),
            int(round(-0.25 * along + rng.gauss(0, 12)))])
    return rows


def pd0_block(identifier, values, fmt):
    return struct.pack("<H", identifier) + struct.pack("<%d%s" % (len(values), fmt), *values)


def pd0_ensemble(number, t, s, celsius, rng):
    cells = beam_velocities(s, rng)
    types = [
        pd0_fixed_leader(),
        pd0_variable_leader(number, t, celsius),
        pd0_block(0x0100, [v for row in cells for v in row], "h"),
        pd0_block(0x0200, [120 - cell * 2 for cell in range(PD0_CELLS) for _ in range(PD0_BEAMS)], "B"),
        pd0_block(0x0300, [150 - cell * 3 for cell in range(PD0_CELLS) for _ in range(PD0_BEAMS)], "B"),
        pd0_block(0x0400, [100] * (PD0_CELLS * PD0_BEAMS), "B"),
    ]
    header_length = 6 + 2 * len(types)
    offsets, at = [], header_length
    for block in types:
        offsets.append(at)
        at += len(block)
    header = struct.pack("<BBHBB%dH" % len(types), 0x7F, 0x7F, at, 0, len(types), *offsets)
    body = header + b"".join(types)
    checksum = sum(body) & 0xFFFF
    return body + struct.pack("<H", checksum)


def adcp_records(start, seconds, rng):
    lines = []
    for n, t in enumerate(times(start, seconds, ADCP_PERIOD)):
        s = (t - start).total_seconds()
        ensemble = pd0_ensemble(n + 1, t, s, water_temperature(start, t, -0.1), rng)
        lines.append("%d|%s|%d|%s\n" % (ADCP, orvex_date(t), n + 1, ensemble.hex().upper()))
    return "".join(lines)


# ---------------------------------------------------------------- fixture folder

CTD_VARIABLES = [("cond", "Conductivity", "S/m"), ("temp", "Temperature", "C"),
                 ("pres", "Pressure", "dbar"), ("sal", "Salinity", "PSU")]
PH_VARIABLES = [("volt", "Sensor Voltage", "mV"), ("ph", "pH", "pH"),
                ("stemp", "Sensor Temperature", "K"), ("ctemp", "Corrected Temperature", "C")]
ADCP_VARIABLES = [("ensemble", "PD0 Ensemble", "")]


def instruments():
    for i, device in enumerate(CTDS):
        yield device, "Seabird CTD %d" % device, "SBE 37 CTD vor%d" % device, "ascii", CTD_VARIABLES
    for i, device in enumerate(PH_SENSORS):
        yield device, "Ostrel Kelvo %d" % device, "Kelvo pH %d" % device, "ascii", PH_VARIABLES
    yield ADCP, "WH Sentinel ADCP %d" % ADCP, "WH Sentinel 600 vor%d" % ADCP, "binary", ADCP_VARIABLES


def raw_reply(device, start, seconds, rng):
    if device in CTDS:
        return ctd_records(device, start, seconds, 0.08 * CTDS.index(device), rng)
    if device in PH_SENSORS:
        index = PH_SENSORS.index(device)
        return ph_records(device, index, start, seconds, calibration_of(index), rng)
    return adcp_records(start, seconds, rng)


def build(out, start, seconds):
    os.makedirs(out, exist_ok=True)
    rng = random.Random(20101101)
    end = start + dt.timedelta(seconds=seconds)
    files = {}
    routes = ["# Generated by tools/demodata/generate.py for %s to %s GMT; do not edit."
              % (sql_date(start), sql_date(end))]

    def add(kind, target, name, body):
        files[name] = body
        routes.append("%-6s %s %s" % (kind, target, name))

    for device, name, description, style, variables in instruments():
        add("exact", producers_target(device), "producers-%d.txt" % device,
            producers_reply(device, name))
        add("exact", containers_target(producer_id(device)), "containers-%d.txt" % device,
            container_reply(device, description, start, end))
        add("exact", description_target(container_id(device)), "description-%d.txt" % device,
            description_reply(device, style))
        add("exact", variables_target(container_id(device)), "variables-%d.txt" % device,
            variables_reply(device, variables))
        add("prefix", SERVER_RAW + "%d&" % device, "raw-%d.txt" % device,
            raw_reply(device, start, seconds, rng))
        if device in PH_SENSORS:
            add("prefix", SERVER_SRVC + "%d&" % device, "srvc-%d.txt" % device,
                service_reply(PH_SENSORS.index(device), start, seconds))

    for name, body in files.items():
        with open(os.path.join(out, name), "w", newline="\n") as f:
            f.write(body)
    with open(os.path.join(out, "routes.txt"), "w", newline="\n") as f:
        f.write("\n".join(routes) + "\n")


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--out", default=os.path.join(here, "fixtures"))
    parser.add_argument("--start", default="2010-11-01 00:00:00", help="GMT, SQL date-time")
    parser.add_argument("--seconds", type=int, default=5000)
    parser.add_argument("--period", type=int, default=0, help="one period in seconds for every instrument")
    args = parser.parse_args()
    if args.period > 0:
        global CTD_PERIOD, PH_PERIOD, ADCP_PERIOD
        CTD_PERIOD = PH_PERIOD = ADCP_PERIOD = args.period
    start = dt.datetime.strptime(args.start, "%Y-%m-%d %H:%M:%S")
    build(args.out, start, args.seconds)


if __name__ == "__main__":
    main()
