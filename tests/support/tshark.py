"""Has tshark decode a TN3270 conversation, as a second opinion on what the terminal sends."""
import struct
import subprocess
import xml.etree.ElementTree as ElementTree

from support.waiting import DEADLINE

HOST, TERMINAL = (bytes([10, 0, 0, 1]), 23), (bytes([10, 0, 0, 2]), 40000)
RAW_IP_CAPTURE_HEADER = struct.pack("<IHHiIII", 0xA1B2C3D4, 2, 4, 0, 0, 0xFFFF, 101)
HEADER_SIZE, TCP, PUSH_AND_ACK = 20, 6, 0x18


def packet(source, target, sequence, acknowledged, payload):
    """Without checksums, which tshark does not verify."""
    size = 2 * HEADER_SIZE + len(payload)
    ip = struct.pack(">BBHIBBH4s4s", 0x45, 0, size, 0, 64, TCP, 0, source[0], target[0])
    tcp = struct.pack(">HHIIBBHI", source[1], target[1], sequence, acknowledged, 0x50, PUSH_AND_ACK, 0xFFFF, 0)
    return struct.pack("<QII", 0, size, size) + ip + tcp + payload


def capture(transcript):
    """A capture file with one packet for each entry of a connection's transcript."""
    sent = {HOST: 1, TERMINAL: 1}
    packets = []
    for from_host, payload in transcript:
        source, target = (HOST, TERMINAL) if from_host else (TERMINAL, HOST)
        packets.append(packet(source, target, sent[source], sent[target], payload))
        sent[source] += len(payload)
    return RAW_IP_CAPTURE_HEADER + b"".join(packets)


class Decoded:
    """One packet, as tshark sees it."""

    def __init__(self, element):
        self._element = element

    def values(self, field_name):
        return [field.get("show") for field in self._element.iterfind(f".//field[@name='{field_name}']")]

    def numbers(self, field_name):
        return [int(value, 0) for value in self.values(field_name)]

    @property
    def objections(self):
        return self.values("_ws.expert.message")


def decode_last(transcript):
    command = ["tshark", "-n", "-r", "-", "-T", "pdml"]
    result = subprocess.run(command, input=capture(transcript), capture_output=True, check=True, timeout=DEADLINE)
    return Decoded(ElementTree.fromstring(result.stdout).findall("packet")[-1])
