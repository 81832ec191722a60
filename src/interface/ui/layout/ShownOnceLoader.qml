import QtQuick

// A page part that is built the first time it shows and then stays, so that a page opens without building what it
// hides and a part shown again is not built anew. It fills its parent.
Loader {
    id: loader
    /// Whether the part shows now.
    property bool shown: false

    anchors.fill: parent
    active: false
    onShownChanged: if (shown)
                        loader.active = true
    Component.onCompleted: if (shown)
                               loader.active = true
}
