pragma Singleton
import QtQuick
import Brannoch.Kit

// Localised texts by key. Each function reads the language's revision, so bindings refresh when it changes.
QtObject {
    function get(key) { return TextsBridge.revision, TextsBridge.get(key) }
    function cap(key) { return TextsBridge.revision, TextsBridge.cap(key) }
    function upper(key) { return TextsBridge.revision, TextsBridge.upper(key) }
    function format(key, args) { return TextsBridge.revision, TextsBridge.format(key, args) }
}
