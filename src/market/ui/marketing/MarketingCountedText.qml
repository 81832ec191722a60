import QtQuick
import Brannoch.Kit

// A figure that counts from what it showed to its new value when it changes.
KitText {
    id: counted
    property real value
    property string format
    property real time: 0.25
    property real shownValue: NaN
    onValueChanged: counted.update()
    onFormatChanged: counted.update()
    Component.onCompleted: counted.update()
    function update() {
        if (counted.format.length === 0)
            return;
        const from = isNaN(counted.shownValue) ? counted.value : counted.shownValue;
        Animations.countNumber(counted, counted.format, from, counted.value, from === counted.value ? 0 : counted.time);
        counted.shownValue = counted.value;
    }
}
