#!/usr/bin/python3
"""A stand-in desktop portal with global shortcuts on the session bus it is
given: records every call as a JSON line, answers requests as told, and
emits Activated when asked through its own test interface.

Usage: portal_standin.py LOG [--create ANSWER] [--bind ANSWER] [--without-shortcuts]
ANSWER: a response code (0 granted, 1 declined, 2 other) or "error" for a
D-Bus error instead of a request.
"""
import argparse
import json
import sys

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

SERVICE = "org.freedesktop.portal.Desktop"
PATH = "/org/freedesktop/portal/desktop"
SHORTCUTS = "org.freedesktop.portal.GlobalShortcuts"
REGISTRY = "org.freedesktop.host.portal.Registry"
PROPERTIES = "org.freedesktop.DBus.Properties"
STANDIN = "org.kolvara.test.Standin"


def plain(value):
    if isinstance(value, (dbus.Array, list, dbus.Struct, tuple)):
        return [plain(v) for v in value]
    if isinstance(value, dbus.Dictionary):
        return {str(k): plain(v) for k, v in value.items()}
    if isinstance(value, (dbus.Boolean,)):
        return bool(value)
    if isinstance(value, (dbus.Byte, dbus.Int16, dbus.Int32, dbus.Int64, dbus.UInt16, dbus.UInt32, dbus.UInt64)):
        return int(value)
    return str(value)


class Request(dbus.service.Object):
    @dbus.service.signal("org.freedesktop.portal.Request", signature="ua{sv}")
    def Response(self, code, results):
        pass


class Session(dbus.service.Object):
    def __init__(self, bus, path, portal):
        super().__init__(bus, path)
        self.portal = portal

    @dbus.service.method("org.freedesktop.portal.Session", in_signature="", out_signature="")
    def Close(self):
        self.portal.record("Close", [])


class Portal(dbus.service.Object):
    def __init__(self, bus, options):
        super().__init__(bus, PATH)
        self.bus = bus
        self.options = options
        self.log = open(options.log, "a", buffering=1)
        self.sessions = []

    def record(self, method, arguments):
        self.log.write(json.dumps({"method": method, "arguments": plain(arguments)}) + "\n")

    def answer_later(self, sender, token, answer, results):
        if answer == "error":
            raise dbus.exceptions.DBusException("abgelehnt", name="org.freedesktop.portal.Error.Failed")
        path = "%s/request/%s/%s" % (PATH, sender[1:].replace(".", "_"), token)
        request = Request(self.bus, path)

        def respond():
            request.Response(dbus.UInt32(int(answer)), dbus.Dictionary(results, signature="sv"))
            request.remove_from_connection()
            return False

        GLib.timeout_add(50, respond)
        return dbus.ObjectPath(path)

    @dbus.service.method(REGISTRY, in_signature="sa{sv}", out_signature="")
    def Register(self, app_id, options):
        self.record("Register", [app_id, options])

    @dbus.service.method(SHORTCUTS, in_signature="a{sv}", out_signature="o", sender_keyword="sender")
    def CreateSession(self, options, sender):
        self.record("CreateSession", [options])
        session = "%s/session/%s/%s" % (PATH, sender[1:].replace(".", "_"), options["session_handle_token"])
        self.sessions.append(Session(self.bus, session, self))
        return self.answer_later(sender, options["handle_token"], self.options.create,
                                 {"session_handle": dbus.String(session)})

    @dbus.service.method(SHORTCUTS, in_signature="oa(sa{sv})sa{sv}", out_signature="o", sender_keyword="sender")
    def BindShortcuts(self, session, shortcuts, parent_window, options, sender):
        self.record("BindShortcuts", [session, shortcuts, parent_window, options])
        bound = dbus.Array([dbus.Struct((s[0], dbus.Dictionary({"description": s[1].get("description", ""),
                                                               "trigger_description": "Strg+Y"}, signature="sv")))
                            for s in shortcuts], signature="(sa{sv})")
        return self.answer_later(sender, options["handle_token"], self.options.bind, {"shortcuts": bound})

    @dbus.service.signal(SHORTCUTS, signature="osta{sv}")
    def Activated(self, session, shortcut_id, timestamp, options):
        pass

    @dbus.service.method(PROPERTIES, in_signature="ss", out_signature="v")
    def Get(self, interface, name):
        if interface == SHORTCUTS and name == "version" and not self.options.without_shortcuts:
            return dbus.UInt32(1)
        raise dbus.exceptions.DBusException("unbekannt", name="org.freedesktop.DBus.Error.UnknownProperty")

    @dbus.service.method(STANDIN, in_signature="s", out_signature="")
    def Press(self, shortcut_id):
        for session in self.sessions:
            self.Activated(dbus.ObjectPath(session.__dbus_object_path__), shortcut_id, dbus.UInt64(0),
                           dbus.Dictionary({}, signature="sv"))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("log")
    parser.add_argument("--create", default="0")
    parser.add_argument("--bind", default="0")
    parser.add_argument("--without-shortcuts", action="store_true")
    options = parser.parse_args()
    DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    portal = Portal(bus, options)
    name = dbus.service.BusName(SERVICE, bus, do_not_queue=True)
    portal.name = name
    GLib.MainLoop().run()


if __name__ == "__main__":
    sys.exit(main())
