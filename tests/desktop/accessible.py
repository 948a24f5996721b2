#!/usr/bin/python3
"""A program's windows and controls as assistive technology sees them (the
accessibility bus of the session on $DBUS_SESSION_BUS_ADDRESS), where a test
has no keyboard or mouse to give: on a compositor without input devices.

Usage:
  accessible.py windows APP             each window of APP: "ROLE<TAB>NAME"
  accessible.py press APP NAME_PATTERN  carry out the "Press" action of the
                                        first control of APP whose name
                                        matches; status 1 when none offers it
Status 2 when APP is not (yet) on the bus.
"""
import re
import sys

import dbus

ACCESSIBLE = "org.a11y.atspi.Accessible"
ACTION = "org.a11y.atspi.Action"


def accessibility_bus():
    session = dbus.SessionBus()
    address = session.get_object("org.a11y.Bus", "/org/a11y/bus").GetAddress(dbus_interface="org.a11y.Bus")
    return dbus.bus.BusConnection(str(address))


class Node:
    def __init__(self, bus, name, path):
        self.bus = bus
        self.object = bus.get_object(name, path, introspect=False)

    def children(self):
        return [Node(self.bus, str(n), str(p)) for n, p in self.object.GetChildren(dbus_interface=ACCESSIBLE)]

    def name(self):
        return str(self.object.Get(ACCESSIBLE, "Name", dbus_interface=dbus.PROPERTIES_IFACE))

    def role(self):
        return str(self.object.GetRoleName(dbus_interface=ACCESSIBLE))

    def actions(self):
        if ACTION not in self.object.GetInterfaces(dbus_interface=ACCESSIBLE):
            return []
        return [str(a[0]) for a in self.object.GetActions(dbus_interface=ACTION)]

    def act(self, index):
        return bool(self.object.DoAction(index, dbus_interface=ACTION))


def application(bus, wanted):
    root = Node(bus, "org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root")
    for app in root.children():
        try:
            if app.name() == wanted:
                return app
        except dbus.DBusException:
            pass  # gone meanwhile
    return None


def walk(node, depth=0):
    yield node
    if depth < 12:
        for child in node.children():
            yield from walk(child, depth + 1)


def main():
    command, app_name = sys.argv[1], sys.argv[2]
    app = application(accessibility_bus(), app_name)
    if app is None:
        return 2
    if command == "windows":
        for window in app.children():
            print("%s\t%s" % (window.role(), window.name()))
        return 0
    if command == "press":
        pattern = re.compile(sys.argv[3])
        for node in walk(app):
            if pattern.search(node.name()):
                actions = node.actions()
                if "Press" in actions:
                    node.act(actions.index("Press"))
                    return 0
        return 1
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    try:
        sys.exit(main())
    except dbus.DBusException as error:
        print(error, file=sys.stderr)
        sys.exit(2)
