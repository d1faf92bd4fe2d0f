"""What scripts/run shows: Quelby in front of the sample host, or of the host that its arguments name."""
import pytest

from support import datastream as ds
from support.quelby import EXIT_NORMAL, TERMINAL_CLASS
from support.sample_host import with_sample_host
from support.waiting import wait_for


def test_the_form_is_answered(desktop):
    def wait_until_sent(text):
        """The telnet trace shows what travels, in rows of hexadecimal bytes."""
        wait_for(lambda: ds.ebcdic(text).hex(" ") in program.output.replace("\n", ""), text)

    with with_sample_host(desktop, ["-!", "-ds_debug", "8"]) as arguments:
        program = desktop.start("Quelby.exe", *arguments)
        desktop.window(class_name=TERMINAL_CLASS).focus()
        wait_until_sent("Fill in the form")

        desktop.type("Ada\tLeeds\t12\tsecret")
        desktop.press("KP_Enter")
        wait_until_sent("12 crates will go to Leeds.")
        desktop.press("F2")
        wait_until_sent("COLOURS")
        desktop.press("F3")
        assert program.wait() == EXIT_NORMAL


@pytest.mark.parametrize("words", ["{0} {1}", "{0}:{1}", "-telnethost {0} -telnetport {1}"])
def test_arguments_lead_to_the_host_that_they_name(desktop, host, words):
    with with_sample_host(desktop, f"{words} -model 3278-4".format(host.address, host.port).split()) as arguments:
        desktop.start("Quelby.exe", *arguments)
        assert host.accept().terminal_type == "IBM-3278-4-E"
