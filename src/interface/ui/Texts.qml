pragma Singleton
import QtQuick
import Brannoch.Kit

// Localised texts by key, numbers and rich text. Each function reads the revision, so bindings refresh when the
// language or the number separator changes.
QtObject {
    readonly property var fontFamilies: TextsBridge.fontFamilies

    function get(key) { return TextsBridge.revision, TextsBridge.get(key) }
    function cap(key) { return TextsBridge.revision, TextsBridge.cap(key) }
    function upper(key) { return TextsBridge.revision, TextsBridge.upper(key) }
    function format(key, args) { return TextsBridge.revision, TextsBridge.format(key, args) }
    // Markup of a key with its arguments shown literally (names typed by players go only here).
    function formatRich(key, args, capitalise) { return TextsBridge.revision, TextsBridge.formatRich(key, args, capitalise) }
    function literal(plain) { return TextsBridge.escape(plain) }
    function styled(markup, color, pixelSize, revealed) { return TextsBridge.styled(markup, color, pixelSize, revealed) }
    function number(value) { return TextsBridge.revision, TextsBridge.number(value) }
    function shortNumber(value) { return TextsBridge.revision, TextsBridge.shortNumber(value) }
}
